#pragma once

#include "platform/vb/Variant.h"

#include <QString>
#include <cstdint>

namespace ui {
class Grille;
}

namespace rules {

class FicheCombat;

// Size names are compared exactly: "grande" is no size and gets the neutral row of every table.
int16_t ModifTaille(const QString& taille);
int16_t ModifTailleLutte(const QString& taille);
int16_t ModifTailleDiscretion(const QString& taille, const vb::Variant& inutilise = {});

// Writes the light, medium and heavy load limits into the sheet's fldnCharge boxes. quadrupede is the
// race's flag (-1 or 0); any other flag, like an unknown size, gives 0 everywhere.
void CalculCharge(FicheCombat& fiche, int16_t quadrupede, const QString& taille, int16_t force);

// Weight of an item made for a creature of size taille: armour, shields and weapons scale with the size,
// raised one step per "Puissante carrure" row of the feats grid; other items keep their weight. A Null
// type gives 0.
double PoidsSelonTaille(const QString& taille, double poids, const vb::Variant& typeObjet,
                        const ui::Grille& grilleDons);
// The same in two halves, for many items of one creature: the size's step with the feats' raises (-1 for
// a text that is no size), then an item's weight at that step.
int RangPoids(const QString& taille, const ui::Grille& grilleDons);
double PoidsSelonRang(int rang, double poids, const vb::Variant& typeObjet);

} // namespace rules
