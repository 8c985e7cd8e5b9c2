#include "export/ModeleWord.h"
#include "export/SectionsFiche.h"
#include "platform/vb/Conversions.h"
#include "platform/word/Document.h"
#include "sheet/frmFichePerso.h"

namespace exports {

int bandeCharge(double poids, double legere, double intermediaire) {
    if (poids <= legere) return 0;
    if (poids <= intermediaire) return 1;
    return 2; // no upper bound: above the heavy limit is still heavy
}

void ecritRenvoiCharge(sheet::frmFichePerso& f, word::Document& d) {
    // The spell table goes first, so the turning table keeps its number.
    if (f.vsNivSort().Rows() <= 1) d.table(TableSorts).remove();

    const ui::Grille& renvoi = f.vsVadeRetro();
    if (renvoi.Rows() > 1) {
        for (int i = 0; i < renvoi.Cols(); ++i)
            ecritSignet(d, QStringLiteral("vaderetro") + QString::number(i), renvoi.TextMatrix(1, i));
    } else {
        d.table(TableRenvoi).remove();
    }

    const QString poids = f.fldnTotal(0).Text();
    const char* signets[] = {"ChargeLegere", "ChargeIntermediaire", "ChargeLourde"};
    const int bande = bandeCharge(vb::writtenNumber(poids), vb::toNumberLocale(f.fldnCharge(0).Text()),
                                  vb::toNumberLocale(f.fldnCharge(1).Text()));
    for (int k = 0; k < 3; ++k) {
        QString texte = f.fldnCharge(k).Text();
        if (k == bande) texte += QStringLiteral(" (") + poids + QLatin1Char(')');
        ecritSignet(d, QString::fromLatin1(signets[k]), texte);
    }

    const struct {
        ui::TextBox& (sheet::frmFichePerso::*champ)(int);
        const char* prefixe;
        const char* intermediaire;
    } vitesses[] = {{&sheet::frmFichePerso::fldnMarche, "VDNorm", "Inter"},
                    {&sheet::frmFichePerso::fldnFooting, "VDFooting", "Inter"},
                    {&sheet::frmFichePerso::fldnCourse, "VDCourse", "Inter"},
                    {&sheet::frmFichePerso::fldnVol, "VDVol", "Intermediaire"},
                    {&sheet::frmFichePerso::fldnNage, "VDEau", "Intermediaire"}};
    for (const auto& v : vitesses) {
        const QString prefixe = QString::fromLatin1(v.prefixe);
        const QString suffixes[] = {QStringLiteral("Leger"), QString::fromLatin1(v.intermediaire),
                                    QStringLiteral("Lourd")};
        for (int k = 0; k < 3; ++k)
            ecritSignet(d, prefixe + suffixes[k], (f.*v.champ)(k).Text());
    }
}

} // namespace exports
