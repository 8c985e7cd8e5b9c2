/*
 * Tests remplisDonsDisponibles, which fills vs2 with the feats a character may take. It reads the
 * rules base's Dons table and list tables, the character base's objects, the feats already held in
 * vs1, and the context's equipment, schools, domains, race and casters. The fixture seeds at least
 * one feat per kind of choice, fills vs1 with held feats, and sets a context. Each test adjusts
 * the bases or the context, then calls remplis to get vs2's shown texts in row order. It filters
 * those texts per feat with `de` and compares them with "Nom [choix]" lists built by `choix`.
 */
#include "levelup/DonsDisponibles.h"

#include "levelup/DonsNiveau.h"
#include "platform/ui/Grille.h"
#include "support/BasesTest.h"

#include <gtest/gtest.h>

using namespace levelup;

namespace {

// Turns a UTF-16 literal into a QString, so accented names can be written directly.
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// One feat per kind of link, with the private, magic-item and kind-less feats that are never offered.
struct Disponibles : ::testing::Test {
    // `b` carries the rules base and the character base the fill reads.
    testsupport::BasesTest b;
    // vs1 holds the feats the character already has, and vs2 receives the feats on offer.
    ui::Grille vs1{s(u"vs1")}, vs2{s(u"vs2")};
    ContexteDonsDisponibles ctx;

