#pragma once

#include <QString>
#include <cstdint>

namespace spells {

struct ConstructionPage;

// A class box of the page: its text and level value, then the class its spells are counted as (K) and
// its caster level (L).
struct CaseLanceur {
    QString texte;
    int16_t niveauCase = 0;
    QString classe;
    int16_t niveau = 0;
    // Bonus spells that prestige classes give the class, as a high ability score does.
    int16_t sortsEnBonus = 0;
};

// The breath-weapon dice of a dragon named by colour and age; 0 for a name that is no dragon.
int16_t DesSouffle(const QString& nom);

// Racial spellcasting: decides the box's class and caster level, and may change the requested class and
// the sheet's two racial flags.
void appliqueSortsRaciaux(ConstructionPage& p, CaseLanceur& c);

} // namespace spells
