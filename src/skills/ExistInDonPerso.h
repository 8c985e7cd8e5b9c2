#pragma once

#include <QString>

namespace ui {
class Grille;
}

namespace skills {

// Whether a feat is in the feats grid: its rule name (column 6) equals the name, case ignored. The grid is
// left sorted on column 6 (case counting) with redrawing on, as the sheet shows it after the skills; the
// search itself reads every row, so it does not depend on that order. A grid without data rows is
// left untouched.
bool ExistInDonPerso(const QString& nom, ui::Grille& grille);

} // namespace skills
