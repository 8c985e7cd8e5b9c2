#pragma once

#include <QString>
#include <cstdint>

namespace rules {

// What kind of weapon a name is. The name is an item's group or an attack's name; it matches a listed
// name when both upper-cased forms are equal, so case is ignored but accents and spelling are not.
// A fixed name in capitals (vb::ucase), worked out once: nom is a string literal, kept by its address.
const QString& EnCapitales(const char16_t* nom);

bool EstArme(const QString& nom);
bool EstArmeDistance(const QString& nom);
bool EstArcOuArbalete(const QString& nom);
bool EstArmeNaturelle(const QString& nom);
bool EstArmeMoine(const QString& nom);
bool EstBouclier(const QString& nom);

// Ammunition kind: 1 "Flèches", 2 "Carreaux", 3 "Billes", 0 for anything else.
int16_t TypeMunition(const QString& nom);

} // namespace rules
