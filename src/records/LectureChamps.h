#pragma once

#include "platform/vb/Variant.h"

#include <QString>
#include <cstdint>

namespace records {

// How the loaders copy a column: an optional column gives "" or 0 for a Null, a required one raises
// "invalid use of Null" (94). Numbers are converted to the field's type with the run-time's rounding.
inline QString texteOuVide(const vb::Variant& v) { return v.textOr(); }
inline int16_t entierOuZero(const vb::Variant& v) { return v.isNull() ? int16_t(0) : v.toInteger(); }
inline int32_t longOuZero(const vb::Variant& v) { return v.isNull() ? 0 : v.toLong(); }
inline double reelOuZero(const vb::Variant& v) { return v.isNull() ? 0.0 : v.toDouble(); }
inline bool booleenOuFaux(const vb::Variant& v) { return v.isNull() ? false : v.toBool(); }
// A column with nothing in it: Null, Empty or an empty text.
inline bool champVide(const vb::Variant& v) {
    return v.isNull() || v.isEmpty() || (v.isText() && v.textOr().isEmpty());
}
inline QString texteRequis(const vb::Variant& v) { return v.toText(); }
inline int16_t entierRequis(const vb::Variant& v) { return v.toInteger(); }

} // namespace records
