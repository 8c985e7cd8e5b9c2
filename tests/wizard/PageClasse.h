/*
 * Test fixture for the wizard's class page, built on the wizard test application. It creates the
 * page's controls in a window, bundles them into the `ControlesClasse` that the wizard handlers
 * take, and fills the option lists those handlers choose from. The constructor seeds a rules
 * database unless rules are supplied, and connects each option box's Click to `CmbChoix_Click`
 * with that box's index. `choisitClasse` drives a class choice through `CmbClasse_Click`, as the
 * page would.
 */
#pragma once

#include "ReglesAssistant.h"
#include "wizard/OptionsClasse.h"
#include "wizard/ResumeClasse.h"

namespace wizardtest {

// The class page over a small rules database: a spell-casting class with 20 levels, a class with only
// three, the tables of the option lists, and the page's controls wired as the wizard wires them.
struct PageClasse : AppliAssistant {
    ui::ComboBox& CmbDieu = fenetre.ajoute<ui::ComboBox>(QStringLiteral("CmbDieu"));
    ui::ComboBox& CmbClasse = fenetre.ajoute<ui::ComboBox>(QStringLiteral("CmbClasse"));
    ui::TextBox& fldnNiveau = fenetre.ajoute<ui::TextBox>(QStringLiteral("fldnNiveau"));
    // The three option boxes share the name "CmbChoix" and differ only by index 0 to 2, which is
    // the index `CmbChoix_Click` receives.
    ui::ComboBox& CmbChoix0 = fenetre.ajoute<ui::ComboBox>(QStringLiteral("CmbChoix"), 0);
    ui::ComboBox& CmbChoix1 = fenetre.ajoute<ui::ComboBox>(QStringLiteral("CmbChoix"), 1);
    ui::ComboBox& CmbChoix2 = fenetre.ajoute<ui::ComboBox>(QStringLiteral("CmbChoix"), 2);
    ui::TextBox& fldstrDescriptionClasse =
        fenetre.ajoute<ui::TextBox>(QStringLiteral("fldstrDescriptionClasse"));
    // Members are initialised in declaration order, so `c` must stay below the controls it refers
    // to, and `sources` is only filled once the constructor body runs.
    wizard::ControlesClasse c{
        CmbClasse, fldnNiveau, fldstrDescriptionClasse, {&CmbChoix0, &CmbChoix1, &CmbChoix2}, CmbDieu};
    wizard::SourcesOptions sources;

    // With `reglesLivrees` true the tables are left to whatever rules the base application
    // provides; otherwise `creeTablesClasses` seeds the small database below.
    explicit PageClasse(bool reglesLivrees = false) : AppliAssistant(reglesLivrees) {
        if (!reglesLivrees) creeTablesClasses(*app->BaseRegles);
        // `i` is captured by value so each box reports its own index; capturing `this` ties the
        // connections to the fixture's lifetime.
        for (int i = 0; i < 3; ++i)
            c.CmbChoix[i]->Click.connect([this, i] { wizard::CmbChoix_Click(*app, c, i); });
        // The domain and school lists start with an empty entry, which gives the option boxes a
        // blank choice; the energy lists have none.
        const QStringList domaines{QString(), QStringLiteral("Bien"), QStringLiteral("Soleil"),
                                   QStringLiteral("Guerre")};
        // There are three identical domain lists and two forbidden-school lists, one list per
        // option box the handler may fill.
        sources.domaines = {domaines, domaines, domaines};
        const QStringList ecoles{QString(), QStringLiteral("Evocation"), QStringLiteral("L'Illusion")};
        sources.ecoleSpecialisation = ecoles;
        sources.ecolesInterdites = {ecoles, ecoles};
        const QStringList energies{QStringLiteral("Acide"), QStringLiteral("Feu")};
        sources.elu = {energies, energies, energies};
        sources.sorcier = {energies, energies};
        // The shugenja sources are a pair: the four elements, then three orders, one of which has
        // no row in the `Ordre` table below.
        sources.shugenja = {QStringList{QStringLiteral("Terre"), QStringLiteral("Air"), QStringLiteral("Feu"),
                                        QStringLiteral("Eau")},
                            QStringList{QStringLiteral("Ordre de la flamme"),
                                        QStringLiteral("Ordre des sages"), QStringLiteral("Ordre perdu")}};
        sources.wujen = {QStringLiteral("Bois"), QStringLiteral("Métal")};
        sources.dragonTotem = {QStringLiteral("Blanc"), QStringLiteral("Or")};
    }

    // Setting the text rather than a list index lets a test name a class directly, then run the
    // class handler with the option sources.
    void choisitClasse(const QString& classe) {
        CmbClasse.setText(classe);
        wizard::CmbClasse_Click(*app, c, sources);
    }

