// Steps of the recomputation and procedures of the sheet that belong to its other subsystems (abilities and
// combat values, skills and feats, equipment, spells, the special-abilities text, the closing steps, export).
// Each does nothing until its subsystem fills it; the recomputation already calls each in its place.
#include "sheet/EtapesFiche.h"
#include "sheet/frmFichePerso.h"

namespace sheet {

namespace etapes {
void LignesRenvoiDomaine(frmFichePerso&) {}
void PasseDonsAptitudes(frmFichePerso&) {}
void PasseAttaquesSpeciales(frmFichePerso&) {}
void DonsCreationObjets(frmFichePerso&) {}
void TexteEquipement(frmFichePerso&) {}
void FPRichesseResistances(frmFichePerso&) {}
void ChargeVitesses(frmFichePerso&) {}
void SautSelonVitesse(frmFichePerso&) {}
} // namespace etapes

void frmFichePerso::ListeEquip() {}
void frmFichePerso::AnalyseEquip(int16_t) {}
void frmFichePerso::ListeDon() {}
void frmFichePerso::ListeCompetence() {}
void frmFichePerso::ListeCapacite() {}
int16_t frmFichePerso::ImprimeWord() {
    return 0;
}
// Until the body slots are read, no hands hold two weapons and no shield is there to lose its part.
bool frmFichePerso::Valide2Armes() {
    return false;
}
bool frmFichePerso::ValideBouclier(const ui::Grille&) {
    return true;
}

} // namespace sheet
