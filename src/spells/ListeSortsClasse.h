#pragma once

#include <QString>

namespace ui {
class Grille;
}

namespace spells {

struct ConstructionPage;

// Columns of the two spell grids of the page: known spells (vsSortClasse(0)) and the class list
// (vsSortClasse(1)).
namespace colonne {
constexpr int Nom = 0, ClasseNiveau = 1, Niveau = 2, Aide = 3, Frequence = 4, Classe = 5, Ecole = 6, DD = 8;
constexpr int NombreConnus = 9, NombreListe = 6;
} // namespace colonne

// The build's section for the requested class: the toggle, the spells of its lists it does not know yet
// (vsSortClasse(1)), and every known spell of the character (vsSortClasse(0)) with its save DC.
void sortsClasseEtConnus(ConstructionPage& p);

// The numeric ascending sort of a spell grid on its level column, as the commands leave the grids.
void trieParNiveau(ui::Grille& g);
// The cursor as that sort leaves it, for a grid whose rows are already in that order.
void curseurNiveau(ui::Grille& g);

} // namespace spells
