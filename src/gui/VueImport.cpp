#include "gui/VueImport.h"

#include "gui/GrilleVue.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace gui {

QWidget* vueImport() {
    auto* w = new QWidget;
    // The font of every other window; the check box and the two main buttons a size larger.
    QFont grande = w->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.25);

    auto* lay = new QVBoxLayout(w);
    auto* grille = new GrilleVue;
    grille->setObjectName(QStringLiteral("vsPersoImport"));
    lay->addWidget(grille, 1);

    auto* bas = new QHBoxLayout;
    auto ajoute = [&](QWidget* b, const char* nom, bool grand) {
        b->setObjectName(QString::fromLatin1(nom));
        if (grand)
            b->setFont(grande);
        bas->addWidget(b);
    };
    ajoute(new QCheckBox, "chkObjet", true);
    ajoute(new QPushButton, "btnTous", false);
    ajoute(new QPushButton, "btnAucun", false);
    bas->addStretch();
    ajoute(new QPushButton, "BtnImport", true);
    ajoute(new QPushButton, "BtnFermer", true);
    lay->addLayout(bas);

    w->resize(676, 487); // 10,140 by 7,305 twips
    w->setFixedSize(w->size());
    // Whole headings and texts: the columns as wide as their texts, and the window as wide as the columns.
    auto ajuste = [grille, w] {
        const QMargins marges = w->layout()->contentsMargins();
        w->setFixedWidth(std::max(676, grille->elargitAuContenu() + marges.left() + marges.right()));
    };
    grille->apresStructure = ajuste;
    grille->apresCellules = [ajuste](int, int) { ajuste(); };
    return w;
}

} // namespace gui
