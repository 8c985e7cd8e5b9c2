/*
 * Checks, from Qt font metrics, style metrics and size hints, whether the captions and grid cells
 * of a widget tree show their whole text, and returns one readable entry for each that does not.
 * textesCoupes walks every visible descendant and picks a check by widget type. lignesCoupees asks
 * each cell's delegate for the height it needs. cellulesCoupees adds width checks for each word or
 * line to those rows. colonnesHorsVue compares each column's right edge with the viewport. All of
 * them read the current geometry, so the widgets must be shown and their pending events processed
 * first.
 */
#include "Lisibilite.h"

#include "gui/GrilleVue.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>

namespace testgui {

namespace {

// Falls back to the class name when no object name was set, so an unnamed control still shows in a
// report.
QString nom(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Whole, or cut with the whole text in the tooltip.
bool lisible(int largeur, int besoin, const QString& texte, const QString& infobulle) {
    // The tooltip must equal the shown text exactly; a longer or reworded tooltip does not excuse
    // a cut caption.
    return largeur >= besoin || infobulle == texte;
}

} // namespace

QStringList textesCoupes(QWidget* racine) {
    QStringList coupes;
    // Each entry is the widget's name followed by its text in French quotation marks.
    auto note = [&](const QWidget* w, const QString& texte) { coupes << nom(w) + QStringLiteral(" « ") + texte + u'»'; };
    for (QWidget* w : racine->findChildren<QWidget*>()) {
        // isVisibleTo drops widgets hidden by an ancestor under racine, such as pages of tabs not
        // on view; isVisible also drops them while their window is not shown.
        if (!w->isVisibleTo(racine) || !w->isVisible()) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // A wrapped label grows downwards instead of being cut, and a label inside a button is
            // judged through that button.
            if (l->text().isEmpty() || l->wordWrap() || qobject_cast<QAbstractButton*>(l->parentWidget())) continue;
            // The needed width is the text's advance plus the frame and margin on both sides.
            const int besoin = l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->frameWidth() + 2 * l->margin();
            // A text that already ends in an ellipsis (U+2026) and has a tooltip counts as cut on
            // purpose and is not reported.
            const bool elide = l->text().endsWith(QChar(0x2026)) && !l->toolTip().isEmpty();
            if (!elide && !lisible(l->contentsRect().width() + 2 * l->frameWidth(), besoin, l->text(), l->toolTip()))
                note(l, l->text());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // A push button's hint adds the style's broad margins; its text needs a few pixels each side.
            const int besoin = qobject_cast<QPushButton*>(b)
                                   ? b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&')) + 8
                                   : b->sizeHint().width();
            // Buttons without text, such as icon-only ones, are skipped.
            if (!b->text().isEmpty() && !lisible(b->width(), besoin, b->text(), b->toolTip()))
                note(b, b->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->width() < g->fontMetrics().horizontalAdvance(g->title()) + 20) note(g, g->title());
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            // Each visible tab is checked on its own, so one bar can give several entries.
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i) && t->tabRect(i).width() < t->fontMetrics().horizontalAdvance(t->tabText(i)))
                    note(t, t->tabText(i));
        } else if (auto* v = qobject_cast<gui::GrilleVue*>(w)) {
            QHeaderView* h = v->horizontalHeader();
            // Without a model there is no heading text, and a hidden header shows no heading to
            // cut.
            if (h->isHidden() || !v->model()) continue;
            for (int c = 0; c < h->count(); ++c) {
                // A column of zero width is treated as hidden.
                if (v->isColumnHidden(c) || v->columnWidth(c) == 0) continue;
                // A heading is centred and cut at both ends, without an ellipsis: it must fit.
                const QString texte = v->model()->headerData(c, Qt::Horizontal).toString();
                // The section's size hint already holds the text plus the header's own padding.
                if (!texte.isEmpty() && h->sectionSize(c) < h->sectionSizeHint(c))
                    note(v, QString::number(c) + u' ' + texte);
            }
        }
    }
    return coupes;
}

// For each shown cell, builds a style option as the view paints it, as wide as the column and as
// tall as the row, and asks the cell's delegate for its height. WrapText is set only when the view
// wraps. Each cut cell gives an entry such as "2/1 « Elfe » 18 < 34": row, column, text, row
// height and needed height.
QStringList lignesCoupees(const QTableView& vue) {
    QStringList coupees;
    const QAbstractItemModel* m = vue.model();
    for (int r = 0; m && r < m->rowCount(); ++r) {
        if (vue.isRowHidden(r)) continue;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (vue.isColumnHidden(c) || vue.columnWidth(c) == 0) continue;
            QStyleOptionViewItem o;
            o.initFrom(vue.viewport());
            o.font = vue.font();
            if (vue.wordWrap()) o.features |= QStyleOptionViewItem::WrapText;
            // The height is kept at least 1 so that a row of height zero still gives a non-empty
            // rect.
            o.rect = QRect(0, 0, vue.columnWidth(c), std::max(1, vue.rowHeight(r)));
            const QModelIndex i = m->index(r, c);
            const int besoin = vue.itemDelegateForIndex(i)->sizeHint(o, i).height();
            if (vue.rowHeight(r) < besoin)
                coupees << QStringLiteral("%1/%2 « %3 » %4 < %5")
                               .arg(r)
                               .arg(c)
                               .arg(i.data().toString())
                               .arg(vue.rowHeight(r))
                               .arg(besoin);
        }
    }
    return coupees;
}

QStringList cellulesCoupees(const QTableView& vue) {
    QStringList coupees = lignesCoupees(vue);
    const QAbstractItemModel* m = vue.model();
    const QFontMetrics mesure(vue.font());
    // The item delegate leaves a margin each side of the text, and the grid line takes a pixel.
    const int marges = 2 * (vue.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &vue) + 1) + 1;
    for (int r = 0; m && r < m->rowCount(); ++r) {
        if (vue.isRowHidden(r)) continue;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (vue.isColumnHidden(c) || vue.columnWidth(c) == 0) continue;
            const QString texte = m->index(r, c).data().toString();
            // With wrapping, the text can break only between words, so each word must fit alone;
            // without wrapping, each line of the text must fit.
            const QStringList morceaux =
                vue.wordWrap() ? texte.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
                               : texte.split(u'\n');
            for (const QString& morceau : morceaux)
                if (mesure.horizontalAdvance(morceau) > vue.columnWidth(c) - marges)
                    coupees << QStringLiteral("%1/%2 « %3 »").arg(r).arg(c).arg(morceau);
        }
    }
    return coupees;
}

// sectionPosition ignores the scroll offset, so a column that reaches past the viewport's width is
// reported even while it is scrolled into view. For example, with a 400-pixel viewport, a column
// at 350 that is 80 wide ends at 430 and is listed by its heading.
QStringList colonnesHorsVue(const QTableView& vue) {
    QStringList hors;
    const QAbstractItemModel* m = vue.model();
    for (int c = 0; m && c < m->columnCount(); ++c) {
        if (vue.isColumnHidden(c) || vue.columnWidth(c) == 0) continue;
        if (vue.horizontalHeader()->sectionPosition(c) + vue.columnWidth(c) > vue.viewport()->width())
            hors << m->headerData(c, Qt::Horizontal).toString();
    }
    return hors;
}

} // namespace testgui
