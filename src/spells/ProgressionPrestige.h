#pragma once

#include <cstdint>

namespace spells {

struct ConstructionPage;
struct CaseLanceur;

// The domains' spell-list columns, for a requested cleric, cloistered cleric, divine crusader or druid.
void colonnesDomaines(ConstructionPage& p);

// Master class, prestige progression, the feat "Malus NLS"; returns the level at which the class's
// progression row is read (the caster level, at most 20).
int16_t progressionPrestige(ConstructionPage& p, CaseLanceur& c);

} // namespace spells
