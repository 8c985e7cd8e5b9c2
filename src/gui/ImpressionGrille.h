#pragma once

class QWidget;

namespace sheet {
class frmFichePerso;
}

namespace gui {

// Prints the sheet's grids when its model asks: the printer dialog, then the grid's widget on the page.
void lieImpressionGrille(sheet::frmFichePerso& fiche, QWidget* vue);

} // namespace gui