    // 'Lanceur' gets 20 levels from a recursive CTE with integer division: level 7 gives attaque
    // 3, Reflexe 2, Vigueur 2 and Volonte 5. The UPDATEs then add gifts at levels 1, 3 and 5 and
    // change level 20's spell counts. 'Court' has only three levels and an empty `sorts`. The data
    // also includes padded text, NULLs, lower-case 'soleil' and 'feu', a skill column valued -1,
    // and a quoted apostrophe in L'Illusion.
    static void creeTablesClasses(db::Database& regles) {
        testsupport::BasesTest::sql(regles, QStringLiteral(R"(
CREATE TABLE Classe (Classe VARCHAR(50) COLLATE JET NOT NULL, type VARCHAR(20) COLLATE JET,
  PointDeVie SMALLINT NOT NULL, CompetenceNiveauSupp SMALLINT NOT NULL, alignements VARCHAR(255) COLLATE JET,
  armes_armures LONGTEXT COLLATE JET, sorts LONGTEXT COLLATE JET, anciens LONGTEXT COLLATE JET);
INSERT INTO Classe VALUES ('Lanceur', 'Base', 4, 2, 'Au choix.', '  Armes simples.  ', 'Sorts profanes.', NULL);
INSERT INTO Classe VALUES ('Court', 'Pnj', 8, 4, 'Loyal bon', NULL, '', 'Perd ses pouvoirs.');
CREATE TABLE ClasseProgression (classe VARCHAR(50) COLLATE JET NOT NULL, niveau SMALLINT NOT NULL,
  attaque SMALLINT NOT NULL, Reflexe SMALLINT NOT NULL, Vigueur SMALLINT NOT NULL, Volonte SMALLINT NOT NULL,
  don_1 VARCHAR(100) COLLATE JET, don_2 VARCHAR(100) COLLATE JET, don_3 VARCHAR(100) COLLATE JET,
  don_4 VARCHAR(100) COLLATE JET, don_5 VARCHAR(100) COLLATE JET, don_6 VARCHAR(100) COLLATE JET,
  s_n_0 SMALLINT, s_n_1 SMALLINT, s_n_2 SMALLINT, s_n_3 SMALLINT, s_n_4 SMALLINT, s_n_5 SMALLINT,
  s_n_6 SMALLINT, s_n_7 SMALLINT, s_n_8 SMALLINT, s_n_9 SMALLINT, s_c_0 SMALLINT, s_c_1 SMALLINT,
  s_c_2 SMALLINT, s_c_3 SMALLINT, s_c_4 SMALLINT, s_c_5 SMALLINT, s_c_6 SMALLINT, s_c_7 SMALLINT,
  s_c_8 SMALLINT, s_c_9 SMALLINT);
CREATE UNIQUE INDEX "ClasseProgression__index" ON ClasseProgression(classe, niveau);
WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 20)
INSERT INTO ClasseProgression SELECT 'Lanceur', v, v / 2, v / 3, v / 3, 2 + v / 2, NULL, NULL, NULL, NULL, NULL,
  NULL, 0, 1, 1, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL
  FROM n;
UPDATE ClasseProgression SET don_1 = 'Familier' WHERE niveau IN (1, 5);
UPDATE ClasseProgression SET don_2 = 'Inconnu', don_5 = 'Magie secrète' WHERE niveau = 3;
UPDATE ClasseProgression SET s_n_1 = 4, s_n_2 = 4, s_n_3 = 0, s_n_4 = 3, s_n_5 = NULL WHERE niveau = 20;
INSERT INTO ClasseProgression (classe, niveau, attaque, Reflexe, Vigueur, Volonte, don_1, s_n_0, s_n_1, s_c_1)
  VALUES ('Court', 1, 1, 2, 2, 0, 'Frappe', 1, 1, 2), ('Court', 2, 2, 3, 3, 0, NULL, 1, 2, 2),
         ('Court', 3, 3, 3, 3, 1, NULL, 2, 2, 3);
CREATE TABLE Competence (nom VARCHAR(50) COLLATE JET NOT NULL, "Lanceur" SMALLINT DEFAULT 0,
  "Court" SMALLINT DEFAULT 0);
INSERT INTO Competence VALUES ('Concentration', 1, 0), ('Bluff', 0, 1), ('Art de la magie', 1, -1);
CREATE TABLE Dons (Nom VARCHAR(100) COLLATE JET, Source VARCHAR(50) COLLATE JET,
  Explication LONGTEXT COLLATE JET);
INSERT INTO Dons VALUES ('Familier', 'MdJ', ' Un compagnon. '), ('Magie secrète', NULL, 'Un secret.');
CREATE TABLE Dieu (Nom VARCHAR(50) COLLATE JET, domaines VARCHAR(255) COLLATE JET);
INSERT INTO Dieu VALUES ('Pélor', 'soleil, Bien'), ('Vide', NULL);
CREATE TABLE Ecoles (Nom VARCHAR(50) COLLATE JET NOT NULL, Description LONGTEXT COLLATE JET);
INSERT INTO Ecoles VALUES ('Evocation', 'Les énergies.'), ('L''Illusion', 'Les leurres.');
CREATE TABLE Domaines (Nom VARCHAR(50) COLLATE JET NOT NULL, Description LONGTEXT COLLATE JET);
INSERT INTO Domaines VALUES ('Soleil', 'Renvoi.'), ('Guerre', 'Arme de prédilection.');
CREATE TABLE Ordre (Nom VARCHAR(50) COLLATE JET, Element VARCHAR(50) COLLATE JET);
INSERT INTO Ordre VALUES ('Ordre de la flamme', 'Feu'), ('Ordre des sages', 'Tous');
CREATE TABLE sort (Nom VARCHAR(100) COLLATE JET NOT NULL, "Classe/Niveau" VARCHAR(255) COLLATE JET,
  "Soleil" SMALLINT, "Ordre de la flamme" SMALLINT, "Ordre des sages" SMALLINT, Shugenja SMALLINT);
INSERT INTO sort VALUES ('Rayon', 'Prê 2', 2, NULL, NULL, NULL), ('Lumière', 'Prê 1', 1, NULL, 1, NULL),
  ('Brasier', 'Shu 3 (Feu)', NULL, 3, NULL, 3), ('Etincelle', 'Shu 1 (feu)', NULL, 1, NULL, 1),
  ('Feu follet', 'Feu 1', NULL, NULL, NULL, 1), ('Gel', 'Shu 2 (Eau)', NULL, NULL, NULL, 2);
)"));
    }
};

} // namespace wizardtest
