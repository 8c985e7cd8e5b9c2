#pragma once

#include <QString>
#include <cstdint>

namespace spells {

struct ConstructionPage;

// The caster level of a class box from its base level: feats, the class's own rule, the half-caster rule.
int16_t niveauLanceur(const ConstructionPage& p, const QString& classe, int16_t base);

// Adds the box's row to the ranges grid: class, caster level, highest total, the three ranges in squares,
// highest spell level.
void lignePortee(ConstructionPage& p, const QString& classe, int16_t niveau);

} // namespace spells
