// Steps of the recomputation and procedures of the sheet that belong to its other subsystems (abilities and
// combat values, skills and feats, equipment, spells, the special-abilities text, the closing steps, export).
// Each does nothing until its subsystem fills it; the recomputation already calls each in its place.
#include "sheet/EtapesFiche.h"
#include "sheet/frmFichePerso.h"

namespace sheet {

namespace etapes {
void DonsCreationObjets(frmFichePerso&) {}
void TexteEquipement(frmFichePerso&) {}
void FPRichesseResistances(frmFichePerso&) {}
void ChargeVitesses(frmFichePerso&) {}
void SautSelonVitesse(frmFichePerso&) {}
} // namespace etapes

} // namespace sheet
