#include "platform/db/Database.h"
#include "platform/ui/VuesRetenues.h"
#include "platform/vb/Error.h"
#include "sheet/EtapesFiche.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"

#include <optional>

namespace sheet {

using namespace etapes;

const std::array<EtapeFiche, NombreEtapesFiche>& etapesFiche() {
    static const std::array<EtapeFiche, NombreEtapesFiche> liste{{
        {1, u"InitialiseCompteurs", InitialiseCompteurs},
        {2, u"RetrouvePerso", ChargePerso},
        {3, u"GrillesSortsPrepares", GrillesSortsPrepares},
        {4, u"VideBonus", VideBonus},
        {5, u"Description", Description},
        {6, u"DexteriteDroite", DexteriteDroite},
        {7, u"RemetTotauxObjets", RemetTotauxObjets},
        {8, u"Legende", Legende},
        {9, u"CapacitesActives", CapacitesActives},
        {10, u"VideArmurePortee", VideArmurePortee},
        {11, u"ListeEquip",
         [](frmFichePerso& f) {
             f.ListeEquip();
             f.AnalyseEquip(2);
         }},
        {12, u"ListeDon", [](frmFichePerso& f) { f.ListeDon(); }},
        {13, u"BonusDons", BonusDons},
        {14, u"Portrait", Portrait},
        {15, u"TotauxBonus", TotauxBonus},
        {16, u"IdentiteRace", IdentiteRace},
        {17, u"Classes", Classes},
        {18, u"CaracteristiquesBase", CaracteristiquesBase},
        {19, u"DON_ModifPerso", ModifPerso},
        {20, u"CaracteristiquesDons", CaracteristiquesDons},
        {21, u"InitiativePVSauvegardes", InitiativePVSauvegardes},
        {22, u"TailleAttaques", TailleAttaques},
        {23, u"SoulignModifCarac", [](frmFichePerso& f) { f.SoulignModifCarac(); }},
        {24, u"ListeCompetence", [](frmFichePerso& f) { f.ListeCompetence(); }},
        {25, u"PageMagie", PageMagie},
        {26, u"TotauxResistances", TotauxResistances},
        {27, u"AnalyseEquip", [](frmFichePerso& f) { f.AnalyseEquip(1); }},
        {28, u"ClasseArmure", ClasseArmure},
        {29, u"LanguesSensRemarques", LanguesSensRemarques},
        {30, u"LignesFormeClasse", LignesFormeClasse},
        {31, u"LignesMartialesRageGarde", LignesMartialesRageGarde},
        {32, u"LignesCroc", LignesCroc},
        {33, u"LignesDivinKiDomaine", LignesDivinKiDomaine},
        {34, u"LignesNiveauLanceur", LignesNiveauLanceur},
        {35, u"LignesRageChantEnnemi", LignesRageChantEnnemi},
        {36, u"LignesNatureForme", LignesNatureForme},
        {37, u"LignesChatimentImposition", LignesChatimentImposition},
        {38, u"LignesRenvoiDomaine", LignesRenvoiDomaine},
        {39, u"PasseDonsAptitudes", PasseDonsAptitudes},
        {40, u"PasseAttaquesSpeciales", PasseAttaquesSpeciales},
        {41, u"DonsCreationObjets", DonsCreationObjets},
        {42, u"EcritCapacites", EcritCapacites},
        {43, u"TexteEquipement", TexteEquipement},
        {44, u"FPRichesseResistances", FPRichesseResistances},
        {45, u"ChargeVitesses", ChargeVitesses},
        {46, u"SautSelonVitesse", SautSelonVitesse},
        {47, u"ListeCapacite", [](frmFichePerso& f) { f.ListeCapacite(); }},
    }};
    return liste;
}

void frmFichePerso::RetrouveFiche() {
    shell::Application& a = app();
    const auto& etapes = etapesFiche();
    ArretRecalcul = false;
    // The sheet's controls tell their views nothing while the recomputation fills them, however it ends.
    const ui::VuesRetenues retenues(*this);
    // A failure in the plain steps is reported once and abandons the recomputation; the sheet stays usable.
    bool entier = false;
    // The sheet only reads the rules, and reads the character once the natural items of an animal form are
    // stored (step 9): one read transaction each spares the engine's locking and file check per statement.
    std::optional<db::Lecture> lectureRegles, lecturePerso;
    shell::rapporteErreurs(a, QStringLiteral("RetrouveFiche"), moduleFiche(), [&] {
        if (a.BaseRegles) lectureRegles.emplace(*a.BaseRegles);
        for (int i = 0; i < DerniereEtapeSansSaut; ++i) {
            if (etapes[i].numero == PremiereEtapeSansEcriture && a.BasePerso)
                lecturePerso.emplace(*a.BasePerso);
            etapeCommencee(etapes[i].numero);
            etapes[i].faire(*this);
            if (ArretRecalcul) return;
        }
        entier = true;
    });
    if (!entier) return;
    for (int i = DerniereEtapeSansSaut; i < NombreEtapesFiche; ++i) {
        etapeCommencee(etapes[i].numero);
        Saut.fait([&] { etapes[i].faire(*this); });
        if (ArretRecalcul) return; // the sheet was closed
    }
}

} // namespace sheet
