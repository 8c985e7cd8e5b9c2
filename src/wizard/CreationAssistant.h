#pragma once

#include <QString>
#include <array>
#include <functional>

namespace editor {
class frmGestPerso;
}
namespace shell {
class Application;
class Fenetres;
} // namespace shell

namespace wizard {

// What the creation reads of the wizard's pages: the texts of their controls.
struct EntreesCreation {
    QString nom;                   // fldstrnom
    QString race;                  // CmbRace
    QString archetype;             // CmbArchétype
    QString classe;                // CmbClasse; empty when the character keeps only its racial levels
    QString niveau;                // fldnNiveau: the class level to reach
    std::array<QString, 6> scores; // base scores fldnFor(0), fldnDex(0), ... fldnCha(0)
    // Hides (false) and shows again (true) the wizard's window around the saves and level-up dialogs.
    std::function<void(bool)> montreAssistant;
};

// The highest class level the wizard creates: far past the epic levels the rules describe, and small
// enough that every count of the level-up dialog stays within its 16-bit values.
constexpr int NiveauClasseMaximum = 60;

// The class level typed on the class page. Empty or below 1 reads as 1; a whole number up to
// NiveauClasseMaximum is taken; anything else gets the French message refusing it (niveau is then 0).
struct NiveauDemande {
    int niveau = 0;
    QString refus;
};
NiveauDemande VerifieNiveau(const QString& texte);

// Starts the editor's level history again from nothing: both grids emptied, the base scores on row 1 and,
// for a race with racial hit dice, one row per racial level with its hit points and racial feat. False,
// after a message, when the race's own class is missing from the rules or a failure was reported (error
// convention): the page should stay.
bool DemarreHistorique(shell::Application& app, editor::frmGestPerso& editeur, const EntreesCreation& e);

enum class ResultatCreation {
    Refusee,     // a message refused the class page's answers; nothing changed; the page stays, the focus
                 // on fldnNiveau when VerifieNiveau refuses its text, else on CmbClasse
    Interrompue, // the first save failed (the editor said why): the wizard is shown again on its page
    Terminee,    // the character is created and saved: the wizard unloads
};

// Creates the character from the class page: the class levels with their hit points, the first save, the
// level-up dialog (modal) on the last racial row and on the last class row, the starting equipment of the
// race and template, the second save, and the editor's marking of the levels that grant feats. Each save
// that succeeds refreshes the character list and the open sheet. Failures go through the error convention
// and give Interrompue.
ResultatCreation CreePersonnage(shell::Application& app, shell::Fenetres& fenetres,
                                editor::frmGestPerso& editeur, const EntreesCreation& e);

} // namespace wizard
