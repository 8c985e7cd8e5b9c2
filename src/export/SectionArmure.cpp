#include "export/SectionsFiche.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "rules/DonsDivers.h"
#include "rules/Tailles.h"
#include "sheet/EtapesFiche.h"
#include "sheet/frmFichePerso.h"

#include <optional>

namespace exports {

namespace {

// The lowest cap of the items: only a text that is a number as a whole sets or lowers it.
void determineBonusDexMax(const QString& valeur, std::optional<double>& cap) {
    if (!vb::isNumericLocale(valeur)) return;
    const double v = vb::toNumberLocale(valeur);
    if (!cap || v < *cap) cap = v;
}

// Up to four armour lines, then the totals over every row.
void ecritLignesArmure(sheet::frmFichePerso& f, word::Document& d) {
    const ui::Grille& g = f.vsEquip();
    std::optional<double> cap;
    int16_t malus = 0, echec = 0;
    int ligne = 1;
    for (int r = 1; r < g.Rows(); ++r) {
        const QString &nom = g.TextMatrix(r, 0), &tMalus = g.TextMatrix(r, 12), &tEchec = g.TextMatrix(r, 13),
                      &tCap = g.TextMatrix(r, 14);
        const double vMalus = vb::writtenNumber(tMalus), vEchec = vb::writtenNumber(tEchec),
                     vCap = vb::writtenNumber(tCap);
        malus = vb::roundToInteger(malus + vMalus);
        echec = vb::roundToInteger(echec + vEchec);
        determineBonusDexMax(tCap, cap);
        if (!(vMalus > 0 || vEchec > 0 || vCap > 0) || ligne > 4) continue;
        const QString n = QString::number(ligne++);
        ecritSignet(d, QStringLiteral("ArmureNom") + n, nom);
        ecritSignet(d, QStringLiteral("ArmureMalus") + n, vMalus > 0 ? tMalus : QString());
        ecritSignet(d, QStringLiteral("ArmureEchecSort") + n, vEchec != 0 ? tEchec : QString());
        ecritSignet(d, QStringLiteral("Armurebonusdextmax") + n, vCap > 0 ? tCap : QString());
    }
    echec = vb::sub16(echec, f.ModifDons.ReductionEchecSorts);
    if (cap) *cap += f.ModifDons.BonusDexMax;
    ecritSignet(d, QStringLiteral("ArmureMalusTotal"), malus > 0 ? QString::number(malus) : QString());
    ecritSignet(d, QStringLiteral("ArmureEchecSortTotal"),
                echec > 0 ? QString::number(echec) : QStringLiteral("0%"));
    ecritSignet(d, QStringLiteral("ArmurebonusdextmaxTotal"), cap ? vb::numberToText(*cap) : QString());
}

} // namespace

void ecritArmure(sheet::frmFichePerso& f, word::Document& d) {
    ecritLignesArmure(f, d);
    const auto texte = [&](const char* signet, const QString& t) {
        ecritSignet(d, QString::fromLatin1(signet), t);
    };
    const auto entier = [&](const char* signet, int16_t n) { texte(signet, QString::number(n)); };
    const rules::ModifDons& m = f.ModifDons;
    const int16_t taille = rules::ModifTaille(f.InfoRace.Taille);

    entier("CAFinal", f.InfoPerso.CATotale);
    texte("CADepourvuFinal", f.fldnCaDepourvu().Text());
    texte("CAContreAttContact", f.fldnCaContact().Text() + QLatin1Char('(') +
                                    f.fldnCaContactIntangible().Text() + QLatin1Char(')'));
    texte("CADepourvuAttContact", f.fldnCaDepourvuContact().Text() + QLatin1Char('(') +
                                      f.fldnCaDepourvuContactIntangible().Text() + QLatin1Char(')'));
    texte("SgnBonusTexteCA", f.fldstrCATexte().Text());
    entier("CADepourvuNaturelle", m.CANaturelle);
    entier("CADepourvuTaille", taille);
    entier("CADepourvuArmure", m.CAArmure);
    entier("CADepourvuBouclier", m.CABouclier);
    entier("CADepourvuChance", m.CAChance);
    entier("CADepourvuIntuition", m.CAIntuition);
    entier("CADepourvuParade", m.CAParade);
    // What the flat-footed totals counted of Dexterity and dodge, so that each row adds up to its total; the
    // miscellaneous part ("Div.") is in every total.
    const sheet::PartsDepourvu depourvu = sheet::PartsCADepourvu(f.InfoPerso, m);
    entier("CADepourvuDexterite", depourvu.dexterite);
    entier("CADepourvuEsquive", depourvu.esquive);
    entier("CADepourvuDivers", m.CADivers);
    // The shield counts against touch attacks only with the feat that lets it parry.
    const int16_t bouclierContact = rules::DON_BouclierDeParade(f.vsDon(), m.CABouclier);
    entier("CAContactTaille", taille);
    entier("CAContactDexterite", f.InfoPerso.BonusDexCA);
    entier("CAContactBouclier", bouclierContact);
    entier("CAContactChance", m.CAChance);
    entier("CAContactIntuition", m.CAIntuition);
    entier("CAContactParade", m.CAParade);
    entier("CAContactEsquive", m.CAEsquive);
    entier("CAContactDivers", m.CADivers);
    entier("CADepourvuContactTaille", taille);
    entier("CADepourvuContactBouclier", bouclierContact);
    entier("CADepourvuContactChance", m.CAChance);
    entier("CADepourvuContactIntuition", m.CAIntuition);
    entier("CADepourvuContactParade", m.CAParade);
    entier("CADepourvuContactDexterite", depourvu.dexterite);
    entier("CADepourvuContactEsquive", depourvu.esquive);
    entier("CADepourvuContactDivers", m.CADivers);
}

} // namespace exports
