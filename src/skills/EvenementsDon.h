#pragma once

namespace sheet {
class frmFichePerso;
}

namespace skills {

// The feats grid's events: only the "Aide" cell of a data row can be edited, and it shows a button that
// opens the feat's description as a modal window; a double-click on a data row opens it without blocking.
void vsDon_BeforeEdit(sheet::frmFichePerso& f, int ligne, int colonne, bool& annule);
void vsDon_CellButtonClick(sheet::frmFichePerso& f, int ligne, int colonne);
void vsDon_DblClick(sheet::frmFichePerso& f);

} // namespace skills
