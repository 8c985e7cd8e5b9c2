#pragma once

#include <QStringList>

class QTableView;
class QWidget;

namespace testgui {

// The captions under `racine`, as laid out now, that do not show whole: labels, buttons, group box titles,
// tabs and the headings of the visible grid columns. A label or button cut on purpose passes when its
// tooltip holds the whole text; a grid heading must fit its column. Each entry names the control and its
// text.
QStringList textesCoupes(QWidget* racine);

// The rows of `vue` lower than the text of one of their cells, wrapped to its column's width.
QStringList lignesCoupees(const QTableView& vue);

// The cells of `vue` whose text does not show whole: a word (or, without wrapping, a line) wider than its
// column, or a row lower than the wrapped text.
QStringList cellulesCoupees(const QTableView& vue);

// The shown columns of `vue` that reach past the right edge of its viewport, each named by its heading:
// reading them needs the scroll bar.
QStringList colonnesHorsVue(const QTableView& vue);

} // namespace testgui
