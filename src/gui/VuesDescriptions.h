#pragma once

#include "gui/VuesCoquille.h"

namespace shell {
class Fenetre;
}

namespace gui {

// The widgets of the feat, spell, skill and race description windows, their controls named as the form
// models name them and placed where the models put them.
QWidget* vueDescriptifDon();
QWidget* vueDescriptifSort();
QWidget* vueDescriptifCompetence();
QWidget* vueDescriptionRaces();

// The builder of a description window's widget, or none for another window.
FabriqueVue vueDescription(const QString& nomFenetre);

// What the binder does not carry: the feat window's own height limits and its maximised state.
void lieVueDescription(shell::Fenetre& fenetre, QWidget* vue);

} // namespace gui
