#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <optional>

namespace editor {

// Why a value cannot be written to a column, as the end of a French sentence ("doit être une valeur
// numérique"), or nothing when it fits. Follows the engine's conversions (texts through the system's
// number format), and refuses what the engine would silently change: a fraction in a whole-number column.
std::optional<QString> RefusColonne(const db::FieldDef& champ, const vb::Variant& valeur);

} // namespace editor
