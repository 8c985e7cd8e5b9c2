#pragma once

#include "gui/VuesCoquille.h"

#include <QString>
#include <map>

class QWidget;

namespace shell {
class Fenetre;
}

namespace gui {

// The widgets of the game master's tools, their controls named as the form models name them.
QWidget* vueExperience();
QWidget* vueLanceurDes();
QWidget* vueGenerateurVille();

// Builders of the tools' widgets by window name.
const std::map<QString, FabriqueVue>& vuesOutils();

// What the binder does not carry: the experience window's click on its background.
void lieVueOutil(shell::Fenetre& fenetre, QWidget* vue);

} // namespace gui
