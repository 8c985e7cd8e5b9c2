#pragma once

#include <QStringList>

namespace catalogue {

// The fixed choices of the item catalogue's list fields, in filling order, spelled as the rules read them.
const QStringList& groupesObjets(); // 163 item groups
const QStringList& taillesObjets();
const QStringList& typesDegats();
const QStringList& zonesCritiques();
const QStringList& multiplicateursCritiques();
const QStringList& typesClasseArmure();
const QStringList& desDegats();
const QStringList& classesArmure(); // "1" to "10"

} // namespace catalogue
