#pragma once

class QWidget;

namespace gui {

// The character editor's widget, its controls named as the form model names them.
QWidget* vueGestPerso();
// The item picker and the sale dialog of the editor's equipment.
QWidget* vueLstArticle();
QWidget* vueVendre();

} // namespace gui
