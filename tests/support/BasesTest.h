#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// Small rules and characters databases built in a temporary folder, with the tables the shell touches.
struct BasesTest {
    QTemporaryDir dossier;
    std::unique_ptr<db::Database> regles;
    std::unique_ptr<db::Database> perso;

    QString chemin(const QString& nom) const { return dossier.filePath(nom); }

    // The rules tables the upgrade and the copies read: Objets, ObjetsPropriete, Dons, ChangeNomRace.
    void creeRegles(const QString& nom = QStringLiteral("vesks.db"));
    // A characters database of the first version (no Version table), cut down to the shipped fields that the
    // upgrade and the shell touch.
    void creePersoAncien(const QString& nom = QStringLiteral("perso.db"));
    // Adds, when missing, the other shipped fields of Personnage and PersonnageProgression: with them a
    // database from creePersoAncien is one a released version could have written.
    static void ajouteChampsLivres(db::Database& base);
    // Runs SQL text on a database, statement by statement.
    static void sql(db::Database& base, const QString& texte);
};

} // namespace testsupport
