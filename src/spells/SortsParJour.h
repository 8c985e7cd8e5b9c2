#pragma once

#include "platform/vb/Variant.h"

#include <QString>
#include <cstdint>

namespace spells {

struct ConstructionPage;
struct CaracteristiquesSort;

// The bonus-spells key of a class block: the bonus ability's modifier plus one per "Prodige magique";
// also seeks the Wisdom row for "Perspicacité angélique". False when that row is missing.
bool cleBonus(ConstructionPage& p, const CaracteristiquesSort& caracs, int16_t& cle);

// The class's spells per day of spell level L (0 to 14) after the feats; Null when it has none.
vb::Variant sortsParJour(ConstructionPage& p, const QString& classe, int16_t L);

// Bonus spells of level L from the bonus rows; Null leaves the cell empty.
vb::Variant sortsBonus(ConstructionPage& p, int16_t L);

// "1", "3" or "" in the "Spé/Dom" row.
QString emplacementsSpeciaux(ConstructionPage& p, const QString& classe, int16_t L);

} // namespace spells
