#pragma once

#include "levelup/RangsCompetence.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Database;
}

namespace levelup {

// One skill of the rules: its name, number and its value ("-1", "0", "1") in every class column.
struct CompetenceRegles {
    QString nom;
    QString affiche; // the French name of an abridged key, else empty
    int numero = 0;
    std::vector<std::pair<QString, QString>> colonnes; // every field, name and value as text
    // The value in the column of that class, case ignored; raises when the table has no such column.
    QString valeur(const QString& classe) const;
    bool aColonne(const QString& classe) const;
};

// What decides the marking of the skills at the level being chosen.
struct SourcesMarquage {
    QString classe;           // the level's class
    int niveauDansClasse = 0; // the level within the class
    int ligneNiveau = 0;      // the overall level being chosen
    bool modeAssistant = false;
    bool creature = false;         // the level's class is a creature type
    bool premiereCreature = false; // the class of level row 1 is a creature type
    QString totem, archetype;
    std::array<QString, 4> domaines;
    std::array<QString, 3> artisanats;
    std::array<QString, 4> professions;
    std::function<bool(const QString& don)> aDon; // the sheet's feats
    // A racial skill of the race: present when the race has a row for it, holding its ranks (none for Null).
    std::function<std::optional<std::optional<QString>>(const QString& competence)> raceCompetence;
    std::vector<std::pair<QString, int>> niveauxStockes; // class and row of every stored level
};

struct LigneCompetence {
    Emplacement e;
    std::optional<QString> rangsRaciaux; // the racial ranks the wizard's racial level receives
};

// The skill lines in rules order, with their tags, marking and enabled state.
std::vector<LigneCompetence> marqueCompetences(const std::vector<CompetenceRegles>& competences,
                                               const SourcesMarquage& s);

// "select * from Competence order by nom".
std::vector<CompetenceRegles> lisCompetences(db::Database& BaseRegles);

// The level-row class and number of every stored level of the character.
std::vector<std::pair<QString, int>> niveauxStockes(db::Database& BasePerso, const QString& nom);

} // namespace levelup
