#include "gui/VueMetamagie.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui {

namespace {
template <class W> W* nomme(W* w, const QString& nom) {
    w->setObjectName(nom);
    return w;
}
} // namespace

QWidget* vueMetamagie() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    auto* entete = new QGridLayout;
    entete->addWidget(nomme(new QLabel, QStringLiteral("lblNomSort")), 0, 0);
    entete->addWidget(nomme(new QLabel, QStringLiteral("lblNiveau")), 0, 1);
    entete->addWidget(nomme(new QLabel, QStringLiteral("lblNiveauMetamagie")), 1, 0);
    entete->addWidget(nomme(new QLabel, QStringLiteral("lblNiveauMax")), 1, 1);
    lay->addLayout(entete);
    // Four boxes a row, in the model's order; the layout gives the long feat names their room.
    auto* cases = new QGridLayout;
    cases->setHorizontalSpacing(18);
    for (int i = 0; i < 16; ++i)
        cases->addWidget(nomme(new QCheckBox, QStringLiteral("chkMetamagie_%1").arg(i)), i / 4, i % 4);
    lay->addLayout(cases);
    lay->addStretch();
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(nomme(new QPushButton, QStringLiteral("btnOk")));
    bas->addStretch();
    lay->addLayout(bas);
    w->resize(760, 300);
    return w;
}

} // namespace gui
