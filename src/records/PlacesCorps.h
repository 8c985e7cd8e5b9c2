#pragma once

#include "platform/vb/Variant.h"

#include <cstdint>

namespace records {

// The body slots an item of Equipement.Place may occupy: 0 to NombrePlaces - 1, one range for the whole
// program. A Place outside it (an older sheet stored 21) is a carried item: shown in the carried list,
// never dropped.
constexpr int NombrePlaces = 21;

// The slot a stored Place names, or -1 when the item is only carried (Null, empty or out of range).
inline int PlaceCorps(const vb::Variant& place) {
    if (place.isNull() || place.isEmpty() || !place.isNumeric()) return -1;
    const double p = place.toDouble();
    return p >= 0 && p < NombrePlaces && p == int(p) ? int(p) : -1;
}

} // namespace records
