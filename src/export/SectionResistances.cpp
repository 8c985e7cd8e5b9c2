#include "export/SectionsFiche.h"
#include "platform/vb/Conversions.h"
#include "sheet/frmFichePerso.h"

namespace exports {

void ecritResistances(sheet::frmFichePerso& f, word::Document& d) {
    const auto texte = [&](const char* signet, const QString& t) {
        ecritSignet(d, QString::fromLatin1(signet), t);
    };
    const char* const resistances[] = {"ResistanceAcide", "ResistanceElectricite", "ResistanceFeu",
                                       "ResistanceFroid", "ResistanceSon",         "ResistanceMagie",
                                       "ResistanceDegat"};
    for (int i = 0; i < 7; ++i)
        texte(resistances[i], f.fldnR(i).Text());
    texte("ResistanceDegatTexte", f.fldstrRDegats().Text());
    texte("VisionTexte", f.fldnInfo(2).Text());
    texte("SgnBonusTexteJS", f.fldstrJSTexte().Text());
    texte("CapacitesClasse", QStringLiteral("\r\n") + f.fldstrCapaciteClasse().Text());
    texte("AttaqueBase", QString::number(f.InfoPerso.BBA));
    texte("AttaqueLutte", f.fldnLutte().Text());
    texte("AttaqueContact", f.fldnContact().Text());
    texte("AttaqueDistant", f.fldnDistance().Text());
    texte("InitiativeDexEq", f.FldnBonusDex().Text());
    // What feats and items add: the total less the Dexterity part; both boxes must hold numbers.
    const double autre =
        vb::toNumberLocale(f.fldnInitiativeTotal().Text()) - vb::toNumberLocale(f.FldnBonusDex().Text());
    texte("InitiativeDon", vb::numberToText(autre));
    texte("InitiativeTotal", f.fldnInitiativeTotal().Text());
    texte("NomPersonnage", f.fldstrnom().Text());
}

} // namespace exports
