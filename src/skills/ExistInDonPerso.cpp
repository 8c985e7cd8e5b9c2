#include "skills/ExistInDonPerso.h"

#include "platform/ui/Grille.h"
#include "skills/GrilleDon.h"

namespace skills {

bool ExistInDonPerso(const QString& nom, ui::Grille& grille) {
    if (grille.Rows() < 2)
        return false;
    grille.setCol(coldon::NomRegle);
    grille.setSort(ui::flex::SortStringAscending);
    grille.setRedraw(true);
    // A binary search would follow a case-blind order that the case-counting sort does not give.
    for (int r = 1; r < grille.Rows(); ++r)
        if (grille.TextMatrix(r, coldon::NomRegle).compare(nom, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace skills
