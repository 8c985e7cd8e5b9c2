#pragma once

#include <QString>
#include <functional>

namespace db {
class Database;
}
namespace sheet {
class frmFichePerso;
}
namespace ui {
class Grille;
}

namespace impression {

class SortieSautee;

// The sheet's spell page rebuilt for one class (the sheet's rempNbSort; tests give their own).
using RempNbSort = std::function<void(const QString& classe)>;

// First half of the text stat block: name, classes, race, then the labelled lines from hit dice to
// abilities. Sorts the attack grid on its group column, as the full attack needs.
void ecritBlocStatistiques(SortieSautee& sortie, sheet::frmFichePerso& fiche, db::Database& regles);

// Second half: skills, feats, magic, remarks, class abilities, equipment and prepared spells. Rebuilds
// the spell page once per class field and leaves the feat-effect record as it found it.
void ecritListesStatistiques(SortieSautee& sortie, sheet::frmFichePerso& fiche, db::Database& regles,
                             const RempNbSort& rempNbSort);

// One attack of the attack grid's row: "Dague(+5 corps à corps,1d4+2)". The full attack keeps the whole
// bonus sequence. Each part that fails is left out.
QString entreeAttaque(SortieSautee& sortie, const ui::Grille& equip, int ligne, bool outrance);

} // namespace impression
