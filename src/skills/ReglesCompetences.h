#pragma once

#include "platform/vb/Variant.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace db {
class Database;
}

namespace skills {

// One skill of the rules table, with what the skills grid reads of it.
struct RegleCompetence {
    QString nom, carac1;
    bool formation = false; // usable only when trained
    bool penalite = false;  // takes the armour check penalty
    vb::Variant synergieComp, synergieDon, numero;
    vb::Variant indexalpha; // converted only when a conditional synergy needs it
    // The character's classes in their order: the class's column, or for a creature type 1 when the race
    // lists the skill and 0 otherwise.
    std::vector<int16_t> valeursClasses;
};

// A race's or template's row for one skill.
struct ModificateurCompetence {
    QString competence;
    vb::Variant modif, texte;
};

// The rules the skills grid needs, read at once for one recomputation: every lookup of the grid's steps is
// then made in memory.
class ReglesCompetences {
public:
    // The skills in name order with the columns of `classes`; `race` gives the creature types' class skills.
    // A class that is no creature type and has no column raises 3265, as reading the column would.
    ReglesCompetences(db::Database& regles, const std::vector<QString>& classes, const QString& race);

    const std::vector<RegleCompetence>& lignes() const { return lignes_; }
    // The skill whose name equals `nom` as the table's key compares them; the row at `indice` is tried
    // first, since the grid's running rows follow the table's order.
    const RegleCompetence* cherche(const QString& nom, int indice = -1) const;

private:
    std::vector<RegleCompetence> lignes_;
};

// The rows of RaceCompetence for a race, or of ArchetypeCompetence for a template.
std::vector<ModificateurCompetence> LignesRaceCompetence(db::Database& regles, const QString& race);
std::vector<ModificateurCompetence> LignesArchetypeCompetence(db::Database& regles, const QString& archetype);
const ModificateurCompetence* cherche(const std::vector<ModificateurCompetence>& lignes,
                                      const QString& competence);

} // namespace skills
