#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace db {
class Database;
}
namespace ui {
class Grille;
}

namespace spells {

// A known spell that counts in the check: an imposed spell of the class, or a spell of its list.
struct EntreeImposee {
    double niveau;
    bool impose;
    bool apparie = false;
};

// The highest level of an imposed spell left unpaired once the entries (in grid order) are paired, or -1.
int16_t plusHautImposeLibre(std::vector<EntreeImposee> entrees);

// Empty when one more known spell of level n may be taken from the list of classe, else the explanation
// that ends with the class's imposed spells. Reads every row of the known-spells grid; changes nothing.
QString VerifSortConnusPlus(db::Database& regles, const ui::Grille& connus, const QString& classe, int16_t n);

} // namespace spells
