#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace db {
class Database;
}
namespace ui {
class Grille;
}

namespace sheet {

// The key of the special ability that turns a character into an animal.
inline QString cleFormeAnimale() {
    return QStringLiteral("Transformation animale");
}

// One Equipement row that an animal form added for a character.
struct ObjetForme {
    QString personnage;
    QString race;
    int16_t Pos = 0;
    QString NomObjet;
};

// For each active animal form of the character (a row of the active-abilities grid owned by nom), adds the
// form race's natural items (Raceequipement rows 0 to 25) that the character's rows do not name yet, after
// its highest position, carried and on no body slot. Returns the rows added. An item missing from the
// rules catalogue is not added: it could not be analysed. Database failures reach the caller.
std::vector<ObjetForme> AjouteObjetsForme(db::Database& BasePerso, db::Database& BaseRegles,
                                          const ui::Grille& vsCapacitePerso, const QString& nom);

// True while the grid has an active animal form of that race for that character.
bool FormeActive(const ui::Grille& vsCapacitePerso, const QString& personnage, const QString& race);

// Deletes exactly the rows that were added (owner, position and name); a row already gone is skipped.
void SupprimeObjetsForme(db::Database& BasePerso, const std::vector<ObjetForme>& objets);

} // namespace sheet
