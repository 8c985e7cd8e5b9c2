#pragma once

#include "platform/vb/Error.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace db {
class Database;
}

namespace shell {

class Application;

constexpr const char16_t* NomFichierIni = u"VESK.INI";
constexpr const char16_t* NomBaseRegles = u"vesks.db";
constexpr const char16_t* NomBasePerso = u"perso.db";
constexpr const char16_t* NomJournal = u"errvb.log";
constexpr const char16_t* NomDossierFeuilles = u"Feuille";

struct Emplacements;

// The folder of the shipped files (databases, tips, pictures, templates): the executable's own folder when
// they lie beside it (a build tree), else the installed share folder at `relatif` from it when that holds
// them, else the executable's folder.
QString dossierFichiersLivres(const QString& dossierExecutable, const QString& relatif);

// Whether files can be created in the folder; tried rather than read from the permission bits.
bool dossierInscriptible(const QString& dossier);

// The folder of the files the program writes: the program folder when it is writable; else the user's
// data folder, created and seeded with the shipped databases it lacks (the characters database is never
// replaced). Empty when the user's data folder cannot be made.
QString prepareDossierDonnees(const Emplacements& e, bool programmeInscriptible);

// What bringing the user's copy of the rules in step leaves to do: the lines to log, and the copy to note
// again once the start-up's own writes are done (empty: none).
struct SuiteDonnees {
    QStringList remarques;
    QString copieSuivie;
};
// The user's copy of the rules refreshed when the shipped rules changed, unless the user changed it; nothing
// when the program folder is the data folder. Only once no other copy of the program runs, which would
// have the old file open.
SuiteDonnees actualiseRegles(const Emplacements& e, bool programmeInscriptible);

// The settings file: the configuration folder's when it exists, else the program folder's when it exists,
// else the configuration folder's (the first write creates it there).
QString choisitCheminIni(const QString& dossierConfiguration, const QString& dossierProgramme);

// Reads [MODE] "DEBUG", [WORD] "MiseEnForme" and [FICHIER] "BDD" into the application's values.
void litReglages(Application& app);

// Opens the rules database and the characters database named by CheminBasePerso (or the default one),
// reads the decimal separator and upgrades the characters database. A failure raises: the caller gives the
// last-resort report and ends the program. The rules database named as characters database is refused
// with its message and the default characters database is opened instead.
void ouvreBases(Application& app);

// Opens a file as the next characters database: refuses the rules database (by file identity), a file
// that is not a database and a database without the characters tables, then upgrades it. The database in
// use is not touched; on failure a vb::Error carries the French message to show.
std::unique_ptr<db::Database> ouvreBasePersonnages(Application& app, const QString& chemin);

// Raised by ouvreBasePersonnages for the rules database.
constexpr int ErreurBaseDuProgramme = 30001;
QString messageBaseDuProgramme();

// Whether the tip of the day shows at start-up ("Show Tips at Startup" of section "Options", default 1).
int litAstuceAuDemarrage(const Application& app);
void ecritAstuceAuDemarrage(const Application& app, bool afficher);

} // namespace shell
