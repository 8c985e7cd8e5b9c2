#pragma once

#include <QString>
#include <cstdint>

namespace records {

// Dragon traits read from a race name by fixed word lists.
QString CouleurDragon(const QString& nom);   // the colour word ("or" for "d'or"), empty when none
// What the breath tables are keyed on: the colour word, or the whole name for a creature of no colour
// ("Golem de fer", "Chimère", "Béhir").
QString CleSouffle(const QString& nom);
int16_t AgeDragon(const QString& nom);       // age category 1 to 12, 0 when none
int16_t NiveauEnsorceleurDragon(const QString& nom);
QString SouffleDragon(const QString& nom, const QString& taille);

} // namespace records
