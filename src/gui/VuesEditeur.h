#pragma once

class QWidget;

namespace gui {

// The character editor's widget, its controls named as the form model names them.
QWidget* vueGestPerso();

} // namespace gui
