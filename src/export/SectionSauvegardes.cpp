#include "export/SectionsFiche.h"
#include "platform/vb/Conversions.h"
#include "rules/Tailles.h"
#include "sheet/frmFichePerso.h"

namespace exports {

void ecritSauvegardes(sheet::frmFichePerso& f, word::Document& d) {
    const auto texte = [&](const char* signet, const QString& t) {
        ecritSignet(d, QString::fromLatin1(signet), t);
    };
    // The sheet may show a sign or nothing: the number it starts with is written.
    const auto valeur = [&](const char* signet, const ui::TextBox& champ) {
        texte(signet, vb::numberToText(vb::writtenNumber(champ.Text())));
    };
    const auto entier = [&](const char* signet, int16_t n) { texte(signet, QString::number(n)); };

    texte("sgnBaseReflexe", f.fldnBaseReflexe().Text());
    texte("sgnBaseVigueur", f.fldnBaseVigueur().Text());
    texte("sgnBaseVolonte", f.fldnBaseVolonte().Text());
    texte("sgnCaracReflexe", f.fldnCaracReflexe().Text());
    texte("sgnCaracVigueur", f.fldnCaracVigueur().Text());
    texte("sgnCaracVolonte", f.fldnCaracVolonte().Text());
    entier("sgnRaceReflexe", f.InfoRace.Reflexe);
    entier("sgnRaceVigueur", f.InfoRace.Vigueur);
    entier("sgnRaceVolonte", f.InfoRace.Volonte);
    valeur("sgnDiversReflexe", f.fldnDonReflexe());
    valeur("sgnDiversVigueur", f.fldnDonVigueur());
    valeur("sgnDiversVolonte", f.fldnDonVolonte());
    valeur("sgnMagieReflexe", f.fldnDiversReflexe_1());
    valeur("sgnMagieVigueur", f.fldnDiversVigueur_1());
    valeur("sgnMagieVolonte", f.fldnDiversVolonte_1());
    texte("sgnFinalReflexe", f.fldnFinalReflexe().Text());
    texte("sgnFinalVigueur", f.fldnFinalVigueur().Text());
    texte("sgnFinalVolonte", f.fldnFinalVolonte().Text());

    const rules::ModifDons& m = f.ModifDons;
    entier("CANaturelle", m.CANaturelle);
    entier("CATaille", rules::ModifTaille(f.InfoRace.Taille));
    // The Dexterity the armour class counted (the armour's cap applied) and what else it counted, so that the
    // row adds up to its total.
    entier("CADexterite", f.InfoPerso.BonusDexCA);
    entier("CAArmure", m.CAArmure);
    entier("CABouclier", m.CABouclier);
    entier("CAChance", m.CAChance);
    entier("CAIntuition", m.CAIntuition);
    entier("CAParade", m.CAParade);
    entier("CAEsquive", m.CAEsquive);
    entier("CADivers", m.CADivers);
}

} // namespace exports
