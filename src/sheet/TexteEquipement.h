#pragma once

#include <QString>

namespace db {
class Database;
}
namespace ui {
class Grille;
}

namespace sheet {

class ModeSaut;

// The closing line of the special-abilities text: the item-creation feats of the feats grid in grid order,
// after "Don(s) de création d'objet : ", joined by ", " and without a line break; "" when there are none.
QString LigneDonsCreation(const ui::Grille& vsDon);

// What the character owns: the equipment text, the weight actually carried (kg) and the wealth (gold
// pieces: money plus the value of every priced row, carried or not).
struct BilanEquipement {
    QString texte;
    double poids = 0;
    double richesse = 0;
};

// Reads the character's rows of Equipement in name order and their catalogue rows in the characters
// database's Objets. Each row's price, weight and hardness parts run through the skip mode, so a failing
// part is left out and the row still ends with its line break.
BilanEquipement BilanObjets(db::Database& BasePerso, ModeSaut& saut, const QString& personnage,
                            double totalPo, const QString& taille, const ui::Grille& vsDon);

} // namespace sheet
