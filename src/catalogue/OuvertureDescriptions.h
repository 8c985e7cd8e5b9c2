#pragma once

#include "catalogue/EtatDescriptions.h"

#include <QString>
#include <cstdint>

namespace shell {
class Fenetres;
class frmMain;
} // namespace shell

namespace catalogue {

// How the callers open the description windows: each sets the window's public variables, then shows it.

// Every feat, in browse mode (the menu).
void ouvreDonsParcours(shell::Fenetres& fenetres, EtatDescriptions& etat);
// The one feat named (the sheet's feat grid, the level-up dialog). A window already open without blocking
// cannot become modal: it is brought forward with the new feat instead.
void ouvreDon(shell::Fenetres& fenetres, EtatDescriptions& etat, const QString& nom, bool modal);

// The spells of a sheet grid ("vsSortClasse" or "vsSortListe", index 0 or 1), opened on a row, modal.
// The parameters go back to the menu's once the window is closed, so the menu lists every spell.
struct AppelGrilleSorts {
    QString origine;
    int16_t indexGrille = 0, ligne = 1, colonneClasse = 0, colonneNiveau = 0, colonneObjet = 0, colonneDD = 0;
};
void ouvreSorts(shell::Fenetres& fenetres, EtatDescriptions& etat, const AppelGrilleSorts& appel);
// The columns the sheet's two kinds of spell grids hold.
AppelGrilleSorts appelSortsClasse(int16_t indexGrille, int16_t ligne);
AppelGrilleSorts appelSortsListe(int16_t indexGrille, int16_t ligne);

// The race descriptions on the race of the sheet's character (not blocking).
void ouvreRace(shell::Fenetres& fenetres, EtatDescriptions& etat, const QString& race);
// The description of one skill (modal).
void ouvreCompetence(shell::Fenetres& fenetres, EtatDescriptions& etat, const QString& competence);

// The main window's "Description des dons" entry also puts the feat window in browse mode when it is
// already open in single-feat mode.
void lieMenuDescriptions(shell::frmMain& principale, shell::Fenetres& fenetres, EtatDescriptions& etat);

} // namespace catalogue
