/*
 * Sets up the wizard's fixture on top of the editor's. SetUp runs the editor's setup, widens the
 * rules database with the columns, tables and rows the wizard reads, and registers a factory so
 * the window registry can build the wizard by name. The helpers then drive the wizard as a user
 * would: opening it through the editor, picking combo entries by text, filling the ability page
 * with a budget that balances, and walking page by page to the class page. messages() empties the
 * dialogue log it reads, and image() writes a tiny picture file whose header carries the requested
 * size.
 */
#include "Assistant.h"

#include <QDir>
#include <QFile>

namespace testassistant {

void Assistant::SetUp() {
    // Must run first, because the statements below alter tables such as Race, Archetype, Classe
    // and Objets, which must already exist.
    Editeur::SetUp();
    // Statements run in order, so each column is added before the UPDATE that fills it. The
    // blanket PointDeVie 8 and CompetenceNiveauSupp 2 update also reaches Druide and Moine,
    // inserted earlier. ClasseMaitre = Classe comes after the Géant insert, so every class row,
    // Géant included, names itself. The unique indexes make a repeated race name, a repeated race
    // and level in RaceDons, or a repeated equipment number fail.
    regles(s(uR"(
ALTER TABLE Race ADD COLUMN "Int" SMALLINT;
ALTER TABLE Race ADD COLUMN "For" SMALLINT;
ALTER TABLE Race ADD COLUMN Dex SMALLINT;
ALTER TABLE Race ADD COLUMN Con SMALLINT;
ALTER TABLE Race ADD COLUMN Sag SMALLINT;
ALTER TABLE Race ADD COLUMN Cha SMALLINT;
ALTER TABLE Archetype ADD COLUMN "For" SMALLINT;
ALTER TABLE Archetype ADD COLUMN Dex SMALLINT;
ALTER TABLE Archetype ADD COLUMN Con SMALLINT;
ALTER TABLE Archetype ADD COLUMN "Int" SMALLINT;
ALTER TABLE Archetype ADD COLUMN Sag SMALLINT;
ALTER TABLE Archetype ADD COLUMN Cha SMALLINT;
CREATE TABLE Caracteristiques (Nom VARCHAR(50) COLLATE JET, Description LONGTEXT COLLATE JET);
INSERT INTO Caracteristiques VALUES ('Force', 'La force physique.');
ALTER TABLE Race ADD COLUMN Niveau SMALLINT;
ALTER TABLE Race ADD COLUMN AdjNiv SMALLINT;
ALTER TABLE Race ADD COLUMN Langue VARCHAR(255) COLLATE JET;
ALTER TABLE Race ADD COLUMN Description LONGTEXT COLLATE JET;
CREATE UNIQUE INDEX "Race__PrimaryKey" ON Race(RACE);
UPDATE Race SET "Int" = 0, Langue = 'Commun', Description = 'Les humains.' WHERE RACE = 'Humain';
UPDATE Race SET "Int" = 0, AdjNiv = 0, Langue = 'Commun, Nain' WHERE RACE = 'Nain';
UPDATE Race SET "Int" = 2, Niveau = 10 WHERE RACE = 'Ghaele';
INSERT INTO Race (RACE, Type, "Int", Niveau, AdjNiv) VALUES
  ('Ogre', 'Géant', -7, NULL, NULL), ('Gobelours', 'Humanoïde', -6, NULL, NULL),
  ('Centaure', 'Humanoïde monstrueux', 0, 1, NULL), ('Troll', 'Géant', -4, 2, NULL),
  ('Drow', 'Humanoïde', 2, NULL, 2), ('Aasimar', 'Extérieur', 0, NULL, 1), ('Vase', 'Vase', NULL, NULL, NULL),
  ('Dragon rouge ancien', 'Dragon', 4, NULL, NULL);
ALTER TABLE Archetype ADD COLUMN Description LONGTEXT COLLATE JET;
UPDATE Archetype SET Description = 'Un mort qui marche.' WHERE Archetype = 'Zombi';
INSERT INTO Archetype (Archetype, Description) VALUES ('Fils d''Orcus', 'Un fils du démon.');
ALTER TABLE Alignements ADD COLUMN Description LONGTEXT COLLATE JET;
UPDATE Alignements SET Description = 'Ni bien ni mal.' WHERE Nom = 'Neutre';
INSERT INTO Alignements VALUES ('Loyal Neutre', 3, 'La loi avant tout.');
ALTER TABLE Classe ADD COLUMN type VARCHAR(20) COLLATE JET;
ALTER TABLE Classe ADD COLUMN alignements VARCHAR(255) COLLATE JET;
UPDATE Classe SET type = 'Base', alignements = 'Au choix.' WHERE Classe = 'Prêtre';
UPDATE Classe SET type = 'Base', alignements = NULL WHERE Classe = 'Guerrier';
UPDATE Classe SET type = 'Base', alignements = 'Neutre Bon, Neutre' WHERE Classe = 'Magicien';
UPDATE Classe SET type = 'Prestige', alignements = 'Au choix.' WHERE Classe = 'Cachée';
UPDATE Classe SET type = 'Pnj', alignements = 'Loyal Neutre, Neutre Bon' WHERE Classe = 'Sans avis';
INSERT INTO Classe (Classe, affichage, type, alignements) VALUES ('Druide', 0, 'Base', 'Neutre, Loyal Bon'),
  ('Humanoïde monstrueux', 0, NULL, NULL), ('Moine', 0, 'Base', 'Loyal Bon, Loyal Neutre');
ALTER TABLE Classe ADD COLUMN PointDeVie SMALLINT;
ALTER TABLE Classe ADD COLUMN CompetenceNiveauSupp SMALLINT;
ALTER TABLE Classe ADD COLUMN ClasseMaitre VARCHAR(50) COLLATE JET;
UPDATE Classe SET PointDeVie = 8, CompetenceNiveauSupp = 2;
UPDATE Classe SET PointDeVie = 10 WHERE Classe = 'Guerrier';
UPDATE Classe SET PointDeVie = 4 WHERE Classe = 'Magicien';
INSERT INTO Classe (Classe, affichage, type, PointDeVie, CompetenceNiveauSupp) VALUES ('Géant', 0, NULL, 8, 2);
UPDATE Classe SET ClasseMaitre = Classe;
ALTER TABLE Classe ADD COLUMN armes_armures LONGTEXT COLLATE JET;
ALTER TABLE Classe ADD COLUMN sorts LONGTEXT COLLATE JET;
ALTER TABLE Classe ADD COLUMN anciens LONGTEXT COLLATE JET;
ALTER TABLE ClasseProgression ADD COLUMN attaque SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN Reflexe SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN Vigueur SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN Volonte SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_n_0 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_n_1 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_n_2 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_n_3 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_n_4 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_n_5 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_n_6 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_n_7 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_n_8 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_n_9 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_c_0 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_c_1 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_c_2 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_c_3 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_c_4 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_c_5 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_c_6 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_c_7 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_c_8 SMALLINT;
ALTER TABLE ClasseProgression ADD COLUMN s_c_9 SMALLINT;
CREATE TABLE Competence (nom VARCHAR(50) COLLATE JET NOT NULL, "Prêtre" SMALLINT, Guerrier SMALLINT,
  Magicien SMALLINT, Druide SMALLINT, Moine SMALLINT, "Géant" SMALLINT);
INSERT INTO Competence VALUES ('Concentration', 1, 0, 1, 1, 1, 0), ('Escalade', 0, 1, 0, 0, 1, 1);
INSERT INTO Race (RACE, Type, "Int", Niveau, Langue) VALUES ('Gnoll', 'Géant', 0, 3, 'Gnoll');
CREATE TABLE RaceDons (race VARCHAR(50) COLLATE JET, niveau SMALLINT, Don VARCHAR(100) COLLATE JET,
  Libelle VARCHAR(100) COLLATE JET);
CREATE UNIQUE INDEX "RaceDons__index" ON RaceDons(race, niveau);
INSERT INTO RaceDons VALUES ('Gnoll', 1, 'Vigilance', NULL), ('Gnoll', 3, 'Arme de prédilection', 'Hache');
CREATE TABLE Raceequipement (race VARCHAR(50) COLLATE JET, numero SMALLINT, objet VARCHAR(100) COLLATE JET,
  Emplacement SMALLINT);
CREATE UNIQUE INDEX "Raceequipement__index" ON Raceequipement(race, numero);
INSERT INTO Raceequipement VALUES ('Humain', 0, 'Dague', 5), ('Humain', 2, 'Sac', 22), ('Humain', 3, 'Cape', 21),
  ('Nain', 0, 'Marteau perdu', 5);
CREATE TABLE ArchetypeEquipement (Archetype VARCHAR(50) COLLATE JET, numero SMALLINT, objet VARCHAR(100) COLLATE JET);
CREATE UNIQUE INDEX "ArchetypeEquipement__index" ON ArchetypeEquipement(Archetype, numero);
INSERT INTO ArchetypeEquipement VALUES ('Zombi', 1, 'Linceul');
INSERT INTO Objets (NomObjet, GroupeObjet) VALUES ('Dague', 'Lames légères'), ('Sac', 'Contenants'),
  ('Cape', 'Vêtements'), ('Linceul', 'Vêtements');
CREATE TABLE dieu (Nom VARCHAR(50) COLLATE JET, royaume VARCHAR(50) COLLATE JET, RACE VARCHAR(255) COLLATE JET,
  Surnom VARCHAR(255) COLLATE JET, Rang VARCHAR(50) COLLATE JET, Alignement VARCHAR(50) COLLATE JET,
  Attributions VARCHAR(255) COLLATE JET, adorateurs VARCHAR(255) COLLATE JET, domaines VARCHAR(255) COLLATE JET,
  Arme VARCHAR(100) COLLATE JET);
INSERT INTO dieu VALUES
  ('Pélor', 'Faerûn, Greyhawk', 'Humain, Halfelin', 'Le Soleil', 'Dieu majeur', 'Neutre Bon', 'Soleil', 'Paysans',
   'Bien, Soleil', 'Masse d''armes'),
  ('Moradin', 'faerûn', 'Nain', 'Le Forgeur d''âmes', 'Dieu majeur', 'loyal bon', 'Forge', 'Nains', 'Loi, Terre', NULL),
  ('Gruumsh', 'Greyhawk', 'Orque', NULL, 'Dieu majeur', 'Chaotique Mauvais', 'Guerre', 'Orques', 'Guerre', 'Lance');
CREATE TABLE dieurace (Nom VARCHAR(50) COLLATE JET);
INSERT INTO dieurace VALUES ('Orque'), ('Nain'), ('Humain');
CREATE TABLE cheveux (Nom VARCHAR(50) COLLATE JET);
INSERT INTO cheveux VALUES ('Noirs'), ('Blonds');
CREATE TABLE Yeux (Nom VARCHAR(50) COLLATE JET);
INSERT INTO Yeux VALUES ('Bleus');
CREATE TABLE profil (Nom VARCHAR(50) COLLATE JET);
INSERT INTO profil VALUES ('Héros');
CREATE TABLE titre (nom VARCHAR(50) COLLATE JET, Sexe VARCHAR(50) COLLATE JET, vecu VARCHAR(50) COLLATE JET,
  grade SMALLINT);
INSERT INTO titre VALUES ('Chevalier', 'Masculin', 'Noblesse', 2), ('Dame', 'Féminin', 'Noblesse', 4),
  ('Écuyer', 'Tous', 'Noblesse', 1), ('Baron', 'Masculin', 'Noblesse', 3), ('Chapelain', 'Tous', 'Clergé', 1);
CREATE TABLE Langue (Langue VARCHAR(50) COLLATE JET, Alphabet VARCHAR(50) COLLATE JET);
INSERT INTO Langue VALUES ('Commun', 'Commun'), ('Nain', 'Dethek'), ('Géant', 'Dethek'), ('Elfe', 'Espruar'),
  ('Muet', NULL);
)"));
    // The factory captures this, so it serves only while the fixture lives. fenetres.charge below
    // builds the wizard through it, with the fixture's application and this same registry.
    fenetres.enregistre(s(u"frmAssistant"),
                        [this] { return std::make_unique<wizard::frmAssistant>(*app, fenetres); });
}

wizard::frmAssistant& Assistant::ouvreAssistant() {
    // The editor window returned here is not kept; only the wizard loaded by name from the
    // registry is returned.
    ouvre();
    return fenetres.charge<wizard::frmAssistant>(s(u"frmAssistant"));
}

QStringList Assistant::colonne(int c) {
    QStringList l;
    // Each call goes through ouvre() to reach the editor's level grid.
    auto& g = ouvre().vsHistoPerso;
    // Row 0 is the header, so data starts at row 1: a grid of 4 rows yields 3 texts.
    for (int r = 1; r < g.Rows(); ++r)
        l << g.TextMatrix(r, c);
    return l;
}

wizard::frmAssistant& Assistant::ouvreMonstre(const QString& race, const QString& archetype) {
    auto& a = ouvreAssistant();
    // The monster box is ticked before the race is chosen, so the race is looked up in the list as
    // it stands after the tick.
    a.ChkMonstre.clic();
    selectionne(a.CmbRace, race);
    // An empty template name leaves the template box untouched.
    if (!archetype.isEmpty()) selectionne(a.CmbArchétype, archetype);
    return a;
}

QStringList Assistant::entrees(const ui::ComboBox& c) {
    QStringList l;
    for (int i = 0; i < c.ListCount(); ++i)
        l << c.List(i);
    return l;
}

QStringList Assistant::messages() {
    QStringList l;
    for (const auto& m : dialogues.messages)
        l << m.texte;
    // Reading empties the log, so a second call returns only the boxes shown in between and each
    // message is seen once.
    dialogues.messages.clear();
    return l;
}

void Assistant::caracteristiquesValides(wizard::frmAssistant& a) {
    // Typed by hand, then a budget of exactly what they cost: the page recomputes everything else.
    int32_t cout = 0;
    // Abilities 0 to 5 get base scores 10 to 15. The budget is summed from PointCarac of the same
    // scores, so spent equals budget whatever the cost table holds; for example, ability 4 gets
    // 14, which costs 6.
    for (int c = 0; c < 6; ++c) {
        a.champsCarac(c)(0).setText(QString::number(10 + c));
        cout += wizard::PointCarac(10 + c);
    }
    // The budget box is written after the scores, so the final recompute sees both.
    a.fldnPoints(1).setText(QString::number(cout));
    // A text set to what it already holds raises no change: recompute in any case.
    a.caracteristiques.ActualiseCarac(6);
}

void Assistant::versPageClasse(wizard::frmAssistant& a, const QString& nom) {
    a.fldstrnom.setText(nom);
    // Each Suivant click must pass one page's checks: the name on the identity page, then the
    // abilities, then size and weight. A refusal leaves the wizard on that page.
    a.btnSuivant.clic();
    caracteristiquesValides(a);
    a.btnSuivant.clic();
    a.fldnTaille.setText(s(u"170"));
    a.fldnPoids.setText(s(u"70"));
    a.btnSuivant.clic();
    // Joining the drained messages with '|' shows why a page refused to move on. A failed ASSERT
    // returns from this helper only, and the calling test goes on.
    ASSERT_EQ(a.pageCourante(), wizard::page::Classe) << messages().join(u'|').toStdString();
}

void Assistant::selectionne(ui::ComboBox& c, const QString& texte) {
    const int i = c.trouve(texte);
    // trouve gives a negative index when no entry holds the text. The assert then returns before
    // choixUtilisateur, and the failure names the missing text.
    ASSERT_GE(i, 0) << texte.toStdString();
    c.choixUtilisateur(i);
}

void Assistant::image(const QString& nom, int largeur, int hauteur) {
    // mkpath also succeeds when the folder already exists, so one test can write several pictures.
    QDir(b.dossier.path()).mkpath(s(u"Images"));
    QFile f(QDir(b.dossier.path()).filePath(s(u"Images/") + nom + s(u".jpg")));
    // If the file cannot be opened, the assertion returns from this helper and nothing is written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A JPEG header: start of image, an APP0 segment, then the frame header that gives the size.
    QByteArray o = QByteArray::fromHex("FFD8FFE000104A46494600010100000100010000FFC00011");
    o += char(8);
    // Height then width follow as two bytes each, high byte first: a 640 × 480 picture writes 1,
    // 224 for the height and 2, 128 for the width. Sizes above 65535 lose their upper bits.
    o += char(hauteur >> 8);
    o += char(hauteur & 0xFF);
    o += char(largeur >> 8);
    o += char(largeur & 0xFF);
    o += QByteArray::fromHex("03012200021101031101FFD9");
    // The file is closed when f goes out of scope at the end of the helper, so it is complete once
    // image() returns.
    f.write(o);
}

} // namespace testassistant
