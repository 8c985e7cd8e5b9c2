#pragma once

#include "gui/ImprimanteQt.h"

class QWidget;

namespace sheet {
class frmFichePerso;
}

namespace gui {

// Prints the sheet's grids when its model asks: the print dialog, then the grid's content as a table, every
// row and column of it, on as many pages as it takes; a job that cannot be made is told.
void lieImpressionGrille(sheet::frmFichePerso& fiche, QWidget* vue, ChoixImprimante choix = dialogueImpression);

} // namespace gui
