#pragma once

#include <QString>

namespace db {
class Database;
}

namespace bench {

// Adds to a characters database at the current version a level-20 character of three classes (fighter 4,
// wizard 8, cleric 8) with 40 feats, 30 items (four of them worn) and 60 known spells, all taken from the
// rules database `regles`, so that the sheet works through long grids and lists.
void ajoutePersoEpique(db::Database& perso, db::Database& regles, const QString& nom);

} // namespace bench
