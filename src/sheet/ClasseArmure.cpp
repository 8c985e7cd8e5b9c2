#include "platform/vb/Conversions.h"
#include "records/AidesRegles.h"
#include "records/InfoRace.h"
#include "rules/DonsDivers.h"
#include "rules/Tailles.h"
#include "sheet/EtapesFiche.h"
#include "sheet/NombresFiche.h"
#include "sheet/frmFichePerso.h"

#include <algorithm>

namespace sheet {

namespace {

using vb::add16;

// The armour-class total of the typed bonus list for one target, as an integer.
int16_t tb(frmFichePerso& f, const QString& cible) {
    return rules::TotalBonus(f.Bonus, QStringLiteral("Bonus Classe Armure"), cible).toInteger();
}

bool aLeDon(const ui::Grille& dons, const QString& nom) {
    for (int r = 0; r < dons.Rows() && dons.Cols() > 6; ++r)
        if (dons.TextMatrix(r, 6) == nom) return true;
    return false;
}

} // namespace

namespace etapes {

void ClasseArmurePremierGroupe(frmFichePerso& f) {
    ModeSaut& s = f.Saut;
    rules::ModifDons& m = f.ModifDons;
    const ui::Grille& dons = f.vsDon();
    if (records::EstSousType(f.InfoRace, QStringLiteral("Intangible"))) {
        s.fait([&] {
            m.CAParade = records::Maximum(vb::Variant(m.CAParade),
                                          vb::Variant(records::ModifCarac(QString::number(f.InfoPerso.Cha))));
        });
        records::AjouteListe(m.TexteCA, QStringLiteral("Attention type intangible on ne compte pas l'armure "
                                                       "naturelle, l'armure et le bouclier à la CA"));
    }
    if (!f.Valide2Armes()) m.CABouclier = 0;

    auto plus = [&](int16_t& part, const char16_t* cible) {
        s.fait([&] { part = add16(part, tb(f, QString::fromUtf16(cible))); });
    };
    auto maximum = [&](int16_t& part, const char16_t* cible) {
        s.fait([&] {
            part = records::Maximum(vb::Variant(part), vb::Variant(tb(f, QString::fromUtf16(cible))));
        });
    };
    plus(m.CAArmure, u"Armure");
    plus(m.CAAlterationArmure, u"Alteration Armure");
    s.fait([&] {
        m.CANaturelle = add16(add16(m.CANaturelle, f.InfoRace.Ca), tb(f, QStringLiteral("Naturelle")));
    });
    plus(m.CAAlterationNaturelle, u"Alteration Naturelle");
    maximum(m.CAParade, u"Parade");
    plus(m.CAEsquive, u"Esquive");
    plus(m.CAForceArmure, u"Force Armure");
    plus(m.CAForceBouclier, u"Force Bouclier");
    maximum(m.CAChance, u"Chance");
    maximum(m.CAIntuition, u"Intuition");
    plus(m.CADivers, u"CA Divers");

    if (f.InfoPerso.PorteBouclier) {
        plus(m.CABouclier, u"Bouclier");
        s.fait(
            [&] { m.CAAlterationBouclier = add16(m.CAAlterationBouclier, rules::DON_BonusPhalange(dons)); });
        plus(m.CAAlterationBouclier, u"Alteration Bouclier");
        s.fait([&] { m.CABouclier = add16(m.CABouclier, m.CAAlterationBouclier); });
        if (s.si([&] { return !f.ValideBouclier(dons); })) m.CABouclier = 0;
    }
    if (f.InfoPerso.BouclierEnMain) {
        plus(m.CABouclier, u"Bouclier");
        plus(m.CAAlterationBouclier, u"Alteration Bouclier");
        s.fait([&] {
            m.CABouclier = rules::DON_BonusCoupBouclier(add16(m.CABouclier, m.CAAlterationBouclier), dons);
        });
    }
    s.fait(
        [&] { m.CABouclier = records::Maximum(vb::Variant(m.CABouclier), vb::Variant(m.CAForceBouclier)); });
    s.fait([&] { m.CANaturelle = add16(m.CANaturelle, m.CAAlterationNaturelle); });
}

void ClasseArmure(frmFichePerso& f) {
    ModeSaut& s = f.Saut;
    rules::ModifDons& m = f.ModifDons;
    records::InfoPerso& p = f.InfoPerso;
    const ui::Grille& dons = f.vsDon();

    s.fait([&] {
        m.CAArmure = records::Maximum(vb::Variant(add16(m.CAArmure, m.CAAlterationArmure)),
                                      vb::Variant(m.CAForceArmure));
    });
    s.fait([&] {
        // No cap (Null) leaves the modifier whole.
        p.BonusDexCA = records::Minimum(vb::Variant(vb::writtenNumber(f.FldnBonusDex().Text())),
                                        f.TotalObjets.BonusDexMax);
    });
    if (aLeDon(dons, QStringLiteral("Garde de la pierre")) &&
        s.si([&] { return nombreFiche(f.FldnBonusCon().Text()) > p.BonusDexCA; }))
        s.fait([&] { p.BonusDexCA = vb::roundToInteger(nombreFiche(f.FldnBonusCon().Text())); });

    const int16_t taille = rules::ModifTaille(f.InfoRace.Taille);
    s.fait([&] {
        int16_t t = add16(taille, 10);
        for (int16_t part : {m.CAArmure, m.CABouclier, p.BonusDexCA, m.CANaturelle, m.CAParade, m.CAEsquive,
                             m.CAChance, m.CAIntuition, m.CADivers})
            t = add16(t, part);
        p.CATotale = t;
        f.fldnCaTotal().setText(QString::number(t));
    });
    s.fait([&] {
        const std::pair<const char16_t*, int16_t> parts[] = {
            {u" Taille : ", taille},           {u" Armure : ", m.CAArmure},
            {u" Bouclier : ", m.CABouclier},   {u" Dextérité : ", p.BonusDexCA},
            {u" Naturelle : ", m.CANaturelle}, {u" Parade : ", m.CAParade},
            {u" Esquive : ", m.CAEsquive},     {u" Chance : ", m.CAChance},
            {u" Intuition : ", m.CAIntuition}, {u" Divers : ", m.CADivers}};
        QString bulle = QStringLiteral("Base : 10 ");
        for (const auto& [libelle, valeur] : parts)
            bulle += QStringLiteral(" +") + QString::fromUtf16(libelle) + QString::number(valeur);
        f.fldnCaTotal().setToolTipText(bulle);
    });

    // The variants, each a 16-bit sum of its parts.
    auto somme = [&](ui::TextBox& boite, std::initializer_list<int16_t> parts) {
        s.fait([&] {
            int16_t t = add16(taille, 10);
            for (int16_t part : parts)
                t = add16(t, part);
            boite.setText(QString::number(t));
        });
    };
    int16_t parade = 0;
    s.fait([&] { parade = rules::DON_BouclierDeParade(dons, m.CABouclier); });
    const auto [dexDepourvu, esquiveDepourvu] = PartsCADepourvu(p, m);
    somme(f.fldnCaDepourvu(), {m.CABouclier, m.CAArmure, m.CANaturelle, m.CAChance, m.CAIntuition, m.CAParade,
                               m.CADivers, dexDepourvu, esquiveDepourvu});
    somme(f.fldnCaContact(),
          {parade, m.CAEsquive, m.CAParade, m.CAChance, m.CAIntuition, p.BonusDexCA, m.CADivers});
    somme(f.fldnCaDepourvuContact(),
          {parade, m.CAChance, m.CAIntuition, m.CAParade, m.CADivers, dexDepourvu, esquiveDepourvu});
    somme(f.fldnCaContactIntangible(), {parade, m.CAEsquive, m.CAParade, m.CAChance, m.CAIntuition,
                                        p.BonusDexCA, m.CAForceArmure, m.CAForceBouclier, m.CADivers});
    somme(f.fldnCaDepourvuContactIntangible(),
          {parade, m.CAChance, m.CAIntuition, m.CAParade, m.CAForceArmure, m.CAForceBouclier, m.CADivers,
           dexDepourvu, esquiveDepourvu});
    f.fldnCaDepourvu().setToolTipText(QStringLiteral("Classe d'armure pris au dépourvue"));
    f.fldnCaContact().setToolTipText(QStringLiteral("Classe d'armure au contact"));
    f.fldnCaDepourvuContact().setToolTipText(QStringLiteral("Classe d'armure pris au dépourvue au contact"));
    f.fldnCaContactIntangible().setToolTipText(QStringLiteral("Classe d'armure au contact intangible"));
    f.fldnCaDepourvuContactIntangible().setToolTipText(
        QStringLiteral("Classe d'armure au dépourvue au contact intangible"));
}

} // namespace etapes

PartsDepourvu PartsCADepourvu(const records::InfoPerso& perso, const rules::ModifDons& m) {
    // Caught flat-footed, a character loses a Dexterity bonus but keeps a penalty: leaving the penalty out
    // would make the flat-footed class higher than the plain one. Uncanny dodge keeps the bonus, and with it
    // the dodge bonuses, even then.
    if (m.EsquiveInstinctive != 0) return {perso.BonusDexCA, m.CAEsquive};
    return {std::min<int16_t>(perso.BonusDexCA, 0), 0};
}

} // namespace sheet
