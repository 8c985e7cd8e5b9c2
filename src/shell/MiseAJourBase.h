#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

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

// Copies the shipped item catalogue of the rules database (or of another characters database) into a
// characters database; the items named in `gardes` (case ignored) are left as they are, properties too.
void CopieObjets(db::Database& perso, db::Database& regles, const QStringList& gardes = {});
// The items of `perso` that copying the catalogue of `source` would change: those of the same name whose
// figures or properties differ, named as `perso` names them, in the source's order.
QStringList ObjetsRemplaces(db::Database& perso, db::Database& source);
// Merges the user-defined feats of a characters database into the rules feats.
void CopieDons(db::Database& perso, db::Database& regles);

} // namespace shell
