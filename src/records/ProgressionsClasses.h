#pragma once

#include "platform/vb/Variant.h"

#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Database;
}

namespace records {

// One row of ClasseProgression.
class LigneProgression {
public:
    // The value of the column at `colonne` (TableProgressions::colonne); −1, a column the rules lack, raises
    // 3265 as reading it from a table record set would.
    const vb::Variant& champ(int colonne) const;

private:
    friend class TableProgressions;
    std::vector<vb::Variant> valeurs_;
};

// The rules' class progressions and class rows as a sheet build seeks them, kept between builds while the
// rules database holds the same content (see Retenue); a class's rows are read the first time a build asks
// for them.
class TableProgressions {
public:
    // Opens ClasseProgression on its key as the builds did, so that rules without it fail as before.
    explicit TableProgressions(db::Database& regles);

    // A column of ClasseProgression by name, whatever its case; −1 when the rules lack it.
    int colonne(const QString& nom) const { return colonnes_.value(nom.toCaseFolded(), -1); }
    // The row a seek on the key (classe, niveau) finds; nullptr for none.
    const LigneProgression* cherche(db::Database& regles, const vb::Variant& classe,
                                    const vb::Variant& niveau);
    // Opens the Classe table on its primary key, as the load of each class's levels did.
    void ouvreClasses(db::Database& regles);
    // ClasseMaitre of the Classe row a seek on its primary key finds: 3265 when the rules lack the column,
    // 3021 when there is no such row. The row's columns are kept by ColonneClasse.
    vb::Variant classeMaitre(db::Database& regles, const QString& classe);

private:
    QHash<QString, int> colonnes_; // by the folded name
    QString selection_;            // every column, in order
    int colonneNiveau_ = -1;
    // By the collation's key of the class ("" with a flag for Null), the class's rows in record order; the
    // same by the class as spelt for the texts asked before.
    std::map<std::pair<bool, QString>, std::vector<LigneProgression>> lignes_;
    QHash<QString, const std::vector<LigneProgression>*> parNom_;
    bool indexClasse_ = false;
    std::optional<bool> colonneMaitre_;
};

// The class progressions for the present content of the rules database.
std::shared_ptr<TableProgressions> tableProgressions(db::Database& regles);

} // namespace records
