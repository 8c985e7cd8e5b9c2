#pragma once

#include "catalogue/EtatDescriptions.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"
#include "support/BasesTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testdescriptions {

// A rules database with the tables the description windows read, and the program's values around it.
class BaseDescriptions : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    QTemporaryDir config;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 5, 17), QTime(10, 0))};
    vb::ScriptedRandom rnd;
    std::unique_ptr<shell::Application> app;
    shell::Fenetres fenetres;
    catalogue::EtatDescriptions etat;

    void SetUp() override {
        app = std::make_unique<shell::Application>(shell::Emplacements{dossier.path(), config.path()},
                                                   dialogues, horloge, rnd);
        app->BaseRegles = db::Database::create(dossier.filePath(QStringLiteral("vesks.db")));
        sql(QStringLiteral(R"(
CREATE TABLE Dons (Nom VARCHAR(255) COLLATE JET, version DOUBLE, Genre VARCHAR(255) COLLATE JET,
  Categorie VARCHAR(50) COLLATE JET, Type VARCHAR(50) COLLATE JET, Source VARCHAR(50) COLLATE JET,
  "résumé" LONGTEXT COLLATE JET, Condition LONGTEXT COLLATE JET, Explication LONGTEXT COLLATE JET,
  NORMAL LONGTEXT COLLATE JET, "Spécial" LONGTEXT COLLATE JET);
CREATE UNIQUE INDEX "Dons__nom" ON Dons(Nom);
CREATE TABLE sort (Nom VARCHAR(100) COLLATE JET NOT NULL, Ecole VARCHAR(100) COLLATE JET,
  Source VARCHAR(50) COLLATE JET, version DOUBLE, "Classe/Niveau" VARCHAR(255) COLLATE JET,
  Composantes VARCHAR(255) COLLATE JET, "Temps d’incantation" VARCHAR(255) COLLATE JET,
  "Portée" VARCHAR(255) COLLATE JET, Cible VARCHAR(255) COLLATE JET, effet VARCHAR(255) COLLATE JET,
  "Zone d'effet" VARCHAR(255) COLLATE JET, "durée" VARCHAR(255) COLLATE JET,
  "Jet de sauvegarde" VARCHAR(255) COLLATE JET, "Résistance à la magie" VARCHAR(255) COLLATE JET,
  Explication LONGTEXT COLLATE JET, DDdeDifficultee INTEGER, PourDevellopper LONGTEXT COLLATE JET);
CREATE UNIQUE INDEX "sort__PrimaryKey" ON sort(Nom);
CREATE TABLE Competence (nom VARCHAR(50) COLLATE JET NOT NULL, carac1 VARCHAR(20) COLLATE JET,
  innee VARCHAR(1) COLLATE JET, PenaliteArmure BOOLEAN NOT NULL DEFAULT 0, Test LONGTEXT COLLATE JET,
  Action LONGTEXT COLLATE JET, Nouvelles LONGTEXT COLLATE JET, "Spécial" LONGTEXT COLLATE JET,
  synergie LONGTEXT COLLATE JET, restrictions LONGTEXT COLLATE JET, testinne LONGTEXT COLLATE JET);
CREATE UNIQUE INDEX "Competence__PrimaryKey" ON Competence(nom);
CREATE TABLE Race (RACE VARCHAR(50) COLLATE JET NOT NULL, Description LONGTEXT COLLATE JET, AdjNiv SMALLINT);
CREATE UNIQUE INDEX "Race__PrimaryKey" ON Race(RACE);
)"));
    }

    void sql(const QString& texte) { testsupport::BasesTest::sql(*app->BaseRegles, texte); }

    // One value of the rules database, Null kept apart.
    vb::Variant valeur(const QString& requete, std::initializer_list<vb::Variant> parametres = {}) {
        auto rs = app->BaseRegles->openRecordset(requete, parametres);
        vb::Variant v = rs->eof() ? vb::Variant() : rs->field(0);
        rs->close();
        return v;
    }
};

} // namespace testdescriptions
