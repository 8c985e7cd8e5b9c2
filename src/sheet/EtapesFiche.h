#pragma once

#include "platform/ui/Libelles.h"

#include <QString>
#include <array>
#include <vector>

namespace rules {
struct ModifDons;
struct Bonus;
} // namespace rules
namespace records {
struct InfoPerso;
struct InfoRace;
} // namespace records

namespace sheet {

class frmFichePerso;

// One step of the recomputation, in its binding order: a step may rely on every step above it.
struct EtapeFiche {
    int numero;
    const char16_t* nom;
    void (*faire)(frmFichePerso&);
};
constexpr int NombreEtapesFiche = 47;
// Steps 1 to 13 run plainly (a failure ends the recomputation, reported once); steps 14 on in skip mode.
constexpr int DerniereEtapeSansSaut = 13;
// The steps from this one on write nothing to the characters database.
constexpr int PremiereEtapeSansEcriture = 10;
const std::array<EtapeFiche, NombreEtapesFiche>& etapesFiche();

// The opening steps.
// The folder of a path, up to and including its last separator; "" when it has none.
QString DossierDe(const QString& chemin);
// The description sentence, the race under the French name of a misspelt key when given.
QString PhraseDescription(const records::InfoPerso& perso, const ui::LibellesPartages& races = {});
// The race line, the race and template under the French names of the misspelt ones when given.
QString LigneRace(const records::InfoPerso& perso, const records::InfoRace& race,
                  const ui::LibellesPartages& races = {}, const ui::LibellesPartages& archetypes = {});
// The size line's factor for height (weight takes its cube) from the net size change of the bonus list.
double FacteurTaille(const std::vector<rules::Bonus>& bonus);
// The senses box: darkvision's range, then the senses of the feats and of the race, each once and separated
// by commas; of two ranges of one sense, the longer.
QString TexteSens(int16_t visionNoir, const QString& sens, const QString& sensRace);
// The Dexterity and dodge parts of the flat-footed armour classes: a Dexterity penalty always counts; the
// bonus, and with it the dodge bonuses, only with uncanny dodge.
struct PartsDepourvu {
    int16_t dexterite, esquive;
};
PartsDepourvu PartsCADepourvu(const records::InfoPerso& perso, const rules::ModifDons& m);
// The save remarks: the save bonuses against kinds of effects, then the immunities on a line of their own.
QString TexteSauvegardes(const rules::ModifDons& m);

namespace etapes {
void InitialiseCompteurs(frmFichePerso& f);  // 1
void ChargePerso(frmFichePerso& f);          // 2
void GrillesSortsPrepares(frmFichePerso& f); // 3
void VideBonus(frmFichePerso& f);            // 4
void Description(frmFichePerso& f);          // 5
void DexteriteDroite(frmFichePerso& f);      // 6
void RemetTotauxObjets(frmFichePerso& f);    // 7
void Legende(frmFichePerso& f);              // 8
void CapacitesActives(frmFichePerso& f);     // 9
void VideArmurePortee(frmFichePerso& f);     // 10
void BonusDons(frmFichePerso& f);            // 13
void Portrait(frmFichePerso& f);             // 14
void TotauxBonus(frmFichePerso& f);          // 15
void IdentiteRace(frmFichePerso& f);         // 16
void Classes(frmFichePerso& f);              // 17
void CaracteristiquesBase(frmFichePerso& f); // 18
void ModifPerso(frmFichePerso& f);           // 19

// The steps filled by the sheet's other subsystems.
void CaracteristiquesDons(frmFichePerso& f);      // 20
void InitiativePVSauvegardes(frmFichePerso& f);   // 21
void TailleAttaques(frmFichePerso& f);            // 22
void PageMagie(frmFichePerso& f);                 // 25
void TotauxResistances(frmFichePerso& f);         // 26
void ClasseArmure(frmFichePerso& f);              // 28
void ClasseArmurePremierGroupe(frmFichePerso& f); // inside 20, before the active abilities
void LanguesSensRemarques(frmFichePerso& f);      // 29
void LignesFormeClasse(frmFichePerso& f);         // 30
void LignesMartialesRageGarde(frmFichePerso& f);  // 31
void LignesCroc(frmFichePerso& f);                // 32 trip, bull rush, overrun
void LignesDivinKiDomaine(frmFichePerso& f);      // 33
void LignesNiveauLanceur(frmFichePerso& f);       // 34 caster level, smite, void, metamagic
void LignesRageChantEnnemi(frmFichePerso& f);     // 35
void LignesNatureForme(frmFichePerso& f);         // 36 nature, shape, skirmish, sneak, shadow
void LignesChatimentImposition(frmFichePerso& f); // 37
void LignesRenvoiDomaine(frmFichePerso& f);       // 38
void PasseDonsAptitudes(frmFichePerso& f);        // 39 feat-row pass, natural attacks
void PasseAttaquesSpeciales(frmFichePerso& f);    // 40
void DonsCreationObjets(frmFichePerso& f);        // 41
void EcritCapacites(frmFichePerso& f);            // 42
void TexteEquipement(frmFichePerso& f);           // 43
void FPRichesseResistances(frmFichePerso& f);     // 44
void ChargeVitesses(frmFichePerso& f);            // 45
void SautSelonVitesse(frmFichePerso& f);          // 46
} // namespace etapes

} // namespace sheet
