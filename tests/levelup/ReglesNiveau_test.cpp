#include "levelup/ReglesNiveau.h"

#include "support/BasesTest.h"

#include <gtest/gtest.h>

using namespace levelup;

TEST(ReglesNiveau, ClasseEtNiveauLusDesRegles) {
    testsupport::BasesTest b;
    ASSERT_TRUE(b.dossier.isValid());
    b.regles = db::Database::create(b.chemin(QStringLiteral("vesks.db")));
    testsupport::BasesTest::sql(*b.regles, QStringLiteral(R"(
CREATE TABLE Classe (Classe VARCHAR(50) COLLATE JET, PointDeVie SMALLINT, CompetenceNiveauSupp SMALLINT,
  ClasseMaitre VARCHAR(50) COLLATE JET, EstLanceurSort BOOLEAN);
CREATE UNIQUE INDEX "Classe__PrimaryKey" ON Classe(Classe);
CREATE TABLE ClasseProgression (classe VARCHAR(50) COLLATE JET, niveau SMALLINT, bonusDesVie SMALLINT,
  BonusIntelligence SMALLINT);
CREATE UNIQUE INDEX "ClasseProgression__index" ON ClasseProgression(classe, niveau);
INSERT INTO Classe VALUES ('Magicien', 4, 2, '', 1);
INSERT INTO Classe VALUES ('Humanoïde', 8, 2, '', NULL);
INSERT INTO ClasseProgression VALUES ('Magicien', 4, 0, 2);
)"));
    const RechercheClasse r = rechercheClasse(*b.regles);
    const auto mage4 = r(QStringLiteral("Magicien"), 4);
    ASSERT_TRUE(mage4.has_value());
    EXPECT_EQ(mage4->competenceClasse, 2);
    EXPECT_EQ(mage4->bonusIntelligence, 2);
    EXPECT_TRUE(mage4->lanceurSort);
    EXPECT_FALSE(mage4->typeCreature);
    // A level missing from the progression is no error: its values stay 0.
    const auto mage5 = r(QStringLiteral("Magicien"), 5);
    ASSERT_TRUE(mage5.has_value());
    EXPECT_EQ(mage5->bonusIntelligence, 0);
    const auto type = r(QStringLiteral("Humanoïde"), 1);
    ASSERT_TRUE(type.has_value());
    EXPECT_TRUE(type->typeCreature);
    EXPECT_FALSE(type->lanceurSort);
    EXPECT_FALSE(r(QStringLiteral("Barde"), 1).has_value());
}
