#pragma once

#include "levelup/PointsCompetence.h"

namespace db {
class Database;
}

namespace levelup {

// The rules lookup of the level rows: the class and its level from Classe and ClasseProgression, whether
// it names a creature type, whether it casts spells. The database must outlive the returned function.
RechercheClasse rechercheClasse(db::Database& BaseRegles);

} // namespace levelup
