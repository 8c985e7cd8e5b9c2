#pragma once

namespace shell {
class Application;
class Fenetres;
} // namespace shell
namespace editor {
class frmGestPerso;
}

namespace wizard {

class frmAssistant;

// The highest class level the class page accepts: far past the epic levels the rules describe, and small
// enough that every count of the level-up dialog stays within its 16-bit values.
constexpr int NiveauClasseMaximum = 60;

// The editor's level history starts again from the ability page: the base scores on row 1 and, for a race
// with racial hit dice, one row per racial level with its hit points and racial feat. The equipment grid
// is emptied.
void DebutHistorique(shell::Application& app, frmAssistant& assistant, editor::frmGestPerso& editeur);

// The class page's end: the class levels with their hit points, the first save, the level-up dialog for the
// last racial and the last class level, the starting equipment of the race and template, the second save;
// then the wizard closes. A failed first save stops the creation and shows the wizard again.
void CreePersonnage(shell::Application& app, shell::Fenetres& fenetres, frmAssistant& assistant,
                    editor::frmGestPerso& editeur);

} // namespace wizard
