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

// The leading number as the run-time's Val reads it, exponent included.
double nombreEnTete(const QString& texte) {
    QString chiffres;
    bool signe = false, chiffre = false, point = false, exposant = false, signeExposant = false,
         chiffreExposant = false;
    for (QChar c : texte) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') continue;
        if (!exposant) {
            if ((c == u'+' || c == u'-') && !signe && !chiffre && !point) {
                signe = true;
                chiffres += c;
            } else if (c.isDigit() && c.unicode() < 128) {
                chiffre = true;
                chiffres += c;
            } else if (c == u'.' && !point) {
                point = true;
                chiffres += c;
            } else if ((c == u'e' || c == u'E') && chiffre) {
                exposant = true;
                chiffres += u'e';
            } else {
                break;
            }
        } else if ((c == u'+' || c == u'-') && !signeExposant && !chiffreExposant) {
            signeExposant = true;
            chiffres += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            chiffreExposant = true;
            chiffres += c;
        } else {
            break;
        }
    }
    if (!chiffre) return 0;
    if (exposant && !chiffreExposant) chiffres = chiffres.left(chiffres.indexOf(u'e'));
    bool ok = false;
    const double v = chiffres.toDouble(&ok);
    return ok ? v : 0;
}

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
    const double v = nombreEnTete(texte);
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
