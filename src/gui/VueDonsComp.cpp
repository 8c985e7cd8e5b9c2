#include "gui/VueDonsComp.h"

#include "gui/GrilleVue.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace gui {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

template <class W> W* nomme(W* w, const QString& nom) {
    w->setObjectName(nom);
    return w;
}

QString indice(const char16_t* nom, int i) {
    return s(nom) + u'_' + QString::number(i);
}

QLabel* entete(const char16_t* texte) {
    auto* l = new QLabel(s(texte));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

constexpr int Lignes = 23, Colonnes = 3;

// A skill name too long for its column ends with an ellipsis, so that it reads as cut; the whole name is the
// tool tip. A skill closed to the class is greyed whatever its colour: the binder's colour holds in every
// state of the palette.
class NomCoupe : public QLabel {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = contentsRect();
        const QString t = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
        QPalette pal = palette();
        if (!isEnabled())
            pal.setColor(foregroundRole(),
                         QApplication::palette().color(QPalette::Disabled, foregroundRole()));
        style()->drawItemText(&p, r, int(alignment()), pal, isEnabled(), t, foregroundRole());
    }
};

} // namespace

QWidget* vueDonsComp() {
    auto* w = new QWidget;
    auto* racine = new QVBoxLayout(w);
    racine->setContentsMargins(6, 6, 6, 6);
    racine->setSpacing(6);
    auto* haut = new QHBoxLayout;
    racine->addLayout(haut, 1);

    // Skill slots in three columns of 23 lines, each column read from top to bottom.
    std::vector<QScrollBar*> fleches;
    for (int colonne = 0; colonne < Colonnes; ++colonne) {
        if (colonne > 0) {
            auto* trait = new QFrame;
            trait->setFrameShape(QFrame::VLine);
            trait->setFrameShadow(QFrame::Sunken);
            haut->addWidget(trait);
        }
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(4);
        g->setVerticalSpacing(0);
        g->addWidget(entete(u"Compétence"), 0, 0);
        g->addWidget(entete(u"Pts"), 0, 1);
        g->addWidget(entete(u"Modif"), 0, 2);
        g->setColumnStretch(0, 1);
        for (int ligne = 0; ligne < Lignes; ++ligne) {
            const int i = colonne * Lignes + ligne;
            auto* competence = nomme(new NomCoupe, indice(u"LabCompetence", i));
            competence->setCursor(Qt::PointingHandCursor);
            // Long names are cut rather than widening the window.
            competence->setMinimumWidth(160);
            competence->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            g->addWidget(competence, ligne + 1, 0);
            for (const char16_t* nom : {u"LabPtsAttrib", u"labnModif", u"labnFinal"}) {
                auto* l = nomme(new QLabel, indice(nom, i));
                l->setFixedWidth(24);
                l->setAlignment(Qt::AlignCenter);
                g->addWidget(l, ligne + 1, nom == s(u"LabPtsAttrib") ? 1 : nom == s(u"labnModif") ? 2 : 3);
            }
            // Only the two arrows show: a press adds or removes one rank.
            auto* fleche = nomme(new QScrollBar(Qt::Horizontal), indice(u"SpinComp", i));
            fleche->setFixedSize(34, 17);
            fleche->setFocusPolicy(Qt::StrongFocus);
            g->addWidget(fleche, ligne + 1, 4);
            fleches.push_back(fleche);
        }
        g->setRowStretch(Lignes + 1, 1);
        haut->addLayout(g, 1);
    }

    // The feats: those that may be taken above, the character's below.
    auto* cadre = nomme(new QGroupBox, s(u"FrameDons"));
    auto* lcadre = new QVBoxLayout(cadre);
    auto* disponibles = nomme(new GrilleVue, s(u"vs2"));
    auto* personnage = nomme(new GrilleVue, s(u"vs1"));
    lcadre->addWidget(disponibles, 3);
    auto* boutons = new QHBoxLayout;
    auto* ajouter = nomme(new QPushButton, s(u"btnAjouter"));
    auto* enlever = nomme(new QPushButton, s(u"btnEnlever"));
    for (QPushButton* b : {ajouter, enlever}) {
        b->setAutoDefault(false);
        boutons->addWidget(b);
    }
    lcadre->addLayout(boutons);
    lcadre->addWidget(personnage, 2);
    cadre->setFixedWidth(330);
    haut->addWidget(cadre);

    auto* bas = new QHBoxLayout;
    bas->addWidget(new QLabel(s(u"Points à répartir")));
    auto* arepartir = nomme(new QLabel, s(u"LabnArepartir"));
    auto* restant = nomme(new QLabel, s(u"LabnRestant"));
    for (QLabel* l : {arepartir, restant}) {
        // As high as their line: the binder aligns a label's text to its top.
        l->setFixedSize(40, l->fontMetrics().height() + 2);
        l->setAlignment(Qt::AlignCenter);
    }
    bas->addWidget(arepartir);
    bas->addSpacing(16);
    bas->addWidget(new QLabel(s(u"Restant")));
    bas->addWidget(restant);
    bas->addStretch();
    auto* ok = nomme(new QPushButton, s(u"btnOk"));
    auto* annuler = nomme(new QPushButton, s(u"btnAnnuler"));
    bas->addWidget(ok);
    bas->addWidget(annuler);
    racine->addLayout(bas);

    // The arrows slot by slot, then the feats from top to bottom, OK and Annuler.
    QWidget* precedent = nullptr;
    std::vector<QWidget*> ordre(fleches.begin(), fleches.end());
    for (QWidget* x :
         {static_cast<QWidget*>(disponibles), static_cast<QWidget*>(ajouter), static_cast<QWidget*>(enlever),
          static_cast<QWidget*>(personnage), static_cast<QWidget*>(ok), static_cast<QWidget*>(annuler)})
        ordre.push_back(x);
    for (QWidget* x : ordre) {
        if (precedent) QWidget::setTabOrder(precedent, x);
        precedent = x;
    }
    w->resize(1270, 620);
    return w;
}

} // namespace gui
