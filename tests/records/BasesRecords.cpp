#include "records/BasesRecords.h"

#include <QStringList>
#include <sqlite3.h>

#include <map>
#include <stdexcept>

namespace testrecords {

void BasesRecords::sql(db::Database& base, const QString& texte) {
    char* message = nullptr;
    if (sqlite3_exec(base.handle(), texte.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string m = message ? message : "sql";
        sqlite3_free(message);
        throw std::runtime_error(m);
    }
}

BasesRecords::BasesRecords() {
    regles = db::Database::create(dossier.filePath(QStringLiteral("vesks.db")));
    perso = db::Database::create(dossier.filePath(QStringLiteral("perso.db")));
    // Throw-away files: no need to wait for the disk.
    sql(*regles, QStringLiteral("PRAGMA synchronous = OFF"));
    sql(*perso, QStringLiteral("PRAGMA synchronous = OFF"));
    sql(*regles, QStringLiteral(R"(BEGIN;
CREATE TABLE Classe (Classe VARCHAR(50) COLLATE JET, PointDeVie SMALLINT, CompetenceNiveauSupp SMALLINT,
  ClasseMaitre VARCHAR(50) COLLATE JET, EstLanceurSort BOOLEAN, EstTout BOOLEAN, EstLimite BOOLEAN,
  ListeSort VARCHAR(50) COLLATE JET, CaracSort_Bonus VARCHAR(20) COLLATE JET,
  CaracSort_Niv VARCHAR(20) COLLATE JET, CaracSort_DD VARCHAR(20) COLLATE JET, nls SMALLINT);
CREATE UNIQUE INDEX "Classe__PrimaryKey" ON Classe(Classe);
CREATE TABLE Competence (nom VARCHAR(50) COLLATE JET NOT NULL, carac1 VARCHAR(50) COLLATE JET,
  innee VARCHAR(1) COLLATE JET, PenaliteArmure BOOLEAN DEFAULT 0, synergie_comp VARCHAR(255) COLLATE JET,
  synergie_don VARCHAR(255) COLLATE JET, indexalpha SMALLINT, "n°" SMALLINT);
CREATE UNIQUE INDEX "Competence__PrimaryKey" ON Competence(nom);
CREATE TABLE RaceCompetence (race VARCHAR(50) COLLATE JET, competence VARCHAR(50) COLLATE JET, modif SMALLINT,
  Texte VARCHAR(255) COLLATE JET);
CREATE UNIQUE INDEX "RaceCompetence__index" ON RaceCompetence(race, competence);
CREATE TABLE ArchetypeCompetence (archetype VARCHAR(50) COLLATE JET, competence VARCHAR(50) COLLATE JET,
  modif SMALLINT);
CREATE UNIQUE INDEX "ArchetypeCompetence__index" ON ArchetypeCompetence(archetype, competence);
CREATE TABLE ClasseProgression (classe VARCHAR(50) COLLATE JET, niveau SMALLINT, bonusDesVie SMALLINT,
  BonusIntelligence SMALLINT, attaque SMALLINT, Reflexe SMALLINT, Vigueur SMALLINT, Volonte SMALLINT,
  don_1 VARCHAR(100) COLLATE JET, don_2 VARCHAR(100) COLLATE JET, don_3 VARCHAR(100) COLLATE JET,
  don_4 VARCHAR(100) COLLATE JET, don_5 VARCHAR(100) COLLATE JET, don_6 VARCHAR(100) COLLATE JET,
  s_n_0 SMALLINT, s_n_1 SMALLINT, s_n_2 SMALLINT, s_n_3 SMALLINT, s_n_4 SMALLINT, s_n_5 SMALLINT,
  s_n_6 SMALLINT, s_n_7 SMALLINT, s_n_8 SMALLINT, s_n_9 SMALLINT);
CREATE UNIQUE INDEX "ClasseProgression__index" ON ClasseProgression(classe, niveau);
CREATE TABLE ClasseCorrespondanceMagie (classeMaitre VARCHAR(50) COLLATE JET, classeEsclave VARCHAR(50) COLLATE JET,
  niveau SMALLINT, point SMALLINT, BonusDeSort SMALLINT, SortAutreEnPlus SMALLINT);
CREATE TABLE ModificateurCaracSortBonus (Modificateur SMALLINT, sort_0 SMALLINT, sort_1 SMALLINT, sort_2 SMALLINT,
  sort_3 SMALLINT, sort_4 SMALLINT, sort_5 SMALLINT, sort_6 SMALLINT, sort_7 SMALLINT, sort_8 SMALLINT,
  sort_9 SMALLINT, sort_10 SMALLINT, sort_11 SMALLINT, sort_12 SMALLINT, sort_13 SMALLINT, sort_14 SMALLINT);
CREATE UNIQUE INDEX "ModificateurCaracSortBonus__PrimaryKey" ON ModificateurCaracSortBonus(Modificateur);
CREATE TABLE Race ("n°" INTEGER, RACE VARCHAR(50) COLLATE JET, Type VARCHAR(50) COLLATE JET,
  SousType_1 VARCHAR(50) COLLATE JET, SousType_2 VARCHAR(50) COLLATE JET, SousType_3 VARCHAR(50) COLLATE JET,
  SousType_4 VARCHAR(50) COLLATE JET, SousType_5 VARCHAR(50) COLLATE JET, Allonge BOOLEAN,
  "For" SMALLINT, Dex SMALLINT, Con SMALLINT, "Int" SMALLINT, Sag SMALLINT, Cha SMALLINT, Ca SMALLINT,
  Competence SMALLINT, Don SMALLINT, Deplacement SMALLINT, Deplacement_Air SMALLINT,
  Manoeuvrabilite VARCHAR(20) COLLATE JET, Deplacement_Eau SMALLINT, taille VARCHAR(20) COLLATE JET,
  Quadripede BOOLEAN, Reflexe SMALLINT, Volonte SMALLINT, Vigueur SMALLINT, AdjNiv SMALLINT, Vision SMALLINT,
  Vision_texte VARCHAR(255) COLLATE JET, Resistance_degat SMALLINT, Rd_texte VARCHAR(100) COLLATE JET,
  Resistance_magie SMALLINT, Progression_rm SMALLINT, Resistance_feu SMALLINT, Resistance_froid SMALLINT,
  Resistance_electricite SMALLINT, Resistance_acide SMALLINT, Resistance_son SMALLINT, FP DOUBLE,
  Niveau SMALLINT, tailledes VARCHAR(10) COLLATE JET, poidsdes VARCHAR(10) COLLATE JET,
  taillehomme SMALLINT, taillefemme SMALLINT, poidshomme SMALLINT, poidsfemme SMALLINT);
CREATE UNIQUE INDEX "Race__PrimaryKey" ON Race(RACE);
CREATE TABLE Archetype (Archetype VARCHAR(50) COLLATE JET, "For" SMALLINT, Dex SMALLINT, Con SMALLINT,
  "Int" SMALLINT, Sag SMALLINT, Cha SMALLINT, Ca SMALLINT, Competence SMALLINT, Don SMALLINT,
  Deplacement SMALLINT, Deplacement_Air SMALLINT, Manoeuvrabilite VARCHAR(20) COLLATE JET,
  Deplacement_Eau SMALLINT, taille VARCHAR(20) COLLATE JET, Reflexe SMALLINT, Volonte SMALLINT,
  Vigueur SMALLINT, AdjNiv SMALLINT, Vision SMALLINT, Vision_texte VARCHAR(255) COLLATE JET,
  Resistance_degat SMALLINT, Rd_texte VARCHAR(100) COLLATE JET, Resistance_magie SMALLINT,
  Progression_rm SMALLINT, Resistance_feu SMALLINT, Resistance_froid SMALLINT,
  Resistance_electricite SMALLINT, Resistance_acide SMALLINT, Resistance_son SMALLINT, FP DOUBLE);
CREATE UNIQUE INDEX "Archetype__PrimaryKey" ON Archetype(Archetype);
CREATE TABLE CapaciteSort (Nom VARCHAR(255) COLLATE JET, "Index" SMALLINT, bonuscapacite BOOLEAN,
  "min" VARCHAR(50) COLLATE JET, "max" VARCHAR(50) COLLATE JET, BonusBase VARCHAR(50) COLLATE JET,
  TousLes SMALLINT, Augmentation VARCHAR(50) COLLATE JET);
CREATE UNIQUE INDEX "CapaciteSort__index" ON CapaciteSort(Nom, "Index");
CREATE TABLE Possession (Niveau SMALLINT, Richesse INTEGER, EquipementPNJ INTEGER);
CREATE UNIQUE INDEX "Possession__PrimaryKey" ON Possession(Niveau);
CREATE TABLE Dons (Nom VARCHAR(255) COLLATE JET, supplementaire BOOLEAN);
CREATE UNIQUE INDEX "Dons__nom" ON Dons(Nom);
CREATE TABLE Dongenre (Nom VARCHAR(50) COLLATE JET);
COMMIT;)"));
    sql(*perso, QStringLiteral(R"(BEGIN;
CREATE TABLE Personnage (Nom VARCHAR(50) COLLATE JET, RACE VARCHAR(50) COLLATE JET,
  Classe_1 VARCHAR(50) COLLATE JET, Classe_2 VARCHAR(50) COLLATE JET, Classe_3 VARCHAR(50) COLLATE JET,
  Niv_1 SMALLINT, Niv_2 SMALLINT, Niv_3 SMALLINT, Classe_4 VARCHAR(50) COLLATE JET,
  Classe_5 VARCHAR(50) COLLATE JET, Classe_6 VARCHAR(50) COLLATE JET, Niv_4 SMALLINT, Niv_5 SMALLINT,
  Niv_6 SMALLINT, Classe_7 VARCHAR(50) COLLATE JET, Classe_8 VARCHAR(50) COLLATE JET, Niv_7 SMALLINT,
  Niv_8 SMALLINT, Archetype VARCHAR(50) COLLATE JET, Profil VARCHAR(50) COLLATE JET,
  Titre VARCHAR(50) COLLATE JET, Dieu VARCHAR(50) COLLATE JET, Alignement VARCHAR(50) COLLATE JET,
  Beaute SMALLINT, Cheveux VARCHAR(50) COLLATE JET, Yeux VARCHAR(50) COLLATE JET, Sexe VARCHAR(50) COLLATE JET,
  Poids INTEGER, Taille SMALLINT, "Date" VARCHAR(50) COLLATE JET, Age SMALLINT, MalusXP SMALLINT,
  EcoleSpecialisation VARCHAR(50) COLLATE JET, LangueConnue VARCHAR(50) COLLATE JET,
  Alphabet VARCHAR(50) COLLATE JET, Domaine_1 VARCHAR(50) COLLATE JET, Domaine_2 VARCHAR(50) COLLATE JET,
  Domaine_3 VARCHAR(50) COLLATE JET, Domaine_4 VARCHAR(50) COLLATE JET, Ecole_interdite_1 LONGTEXT COLLATE JET,
  Ecole_interdite_2 LONGTEXT COLLATE JET, Ecole_interdite_3 LONGTEXT COLLATE JET,
  Ecole_interdite_4 LONGTEXT COLLATE JET, TotalPo DOUBLE, TotalXP INTEGER,
  Profession_1 VARCHAR(50) COLLATE JET, Profession_2 VARCHAR(50) COLLATE JET,
  Profession_3 VARCHAR(50) COLLATE JET, Profession_4 VARCHAR(50) COLLATE JET,
  Artisanat_1 VARCHAR(50) COLLATE JET, Artisanat_2 VARCHAR(50) COLLATE JET, Artisanat_3 VARCHAR(50) COLLATE JET,
  EnergieElu_1 VARCHAR(50) COLLATE JET, EnergieElu_2 VARCHAR(50) COLLATE JET, EnergieElu_3 VARCHAR(50) COLLATE JET,
  EnergieSorcier_1 VARCHAR(50) COLLATE JET, EnergieSorcier_2 VARCHAR(50) COLLATE JET,
  ElementWujen VARCHAR(50) COLLATE JET, EnnemisJures VARCHAR(255) COLLATE JET, Image VARCHAR(255) COLLATE JET,
  DragonTotem VARCHAR(50) COLLATE JET, ElementShugenja VARCHAR(50) COLLATE JET,
  OrdreShugenja VARCHAR(50) COLLATE JET, exclu BOOLEAN);
CREATE UNIQUE INDEX "Personnage__PrimaryKey" ON Personnage(Nom);
CREATE TABLE PersonnageProgression (nom VARCHAR(50) COLLATE JET, niv SMALLINT, Niveau SMALLINT,
  Classe VARCHAR(50) COLLATE JET, PV SMALLINT, "For" SMALLINT, Dex SMALLINT, Con SMALLINT, "Int" SMALLINT,
  Sag SMALLINT, Cha SMALLINT, Competence VARCHAR(255) COLLATE JET);
CREATE INDEX "PersonnageProgression__index" ON PersonnageProgression(nom, Classe, Niveau);
COMMIT;)"));
}

void BasesRecords::classe(const QString& nom, int pointDeVie, const QString& maitre, int competences) {
    regles->execute(QStringLiteral("INSERT INTO Classe (Classe, PointDeVie, CompetenceNiveauSupp, ClasseMaitre) "
                                   "VALUES (?, ?, ?, ?)"),
                    {vb::Variant(nom), vb::Variant(int16_t(pointDeVie)), vb::Variant(int16_t(competences)),
                     vb::Variant(maitre)});
    // Every class has its column of class skills.
    regles->execute(QStringLiteral("ALTER TABLE Competence ADD COLUMN \"%1\" SMALLINT").arg(nom));
}

void BasesRecords::progression(const QString& classe, int niveaux, const std::function<Progression(int)>& f) {
    sql(*regles, QStringLiteral("BEGIN")); // one commit for the whole table keeps the fixtures quick
    for (int n = 1; n <= niveaux; ++n) {
        const Progression p = f(n);
        regles->execute(QStringLiteral("INSERT INTO ClasseProgression (classe, niveau, attaque, Reflexe, Vigueur, "
                                       "Volonte) VALUES (?, ?, ?, ?, ?, ?)"),
                        {vb::Variant(classe), vb::Variant(int16_t(n)), vb::Variant(int16_t(p.attaque)),
                         vb::Variant(int16_t(p.reflexe)), vb::Variant(int16_t(p.vigueur)),
                         vb::Variant(int16_t(p.volonte))});
    }
    sql(*regles, QStringLiteral("COMMIT"));
}

void BasesRecords::personnage(const QString& nom, const QString& race, const std::vector<Paire>& paires,
                              const QString& archetype) {
    perso->execute(QStringLiteral("INSERT INTO Personnage (Nom, RACE, Archetype) VALUES (?, ?, ?)"),
                   {vb::Variant(nom), vb::Variant(race),
                    archetype.isEmpty() ? vb::Variant::null() : vb::Variant(archetype)});
    for (std::size_t k = 0; k < paires.size(); ++k)
        perso->execute(QStringLiteral("UPDATE Personnage SET Classe_%1 = ?, Niv_%1 = ? WHERE Nom = ?").arg(k + 1),
                       {vb::Variant(paires[k].classe), vb::Variant(int16_t(paires[k].niveau)), vb::Variant(nom)});
}

void BasesRecords::niveaux(const QString& nom, const QStringList& classes, int pv) {
    std::map<QString, int> parClasse;
    sql(*perso, QStringLiteral("BEGIN"));
    for (int i = 0; i < classes.size(); ++i) {
        const int n = ++parClasse[classes.at(i)];
        niveau(nom, i + 1, classes.at(i), n, pv, {});
    }
    sql(*perso, QStringLiteral("COMMIT"));
}

void BasesRecords::niveau(const QString& nom, int niv, const QString& classe, int niveauClasse, int pv,
                          std::vector<vb::Variant> caracs) {
    caracs.resize(6, vb::Variant::null());
    perso->execute(QStringLiteral("INSERT INTO PersonnageProgression (nom, niv, Niveau, Classe, PV, \"For\", Dex, "
                                  "Con, \"Int\", Sag, Cha) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {vb::Variant(nom), vb::Variant(int16_t(niv)), vb::Variant(int16_t(niveauClasse)),
                    vb::Variant(classe), vb::Variant(int16_t(pv)), caracs[0], caracs[1], caracs[2], caracs[3],
                    caracs[4], caracs[5]});
}

} // namespace testrecords
