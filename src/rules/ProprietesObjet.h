#pragma once

#include "platform/vb/Variant.h"
#include "rules/Bonus.h"

#include <QString>
#include <functional>
#include <vector>

namespace db {
class Recordset;
}

namespace rules {

struct InfoObjet;

// One item line of the character: the launchers of ammunition are found among them.
struct LigneEquipement {
    QString NomObjet;
    vb::Variant Type;
};

// One ObjetsPropriete row.
struct LignePropriete {
    vb::Variant NomObjet, propriete_1, propriete_2, propriete_3, valeur;
};

// An item's ObjetsPropriete rows as its walks meet them, read once: from the item's place in "index1" on,
// while a walk from there could still go on. An item is walked several times, by category and whole.
class ProprietesObjet {
public:
    ProprietesObjet(db::Recordset& tableProprietes, const QString& nomObjet);
    // pourChaque on each row of the item in the category, in index order: what Seek ">=" on "index1" then
    // on while both upper-cased keys still match would meet.
    void parcourt(const QString& categorie,
                  const std::function<void(const LignePropriete&)>& pourChaque) const;
    // Each row from the item's place on while the upper-cased name, apostrophes made straight, matches.
    void parcourtTout(const std::function<void(const LignePropriete&)>& pourChaque) const;

private:
    QString nom_;
    std::vector<LignePropriete> lignes_;
    std::vector<bool> egales_; // the name equal to the item's under the collation
};

// The number a property value begins with ("+2" 2, "1d6" 1, "+1.5" 1.5); Null and no number give 0.
double NombreEnTete(const vb::Variant& valeur);

// Appends the entries of the item's armour value (typeca, classeArmure: its Objets columns) and of its
// "Bonus Dommage", "Bonus Attaque" and general property rows, in that order. nomObjet is the name the
// caller asked for, which becomes each entry's source.
void AjouteBonusObjet(const ProprietesObjet& proprietes, const QString& nomObjet, const InfoObjet& objet,
                      const vb::Variant& typeca, const vb::Variant& classeArmure,
                      const std::vector<LigneEquipement>& lignes, ListeBonus& liste);

} // namespace rules
