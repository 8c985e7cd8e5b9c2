#pragma once

#include <QDateTime>
#include <QString>

namespace db {
class Database;
}

namespace shell {

constexpr int VersionSchemaCourante = 22;
constexpr int VersionCatalogueCourante = 35;

// Brings a characters database to the current schema, copies the item catalogue when its catalogue
// version is below the current one, and merges its user-defined feats into the rules database.
// Errors travel to the caller. `regles` is the open rules database.
void MiseAJourBase(db::Database& perso, db::Database& regles, const QDateTime& maintenant = QDateTime::currentDateTime());

// True when the table has a field of that name, without regard to case; a missing table is an error.
bool ExisteChamp(db::Database& base, const QString& table, const QString& champ);

// Copies the shipped item catalogue of the rules database into a characters database.
void CopieObjets(db::Database& perso, db::Database& regles);
// Merges the user-defined feats of a characters database into the rules feats.
void CopieDons(db::Database& perso, db::Database& regles);

} // namespace shell
