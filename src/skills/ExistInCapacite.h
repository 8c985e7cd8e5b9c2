#pragma once

#include <QString>

namespace ui {
class Grille;
}

namespace skills {

// The special-ability grids' columns (the active list adds the owner).
namespace colcap {
constexpr int Nom = 0, Genre = 1, Niveau = 2, Categorie = 3, SousCategorie = 4, Type = 5, Modificateur = 6,
              Cle = 7, Parametre = 8, Mode = 9, Personnage = 10;
constexpr int NombreListe = 10, NombrePerso = 11;
} // namespace colcap

// Whether the grid holds a row of the ability: its key (parCle) or its display name equals nom, case
// ignored, and, for a non-empty owner, its column 10 equals the owner exactly. Sorts the grid's data rows on
// column 0 (case counting) first, whatever the answer.
bool ExistInCapacite(const QString& nom, ui::Grille& grille, const QString& proprietaire, bool parCle);

// Sorts the data rows on column 0, case counting, and lets the grid redraw.
void TrieCapacites(ui::Grille& grille);

} // namespace skills
