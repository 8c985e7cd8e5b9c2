#include "gui/VueInsertionDons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui {

namespace {
template <class W> W* nomme(W* w, const char* nom) {
    w->setObjectName(QString::fromLatin1(nom));
    return w;
}
} // namespace

QWidget* vueInsertionDons() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);

    auto* champs = new QGridLayout;
    champs->addWidget(nomme(new QLabel, "lblNom"), 0, 0, Qt::AlignVCenter);
    champs->addWidget(nomme(new QComboBox, "cmbNom"), 0, 1, 1, 3);
    champs->addWidget(nomme(new QLabel, "lblVersion"), 0, 4, Qt::AlignVCenter);
    auto* version = nomme(new QLineEdit, "fldnVersion");
    version->setMaximumWidth(70);
    champs->addWidget(version, 0, 5);
    champs->addWidget(nomme(new QLabel, "lblGenre"), 1, 0, Qt::AlignVCenter);
    champs->addWidget(nomme(new QComboBox, "cmbGenre"), 1, 1);
    champs->addWidget(nomme(new QLabel, "lblSource"), 1, 2, Qt::AlignVCenter);
    champs->addWidget(nomme(new QComboBox, "cmbSource"), 1, 3);
    champs->addWidget(nomme(new QLabel, "lblPage"), 1, 4, Qt::AlignVCenter);
    auto* page = nomme(new QLineEdit, "fldnPage");
    page->setMaximumWidth(70);
    champs->addWidget(page, 1, 5);
    champs->addWidget(nomme(new QLabel, "lblCaracteristique"), 2, 0, Qt::AlignVCenter);
    champs->addWidget(nomme(new QComboBox, "cmbCaracteristique"), 2, 1);
    champs->setColumnStretch(1, 2);
    champs->setColumnStretch(3, 3);
    lay->addLayout(champs);

    auto* cases = new QGridLayout;
    const char* noms[] = {"ChkPrive",   "ChkLiearme", "ChkMultiple", "ChkEpique",
                          "ChkPouvoir", "ChkTare",    "ChkTrait"};
    int n = 0;
    for (const char* nom : noms) {
        cases->addWidget(nomme(new QCheckBox, nom), n / 4, n % 4);
        ++n;
    }
    lay->addLayout(cases);

    lay->addWidget(nomme(new QLabel, "lblResume"));
    auto* resume = nomme(new QPlainTextEdit, "fldstrResume");
    resume->setMinimumHeight(70);
    lay->addWidget(resume, 1);
    lay->addWidget(nomme(new QLabel, "lblExplication"));
    auto* explication = nomme(new QPlainTextEdit, "fldstrExplication");
    explication->setMinimumHeight(140);
    lay->addWidget(explication, 2);

    auto* boutons = new QHBoxLayout;
    for (const char* nom : {"btnPrecedent", "btnSuivant", "btnNouveau", "btnEnregistrer"})
        boutons->addWidget(nomme(new QPushButton, nom));
    boutons->addStretch();
    boutons->addWidget(nomme(new QPushButton, "BtnFermer"));
    lay->addLayout(boutons);

    w->resize(640, 520);
    return w;
}

} // namespace gui
