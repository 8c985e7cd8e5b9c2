#pragma once

#include <QString>
#include <cstdint>

namespace spells {

struct ConstructionPage;

// A class box's share of the turning level; niveau is the value of the box's level text.
int16_t partRenvoi(const ConstructionPage& p, const QString& classe, int16_t niveau);

// The domain powers on the feat-effect record. A later build of the page (double-click, export) first puts
// back the fields the page adds to, so that any number of builds leaves the values of one.
void pouvoirsDomaines(ConstructionPage& p);

// The turning panel: the feats, domains, alignment and items that complete the turning, then the grid and
// its labels; hidden when the character cannot turn.
void panneauRenvoi(ConstructionPage& p);

} // namespace spells
