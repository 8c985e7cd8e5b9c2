#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace sheet {
class frmFichePerso;
}
namespace ui {
class Grille;
}

namespace skills {

// The hide/show button of the feats page: hides the rows that only record how a class feature grows (the
// flagged class features and the lower steps of "name_n" features), or shows every row again, as its
// caption says; then the caption names the other action.
void btnCacherDon_Click(sheet::frmFichePerso& f);

// The step number of a "name_n" feature: the number after the first underscore, 0 when there is none.
double NumeroEtape(const QString& nom);

// For each row of the feats grid, whether it is a step of a "name_n" feature that another row takes further,
// read from the rule names: a higher step of the same base (compared exactly), or the same step gained later
// (at the same level, lower in the grid); of "name_+n" steps, which add up, one gained later. The grid may be
// in any order. Rows `compte` turns down take no part.
std::vector<bool> EtapesDepassees(const ui::Grille& dons, const std::function<bool(int)>& compte = {});

} // namespace skills
