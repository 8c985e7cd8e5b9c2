#pragma once

#include <QString>
#include <cstdint>

namespace sheet {
class frmFichePerso;
}

namespace spells {

// Rewrites the open character's prepared spells of the class from the slots grid, with the stored rows the
// last build could not place, in one transaction. A failure is reported and leaves the stored rows as they
// were.
void EnregSortListe(sheet::frmFichePerso& f, const QString& classe);

// The events of the two prepared-spells grids (0: the spells the class can prepare, 1: its slots).
void vsSortListe_AfterEdit(sheet::frmFichePerso& f, int Index, int Row, int Col);
void vsSortListe_BeforeEdit(sheet::frmFichePerso& f, int Index, int Row, int Col, bool& Cancel);
void vsSortListe_DblClick(sheet::frmFichePerso& f, int Index);
// Right arrow moves the selected spell into a free slot, Shift+Right through the metamagic dialog; Delete
// empties the selected slot.
void vsSortListe_KeyDown(sheet::frmFichePerso& f, int Index, int& KeyCode, int Shift);

// The spells of the character's domains at level niveau, joined by "|", for a domain slot's drop-down list.
// A domain that is no spell list of the rules is left out with a message.
QString listeSortsDomaine(sheet::frmFichePerso& f, int16_t niveau);

} // namespace spells
