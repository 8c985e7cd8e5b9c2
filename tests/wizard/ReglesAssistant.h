#pragma once

#include "platform/ui/Controles.h"
#include "platform/ui/Formulaire.h"
#include "support/AppliTest.h"
#include "support/BasesTest.h"
#include "support/Decimales.h"

#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

namespace wizardtest {

// The rules tables the ability and physique pages read, with a few races and one template.
inline void creeTablesRaces(db::Database& regles) {
    testsupport::BasesTest::sql(regles, QStringLiteral(R"(
CREATE TABLE Race (RACE VARCHAR(50) COLLATE JET NOT NULL, "For" SMALLINT NOT NULL DEFAULT 0,
  Dex SMALLINT NOT NULL DEFAULT 0, Con SMALLINT NOT NULL DEFAULT 0, "Int" SMALLINT NOT NULL DEFAULT 0,
  Sag SMALLINT NOT NULL DEFAULT 0, Cha SMALLINT NOT NULL DEFAULT 0, tailledes VARCHAR(10) COLLATE JET,
  taillehomme SMALLINT, taillefemme SMALLINT, poidsdes VARCHAR(10) COLLATE JET, poidshomme INTEGER,
  poidsfemme INTEGER);
CREATE UNIQUE INDEX "Race__PrimaryKey" ON Race(RACE);
INSERT INTO Race VALUES ('Humain', 0, 0, 0, 0, 0, 0, '10', 58, 53, '4', 120, 85);
INSERT INTO Race VALUES ('Demi-orque', 2, 0, 0, -2, 0, -2, '12', 58, 53, '6', 150, 110);
INSERT INTO Race VALUES ('Golem', 0, 0, 0, -10, 0, 0, '10', 58, 53, '0', 100, 90);
INSERT INTO Race VALUES ('Gnome', 0, 0, 0, 0, 0, 0, '4', 36, 34, '1', 40, 35);
INSERT INTO Race VALUES ('Vase', 0, 0, 0, 0, 0, 0, '0', 10, 10, NULL, NULL, NULL);
INSERT INTO Race VALUES ('L''Autre', 1, 1, 1, 1, 1, 1, '2', 20, 20, '0', 10, 10);
CREATE TABLE Archetype (Archetype VARCHAR(50) COLLATE JET NOT NULL, "For" SMALLINT NOT NULL DEFAULT 0,
  Dex SMALLINT NOT NULL DEFAULT 0, Con SMALLINT NOT NULL DEFAULT 0, "Int" SMALLINT NOT NULL DEFAULT 0,
  Sag SMALLINT NOT NULL DEFAULT 0, Cha SMALLINT NOT NULL DEFAULT 0);
INSERT INTO Archetype VALUES ('Demi-céleste', 4, 2, 4, 2, 4, 4);
CREATE TABLE Caracteristiques (Nom VARCHAR(50) COLLATE JET, Description LONGTEXT COLLATE JET);
INSERT INTO Caracteristiques VALUES ('Force', 'La force physique.');
INSERT INTO Caracteristiques VALUES ('Dextérité', 'L''adresse.');
INSERT INTO Caracteristiques VALUES ('Constitution', 'La santé.');
INSERT INTO Caracteristiques VALUES ('Intelligence', 'La mémoire.');
INSERT INTO Caracteristiques VALUES ('Sagesse', NULL);
INSERT INTO Caracteristiques VALUES ('Modificateurs', 'Le modificateur s''ajoute aux jets.');
)"));
}

// An application over those tables, a scripted generator and scripted message boxes; numbers written
// with "." so that the texts the tests read do not depend on the machine's settings.
struct AppliAssistant : ::testing::Test {
    testsupport::BasesTest bases;
    testsupport::AppliTest appli;
    shell::Application* app = nullptr;
    ui::Formulaire fenetre{QStringLiteral("frmAssistant")};
    ui::ComboBox& CmbRace = fenetre.ajoute<ui::ComboBox>(QStringLiteral("CmbRace"));
    ui::ComboBox& CmbArchetype = fenetre.ajoute<ui::ComboBox>(QStringLiteral("CmbArchétype"));
    ui::ComboBox& CmbSexe = fenetre.ajoute<ui::ComboBox>(QStringLiteral("CmbSexe"));
    // Last: set for the constructor's body, given back before the other members go, and even when that
    // body throws.
    testsupport::SeparatorGuard point{QLatin1Char('.')};

    // Over the tables above, or over a copy of the shipped rules (so that nothing can touch the file).
    explicit AppliAssistant(bool reglesLivrees = false) {
        const QString chemin = bases.chemin(QStringLiteral("vesks.db"));
        if (reglesLivrees) {
            const QString livree =
                QString::fromLocal8Bit(qgetenv("TAVREK_DATA_DIR")) + QStringLiteral("/vesks.db");
            if (!QFile::copy(livree, chemin))
                throw std::runtime_error("shipped rules missing: " + livree.toStdString());
            bases.regles = db::Database::open(chemin);
        } else {
            bases.regles = db::Database::create(chemin);
            creeTablesRaces(*bases.regles);
        }
        app = &appli.cree(bases);
        CmbRace.setText(QStringLiteral("Humain"));
        CmbSexe.setText(QStringLiteral("Masculin"));
    }

    // Draws giving these die faces for dice of `faces` sides, in order.
    void des(std::initializer_list<int> faces, int cotes = 6) {
        for (int f : faces)
            appli.rnd.push((f - 1 + 0.5) / cotes);
    }
};

} // namespace wizardtest
