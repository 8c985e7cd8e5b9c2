#pragma once

#include "platform/vb/Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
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
    vb::Variant numero;
    vb::Variant indexalpha; // converted only when a conditional synergy needs it
    // The skills of synergie_comp in capitals, as the rows' names are compared with them.
    QStringList synergiesCompetences;
    // The feat and bonus text of each "feat,bonus" piece of synergie_don.
    std::vector<std::pair<QString, QString>> synergiesDons;
};

// A race's or template's row for one skill.
struct ModificateurCompetence {
    QString competence;
    vb::Variant modif, texte;
};

// The rows of RaceCompetence for a race, or of ArchetypeCompetence for a template, in the table's order.
class ModificateursCompetences {
public:
    ModificateursCompetences() = default;
    explicit ModificateursCompetences(std::vector<ModificateurCompetence> lignes);
    // The first row whose skill equals `competence` as the table's key compares them; `cle` is the
    // collation's key of the name (ReglesCompetences::cle).
    const ModificateurCompetence* cherche(const QString& cle) const;
    bool vide() const { return lignes_.empty(); }

private:
    std::vector<ModificateurCompetence> lignes_;
    QHash<QString, int> parCle_; // by the collation's key, the first row of each
};

struct TableCompetences;

// The rules the skills grid needs for one recomputation: every lookup of the grid's steps is then made in
// memory. The tables are read once for as long as the rules database holds the same content.
class ReglesCompetences {
public:
    // The skills in name order with the columns of `classes`; `race` gives the creature types' class skills.
    // A class that is no creature type and has no column raises 3265, as reading the column would.
    ReglesCompetences(db::Database& regles, const std::vector<QString>& classes, const QString& race);

    const std::vector<RegleCompetence>& lignes() const;
    // The value of the skill at `ligne` for the k-th class given: the class's column, or for a creature type
    // 1 when the race lists the skill and 0 otherwise.
    int16_t valeurClasse(std::size_t ligne, std::size_t k) const { return (*colonnes_[k])[ligne]; }
    // The skill whose name equals `nom` as the table's key compares them; the row at `indice` is tried
    // first, since the grid's running rows follow the table's order.
    const RegleCompetence* cherche(const QString& nom, int indice = -1) const;
    // The collation's key of a row's name: the skill's own when the row at `indice` shows it.
    QString cle(const QString& nom, int indice) const;
    // The rows of RaceCompetence for a race and of ArchetypeCompetence for a template.
    const ModificateursCompetences& race(const QString& race) const;
    const ModificateursCompetences& archetype(const QString& archetype) const;

private:
    db::Database& regles_;
    std::shared_ptr<TableCompetences> table_; // shared: a write meanwhile leaves this build its rules
    std::vector<const std::vector<int16_t>*> colonnes_;
};

} // namespace skills
