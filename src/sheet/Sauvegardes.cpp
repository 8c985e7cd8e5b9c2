#include "platform/vb/Conversions.h"
#include "records/AidesRegles.h"
#include "rules/DonsDivers.h"
#include "sheet/EtapesFiche.h"
#include "sheet/NombresFiche.h"
#include "sheet/frmFichePerso.h"

namespace sheet {

namespace etapes {

void InitiativePVSauvegardes(frmFichePerso& f) {
    ModeSaut& s = f.Saut;
    const rules::ModifDons& m = f.ModifDons;
    const records::InfoPerso& p = f.InfoPerso;
    const records::InfoRace& r = f.InfoRace;

    // Initiative: the full Dexterity modifier, whatever the armour caps.
    s.fait([&] {
        const double dons = rules::DON_Initiative(f.vsDon()) + f.TotalObjets.BonusInitiative;
        const double dex = vb::writtenNumber(f.FldnBonusDex().Text());
        f.fldnInitiativeTotal().setText(texteFiche(dex + dons));
        f.fldnInitiativeTotal().setToolTipText(QStringLiteral("Dex ") + texteFiche(dex) +
                                               QStringLiteral(" + Don(s) ") + texteFiche(dons) +
                                               QStringLiteral(" = ") + f.fldnInitiativeTotal().Text());
    });

    // Hit points: under an animal form the character's own Constitution counts.
    s.fait([&] {
        double parNiveau;
        if (f.EcartConstitution != 0)
            parNiveau =
                records::ModifCarac(texteFiche(nombreFiche(f.fldnCon().Text()) - f.EcartConstitution));
        else
            parNiveau = vb::writtenNumber(f.FldnBonusCon().Text());
        f.fldnPointDeVie().setText(texteFiche(p.NiveauTotal * parNiveau));
    });
    s.fait([&] {
        const double temporaires =
            rules::TotalBonus(f.Bonus, QStringLiteral("Bonus PV"), QStringLiteral("Temporaire")).toDouble();
        f.fldnPointDeVie().setText(
            texteFiche(nombreFiche(f.fldnPointDeVie().Text()) + p.PV + m.BonusPV + temporaires));
    });

    struct Jet {
        ui::TextBox &base, &don, &carac, &race, &divers, &final;
        int16_t valeurBase, valeurDon, valeurRace;
        ui::TextBox& modificateur;
    };
    Jet jets[] = {
        {f.fldnBaseReflexe(), f.fldnDonReflexe(), f.fldnCaracReflexe(), f.fldnRaceReflexe(),
         f.fldnDiversReflexe_1(), f.fldnFinalReflexe(), p.JSReflexe, m.JSReflexe, r.Reflexe,
         f.FldnBonusDex()},
        {f.fldnBaseVigueur(), f.fldnDonVigueur(), f.fldnCaracVigueur(), f.fldnRaceVigueur(),
         f.fldnDiversVigueur_1(), f.fldnFinalVigueur(), p.JSVigueur, m.JSVigueur, r.Vigueur,
         f.FldnBonusCon()},
        {f.fldnBaseVolonte(), f.fldnDonVolonte(), f.fldnCaracVolonte(), f.fldnRaceVolonte(),
         f.fldnDiversVolonte_1(), f.fldnFinalVolonte(), p.JSVolonte, m.JSVolonte, r.Volonte,
         f.FldnBonusSag()},
    };
    for (Jet& j : jets)
        j.base.setText(QString::number(j.valeurBase));
    for (Jet& j : jets)
        j.don.setText(QString::number(j.valeurDon));
    for (Jet& j : jets)
        j.carac.setText(j.modificateur.Text());
    for (Jet& j : jets)
        j.race.setText(QString::number(j.valeurRace));
    // The racial part comes from the record: text typed into the race box never counts.
    for (Jet& j : jets)
        s.fait([&] {
            j.final.setText(texteFiche(vb::writtenNumber(j.base.Text()) + vb::writtenNumber(j.carac.Text()) +
                                       vb::writtenNumber(j.don.Text()) + vb::writtenNumber(j.divers.Text()) +
                                       j.valeurRace));
        });
}

} // namespace etapes

} // namespace sheet
