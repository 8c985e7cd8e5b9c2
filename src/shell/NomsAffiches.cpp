#include "shell/NomsAffiches.h"

#include "platform/db/Database.h"
#include "records/Retenue.h"

#include <map>

namespace shell {

namespace {

// A rules database built before the column, or a test's own, has no labels.
bool avecNoms(db::Database& regles, const QString& table) {
    return regles.tableExists(table) && regles.fieldExists(table, QStringLiteral("NomAffiche"));
}

// One copy of each table's labels.
ui::LibellesPartages libelles(db::Database& regles, const QString& table, const QString& cle) {
    static std::map<QString, records::Retenue<ui::Libelles>> copies;
    return copies[table].pour(regles, [&] {
        ui::Libelles l;
        if (avecNoms(regles, table)) {
            auto rs = regles.openForwardOnly(
                QStringLiteral("SELECT %1, NomAffiche FROM %2 WHERE NomAffiche IS NOT NULL")
                    .arg(db::identifiantSql(cle), db::identifiantSql(table)));
            for (; !rs->eof(); rs->moveNext())
                l.ajoute(rs->field(0).textOr(), rs->field(1).textOr());
        }
        return l;
    });
}

} // namespace

ui::LibellesPartages LibellesClasses(db::Database& regles) {
    return libelles(regles, QStringLiteral("Classe"), QStringLiteral("Classe"));
}

ui::LibellesPartages LibellesRaces(db::Database& regles) {
    return libelles(regles, QStringLiteral("Race"), QStringLiteral("RACE"));
}

ui::LibellesPartages LibellesArchetypes(db::Database& regles) {
    return libelles(regles, QStringLiteral("Archetype"), QStringLiteral("Archetype"));
}

ui::LibellesPartages LibellesGroupesObjets(db::Database& regles) {
    return libelles(regles, QStringLiteral("ObjetGroupe"), QStringLiteral("Nom"));
}

ui::LibellesPartages LibellesCapacites(db::Database& regles) {
    return libelles(regles, QStringLiteral("CapaciteSort"), QStringLiteral("Nom"));
}

ui::LibellesPartages LibellesCompetences(db::Database& regles) {
    return libelles(regles, QStringLiteral("Competence"), QStringLiteral("nom"));
}

ui::LibellesPartages LibellesDons(db::Database& regles) {
    return libelles(regles, QStringLiteral("Dons"), QStringLiteral("Nom"));
}

ui::LibellesPartages LibellesTypesBonus(db::Database& regles) {
    return libelles(regles, QStringLiteral("ProprieteTypeBonus"), QStringLiteral("Nom"));
}

QString NomAfficheClasse(db::Database& regles, const QString& classe) {
    return LibellesClasses(regles)->affiche(classe);
}

QString OrdreAffiche(db::Database& regles, const QString& table, const QString& cle) {
    return avecNoms(regles, table)
               ? QStringLiteral("coalesce(NomAffiche, %1) COLLATE JET").arg(db::identifiantSql(cle))
               : db::identifiantSql(cle);
}

} // namespace shell
