#pragma once

#include "platform/ui/Libelles.h"

#include <QString>

namespace db {
class Database;
}

namespace shell {

// The French names shown for the classes whose keys, kept because the rules and the stored characters compare
// them, are in English, misspelt or without their capitals (Classe.NomAffiche). Read again only when the rules
// database has changed.
ui::LibellesPartages LibellesClasses(db::Database& regles);
// The name a user reads for a class key.
QString NomAfficheClasse(db::Database& regles, const QString& classe);
// The ORDER BY expression that lists the Classe table in the order of the names a user reads.
QString OrdreClasses(db::Database& regles);

} // namespace shell
