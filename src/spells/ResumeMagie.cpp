#include "spells/ResumeMagie.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "records/AidesRegles.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/NomsAffiches.h"

namespace spells {

namespace {
const QString FinLigne = QStringLiteral("\r\n");
} // namespace

QString ResumeMagie(sheet::frmFichePerso& f) {
    const records::InfoPerso& perso = f.InfoPerso;
    QString T;
    bool ligne = false;
    if (!f.labTypeMagicien().Caption().isEmpty()) {
        T += QStringLiteral("Ecole spécialisée : ") + f.labTypeMagicien().Caption() + u'\t';
        ligne = true;
    }
    for (int k = 1; k <= 4; ++k) {
        if (perso.EcoleInterdite(k).isEmpty()) continue;
        T += QStringLiteral("Ecole interdite %1 : ").arg(k) + perso.EcoleInterdite(k);
        if (k < 4) T += u'\t';
        ligne = true;
    }
    if (ligne) T += FinLigne;
    ligne = false;
    if (!perso.ElementWujen.isEmpty()) T += QStringLiteral("Element : ") + perso.ElementWujen + FinLigne;
    if (!perso.ElementShugenja.isEmpty())
        T += QStringLiteral("Element : ") + perso.ElementShugenja + QStringLiteral("\tOrdre : ") +
             perso.OrdreShugenja + FinLigne;
    const ui::LibellesPartages domaines = shell::LibellesDomaines(*f.app().BaseRegles);
    for (int k = 1; k <= 4; ++k) {
        if (perso.Domaine(k).isEmpty()) continue;
        T += QStringLiteral("Domaine %1 : ").arg(k) + domaines->affiche(perso.Domaine(k));
        if (k < 4) T += u'\t';
        ligne = true;
    }
    if (ligne) T += FinLigne;
    T += QStringLiteral("Don(s) de métamagie : ");

    db::Database& regles = *f.app().BaseRegles;
    const ui::Grille& dons = f.vsDon();
    for (int r = 1; r < dons.Rows() && dons.Cols() > 8; ++r) {
        if (dons.TextMatrix(r, 8) != QStringLiteral("Métamagie")) continue;
        const QString nom = dons.TextMatrix(r, 6);
        auto rs = regles.openRecordset(QStringLiteral("SELECT * FROM Metamagie WHERE nom = ? ORDER BY Nom"),
                                       {vb::Variant(nom)});
        // A feat the table does not hold has no record to read.
        if (rs->eof()) vb::raise(db::err::NoCurrentRecord, db::errorDescription(db::err::NoCurrentRecord));
        const vb::Variant niveau = rs->field(QStringLiteral("Niveau"));
        int16_t A = 0;
        if (!niveau.isNull() && niveau.toInteger() != 0)
            A = records::Maximum(vb::Variant(int16_t(1)),
                                 vb::Variant(vb::sub16(niveau.toInteger(), f.ModifDons.NbScienceMetamagie)));
        // The feat as the sheet's grid names it; its key finds its adjustment.
        T += dons.TextMatrix(r, 0).trimmed() + u'(' + QString::number(A) + QStringLiteral("), ");
        rs->close();
    }
    return T;
}

} // namespace spells
