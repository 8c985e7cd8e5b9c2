#include "shell/NomsAffiches.h"

#include "platform/db/Database.h"

#include <map>
#include <utility>
#include <vector>

namespace shell {

namespace {

// A rules database built before the column, or a test's own, has no labels.
bool avecNoms(db::Database& regles, const QString& table) {
    return regles.tableExists(table) && regles.fieldExists(table, QStringLiteral("NomAffiche"));
}

// The labels of several tables, each given as its name and key column, read into one set.
ui::LibellesPartages libelles(db::Database& regles, const std::vector<std::pair<QString, QString>>& tables) {
    struct Copie {
        const db::Database* base = nullptr;
        db::Database::Marque marque;
        ui::LibellesPartages libelles;
    };
    static std::map<QString, Copie> copies;
    QString nom;
    for (const auto& [table, cle] : tables)
        nom += table + u'|';
    Copie& copie = copies[nom];
    const db::Database::Marque marque = regles.marque();
    if (copie.libelles && copie.base == &regles && copie.marque == marque) return copie.libelles;
    auto l = std::make_shared<ui::Libelles>();
    for (const auto& [table, cle] : tables) {
        if (!avecNoms(regles, table)) continue;
        auto rs = regles.openForwardOnly(
            QStringLiteral("SELECT %1, NomAffiche FROM %2 WHERE NomAffiche IS NOT NULL")
                .arg(db::identifiantSql(cle), db::identifiantSql(table)));
        for (; !rs->eof(); rs->moveNext())
            l->ajoute(rs->field(0).textOr(), rs->field(1).textOr());
    }
    copie = {&regles, marque, std::move(l)};
    return copie.libelles;
}

ui::LibellesPartages libelles(db::Database& regles, const QString& table, const QString& cle) {
    return libelles(regles, {{table, cle}});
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

ui::LibellesPartages LibellesTypesBonus(db::Database& regles) {
    return libelles(regles, QStringLiteral("ProprieteTypeBonus"), QStringLiteral("Nom"));
}

ui::LibellesPartages LibellesDomaines(db::Database& regles) {
    return libelles(regles, QStringLiteral("Domaines"), QStringLiteral("Nom"));
}

ui::LibellesPartages LibellesEnergies(db::Database& regles) {
    return libelles(regles, QStringLiteral("energie"), QStringLiteral("Nom"));
}

ui::LibellesPartages LibellesChoix(db::Database& regles) {
    return libelles(regles, {{QStringLiteral("Domaines"), QStringLiteral("Nom")},
                             {QStringLiteral("energie"), QStringLiteral("Nom")},
                             {QStringLiteral("EnnemiJure"), QStringLiteral("Nom")}});
}

ui::LibellesPartages LibellesProprietes(db::Database& regles) {
    return libelles(regles, {{QStringLiteral("ProprieteCategorie"), QStringLiteral("Nom")},
                             {QStringLiteral("ProprieteCible"), QStringLiteral("Nom")},
                             {QStringLiteral("ProprieteTypeBonus"), QStringLiteral("Nom")}});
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
