#pragma once

#include <QString>

namespace ui {
class Grille;
}

namespace spells {

// Moves row r of one spell grid to the end of the other: name, classes-and-levels text, level with its
// colour (not its bold face), help cell and class; the use frequency is the caller's.
void deplaceLigneSort(ui::Grille& source, int r, ui::Grille& cible);

// True when the level cell of the row is green: the spell comes from another list than the class's own.
bool niveauVert(const ui::Grille& g, int r);

} // namespace spells