    void SetUp() override {
        // Both bases must exist first: the script below inserts into Dons and Objets, which it
        // never creates.
        b.creeRegles();
        b.creePersoAncien();
        // Seeds the list tables that supply choices, then the feats. Secret and Souffle de dragon
        // are marked prive -1. Robustesse and Ennemi juré are Multiple -1, while Esquive and Bonus
        // ennemi juré have Multiple NULL. Arme de prédilection and Prouesse au fouet are liearme
        // -1, and Souffle de dragon is pouvoir -1. One knowledge skill is written in lower case.
        testsupport::BasesTest::sql(*b.regles, s(uR"(
CREATE TABLE sort (Nom VARCHAR(100) COLLATE JET, Ecole VARCHAR(50) COLLATE JET, "Air" SMALLINT, Barde SMALLINT,
  Composantes VARCHAR(50) COLLATE JET, Bien SMALLINT);
CREATE TABLE EnnemiJure (Nom VARCHAR(50) COLLATE JET);
INSERT INTO EnnemiJure VALUES ('Géant'), ('Dragon');
CREATE TABLE Energie (Nom VARCHAR(50) COLLATE JET);
INSERT INTO Energie VALUES ('Feu'), ('Acide');
CREATE TABLE Aberration (Nom VARCHAR(50) COLLATE JET);
INSERT INTO Aberration VALUES ('Tentacules');
CREATE TABLE Terrain (nom VARCHAR(50) COLLATE JET, type VARCHAR(50) COLLATE JET);
INSERT INTO Terrain VALUES ('Forêt', 'Terrain'), ('Désert', 'Terrain'), ('Abysses', 'Planaire');
CREATE TABLE GrandArcane (Nom VARCHAR(50) COLLATE JET);
INSERT INTO GrandArcane VALUES ('Maîtrise des éléments');
CREATE TABLE Marqueferal (Nom VARCHAR(50) COLLATE JET);
INSERT INTO Marqueferal VALUES ('Loup');
CREATE TABLE Taille (Nom VARCHAR(50) COLLATE JET);
INSERT INTO Taille VALUES ('Grande');
CREATE TABLE Competence (nom VARCHAR(50) COLLATE JET, "n°" SMALLINT);
INSERT INTO Competence VALUES ('Bluff', 1), ('Connaissances (nature)', 2), ('connaissances (mystères)', 3);
CREATE TABLE Alignement (Nom VARCHAR(50) COLLATE JET);
INSERT INTO Alignement VALUES ('Mal'), ('Bien');
INSERT INTO Dons (Nom, Genre, Source, prive, liearme, Multiple, pouvoir) VALUES
  ('Secret', 'Général', 'MdJ', -1, 0, 0, 0),
  ('Anneau de feu', 'Objet magique', 'MdJ', 0, 0, 0, 0),
  ('Sans genre', NULL, 'MdJ', 0, 0, 0, 0),
  ('Vigilance', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Robustesse', 'Général', 'MdJ', 0, 0, -1, 0),
  ('Esquive', 'Général', 'MdJ', 0, 0, NULL, 0),
  ('Force surhumaine', 'Epique', 'MdJ', 0, 0, 0, 0),
  ('Sort supplémentaire', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Manuel augmentation caracteristique sagesse', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Arme de prédilection', 'Guerrier', 'MdJ', 0, -1, 0, 0),
  ('Prouesse au fouet', 'Prouesse à l''arme exotique', 'MdJ', 0, -1, 0, 0),
  ('Disciple profane', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Ennemi juré', 'Rôdeur', 'MdJ', 0, 0, -1, 0),
  ('Bonus ennemi juré', 'Rôdeur', 'MdJ', 0, 0, NULL, 0),
  ('Ajout d''énergie destructive', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Sang d''aberration', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Maîtrise de terrain', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Maîtrise de terrain planaire', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Grand arcane', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Marque férale', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Changement de taille', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Ecole renforcée', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Domaine de prédilection', 'Divin', 'MdJ', 0, 0, 0, 0),
  ('Maîtrise des connaissances', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Talent', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Sort drider', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Lanceur de sorts polyvalent', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Métamagie divine', 'Divin', 'MdJ', 0, 0, 0, 0),
  ('Extension de durée', 'Métamagie', 'MdJ', 0, 0, 0, 0),
  ('Attaque spéciale renforcée', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Souffle de dragon', 'Général', 'MdJ', -1, 0, 0, -1),
  ('Décharge fantastique', 'Objet magique', 'MdJ', 0, 0, 0, 0),
  ('Protection profane', 'Général', 'MdJ', 0, 0, 0, 0),
  ('Alignement renforcé', 'Général', 'MdJ', 0, 0, 0, 0);
)"));
        // The two long swords share the group "Lames lourdes" and the whip belongs to "Fléaux".
        // The dagger has no group, and the rope is plain gear.
        testsupport::BasesTest::sql(*b.perso, s(uR"(
INSERT INTO Objets (NomObjet, Type, GroupeObjet) VALUES ('Epée longue', 'Epée longue', 'Lames lourdes'),
  ('Epée longue +1', 'Epée longue', 'Lames lourdes'), ('Dague', 'Dague', NULL), ('Corde', 'Matériel', 'Divers'),
  ('Fouet', 'Fouet', 'Fléaux');
)"));
        // The grids are prepared before any held feat is appended to vs1.
        prepareGrilles(vs1, vs2);
        // Appends the held feats to vs1, all at level 1. Force surhumaine is held twice, with
        // choices 1 and 2, and Ennemi juré and Bonus ennemi juré both hold Dragon.
        for (const auto& [nom, choix, genre] : std::vector<std::tuple<QString, QString, QString>>{
                 {s(u"Esquive"), {}, s(u"Général")},
                 {s(u"Robustesse"), {}, s(u"Général")},
                 {s(u"Force surhumaine"), s(u"1"), s(u"Epique")},
                 {s(u"Force surhumaine"), s(u"2"), s(u"Epique")},
                 {s(u"Ennemi juré"), s(u"Dragon"), s(u"Rôdeur")},
                 {s(u"Bonus ennemi juré"), s(u"Dragon"), s(u"Rôdeur")},
                 {s(u"Domaine de prédilection"), s(u"Air"), s(u"Divin")},
                 {s(u"Extension de durée"), {}, s(u"Métamagie")},
                 {s(u"Disciple profane"), s(u"Air"), s(u"Général")},
                 {s(u"Talent"), s(u"Bluff"), s(u"Général")},
             }) {
            const int r = vs1.Rows();
            vs1.setRows(r + 1);
            vs1.setTextMatrix(r, col1::Affiche, nomAffiche(nom, choix));
            vs1.setTextMatrix(r, col1::Genre, genre);
            vs1.setTextMatrix(r, col1::Niveau, s(u"1"));
            vs1.setTextMatrix(r, col1::Nom, nom);
            vs1.setTextMatrix(r, col1::Choix, choix);
        }
        // Pairs of object name and type. "Hache perdue" has no row in Objets.
        ctx.equipement = {{s(u"Epée longue"), s(u"Epée longue")},
                          {s(u"Corde"), s(u"Matériel")},
                          {s(u"Dague"), s(u"Dague")},
                          {s(u"Epée longue +1"), s(u"Epée longue")},
                          {s(u"Hache perdue"), s(u"Hache d'armes")},
                          {s(u"Fouet"), s(u"Fouet")}};
        ctx.ecoles = {s(u"Généraliste"), s(u"Evocation"), s(u"Invocation")};
        // The empty entries sit between the domains, so Feu follows an empty one.
        ctx.domaines = {s(u"Air"), QString(), s(u"Feu"), QString()};
        ctx.race = s(u"Humain");
        ctx.lanceurs = {s(u"Magicien"), s(u"Prêtre")};
    }

    // Runs the fill and collects vs2's shown texts from row 1, skipping the header. Position k in
    // the list is therefore vs2 row k + 1.
    QStringList remplis() {
        remplisDonsDisponibles(*b.regles, *b.perso, vs1, vs2, ctx);
        QStringList lignes;
        for (int r = 1; r < vs2.Rows(); ++r)
            lignes << vs2.TextMatrix(r, col2::Affiche);
        return lignes;
    }
    // The rows of one feat, in vs2's order.
    QStringList de(const QStringList& lignes, const QString& nom) {
        QStringList res;
        // Keeps a text only if it is the exact name or the name followed by " [". As a result,
        // "Maîtrise de terrain" does not pick up "Maîtrise de terrain planaire [Abysses]", whose
        // name continues with " planaire".
        for (const QString& l : lignes)
            if (l == nom || l.startsWith(nom + s(u" ["))) res << l;
        return res;
    }
};

QStringList choix(const QString& nom, const QStringList& c) {
    // Builds the expected "nom [x]" texts in the order given.
    QStringList res;
    for (const QString& x : c)
        res << nom + s(u" [") + x + s(u"]");
    return res;
}

} // namespace

TEST_F(Disponibles, UneLigneParChoixNonTenu) {
    const QStringList l = remplis();
    // These cover a private feat, a magic-item feat, a feat without a kind, and Esquive. Esquive
    // is held with Multiple NULL, which the test treats as not repeatable. Prouesse au fouet is
    // absent while no exotic-weapon master level is set, and Sort drider is absent for a Humain.
    for (const char16_t* jamais :
         {u"Secret", u"Anneau de feu", u"Sans genre", u"Esquive", u"Prouesse au fouet", u"Sort drider",
          u"Décharge fantastique", u"Souffle de dragon"})
        EXPECT_TRUE(de(l, s(jamais)).isEmpty()) << QString::fromUtf16(jamais).toStdString();
    EXPECT_EQ(de(l, s(u"Vigilance")), QStringList{s(u"Vigilance")});
    EXPECT_EQ(de(l, s(u"Robustesse")), QStringList{s(u"Robustesse")}) << "Multiple: offered though held";
    // Holding choices 1 and 2 leaves 3 to 10. "10" comes first because the rows are ordered as
    // text.
    EXPECT_EQ(de(l, s(u"Force surhumaine")),
              choix(s(u"Force surhumaine"),
                    {s(u"10"), s(u"3"), s(u"4"), s(u"5"), s(u"6"), s(u"7"), s(u"8"), s(u"9")}));
    EXPECT_EQ(de(l, s(u"Sort supplémentaire")).size(), 10);
    EXPECT_EQ(de(l, s(u"Manuel augmentation caracteristique sagesse")).size(), 5);
    // Two swords of one group give one row; the dagger without a group and the unknown axe are passed over.
    EXPECT_EQ(de(l, s(u"Arme de prédilection")),
              choix(s(u"Arme de prédilection"), {s(u"Fléaux"), s(u"Lames lourdes")}));
    // Air, already held with this feat, is excluded, which leaves Barde as the only spell-table
    // column offered.
    EXPECT_EQ(de(l, s(u"Disciple profane")), choix(s(u"Disciple profane"), {s(u"Barde")}));
    // Ennemi juré is Multiple, so the held Dragon is offered again. Bonus ennemi juré has Multiple
    // NULL, so only Géant remains.
    EXPECT_EQ(de(l, s(u"Ennemi juré")), choix(s(u"Ennemi juré"), {s(u"Dragon"), s(u"Géant")}));
    EXPECT_EQ(de(l, s(u"Bonus ennemi juré")), choix(s(u"Bonus ennemi juré"), {s(u"Géant")}));
    EXPECT_EQ(de(l, s(u"Ajout d'énergie destructive")).size(), 2);
    // The Terrain table's type column splits its rows between the two feats: the rows of type
    // Terrain go to one, the Planaire row to the other.
    EXPECT_EQ(de(l, s(u"Maîtrise de terrain")),
              choix(s(u"Maîtrise de terrain"), {s(u"Désert"), s(u"Forêt")}));
    EXPECT_EQ(de(l, s(u"Maîtrise de terrain planaire")),
              choix(s(u"Maîtrise de terrain planaire"), {s(u"Abysses")}));
    EXPECT_EQ(de(l, s(u"Grand arcane")).size(), 1);
    EXPECT_EQ(de(l, s(u"Marque férale")).size(), 1);
    EXPECT_EQ(de(l, s(u"Changement de taille")).size(), 1);
    EXPECT_EQ(de(l, s(u"Ecole renforcée")),
              choix(s(u"Ecole renforcée"), {s(u"Evocation"), s(u"Généraliste"), s(u"Invocation")}));
    // The domain list stops at the first empty domain; a domain held with the feat is offered again.
    EXPECT_EQ(de(l, s(u"Domaine de prédilection")), choix(s(u"Domaine de prédilection"), {s(u"Air")}));
    EXPECT_EQ(de(l, s(u"Maîtrise des connaissances")).size(), 2) << "\"Connaissances (\" in any case";
    // Bluff, already held with Talent, is not offered again. Both knowledge skills are, whatever
    // their case.
    EXPECT_EQ(de(l, s(u"Talent")),
              choix(s(u"Talent"), {s(u"Connaissances (nature)"), s(u"connaissances (mystères)")}));
    EXPECT_EQ(de(l, s(u"Lanceur de sorts polyvalent")).size(), 2);
    // Offers only the held feat whose kind is Métamagie.
    EXPECT_EQ(de(l, s(u"Métamagie divine")), choix(s(u"Métamagie divine"), {s(u"Extension de durée")}));
    // Every power of the whole feat table, private ones included, and "Décharge fantastique" by name.
    EXPECT_EQ(de(l, s(u"Attaque spéciale renforcée")),
              choix(s(u"Attaque spéciale renforcée"), {s(u"Décharge fantastique"), s(u"Souffle de dragon")}));
    EXPECT_EQ(de(l, s(u"Alignement renforcé")).size(), 2);
    // vs2's last row is the plain Vigilance row, with an empty choice.
    const int n = vs2.Rows() - 1;
    EXPECT_EQ(vs2.TextMatrix(n, col2::Nom), s(u"Vigilance"));
    EXPECT_EQ(vs2.TextMatrix(n, col2::Choix), QString());
    // Adding 1 turns the list position into the vs2 row; the row's key, choice, kind and source
    // are then checked.
    const int r = l.indexOf(s(u"Ennemi juré [Géant]")) + 1;
    EXPECT_EQ(vs2.TextMatrix(r, col2::Nom), s(u"Ennemi juré"));
    EXPECT_EQ(vs2.TextMatrix(r, col2::Choix), s(u"Géant"));
    EXPECT_EQ(vs2.TextMatrix(r, col2::Genre), s(u"Rôdeur"));
    EXPECT_EQ(vs2.TextMatrix(r, col2::Source), s(u"MdJ"));
}

TEST_F(Disponibles, OrdreFinalTrieSaufLaDerniereLigne) {
    // A last feat in name order whose text sorts first when case counts stays at the bottom.
    testsupport::BasesTest::sql(
        *b.regles, s(u"INSERT INTO Dons (Nom, Genre, Source, prive) VALUES ('zèle', 'Général', 'MdJ', 0)"));
    const QStringList l = remplis();
    // At least three other rows are needed for the sort comparison below to mean anything.
    ASSERT_GT(l.size(), 3);
    EXPECT_EQ(l.last(), s(u"zèle"));
    // Copies every row but the last into a scratch grid and sorts it with SortStringAscending from
    // row 1. Each sorted row k+1 must equal l[k], which proves the fill already left those rows in
    // that order.
    ui::Grille trie{s(u"trie")};
    trie.setCols(1);
    trie.setRows(1);
    for (int k = 0; k + 1 < l.size(); ++k)
        trie.AddItem(l[k]);
    trie.setRow(1);
    trie.setSort(ui::flex::SortStringAscending);
    for (int k = 0; k + 1 < l.size(); ++k)
        EXPECT_EQ(trie.TextMatrix(k + 1, 0), l[k]) << k;
}

TEST_F(Disponibles, SortDriderEtProuessesSelonLePersonnage) {
    // A Drider race and an exotic-weapon master level of 2 unlock the two feats that are absent
    // for the fixture's Humain.
    ctx.race = s(u"Drider");
    ctx.niveauMaitreArmesExotiques = 2;
    const QStringList l = remplis();
    EXPECT_EQ(de(l, s(u"Sort drider")).size(), 3);
    // Prouesse au fouet now draws its choices from the equipment's weapon groups, just as Arme de
    // prédilection does.
    EXPECT_EQ(de(l, s(u"Prouesse au fouet")),
              choix(s(u"Prouesse au fouet"), {s(u"Fléaux"), s(u"Lames lourdes")}));
}

TEST_F(Disponibles, SansEquipementNiListesAucuneLigneDeChoix) {
    // Every list feeding a choice row is emptied. The check on Vigilance shows that plain feats
    // are still offered.
    ctx.equipement.clear();
    ctx.ecoles.clear();
    ctx.domaines = {};
    ctx.lanceurs.clear();
    const QStringList l = remplis();
    for (const char16_t* nom : {u"Arme de prédilection", u"Ecole renforcée", u"Domaine de prédilection",
                                u"Lanceur de sorts polyvalent"})
        EXPECT_TRUE(de(l, s(nom)).isEmpty()) << QString::fromUtf16(nom).toStdString();
    EXPECT_FALSE(de(l, s(u"Vigilance")).isEmpty());
}

// Feats whose key reads badly are offered under their French name; a held one is still recognised by its key
// though vs1 shows it under that name.
TEST_F(Disponibles, LesClesMalEcritesSontProposeesSousLeurNomFrancais) {
    // Adds a NomAffiche column to Dons and two feats with French names under English keys.
    testsupport::BasesTest::sql(*b.regles, s(uR"(
ALTER TABLE Dons ADD COLUMN NomAffiche VARCHAR(255) COLLATE JET;
INSERT INTO Dons (Nom, Genre, Source, prive, liearme, Multiple, pouvoir, NomAffiche) VALUES
  ('Able learner', 'Général', 'MdJ', 0, 0, 0, 0, 'Apprenti doué'),
  ('Elegant strike', 'Général', 'MdJ', 0, 0, 0, 0, 'Frappe élégante');
)"));
    // Appends a held feat to vs1 under its French name, keeping its key in the Nom column and
    // leaving its kind empty.
    const int r = vs1.Rows();
    vs1.setRows(r + 1);
    vs1.setTextMatrix(r, col1::Affiche, s(u"Frappe élégante"));
    vs1.setTextMatrix(r, col1::Niveau, s(u"1"));
    vs1.setTextMatrix(r, col1::Nom, s(u"Elegant strike"));
    const QStringList l = remplis();
    EXPECT_TRUE(l.contains(s(u"Apprenti doué")));
    EXPECT_FALSE(l.contains(s(u"Able learner")));
    EXPECT_FALSE(l.contains(s(u"Frappe élégante"))) << "held, and not Multiple";
    EXPECT_FALSE(l.contains(s(u"Elegant strike")));
    // The key still travels with the row the level takes.
    for (int i = 1; i < vs2.Rows(); ++i) {
        if (vs2.TextMatrix(i, col2::Affiche) == s(u"Apprenti doué")) {
            EXPECT_EQ(vs2.TextMatrix(i, col2::Nom), s(u"Able learner"));
        }
    }
}

namespace {

// A sworn enemy or an energy whose key reads badly is offered under its French name; the choice the level
// stores keeps the key.
TEST_F(Disponibles, LesChoixMalEcritsSontProposesSousLeurNomFrancais) {
    // Rows inserted before the new NomAffiche columns have none (NULL). The Géant and Feu cases
    // check that such rows still show by their key.
    testsupport::BasesTest::sql(*b.regles, s(uR"(
ALTER TABLE EnnemiJure ADD COLUMN NomAffiche VARCHAR(50);
ALTER TABLE Energie ADD COLUMN NomAffiche VARCHAR(50);
INSERT INTO EnnemiJure VALUES ('Humanoïde (goblinoïde)', 'Humanoïde (gobelinoïde)');
INSERT INTO Energie VALUES ('Electricite', 'Electricité');
)"));
    struct Cas {
        // Pairs the text shown in vs2 with the choice key expected in its Choix column.
        const char16_t *affiche, *cle;
    };
    const Cas cas[] = {
        {u"Ennemi juré [Humanoïde (gobelinoïde)]", u"Humanoïde (goblinoïde)"},
        {u"Ennemi juré [Géant]", u"Géant"},
        {u"Ajout d'énergie destructive [Electricité]", u"Electricite"},
        {u"Ajout d'énergie destructive [Feu]", u"Feu"},
    };
    const QStringList l = remplis();
    for (const Cas& c : cas) {
        // A text that is missing gives indexOf -1, hence r 0. The assertion then stops the test
        // instead of reading the header row.
        const int r = int(l.indexOf(s(c.affiche))) + 1;
        ASSERT_GT(r, 0) << QString::fromUtf16(c.affiche).toStdString();
        EXPECT_EQ(vs2.TextMatrix(r, col2::Choix), s(c.cle));
    }
    // The sworn enemy shows only under its French spelling.
    EXPECT_FALSE(l.contains(s(u"Ennemi juré [Humanoïde (goblinoïde)]")));
}

} // namespace
