#pragma once

#include "platform/ui/Couleurs.h"

#include <QString>

namespace equipment {

// The body slots as the equipment page shows them, and what each accepts.

// Slot colours: dark grey with pale cyan text; blue for a moment after a drop.
constexpr ui::Couleur FondPlace = 0x404040, TextePlace = 0xFFFFC0, FondPlaceCible = 0xFF0000;

// The fixed caption above slot i ("Arme Principale", ..., "Divers 5").
QString LibellePlace(int i);

// The slot's row and column on the paper doll (seven rows of three).
int LignePlace(int i);
int ColonnePlace(int i);

// Whether an item of group `groupe` belongs on slot i; case is ignored.
bool AccepteSurPlace(int i, const QString& groupe);

} // namespace equipment
