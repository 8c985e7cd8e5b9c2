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

} // namespace testgui
