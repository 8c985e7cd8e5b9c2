#pragma once

#include <QString>

namespace sheet {
class frmFichePerso;
}

namespace skills {

// The hide/show button of the feats page: hides the rows that only record how a class feature grows (the
// flagged class features and the lower steps of "name_n" features), or shows every row again, as its
// caption says; then the caption names the other action.
void btnCacherDon_Click(sheet::frmFichePerso& f);

// The step number of a "name_n" feature: the number after the first underscore, 0 when there is none.
double NumeroEtape(const QString& nom);

} // namespace skills
