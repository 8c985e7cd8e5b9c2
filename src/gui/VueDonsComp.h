#pragma once

class QWidget;

namespace gui {

// The level-up dialog's widget: three columns of skill lines, the points to distribute and left, the two
// feat grids with their buttons, OK and Annuler.
QWidget* vueDonsComp();

} // namespace gui
