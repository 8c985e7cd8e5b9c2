#pragma once

namespace sheet {
class frmFichePerso;
}

namespace equipment {

class TablesObjets;

// The attack lines of the equipment grid: one or more per weapon held in a hand or carried, then the four
// attack boxes (or the unarmed line) and the grid sorted on the items' positions.
void LignesAttaque(sheet::frmFichePerso& f, TablesObjets& tables);

} // namespace equipment
