#pragma once

class QWidget;

namespace gui {

// The widget of the user-defined feats window, its controls named as the form model names them.
QWidget* vueInsertionDons();

} // namespace gui
