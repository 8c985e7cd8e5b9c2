#include "sheet/EtapesCloture.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "records/AidesRegles.h"
#include "records/FacteurPuissance.h"
#include "rules/Deplacement.h"
#include "rules/Tailles.h"
#include "sheet/EtapesFiche.h"
#include "sheet/LignesCapacites.h"
#include "sheet/NombresFiche.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"

#include <cmath>

namespace sheet {

namespace {

int16_t plusGrand(int16_t a, int16_t b) {
    return records::Maximum(vb::Variant(a), vb::Variant(b));
}

} // namespace

QString TexteRichesse(db::Database& BaseRegles, int16_t niveauEffectif, const QString& fp) {
    const int32_t pj = records::RichesseNiveau(BaseRegles, niveauEffectif, -1);
    const int16_t niveauFP = vb::roundToInteger(vb::writtenNumber(fp));
    const int32_t pnj = records::RichesseNiveau(BaseRegles, niveauFP, 0);
    return QStringLiteral("Pj : ") + QString::number(pj) + QStringLiteral("\r\nPnj : ") +
           QString::number(pnj);
}

int16_t ValeurResistance(int element, const rules::ModifDons& m, const records::InfoRace& race,
                         const rules::InfoObjet& t, int16_t niveauTotal) {
    switch (element) {
    case 0:
        return plusGrand(vb::add16(m.ResistanceAcide, race.ResistanceAcide), t.TotalResistanceAcide);
    case 1:
        return plusGrand(vb::add16(m.ResistanceElectricite, race.ResistanceElectricite),
                         t.TotalResistanceElectricite);
    case 2:
        return plusGrand(vb::add16(m.ResistanceFeu, race.ResistanceFeu), t.TotalResistanceFeu);
    case 3:
        return plusGrand(vb::add16(m.ResistanceFroid, race.ResistanceFroid), t.TotalResistanceFroid);
    case 4:
        return plusGrand(vb::add16(m.ResistanceSon, race.ResistanceSon), t.TotalResistanceSon);
    case 5: {
        // The feats' own per-level gain is only ever cleared, so the race's gain (never below 0) applies.
        const int16_t gain = plusGrand(race.ProgressionRm, 0);
        const int16_t rm =
            vb::add16(vb::add16(m.ResistanceMagie, race.ResistanceMagie), vb::mul16(gain, niveauTotal));
        return plusGrand(rm, t.TotalResistanceMagie);
    }
    case 6:
        return plusGrand(plusGrand(m.ValeurRD, race.ResistanceDegat), t.TotalResistanceDegats);
    default:
        vb::raise(vb::err::SubscriptOutOfRange);
    }
}

int16_t AjustementSaut(int16_t v) {
    const int16_t ecart = vb::sub16(v, 6);
    return vb::mul16(ecart, v < 6 ? 3 : 2);
}

void EcritCelluleCompetence(frmFichePerso& f, int ligne, int colonne, const QString& texte) {
    f.vs_set(vb::checked16(ligne), vb::checked16(colonne), 0, vb::Variant(texte));
}

namespace etapes {

void FPRichesseResistances(frmFichePerso& f) {
    shell::Application& a = f.app();
    ModeSaut& s = f.Saut;
    s.fait([&] {
        f.fldstrFP().setText(
            records::CalculFP(*a.BaseRegles, *a.BasePerso, f.InfoRace, f.InfoPerso, f.InfoArchetype));
    });
    int16_t niveauEffectif = 0;
    s.fait([&] {
        niveauEffectif =
            vb::add16(vb::add16(f.InfoPerso.NiveauTotal, f.InfoRace.AdjNiv), f.ModifDons.AjustementFP);
    });
    s.fait([&] {
        f.PrixPNJ_PJ().setCaption(TexteRichesse(*a.BaseRegles, niveauEffectif, f.fldstrFP().Text()));
    });
    s.fait([&] { f.fldstrEquipement().setText(f.TexteEquipement); });
    for (int i = 0; i < 7; ++i)
        s.fait([&] {
            f.fldnR(i).setText(QString::number(
                ValeurResistance(i, f.ModifDons, f.InfoRace, f.TotalObjets, f.InfoPerso.NiveauTotal)));
        });
    s.fait([&] { f.fldstrRDegats().setText(f.ModifDons.TexteRD + f.InfoRace.RdTexte); });
}

void ChargeVitesses(frmFichePerso& f) {
    ModeSaut& s = f.Saut;
    // A creature without Strength shows "-", whose conversion fails: the load keeps its previous text.
    s.fait([&] {
        const int16_t force = vb::roundToInteger(nombreFiche(f.fldnTotalFor().Text()));
        rules::CalculCharge(f, f.InfoRace.Quadripede, f.InfoRace.Taille, force);
    });
    s.fait([&] { rules::CalculDeplacement(f.vsDon(), f.InfoRace, f.Bonus, f.ChargeDeplacement, f); });
}

void SautSelonVitesse(frmFichePerso& f) {
    ModeSaut& s = f.Saut;
    int16_t v = 0;
    s.fait([&] {
        const int element = f.InfoPerso.ArmurePortee == QStringLiteral("Moyenne")  ? 1
                            : f.InfoPerso.ArmurePortee == QStringLiteral("Grande") ? 2
                                                                                   : 0;
        v = vb::roundToInteger(vb::writtenNumber(f.fldnMarche(element).Text()));
    });
    int16_t d = 0;
    s.fait([&] { d = AjustementSaut(v); });
    for (int colonne : {8, 9})
        s.fait([&] {
            const double n = vb::writtenNumber(CelluleCompetence(f, LigneSaut, colonne)) + d;
            EcritCelluleCompetence(f, LigneSaut, colonne, vb::numberToText(n));
        });
}

} // namespace etapes

} // namespace sheet
