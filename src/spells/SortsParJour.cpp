#include "spells/SortsParJour.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "records/InfoClasse.h"
#include "sheet/frmFichePerso.h"
#include "spells/CaracSortClasse.h"
#include "spells/ConstructionPage.h"

#include <optional>
#include <utility>

namespace spells {

bool cleBonus(ConstructionPage& p, const CaracteristiquesSort& caracs, int16_t& cle) {
    cle = caracs.bonus.valeur;
    for (const LigneDon& d : p.dons) {
        if (d.nom == QStringLiteral("Prodige magique"))
            cle = vb::add16(cle, 1);
        else if (d.nom == QStringLiteral("Perspicacité angélique")) {
            const int16_t sagesse = vb::roundToInteger(vb::writtenNumber(p.f.FldnBonusSag().Text()));
            p.bonusSagesse = p.ligneBonus(sagesse);
            if (!p.bonusSagesse) return false;
        }
    }
    return true;
}

namespace {

// Adds n to a value; Null stays Null unless siNull is given.
void ajoute(std::optional<int16_t>& v, int16_t n, bool unSiNull = false) {
    if (v)
        v = vb::add16(*v, n);
    else if (unSiNull)
        v = int16_t(1);
}

int16_t limiteSortsEnBonus(int16_t niveau) {
    if (niveau >= 1 && niveau <= 3) return 2;
    if (niveau >= 4 && niveau <= 6) return 4;
    if (niveau >= 7 && niveau <= 9) return 5;
    if (niveau == 10) return 6;
    return -1; // no change at any spell level
}

int16_t niveauGrandArcane(const QString& parametre) {
    static const std::pair<const char16_t*, int16_t> niveaux[] = {
        {u"Feu profane", 9},           {u"Maîtrise de formation", 6},
        {u"Maîtrise des énergies", 8}, {u"Maîtrise du contresort", 7},
        {u"Portée profane", 7},        {u"Puissance magique", 5}};
    for (const auto& [nom, n] : niveaux)
        if (parametre == QString::fromUtf16(nom)) return n;
    return -1;
}

// The first spell level, 0 to 9, without spells in the progression row; 10 when every level has some.
int16_t premierNiveauVide(const ConstructionPage& p) {
    for (int16_t n = 0; n <= 9; ++n)
        if (p.valeur(*p.progression, n).isNull()) return n;
    return 10;
}

std::optional<int16_t> lit(const vb::Variant& v) {
    if (v.isNull()) return std::nullopt;
    return v.toInteger();
}

} // namespace

vb::Variant sortsParJour(ConstructionPage& p, const QString& classe, int16_t L) {
    std::optional<int16_t> v;
    if (L <= 9) {
        v = lit(p.valeur(*p.progression, L));
        const int16_t limite =
            limiteSortsEnBonus(records::NiveauClasse(p.f.InfoPerso, QStringLiteral("Lyric thaumaturge")));
        for (const LigneDon& d : p.dons) {
            const QString& nom = d.nom;
            if (nom == QStringLiteral("Focused specialist"))
                ajoute(v, -1);
            else if (nom == QStringLiteral("Emplacement de sort supplémentaire")) {
                if (vb::isNumericLocale(d.parametre) && vb::toNumberLocale(d.parametre) == L)
                    ajoute(v, 1, true);
            } else if (nom == QStringLiteral("Sorts en bonus")) {
                if (L != 0 && L <= limite) ajoute(v, 1);
            } else if (nom == QStringLiteral("Apprenti prodige")) {
                if (classe == QStringLiteral("Magicien") && L == 2) ajoute(v, 1, true);
            } else if (nom == QStringLiteral("Grand arcane")) {
                if (niveauGrandArcane(d.parametre) == L) ajoute(v, -1);
            } else if (nom == QStringLiteral("Magie Généraliste")) {
                if (L == premierNiveauVide(p) - 1) ajoute(v, 1);
            }
        }
    } else {
        const vb::Variant neuf = p.valeur(*p.progression, 9);
        if (!neuf.isNull() && neuf.toDouble() != 0 && p.f.InfoPerso.NiveauTotal >= 21) {
            const QString nom = QStringLiteral("Science de l'emplacement de sort_") + QString::number(L);
            for (const LigneDon& d : p.dons)
                if (d.nom == nom) ajoute(v, 1, true);
        }
    }
    return v ? vb::Variant(*v) : vb::Variant::null();
}

vb::Variant sortsBonus(ConstructionPage& p, int16_t L) {
    const vb::Variant principal = p.valeur(*p.bonus, L);
    if (principal.isNull() || !p.aDon(QStringLiteral("Perspicacité angélique"))) return principal;
    const vb::Variant sagesse = p.valeur(*p.bonusSagesse, L);
    return vb::Variant(vb::add16(principal.toInteger(), sagesse.isNull() ? int16_t(0) : sagesse.toInteger()));
}

QString emplacementsSpeciaux(ConstructionPage& p, const QString& classe, int16_t L) {
    const bool magicien = classe.compare(QStringLiteral("MAGICIEN"), Qt::CaseInsensitive) == 0;
    const QString& ecole = p.f.InfoPerso.EcoleSpecialisation;
    QString cellule;
    if (magicien && !ecole.isEmpty() &&
        ecole.compare(QStringLiteral("Généraliste"), Qt::CaseInsensitive) != 0)
        cellule = QStringLiteral("1");
    else if ((classe.compare(QStringLiteral("CHAMAN"), Qt::CaseInsensitive) == 0 ||
              classe == QStringLiteral("Prêtre") || classe == QStringLiteral("Prêtre cloîtré")) &&
             L != 0)
        cellule = QStringLiteral("1");
    if (cellule == QStringLiteral("1") && magicien && p.aDon(QStringLiteral("Focused specialist")))
        cellule = QStringLiteral("3");
    return cellule;
}

} // namespace spells
