#pragma once

class QWidget;

namespace gui {

// The character sheet's widget: the identity strip and the seven pages, every control named as the sheet's
// model names it, for the binder.
QWidget* vueFichePerso();

} // namespace gui
