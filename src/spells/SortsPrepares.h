#pragma once

#include <QString>

namespace sheet {
class frmFichePerso;
}

namespace spells {

struct ConstructionPage;

// Headings, tooltips and events of the prepared-spells grids and their buttons; run once by the sheet.
void PrepareSortsPrepares(sheet::frmFichePerso& f);

// The closing section of the page build: the spells the requested class can prepare, the stored prepared
// spells put back into their slots, the deicide priest's caster level and the spells cast by items.
void sectionSortsPrepares(ConstructionPage& p);

// The spells grid's rows: the known spells of the requested class with their level, save DC and school.
void listeSortsPreparables(ConstructionPage& p);
// The spells grid again after the known spells of the page's class changed, as the next build would list
// them, so that a spell just learnt can be prepared at once.
void actualiseSortsPreparables(sheet::frmFichePerso& f);
// The cursor as the build leaves the spells grid: its rows selected on the level column.
void curseurPreparables(sheet::frmFichePerso& f);
// Puts the stored prepared spells back into the free slots of their kind and level, alphabetically from
// slot 1. The rows that find no place are remembered, so that the next save keeps them.
void placeSortsPrepares(ConstructionPage& p);
// The deicide priest counts half the caster levels of the other classes, up to the character level.
void niveauPretreDeicide(sheet::frmFichePerso& f);
// The spells the character's items cast join the known spells, in italic blue with the item's name.
void sortsDesObjets(ConstructionPage& p);

// The two buttons of the list: hide or show the spells grid; print the slots or hide the empty columns.
void btnCacherMontrer_Click(sheet::frmFichePerso& f);
void btnImprimerListe_Click(sheet::frmFichePerso& f, int Index);

// The three kinds of slot label, case ignored: a domain slot, an ordinary slot, else a specialist slot.
QString genreEmplacement(const QString& emplacement, const QString& ecoleSpecialisation);

} // namespace spells
