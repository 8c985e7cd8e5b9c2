#include "sheet/FormeAnimale.h"

#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Variant.h"

#include <QSet>

namespace sheet {

namespace {
constexpr int ColCle = 7, ColParametre = 8, ColProprietaire = 10;
constexpr int DernierNumero = 25;
} // namespace

bool FormeActive(const ui::Grille& g, const QString& personnage, const QString& race) {
    if (g.Cols() <= ColProprietaire) return false;
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, ColProprietaire) == personnage && g.TextMatrix(r, ColCle) == cleFormeAnimale() &&
            g.TextMatrix(r, ColParametre) == race)
            return true;
    return false;
}

std::vector<ObjetForme> AjouteObjetsForme(db::Database& BasePerso, db::Database& BaseRegles,
                                          const ui::Grille& g, const QString& nom) {
    std::vector<ObjetForme> ajoutes;
    if (g.Cols() <= ColProprietaire) return ajoutes;
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, ColProprietaire) != nom || g.TextMatrix(r, ColCle) != cleFormeAnimale()) continue;
        const QString race = g.TextMatrix(r, ColParametre);

        // The character's rows as they stand before this form adds anything.
        int16_t p = 0;
        QSet<QString> possedes;
        auto rs = BasePerso.openRecordset(
            QStringLiteral("SELECT Pos, NomObjet FROM Equipement WHERE personnage = ?"), {vb::Variant(nom)});
        for (; !rs->eof(); rs->moveNext()) {
            const vb::Variant pos = rs->field(0);
            if (!pos.isNull()) p = std::max(p, pos.toInteger());
            possedes.insert(rs->field(1).textOr());
        }
        rs->close();

        for (int n = 0; n <= DernierNumero; ++n) {
            auto naturel = BaseRegles.openRecordset(
                QStringLiteral("SELECT objet FROM Raceequipement WHERE race = ? AND numero = ?"),
                {vb::Variant(race), vb::Variant(int16_t(n))});
            if (naturel->eof()) continue;
            const QString objet = naturel->field(0).textOr();
            naturel->close();
            auto catalogue = BaseRegles.openRecordset(
                QStringLiteral("SELECT GroupeObjet FROM Objets WHERE NomObjet = ?"), {vb::Variant(objet)});
            if (catalogue->eof()) continue;
            const vb::Variant groupe = catalogue->field(0);
            catalogue->close();
            // Presence is exact (case counts) and judged against the rows read above only.
            if (possedes.contains(objet)) continue;
            p = vb::add16(p, 1);
            BasePerso.execute(
                QStringLiteral("INSERT INTO Equipement (personnage, NomObjet, Place, Pos, Type, "
                               "SurPersonnage) VALUES (?, ?, NULL, ?, ?, -1)"),
                {vb::Variant(nom), vb::Variant(objet), vb::Variant(p), groupe});
            ajoutes.push_back(ObjetForme{nom, race, p, objet});
        }
    }
    return ajoutes;
}

void SupprimeObjetsForme(db::Database& BasePerso, const std::vector<ObjetForme>& objets) {
    for (const ObjetForme& o : objets)
        BasePerso.execute(
            QStringLiteral("DELETE FROM Equipement WHERE personnage = ? AND Pos = ? AND NomObjet = ?"),
            {vb::Variant(o.personnage), vb::Variant(o.Pos), vb::Variant(o.NomObjet)});
}

} // namespace sheet
