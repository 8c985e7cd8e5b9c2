#pragma once

namespace sheet {
class frmFichePerso;
}

namespace skills {

// The hide/show button of the feats page: hides the rows that only record how a class feature grows (the
// flagged class features and the lower steps of "name_n" features), or shows every row again, as its
// caption says; then the caption names the other action.
void btnCacherDon_Click(sheet::frmFichePerso& f);

} // namespace skills
