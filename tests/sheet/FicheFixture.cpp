#include "sheet/FicheFixture.h"

#include "platform/vb/Variant.h"

namespace testfiche {

using V = vb::Variant;

void FicheFixture::SetUp() {
    testrecords::BasesRecords::sql(*b.regles, QStringLiteral(R"(BEGIN;
CREATE TABLE Raceequipement (race VARCHAR(50) COLLATE JET NOT NULL, numero SMALLINT NOT NULL,
  objet VARCHAR(100) COLLATE JET NOT NULL, Multiple SMALLINT DEFAULT 1, Emplacement SMALLINT);
CREATE UNIQUE INDEX "Raceequipement__index" ON Raceequipement(race, numero);
CREATE TABLE Objets (NomObjet VARCHAR(100) COLLATE JET, GroupeObjet VARCHAR(50) COLLATE JET);
CREATE UNIQUE INDEX "Objets__PrimaryKey" ON Objets(NomObjet);
INSERT INTO Competence (nom) VALUES ('Saut'), ('Acrobaties'), ('Intimidation');
ALTER TABLE Dons ADD COLUMN Explication LONGTEXT COLLATE JET;
ALTER TABLE Dons ADD COLUMN Source VARCHAR(50) COLLATE JET;
ALTER TABLE Dons ADD COLUMN Genre VARCHAR(255) COLLATE JET;
ALTER TABLE Dons ADD COLUMN Type VARCHAR(50) COLLATE JET;
ALTER TABLE Dons ADD COLUMN Caracteristique VARCHAR(50) COLLATE JET;
ALTER TABLE Dons ADD COLUMN js VARCHAR(50) COLLATE JET;
ALTER TABLE Dons ADD COLUMN Categorie VARCHAR(50) COLLATE JET;
ALTER TABLE Dons ADD COLUMN pouvoir BOOLEAN DEFAULT 0;
ALTER TABLE Dons ADD COLUMN tare BOOLEAN DEFAULT 0;
INSERT INTO Race (RACE, Type, SousType_1, taille, "For", Dex, Con, "Int", Sag, Cha)
  VALUES ('Humain', 'Humanoïde', 'Humain', 'Moyenne', 0, 0, 0, 0, 0, 0);
INSERT INTO Race (RACE, Type, taille, "For", Dex, Con, "Int", Sag, Cha)
  VALUES ('Ours brun', 'Animal', 'Grande', 16, 2, 8, -8, 2, -4);
COMMIT;)"));
    // The twelve feat columns of races and templates.
    for (const char* table : {"Race", "Archetype"})
        for (int i = 1; i <= 12; ++i)
            b.regles->execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN don_%2 VARCHAR(100) COLLATE JET")
                                  .arg(QLatin1String(table))
                                  .arg(i));
    testrecords::BasesRecords::sql(*b.perso, QStringLiteral(R"(
CREATE TABLE Equipement (NomObjet VARCHAR(100) COLLATE JET, personnage VARCHAR(50) COLLATE JET, Pos SMALLINT,
  Place SMALLINT, Type VARCHAR(50) COLLATE JET, Charge SMALLINT, SurPersonnage BOOLEAN, Multiple SMALLINT);
CREATE INDEX "Equipement__index" ON Equipement(personnage, Pos);
CREATE INDEX "Equipement__EquipementnomObjet" ON Equipement(NomObjet);
CREATE TABLE PersonnageDons (Nom VARCHAR(50) COLLATE JET, Classe VARCHAR(50) COLLATE JET, Niveau SMALLINT,
  dons VARCHAR(100) COLLATE JET, Libelle VARCHAR(100) COLLATE JET, niv SMALLINT);
CREATE INDEX "PersonnageDons__index" ON PersonnageDons(Nom, Classe, Niveau, dons, Libelle);
CREATE TABLE SortPersonnage (NomPerso VARCHAR(50) COLLATE JET, classeperso VARCHAR(50) COLLATE JET,
  NomSort VARCHAR(100) COLLATE JET, Niveau VARCHAR(4) COLLATE JET);
CREATE INDEX "SortPersonnage__index" ON SortPersonnage(NomPerso, classeperso, NomSort);)"));
    b.classe(QStringLiteral("Guerrier"), 10, QStringLiteral("Guerrier"));
    b.progression(QStringLiteral("Guerrier"), 2, [](int n) {
        return testrecords::BasesRecords::Progression{n, 0, 2, 0};
    });
    b.personnage(QStringLiteral("Lia"), QStringLiteral("Humain"), {{QStringLiteral("Guerrier"), 2}});
    b.niveau(QStringLiteral("Lia"), 1, QStringLiteral("Guerrier"), 1, 10,
             {V(int16_t(15)), V(int16_t(12)), V(int16_t(14)), V(int16_t(10)), V(int16_t(13)), V(int16_t(8))});
    b.niveau(QStringLiteral("Lia"), 2, QStringLiteral("Guerrier"), 2, 6, {});
    b.perso->execute(
        QStringLiteral("UPDATE Personnage SET Sexe = 'F', Age = 23, Cheveux = 'roux', Yeux = 'verts', "
                       "Taille = 165, Poids = 54 WHERE Nom = 'Lia'"));
    // The known and prepared spells, which every build of the spells page reads.
    testrecords::BasesRecords::sql(*b.perso, QStringLiteral(R"(
CREATE TABLE IF NOT EXISTS SortPersonnage (NomPerso VARCHAR(50) COLLATE JET, classeperso VARCHAR(50) COLLATE JET,
  NomSort VARCHAR(50) COLLATE JET, Niveau VARCHAR(4) COLLATE JET);
CREATE TABLE IF NOT EXISTS SortListe (NomPerso VARCHAR(255) COLLATE JET, ClassePerso VARCHAR(255) COLLATE JET,
  NomSort VARCHAR(255) COLLATE JET, Niveau SMALLINT, Metamagie VARCHAR(255) COLLATE JET,
  EmplacementSort VARCHAR(50) COLLATE JET);)"));

    app = std::make_unique<shell::Application>(shell::Emplacements{programme.path(), config.path()},
                                               dialogues, horloge, rnd);
    app->CheminIni = config.filePath(QStringLiteral("VESK.INI"));
    app->CheminBasePerso = b.dossier.filePath(QStringLiteral("perso.db"));
    app->BaseRegles = std::move(b.regles);
    app->BasePerso = std::move(b.perso);
    ASSERT_TRUE(app->FichierLog.ouvre(config.filePath(QStringLiteral("erreurs.log"))));
    fenetres.enregistre(QStringLiteral("frmFichePerso"),
                        [this] { return std::make_unique<sheet::frmFichePerso>(*app, &fenetres); });
}

sheet::frmFichePerso& FicheFixture::ouvre(const QString& nom) {
    sheet::frmFichePerso& f = fiche();
    f.NomPerso = nom;
    f.RetrouveFiche();
    return f;
}

void FicheFixture::naturel(const QString& race, int numero, const QString& objet, const QString& groupe) {
    regles().execute(QStringLiteral("INSERT INTO Raceequipement (race, numero, objet) VALUES (?, ?, ?)"),
                     {V(race), V(int16_t(numero)), V(objet)});
    regles().execute(QStringLiteral("INSERT OR IGNORE INTO Objets (NomObjet, GroupeObjet) VALUES (?, ?)"),
                     {V(objet), V(groupe)});
}

void FicheFixture::objetPossede(const QString& personnage, int pos, const QString& objet) {
    perso().execute(
        QStringLiteral(
            "INSERT INTO Equipement (personnage, Pos, NomObjet, SurPersonnage) VALUES (?, ?, ?, -1)"),
        {V(personnage), V(int16_t(pos)), V(objet)});
}

void FicheFixture::capacite(ui::Grille& g, const QString& personnage, const QString& cle,
                            const QString& parametre, const QString& categorie, const QString& cible,
                            const QString& type, const QString& modificateur) {
    const int r = g.Rows();
    g.setRows(r + 1);
    g.setTextMatrix(r, 0, cle);
    g.setTextMatrix(r, 3, categorie);
    g.setTextMatrix(r, 4, cible);
    g.setTextMatrix(r, 5, type);
    g.setTextMatrix(r, 6, modificateur);
    g.setTextMatrix(r, 7, cle);
    g.setTextMatrix(r, 8, parametre);
    g.setTextMatrix(r, 9, QStringLiteral("1"));
    g.setTextMatrix(r, 10, personnage);
}

QStringList FicheFixture::equipement(const QString& personnage) {
    QStringList l;
    auto rs = perso().openRecordset(
        QStringLiteral("SELECT Pos, NomObjet FROM Equipement WHERE personnage = ? ORDER BY Pos"),
        {V(personnage)});
    for (; !rs->eof(); rs->moveNext())
        l << rs->field(0).textOr() + u':' + rs->field(1).textOr();
    return l;
}

} // namespace testfiche
