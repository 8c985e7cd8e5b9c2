#pragma once

#include <QString>

namespace sheet {
class frmFichePerso;
}

namespace spells {

// Rebuilds the sheet's spells page for the requested class: one block of the spells-per-day grid per
// casting class box, the ranges grid, and the prepared-slot rows of the requested class. The racial and
// master-class rules may replace classe by the class the spells are cast as. Reports its own errors.
void rempNbSort(sheet::frmFichePerso& f, QString& classe);

// The note the page shows for casting classes whose spells per day or spell list the rules do not give.
QString noteSortsManquants(const QString& classe, bool sansSortsParJour, bool sansListe);

} // namespace spells
