#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <optional>
#include <utility>

namespace editor {

// Why a value cannot be written to a column, as the end of a French sentence ("doit être une valeur
// numérique"), or nothing when it fits. Follows the engine's conversions (texts through the system's
// number format), and refuses what the engine would silently change: a fraction in a whole-number column.
std::optional<QString> RefusColonne(const db::FieldDef& champ, const vb::Variant& valeur);

// The whole numbers a byte, short or long column holds; nothing for a column of another kind.
std::optional<std::pair<double, double>> BornesEntieres(const db::FieldDef& champ);

// Why x is not a whole number from bas to haut, worded as RefusColonne words it; nothing when it is.
std::optional<QString> RefusEntier(double x, double bas, double haut);

// Why x cannot be a character's age, height or weight (named by its column "Age", "taille" or "poids"): an
// age is never negative, a height or a weight never below 1, and none is above `haut`, its column's limit.
// Nothing for another column or a fitting value.
std::optional<QString> RefusPhysique(const QString& colonne, double haut, double x);

} // namespace editor
