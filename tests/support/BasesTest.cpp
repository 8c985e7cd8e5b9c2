#include "support/BasesTest.h"

#include <sqlite3.h>

#include <stdexcept>

namespace testsupport {

void BasesTest::sql(db::Database& base, const QString& texte) {
    char* msg = nullptr;
    if (sqlite3_exec(base.handle(), texte.toUtf8().constData(), nullptr, nullptr, &msg) != SQLITE_OK) {
        std::string m = msg ? msg : "sql";
        sqlite3_free(msg);
        throw std::runtime_error(m);
    }
}

void BasesTest::creeRegles(const QString& nom) {
    regles = db::Database::create(chemin(nom));
    sql(*regles, QStringLiteral(R"(
CREATE TABLE Objets (NomObjet VARCHAR(100) COLLATE JET, PoidsBase DOUBLE, classeArmure SMALLINT,
  typeca VARCHAR(50) COLLATE JET, EchecSortProfane DOUBLE, PenaliteArmure SMALLINT, BonusDexMax SMALLINT,
  GroupeObjet VARCHAR(50) COLLATE JET, taille VARCHAR(50) COLLATE JET, Type VARCHAR(50) COLLATE JET,
  DegatDes VARCHAR(50) COLLATE JET, ZoneCritique SMALLINT, MultCrit SMALLINT, Portee DOUBLE, CoutTotal DOUBLE,
  Description LONGTEXT COLLATE JET, Solidite SMALLINT, Resistance SMALLINT, Charge SMALLINT);
CREATE UNIQUE INDEX "Objets__PrimaryKey" ON Objets(NomObjet);
CREATE TABLE ObjetsPropriete (NomObjet VARCHAR(100) COLLATE JET, propriete_1 VARCHAR(50) COLLATE JET,
  propriete_2 VARCHAR(50) COLLATE JET, propriete_3 VARCHAR(50) COLLATE JET, valeur VARCHAR(50) COLLATE JET);
CREATE INDEX "ObjetsPropriete__index1" ON ObjetsPropriete(NomObjet, propriete_1);
CREATE TABLE Dons (Nom VARCHAR(100) COLLATE JET, version DOUBLE, Genre VARCHAR(255) COLLATE JET,
  Source VARCHAR(50) COLLATE JET, "résumé" LONGTEXT COLLATE JET, Explication LONGTEXT COLLATE JET,
  Caracteristique VARCHAR(50) COLLATE JET, prive BOOLEAN, liearme BOOLEAN, Multiple BOOLEAN, epique BOOLEAN,
  pouvoir BOOLEAN, tare BOOLEAN, trait BOOLEAN, Condition LONGTEXT COLLATE JET, NORMAL LONGTEXT COLLATE JET,
  "Spécial" LONGTEXT COLLATE JET);
CREATE UNIQUE INDEX "Dons__nom" ON Dons(Nom);
CREATE TABLE ChangeNomRace (OldRace VARCHAR(50) COLLATE JET, NewRace VARCHAR(50) COLLATE JET);
CREATE INDEX "ChangeNomRace__OldRace" ON ChangeNomRace(OldRace);
)"));
}

void BasesTest::creePersoAncien(const QString& nom) {
    perso = db::Database::create(chemin(nom));
    sql(*perso, QStringLiteral(R"(
CREATE TABLE Personnage (Nom VARCHAR(50) COLLATE JET, RACE VARCHAR(50) COLLATE JET,
  Classe_1 VARCHAR(50) COLLATE JET, Classe_2 VARCHAR(50) COLLATE JET, Classe_3 VARCHAR(50) COLLATE JET,
  Niv_1 SMALLINT, Niv_2 SMALLINT, Niv_3 SMALLINT, Alignement VARCHAR(50) COLLATE JET, exclu BOOLEAN);
CREATE UNIQUE INDEX "Personnage__PrimaryKey" ON Personnage(Nom);
CREATE TABLE PersonnageProgression (nom VARCHAR(50) COLLATE JET, niv SMALLINT, Niveau SMALLINT,
  Classe VARCHAR(50) COLLATE JET, PV SMALLINT);
CREATE INDEX "PersonnageProgression__index" ON PersonnageProgression(nom, Classe, Niveau);
CREATE TABLE PersonnageDons (Nom VARCHAR(50) COLLATE JET, Classe VARCHAR(50) COLLATE JET, Niveau SMALLINT,
  dons VARCHAR(100) COLLATE JET, Libelle VARCHAR(100) COLLATE JET, niv SMALLINT);
CREATE INDEX "PersonnageDons__index" ON PersonnageDons(Nom, Classe, Niveau, dons, Libelle);
CREATE TABLE Equipement (personnage VARCHAR(50) COLLATE JET, NomObjet VARCHAR(100) COLLATE JET,
  Type VARCHAR(20) COLLATE JET, Pos SMALLINT, Place SMALLINT);
CREATE INDEX "Equipement__index" ON Equipement(personnage, Pos);
CREATE INDEX "Equipement__EquipementnomObjet" ON Equipement(NomObjet);
CREATE TABLE Objets (NomObjet VARCHAR(100) COLLATE JET, CoutTotal VARCHAR(20) COLLATE JET, PoidsBase DOUBLE,
  classeArmure SMALLINT, typeca VARCHAR(50) COLLATE JET, EchecSortProfane DOUBLE, PenaliteArmure SMALLINT,
  BonusDexMax SMALLINT, GroupeObjet VARCHAR(50) COLLATE JET, taille VARCHAR(50) COLLATE JET,
  Type VARCHAR(50) COLLATE JET, DegatDes VARCHAR(50) COLLATE JET, ZoneCritique SMALLINT, MultCrit SMALLINT);
CREATE UNIQUE INDEX "Objets__PrimaryKey" ON Objets(NomObjet);
CREATE TABLE ObjetsPropriete (NomObjet VARCHAR(100) COLLATE JET, propriete_1 VARCHAR(50) COLLATE JET,
  propriete_2 VARCHAR(50) COLLATE JET, propriete_3 VARCHAR(50) COLLATE JET, valeur VARCHAR(50) COLLATE JET);
CREATE INDEX "ObjetsPropriete__index1" ON ObjetsPropriete(NomObjet, propriete_1);
CREATE TABLE SortPersonnage (NomPerso VARCHAR(50) COLLATE JET, classeperso VARCHAR(50) COLLATE JET,
  NomSort VARCHAR(100) COLLATE JET);
CREATE INDEX "SortPersonnage__index" ON SortPersonnage(NomPerso, classeperso, NomSort);
)"));
}

void BasesTest::ajouteChampsLivres(db::Database& base) {
    using db::FieldType;
    // Kinds and sizes as in the shipped perso.db.
    auto ajoute = [&](const QString& table, const QStringList& noms, FieldType genre, int taille = 50) {
        for (const QString& nom : noms)
            if (!base.fieldExists(table, nom))
                base.addField(table, db::FieldDef{nom, genre, taille});
    };
    const QString personnage = QStringLiteral("Personnage");
    ajoute(personnage,
           {QStringLiteral("Endurance"), QStringLiteral("Puissance"), QStringLiteral("Précision"),
            QStringLiteral("Équilibre"), QStringLiteral("Résistance"), QStringLiteral("Vitalité"),
            QStringLiteral("Intellect"), QStringLiteral("Érudition"), QStringLiteral("Intuition"),
            QStringLiteral("Volonté"), QStringLiteral("Magnétisme"), QStringLiteral("Charme"),
            QStringLiteral("Beaute"), QStringLiteral("Taille"), QStringLiteral("Age"), QStringLiteral("MalusXP")},
           FieldType::Integer);
    ajoute(personnage,
           {QStringLiteral("Profil"), QStringLiteral("Titre"), QStringLiteral("Dieu"), QStringLiteral("Cheveux"),
            QStringLiteral("Yeux"), QStringLiteral("Sexe"), QStringLiteral("Date"),
            QStringLiteral("EcoleSpecialisation")},
           FieldType::Text);
    ajoute(personnage, {QStringLiteral("LangueConnue"), QStringLiteral("Alphabet")}, FieldType::Text, 255);
    ajoute(personnage, {QStringLiteral("Poids")}, FieldType::Long);
    const QString progression = QStringLiteral("PersonnageProgression");
    ajoute(progression,
           {QStringLiteral("For"), QStringLiteral("Dex"), QStringLiteral("Con"), QStringLiteral("Int"),
            QStringLiteral("Sag"), QStringLiteral("Cha"), QStringLiteral("modifInt")},
           FieldType::Integer);
    ajoute(progression, {QStringLiteral("Competence")}, FieldType::Text, 255);
}

} // namespace testsupport
