#include "sheet/BonusFiche.h"

#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "sheet/FormeAnimale.h"

namespace sheet {

namespace {

struct BonusDon {
    const char16_t* don;
    const char16_t* categorie;
    const char16_t* cible;
    const char16_t* type;
    const char16_t* valeur;
};

const BonusDon bonusDons[] = {
    {u"Aura de protection", u"Bonus Jet Sauvegarde", u"Volonté", u"Moral", u"+2"},
    {u"Faveur des zulkirs", u"Bonus Jet Sauvegarde", u"Réflexe", u"Résistance", u"+2"},
    {u"Faveur des zulkirs", u"Bonus Competence", u"Intimidation", u"Moral", u"+2"},
    {u"Chance des héros ", u"Bonus Jet Sauvegarde", u"Volonté", u"Chance", u"+1"},
    {u"Chance des héros ", u"Bonus Jet Sauvegarde", u"Vigueur", u"Chance", u"+1"},
    {u"Chance des héros ", u"Bonus Jet Sauvegarde", u"Réflexe", u"Chance", u"+1"},
};

constexpr int ColCategorie = 3, ColCible = 4, ColType = 5, ColModificateur = 6, ColCle = 7,
              ColProprietaire = 10;

} // namespace

void AjouteBonusDons(const ui::Grille& vsDon, rules::ListeBonus& liste) {
    if (vsDon.Cols() <= 6) return;
    for (int r = 1; r < vsDon.Rows(); ++r) {
        const QString& nom = vsDon.TextMatrix(r, 6);
        for (const BonusDon& b : bonusDons)
            if (nom == QString::fromUtf16(b.don))
                rules::AjouteBonus(liste, QString::fromUtf16(b.valeur), QString::fromUtf16(b.categorie),
                                   QString::fromUtf16(b.cible), QString::fromUtf16(b.type));
    }
}

QString ValeurModificateur(const QString& texte) {
    if (texte.contains(u'd', Qt::CaseInsensitive)) return texte;
    const double v = vb::writtenNumber(texte);
    return (v >= 0 ? QStringLiteral("+") : QString()) + vb::numberToText(v);
}

void AjouteBonusCapacites(db::Database& BaseRegles, const ui::Grille& g, const QString& nom,
                          rules::ListeBonus& liste) {
    if (g.Cols() <= ColProprietaire) return;
    QStringList competences; // read once, and only when a row asks for every skill
    bool competencesLues = false;
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, ColProprietaire) != nom || g.TextMatrix(r, ColCle) == cleFormeAnimale()) continue;
        const QString& categorie = g.TextMatrix(r, ColCategorie);
        const QString& cible = g.TextMatrix(r, ColCible);
        const QString& type = g.TextMatrix(r, ColType);
        const QString& modificateur = g.TextMatrix(r, ColModificateur);
        if (cible.isEmpty()) continue;
        if (categorie == QStringLiteral("Bonus Competence") && cible == QStringLiteral("Toutes")) {
            if (!competencesLues) {
                auto rs =
                    BaseRegles.openRecordset(QStringLiteral("SELECT nom FROM Competence ORDER BY rowid"));
                for (; !rs->eof(); rs->moveNext())
                    competences << rs->field(0).textOr();
                rs->close();
                competencesLues = true;
            }
            for (const QString& competence : competences)
                rules::AjouteBonus(liste, modificateur, categorie, competence, type);
            continue;
        }
        rules::AjouteBonus(liste, ValeurModificateur(modificateur), categorie, cible, type);
        liste[liste.size() - 2].ObjetSource = g.TextMatrix(r, ColCle);
    }
}

} // namespace sheet
