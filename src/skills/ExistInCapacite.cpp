#include "skills/ExistInCapacite.h"

#include "platform/ui/Grille.h"

namespace skills {

void TrieCapacites(ui::Grille& grille) {
    grille.setCol(colcap::Nom);
    grille.setSort(ui::flex::SortStringAscending);
    grille.setRedraw(true);
}

bool ExistInCapacite(const QString& nom, ui::Grille& grille, const QString& proprietaire, bool parCle) {
    if (grille.Rows() < 2)
        return false;
    TrieCapacites(grille);
    const int colonne = parCle ? colcap::Cle : colcap::Nom;
    for (int r = 1; r < grille.Rows(); ++r)
        if (grille.TextMatrix(r, colonne).compare(nom, Qt::CaseInsensitive) == 0 &&
            (proprietaire.isEmpty() || grille.TextMatrix(r, colcap::Personnage) == proprietaire))
            return true;
    return false;
}

} // namespace skills
