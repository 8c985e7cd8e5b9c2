#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace ui {
class Grille;
}

namespace levelup {

// Columns of the character's feats grid (vs1) and of the available feats grid (vs2).
namespace col1 {
constexpr int Affiche = 0, Genre = 1, Source = 2, Niveau = 3, Bouton = 4, Nom = 5, Choix = 6, Nombre = 7;
}
namespace col2 {
constexpr int Affiche = 0, Genre = 1, Source = 2, Bouton = 3, Nom = 4, Choix = 5, Nombre = 6;
}
// Columns of the editor's level grid that the dialog reads and writes.
namespace colniv {
constexpr int Rangs = 10, PremierDon = 11, PremierChoix = 21;
}
constexpr int DonsParNiveau = 10;

// Genre and source of a rules feat, none when the rules do not know it.
using GenreSource = std::function<std::optional<std::pair<QString, QString>>(const QString& nom)>;

QString nomAffiche(const QString& nom, const QString& choix);

void prepareGrilles(ui::Grille& vs1, ui::Grille& vs2);

// Lists in vs1 the feats of the level rows 1 to `ligne`, then sorts vs1 on its shown name.
void remplisDons(ui::Grille& vs1, const ui::Grille& vsHistoPerso, int ligne, const GenreSource& regles);

// Whether the grid holds the feat with that choice, case ignored; sorts the grid on column 0. Without key
// columns the shown name of column 0 is compared; the dialog's own grids give their key columns, since they
// show French names over some keys.
bool ExistInDon(const QString& nom, const QString& choix, ui::Grille& grille, int colNom = -1, int colChoix = -1);

// Shows vs1's feats under their French names (libelle gives one, or nothing for a key that reads well), then
// sorts vs1 on its shown name again.
void affichePropre(ui::Grille& vs1, const std::function<QString(const QString& nom)>& libelle);

// Green background for the rows taken at `ligne`, white for the others.
void vsDerNiveau(ui::Grille& vs1, int ligne);

// Number of feats of vs1 taken at `ligne`.
int donsDuNiveau(const ui::Grille& vs1, int ligne);

// Moves vs2's row `r2` into vs1 at `ligne`. Returns a message when refused for the ten-feat limit;
// other refusals are silent (an empty text).
QString ajouteDon(ui::Grille& vs1, ui::Grille& vs2, int r2, bool multiple, int ligne);

// Gives back vs1's row `r1` to vs2 when it was taken at `ligne`; returns whether it did.
bool enleveDon(ui::Grille& vs1, ui::Grille& vs2, int r1, int ligne);

// OK: writes the ranks text and the feats of `ligne` into that row of the level grid.
void ecrisNiveau(ui::Grille& vsHistoPerso, int ligne, const QString& rangs, const ui::Grille& vs1);

} // namespace levelup
