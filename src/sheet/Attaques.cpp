#include "platform/vb/Conversions.h"
#include "rules/DonsDivers.h"
#include "rules/Tailles.h"
#include "sheet/EtapesFiche.h"
#include "sheet/NombresFiche.h"
#include "sheet/frmFichePerso.h"

namespace sheet {

// The net size change: enlargement steps less reduction steps, so a reduction halves and the two together
// cancel out.
double FacteurTaille(const rules::ListeBonus& bonus) {
    auto pas = [&](const QString& cible) {
        return vb::writtenNumber(rules::TotalBonus(bonus, QStringLiteral("Bonus taille"), cible).textOr());
    };
    const double net = pas(QStringLiteral("Agrandissement")) - pas(QStringLiteral("Rapetissement"));
    if (net == -2) return 0.25;
    if (net == -1) return 0.5;
    if (net == 0) return 1;
    if (net == 1) return 2;
    if (net == 2) return 4;
    return 0;
}

namespace etapes {

void TailleAttaques(frmFichePerso& f) {
    ModeSaut& s = f.Saut;
    const records::InfoPerso& p = f.InfoPerso;
    const QString& taille = f.InfoRace.Taille;

    double facteur = 0;
    s.fait([&] { facteur = FacteurTaille(f.Bonus); });
    s.fait([&] { f.fldnPhysique(0).setText(taille); });
    s.fait([&] { f.fldnPhysique(1).setText(texteFiche(p.Taille * facteur)); });
    s.fait([&] { f.fldnPhysique(2).setText(texteFiche(p.Poids * facteur * facteur * facteur)); });

    f.BonusAttaqueGeneral = 0;
    s.fait([&] {
        f.BonusAttaqueGeneral =
            rules::TotalBonus(f.Bonus, QStringLiteral("Bonus Attaque"), QStringLiteral("Toutes armes"))
                .toInteger();
    });
    for (int r = 0; r < f.vsDon().Rows() && f.vsDon().Cols() > 6; ++r)
        if (f.vsDon().TextMatrix(r, 6) == QStringLiteral("Prouesse épique"))
            s.fait([&] { f.BonusAttaqueGeneral = vb::add16(f.BonusAttaqueGeneral, 1); });

    const int bba = p.BBA;
    s.fait([&] { f.fldstrAttaqueBase().setText(QString::number(bba)); });
    s.fait([&] {
        f.fldnLutte().setText(texteFiche(bba + nombreFiche(f.FldnBonusFor().Text()) +
                                         rules::DON_Lutte(taille, f.vsDon()) + f.BonusAttaqueGeneral));
    });
    s.fait([&] {
        f.fldnContact().setText(texteFiche(bba + nombreFiche(f.FldnBonusFor().Text()) +
                                           rules::ModifTaille(taille) + f.BonusAttaqueGeneral));
    });
    s.fait([&] {
        f.fldnDistance().setText(texteFiche(bba + nombreFiche(f.FldnBonusDex().Text()) +
                                            rules::ModifTaille(taille) + f.BonusAttaqueGeneral));
    });
}

void TotauxResistances(frmFichePerso& f) {
    rules::InfoObjet& t = f.TotalObjets;
    const std::pair<int16_t*, const char16_t*> totaux[] = {
        {&t.TotalResistanceMagie, u"Résistance à la magie"},
        {&t.TotalResistanceAcide, u"Résistance à l'acide"},
        {&t.TotalResistanceDegats, u"Résistance aux dégats"},
        {&t.TotalResistanceElectricite, u"Résistance à l'électricité"},
        {&t.TotalResistanceFeu, u"Résistance au feu"},
        {&t.TotalResistanceFroid, u"Résistance au froid"},
        {&t.TotalResistanceSon, u"Résistance au son"},
    };
    for (const auto& [total, categorie] : totaux)
        f.Saut.fait([&] {
            *total = vb::add16(
                *total, rules::TotalBonus(f.Bonus, QString::fromUtf16(categorie), QString()).toInteger());
        });
}

} // namespace etapes

} // namespace sheet
