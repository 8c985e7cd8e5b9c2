#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace spells {

struct ConstructionPage;

// A class box of the page: its text and level value, then the class its spells are counted as (K) and
// its caster level (L).
struct CaseLanceur {
    QString texte;
    int16_t niveauCase = 0;
    QString classe;
    int16_t niveau = 0;
    // Bonus spells that prestige classes offer the class, as a high ability score does: the prestige class
    // and its count.
    std::vector<std::pair<QString, int16_t>> sortsEnBonus;
};

// The breath-weapon dice of a dragon named by colour and age; 0 for a name that is no dragon.
int16_t DesSouffle(const QString& nom);

// Racial spellcasting: decides the box's class and caster level, and may change the requested class and
// the sheet's two racial flags.
void appliqueSortsRaciaux(ConstructionPage& p, CaseLanceur& c);

} // namespace spells
