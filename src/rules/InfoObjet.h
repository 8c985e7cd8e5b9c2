#pragma once

#include "platform/vb/Variant.h"
#include "rules/Bonus.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace db {
class Database;
class Recordset;
} // namespace db

namespace rules {

// One item of the working catalogue. The sheet also keeps one as the running totals of the equipped
// items, and its seven resistance totals in the last fields, which no item fills.
struct InfoObjet {
    QString NomObjet;
    double CoutTotal = 0;
    double PoidsBase = 0;
    double EchecSortProfane = 0;
    int16_t PenaliteArmure = 0;
    vb::Variant BonusDexMax = vb::Variant::null(); // Null: no cap on the Dexterity bonus
    QString GroupeObjet;
    QString Taille;
    QString Type; // damage type of a weapon
    QString DegatDes;
    int16_t ZoneCritique = 0;
    int16_t Portee = 0;
    int16_t Solidite = 0;
    int16_t Resistance = 0;
    QString Description;
    int16_t MultCrit = 0;
    int16_t ArcPuissance = 0;
    int16_t RejetMortsVivantsAccru = 0;
    int16_t BonusInitiative = 0;
    int16_t TotalResistanceMagie = 0;
    int16_t TotalResistanceFeu = 0;
    int16_t TotalResistanceFroid = 0;
    int16_t TotalResistanceAcide = 0;
    int16_t TotalResistanceSon = 0;
    int16_t TotalResistanceElectricite = 0;
    int16_t TotalResistanceDegats = 0;
};

// Loads the item nomObjet of Objets into objet and returns -1, or clears objet and returns 0 when the
// catalogue lacks it. With actif non-zero, or nonPlace non-zero for a weapon, the item's armour value and
// magic properties become entries of liste; ammunition gives its weapon entries to each launcher of the
// character nomPerso. tableObjets and tableProprietes are the caller's open tables (Objets and
// ObjetsPropriete of BasePerso); their index and position change. Database failures reach the caller.
int16_t RetrouveObjet(db::Database& BasePerso, db::Recordset& tableObjets, db::Recordset& tableProprietes,
                      const QString& nomObjet, InfoObjet& objet, ListeBonus& liste, int16_t actif,
                      const QString& nomPerso, int16_t nonPlace);

struct LigneEquipement;
// The item lines of the character nomPerso, as RetrouveObjet reads them.
std::vector<LigneEquipement> LignesEquipement(db::Database& BasePerso, const QString& nomPerso);
// The same, the character's item lines read beforehand: a caller loading several items reads them once.
int16_t RetrouveObjet(db::Recordset& tableObjets, db::Recordset& tableProprietes, const QString& nomObjet,
                      InfoObjet& objet, ListeBonus& liste, int16_t actif,
                      const std::vector<LigneEquipement>& lignes, int16_t nonPlace);

} // namespace rules
