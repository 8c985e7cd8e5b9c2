#pragma once

class QWidget;

namespace gui {

// The character editor's widget, its controls named as the form model names them.
QWidget* vueGestPerso();
// The item picker and the sale dialog of the editor's equipment.
QWidget* vueLstArticle();
QWidget* vueVendre();
// The editor's dialogs: how to make a new character, the new name, the background texts.
QWidget* vueAjouter();
QWidget* vueRenommer();
QWidget* vueBackHist();

} // namespace gui
