#include "rules/Bonus.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace rules {

namespace {

bool estDes(const QString& valeur) { return valeur.contains(QLatin1Char('d'), Qt::CaseInsensitive); }

// True when b must move before a (strictly lower), in the order: target, type (text order, case ignored),
// value.
bool avant(const Bonus& b, const Bonus& a) {
    int c = db::jetCompare(b.Cible, a.Cible);
    if (c != 0)
        return c < 0;
    c = db::jetCompare(b.TypeBonus, a.TypeBonus);
    if (c != 0)
        return c < 0;
    if (!estDes(a.Valeur) && !estDes(b.Valeur))
        return vb::writtenNumber(b.Valeur) < vb::writtenNumber(a.Valeur);
    // Dice values are ordered by their first two characters only.
    return b.Valeur.left(2) < a.Valeur.left(2);
}

} // namespace

void AjouteBonus(ListeBonus& liste, const QString& valeur, const QString& categorie, const QString& cible,
                 const QString& typeBonus) {
    if (liste.empty())
        liste.resize(1);
    if (liste.size() > 32767)
        vb::raise(vb::err::Overflow);
    Bonus& b = liste.back();
    b.Valeur = valeur;
    b.Categorie = categorie;
    b.Cible = cible;
    b.TypeBonus = typeBonus;
    liste.emplace_back();
}

vb::Variant TotalBonus(const ListeBonus& liste, const QString& categorie, const QString& cible) {
    std::vector<Bonus> choisis;
    for (std::size_t i = 0; i + 1 < liste.size(); ++i) {
        const Bonus& b = liste[i];
        if (b.Categorie == categorie && (cible.isEmpty() || b.Cible == cible))
            choisis.push_back(b);
    }
    // Stable insertion sort by adjacent swaps.
    for (std::size_t i = 1; i < choisis.size(); ++i)
        for (std::size_t j = i; j > 0 && avant(choisis[j], choisis[j - 1]); --j)
            std::swap(choisis[j], choisis[j - 1]);

    double nombre = 0;
    bool enTexte = false;
    QString texte;
    for (std::size_t i = 0; i < choisis.size(); ++i) {
        const Bonus& b = choisis[i];
        bool finGroupe = i + 1 == choisis.size() || choisis[i + 1].Cible != b.Cible ||
                         choisis[i + 1].TypeBonus != b.TypeBonus;
        if (!finGroupe)
            continue;
        if (estDes(b.Valeur)) {
            QString morceau = b.Valeur + QLatin1Char('(') + b.TypeBonus + QLatin1Char(')');
            if (enTexte)
                texte += morceau;
            else
                texte = nombre == 0 ? morceau : vb::numberToText(nombre) + morceau;
            enTexte = true;
        } else {
            double n = vb::writtenNumber(b.Valeur);
            if (!enTexte) {
                nombre += n;
            } else if (n != 0) {
                // A number after a dice group: kept as signed text rather than a type mismatch.
                texte += (n > 0 ? QStringLiteral("+") : QString()) + vb::numberToText(n);
            }
        }
    }
    if (enTexte)
        return vb::Variant(texte);
    return vb::Variant(nombre);
}

} // namespace rules
