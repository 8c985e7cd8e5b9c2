#pragma once

#include "spells/FixtureSorts.h"

namespace testsorts {

// The spells fixture with a cleric: Prêtre rows at several levels, Wisdom 10, Charisma 14 (+2), a neutral
// good human, and skills grids long enough for the turning check's cell.
class Repousseur : public Sorts {
protected:
    void SetUp() override;
    // The turning grid's data row.
    QStringList rangee() { return ligne(f().vsVadeRetro(), 1); }
    // The cell of the skills grids that raises the turning check.
    void celluleCompetence(const QString& texte) { f().vsComp(0).setTextMatrix(17, 6, texte); }
    void domaines(std::initializer_list<const char16_t*> noms);
};

} // namespace testsorts
