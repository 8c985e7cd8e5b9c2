#pragma once

#include "records/InfoClasse.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace db {
class Database;
}

namespace editor {

// The hit die of one level, shared by the save's check and the roll of a new level so that the editor
// never refuses its own roll: the class's die plus that level's bonus, then the template's rule (a
// half-dragon adds 2 up to 12 and a half-fey takes 6 on a creature-type class; an undead template gives
// 12 to every class). Nothing when the class is not in the rules; `info` receives the class found.
std::optional<int16_t> DeVieNiveau(db::Database& regles, const QString& classe, int16_t niveau,
                                   const QString& archetype, records::InfoClasse* info = nullptr);

// The die a template makes of a class's own die.
int16_t DeVieArchetype(int16_t de, const QString& classe, const QString& archetype);

} // namespace editor
