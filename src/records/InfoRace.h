#pragma once

#include "platform/ui/Libelles.h"
#include "records/Tableau.h"

#include <QString>
#include <cstdint>

namespace db {
class Database;
}

namespace records {

struct InfoPerso;

// One race or creature kind, changed in place by the form changes, the challenge rating, the speeds and
// the feat-effect pass. Speeds in squares; flags hold -1/0; SousType is indexed 1 to 5.
struct InfoRace {
    QString Race;
    QString RaceForme;
    QString Type;
    Tableau<QString, 5> SousType;
    int16_t Allonge = 0; // 0 tall, -1 long
    int16_t For = 0, Dex = 0, Con = 0, Int = 0, Sag = 0, Cha = 0;
    int16_t Ca = 0;
    int16_t Competence = 0;
    int16_t Don = 0;
    int16_t Deplacement = 0;
    int16_t DeplacementAir = 0;
    QString Manoeuvrabilite;
    int16_t DeplacementEau = 0;
    QString TailleOrigine;
    QString Taille;
    int16_t Quadripede = 0;
    int16_t Reflexe = 0, Volonte = 0, Vigueur = 0;
    int16_t AdjNiv = 0;
    int16_t Vision = 0;
    QString VisionTexte;
    int16_t ResistanceDegat = 0;
    QString RdTexte;
    int16_t ResistanceMagie = 0;
    int16_t ProgressionRm = 0;
    int16_t ResistanceFeu = 0, ResistanceFroid = 0, ResistanceElectricite = 0, ResistanceAcide = 0,
            ResistanceSon = 0;
    QString TexteLibre;
    double FP = 0;
};

// Fills race from the rules table Race; TailleOrigine keeps its value. True when the row exists.
bool RetrouveRace(db::Database& BaseRegles, InfoRace& race, const QString& nom);
bool EstSousType(const InfoRace& race, const QString& nom);
// Puts sousType in the first free slot unless a slot before it already holds it.
void AjouteSousType(InfoRace& race, const QString& sousType);
// Adds element to a ", "-joined list unless it already occurs in it as a piece of text (case counts).
void AjouteListe(QString& liste, const QString& element);
// "Guerrier 2, Magicien 1": the class pairs, under their labels when given; a creature type in the first pair
// is left out.
QString TexteClasses(const InfoPerso& perso, const ui::LibellesPartages& libelles = {});

} // namespace records
