#pragma once

#include "platform/vb/Variant.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace ui {
class Formulaire;
class Grille;
class ComboBox;
class Control;
struct DemandeFichier;
} // namespace ui

namespace shell {

class Application;

// Small shared helpers of every window.

// Every "'" doubled, for the texts put between quotes in SQL.
QString DoubleApostrophe(const QString& texte);
// Every typographic apostrophe (U+2019) turned into "'".
QString RemplaceApostrophe(const QString& texte);
// A signed number text: "+" before a positive leading number, the system decimal separator.
QString FormateBonus(const vb::Variant& valeur);
// The picture of a race, creature or deity: the file "<program>/Images/<nom>.jpg", else the picture of the
// first family name the name contains. Changes nom to the path and returns true when one is found.
bool TrouveImage(const Application& app, QString& nom);
// The open-file dialog; the chosen full path, or "" when cancelled.
QString OuvreFichier(Application& app, const QString& filtre, int positionFiltre, int options, const QString& titre,
                     const QString& nomInitial, const QString& dossierInitial, const QString& extension);
// Writes a non-zero position, or reads the stored one (0 when none). Positions are 32-bit twips.
int32_t LitEcritIni(const Application& app, const QString& section, const QString& cle, int32_t valeur);
// Clears the window's fields: "FLD" text boxes to "" ("0" when tagged "numeric"), "CMB" combos unselected
// (list-only) or emptied, "CHK" check boxes unticked. Reports its errors.
void Efface(Application& app, ui::Formulaire& fenetre);
// Lays the visible controls named by noms[0..n-2] side by side, 40 twips apart, sized as the first.
void AligneElements(ui::Formulaire& fenetre, const std::vector<QString>& noms);
// Selects the whole text of the control that got the focus when it is a text box named "FLD..." (skip
// mode: a control without text is left alone).
void SelectionneTexte(Application& app, ui::Control& actif);
// Finds a row whose cell in `colonne` starts with `valeur` (case ignored) and makes it the selected,
// visible row. Reports its errors.
void RetrouvVSFLex(Application& app, ui::Grille& grille, const QString& valeur, int16_t colonne);
// Selects the entry equal to the value (case ignored), adding it when absent.
void SelectionneCombo(ui::ComboBox& combo, const QString& valeur);
// Puts the system decimal separator in place of the first "." (else the first ","). Null stays Null.
vb::Variant ConvertitDecimal(const Application& app, vb::Variant& texte);

// A number typed into a box or a cell, read whole: a blank counts 0; otherwise the system's number format
// or "." as the decimal point. None when the text is no number in either way ("12abc", "1e400").
std::optional<double> NombreSaisi(const QString& texte);
// The refusal of such a text, naming its box: "Le FP doit être un nombre : « 12abc » n'en est pas un".
QString PasUnNombre(const QString& boite, const QString& texte);
// The number typed into a box (its text given apart, a combo's or a cell's) read as NombreSaisi does; on
// a refusal the message names the box (nom) and the focus goes to it.
std::optional<double> NombreDeLaBoite(Application& app, ui::Control& boite, const QString& texte,
                                      const QString& nom);
// Writes ten cells of a row (growing the grid to it) and moves the row on.
void RempLigneGrille(ui::Grille& grille, int16_t& ligne, const std::vector<vb::Variant>& valeurs);
// Gives the focus to a visible, enabled control.
void DonneFocus(ui::Control& controle);

} // namespace shell
