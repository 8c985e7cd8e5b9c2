#include "gui/EnteteColonnes.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

namespace gui {

EnteteColonnes::EnteteColonnes(QTableView& vue, const QStringList& textes, const std::vector<int>& colonnes,
                               QWidget* parent)
    : QWidget(parent), vue_(vue), colonnes_(colonnes), textes_(textes) {
    for (const QString& t : textes) {
        auto* l = new QLabel(t, this);
        l->setObjectName(QStringLiteral("entete"));
        etiquettes_.push_back(l);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QHeaderView* h = vue.horizontalHeader();
    connect(h, &QHeaderView::sectionResized, this, [this] { place(); });
    connect(h, &QHeaderView::geometriesChanged, this, [this] { place(); });
    connect(h, &QHeaderView::sectionCountChanged, this, [this] { place(); });
    connect(vue.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { place(); });
    // A stretched column follows the view's width once the view has laid itself out again (a vertical
    // scroll bar that shows narrows it), which no header signal tells.
    vue.viewport()->installEventFilter(this);
}

bool EnteteColonnes::eventFilter(QObject* o, QEvent* e) {
    if (o == vue_.viewport() && e->type() == QEvent::Resize)
        QTimer::singleShot(0, this, [this] { place(); });
    return QWidget::eventFilter(o, e);
}

QSize EnteteColonnes::sizeHint() const {
    return {0, fontMetrics().height() + 4};
}

void EnteteColonnes::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    place();
}

void EnteteColonnes::place() {
    const QHeaderView* h = vue_.horizontalHeader();
    // The view's viewport starts after its frame; this widget sits at the view's left edge.
    const int origine = vue_.mapTo(parentWidget(), vue_.viewport()->pos()).x() - x();
    for (std::size_t k = 0; k < etiquettes_.size(); ++k) {
        QLabel* l = etiquettes_[k];
        const int c = k < colonnes_.size() ? colonnes_[k] : -1;
        if (c < 0 || c >= h->count() || h->isSectionHidden(c)) {
            l->hide();
            continue;
        }
        const int gauche = origine + h->sectionViewportPosition(c);
        const int largeur = std::max(h->sectionSize(c) - 3, 0);
        l->setGeometry(gauche + 3, 0, largeur, height());
        const QString& texte = textes_.at(int(k));
        const bool coupe = l->fontMetrics().horizontalAdvance(texte) > largeur;
        l->setText(coupe ? l->fontMetrics().elidedText(texte, Qt::ElideRight, largeur) : texte);
        l->setToolTip(coupe ? texte : QString());
        l->setVisible(gauche + 3 >= 0 && gauche < width());
    }
}

} // namespace gui
