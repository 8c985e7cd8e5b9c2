#pragma once

#include <QString>

namespace db {
class Database;
}

namespace bench {

// A characters database as its first version shipped it (no Version table), with `nombre` characters: their
// level rows, feats, equipment and spells, an old item catalogue, and the values the upgrade rewrites (old
// race and class names, short alignments). `regles` gives the item names and the renamed races.
void genereBaseAncienne(const QString& chemin, int nombre, db::Database& regles);

// Brings a database made by genereBaseAncienne to the fields and the Version row of version 9.
void porteEnVersion9(db::Database& perso);

// A copy of a characters database at the current version whose characters are repeated under numbered names
// until it holds `nombre`, each with all its rows.
void multiplieExemples(const QString& modele, const QString& chemin, int nombre);

} // namespace bench
