#pragma once

class QWidget;

namespace gui {

// The creation wizard's widget: the four-page tab control and the two buttons, each control named as
// the form model names it and placed where the model says.
QWidget* vueAssistant();

} // namespace gui
