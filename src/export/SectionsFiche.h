#pragma once

// The sections of the Word sheet document that come from the sheet's boxes and grids: identity, saving
// throws, armour, resistances and attacks, the weapons table and the skills table. Each writes into the
// opened sheet document, reads the sheet as its last recomputation left it, and raises at the first
// failing step (a missing bookmark or table, a box that must hold a number and does not).

#include <QString>

namespace sheet {
class frmFichePerso;
}
namespace word {
class Document;
}

namespace exports {

struct SectionsWord;

// Identity, abilities, level, experience and portrait.
void ecritIdentite(sheet::frmFichePerso& f, word::Document& d);
// Saving throws broken into their parts, and the parts of the armour class.
void ecritSauvegardes(sheet::frmFichePerso& f, word::Document& d);
// Worn armour lines, armour totals, armour-class totals and variants.
void ecritArmure(sheet::frmFichePerso& f, word::Document& d);
// Resistances, vision, save and class remarks, attack bonuses, initiative and name.
void ecritResistances(sheet::frmFichePerso& f, word::Document& d);
// One row of the weapons table per attack row of the equipment grid.
void ecritArmes(sheet::frmFichePerso& f, word::Document& d);
// One row of the skills table per skill with a total; unused performance skills folded into one.
void ecritCompetences(sheet::frmFichePerso& f, word::Document& d);

// Per spell level the DC, spells per day, bonus, specialist and total, casters joined by " / "; the spell
// points, the ranges and the caster line. Nothing for a character without a caster.
void ecritSortsParJour(sheet::frmFichePerso& f, word::Document& d);
// Drops the spell table of a character without spells and the turning table of one who cannot turn,
// fills the turning row, marks the load band the carried weight falls in, and writes the fifteen speeds.
void ecritRenvoiCharge(sheet::frmFichePerso& f, word::Document& d);
// 0 light, 1 medium, 2 heavy: each band holds its upper limit.
int bandeCharge(double poids, double legere, double intermediaire);

// Plugs the sections above into the export's sections, bound to the sheet.
void brancheSectionsFiche(SectionsWord& sections, sheet::frmFichePerso& f);

// Writes the text after the bookmark; the bookmark must exist, even for an empty text.
void ecritSignet(word::Document& d, const QString& signet, const QString& texte);

} // namespace exports
