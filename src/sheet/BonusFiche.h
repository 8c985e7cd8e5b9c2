#pragma once

#include "rules/Bonus.h"

#include <QString>

namespace db {
class Database;
}
namespace ui {
class Grille;
}

namespace sheet {

// The save and skill bonuses of three feats that the feat rules leave to the sheet: one pass over the feat
// grid from row 1, names compared exactly ("Chance des héros " ends with a blank).
void AjouteBonusDons(const ui::Grille& vsDon, rules::ListeBonus& liste);

// The typed bonus of each active special ability of the character (animal forms excepted): a skill bonus
// aimed at "Toutes" becomes one entry per skill of the rules, in stored order.
void AjouteBonusCapacites(db::Database& BaseRegles, const ui::Grille& vsCapacitePerso, const QString& nom,
                          rules::ListeBonus& liste);

// An ability's modifier as its bonus entry holds it: dice unchanged, otherwise the leading number (blanks,
// tabs and line feeds ignored anywhere, sign, "." decimals, exponent) written back with "+" when not
// negative.
QString ValeurModificateur(const QString& texte);

} // namespace sheet
