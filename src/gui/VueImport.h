#pragma once

class QWidget;

namespace gui {

// The widget of the character import window, its controls named as the form model names them.
QWidget* vueImport();

} // namespace gui
