#pragma once

#include "platform/vb/Variant.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace db {
class Database;
}

namespace skills {

// The columns of Dons the feats grid reads.
enum ChampDon : int {
    DonNom,
    DonGenre,
    DonCategorie,
    DonType,
    DonSource,
    DonExplication,
    DonCaracteristique,
    DonJs,
    DonPouvoir,
    DonTare,
    DonSupplementaire,
    DonMultiple,
    NombreChampsDon
};

// One feat of the rules.
class DonRegle {
public:
    // The column's value as a table record set reads it; a column the rules lack raises 3265 as reading it
    // there would.
    const vb::Variant& champ(ChampDon c) const;
    QString texte(ChampDon c) const { return champ(c).textOr(); }
    bool booleen(ChampDon c) const { return !champ(c).isNull() && champ(c).toBool(); }

private:
    friend class TableDons;
    std::array<vb::Variant, NombreChampsDon> valeurs_;
    uint32_t absents_ = 0; // one bit per column the rules lack
};

// The rules' feats, kept between builds while the rules database holds the same content (see Retenue), with
// the race and template feat rows, read the first time a build asks for them.
class TableDons {
public:
    // Opens Dons on its name index as the build did, so that rules without it fail as before, and reads every
    // feat.
    explicit TableDons(db::Database& regles);

    // The feat a seek on the name index finds (the name compared as the index compares it); nullptr for a
    // Null name or a feat the rules do not hold.
    const DonRegle* trouve(const vb::Variant& nom) const;
    bool aColonne(ChampDon c) const { return !(absents_ & (1u << c)); }

    // The don_1, don_2... columns of the rows of `table` (race or archetype) whose key column equals `nom`,
    // as many as the table has.
    const std::vector<std::vector<vb::Variant>>& donsDeLigne(db::Database& regles, const QString& table,
                                                             const QString& nom);

private:
    std::vector<DonRegle> dons_;
    QHash<QString, int> parCle_; // the first feat of each key of the name
    int sansNom_ = -1;           // the first feat with a Null name
    uint32_t absents_ = 0;
    std::map<std::pair<QString, QString>, std::vector<std::vector<vb::Variant>>> lignes_;
};

// The rules' feats for the present content of the rules database.
std::shared_ptr<TableDons> tableDons(db::Database& regles);

} // namespace skills
