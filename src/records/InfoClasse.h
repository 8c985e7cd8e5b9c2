#pragma once

#include <QString>
#include <cstdint>

namespace db {
class Database;
}

namespace records {

struct InfoPerso;
struct InfoRace;

// One class at one level, as the editor, the level-up dialog and the export need it.
struct InfoClasse {
    QString Classe;
    int16_t PointDeVie = 0;
    int16_t CompetenceNiveauSupp = 0;
    QString ClasseMaitre;
    int16_t BonusIntelligence = 0;
};

// Fills classe from Classe and, for niveau > 0, the hit-die and Intelligence bonuses of that level.
bool RetrouveClasse(db::Database& BaseRegles, InfoClasse& classe, const QString& nom, int16_t niveau);

// The character's level in a class: the last matching pair wins, levels are never added.
// "Prêtre" also matches "Prêtre cloîtré".
int16_t NiveauClasse(const InfoPerso& perso, const QString& classe);
bool EstDomainePerso(const InfoPerso& perso, const QString& nom);
// Levels in the classes named after creature types (racial levels); 16-bit sum.
int16_t TotalNiveauxType(const InfoPerso& perso);
// The race whose data applies to a feat row: the animal form's for a row it brings.
QString RaceEffective(const InfoRace& race, const QString& capacite);
bool EstTypeCreature(const QString& nom);
bool EstArchetypeMortVivant(const QString& archetype);
// "Demi-dragon" and its colour rows ("Demi-dragon rouge"...), which share every rule of the template.
bool EstDemiDragon(const QString& archetype);

// The 15 creature types, in their fixed order.
const QStringList& TypesCreature();

} // namespace records
