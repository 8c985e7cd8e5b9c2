/*
 * Runs MiseAJourBase on an old-format character database and a rules database, both built by
 * BasesTest, and reads the results back through SQL to check the schema, the rewritten data, the
 * item catalogue copy and the Version row. Each fixture test starts from the same rows seeded in
 * SetUp, and miseAJour always passes the same fixed clock. Several tests run the upgrade twice and
 * edit the Version row in between, which decides which steps run again. The last test checks
 * ExisteChamp on its own.
 */
#include "shell/MiseAJourBase.h"

#include "platform/db/Database.h"
#include "platform/vb/Error.h"
#include "support/BasesTest.h"

#include <gtest/gtest.h>

using testsupport::BasesTest;
using vb::Variant;

namespace {

// Fixed clock handed to every upgrade, so the stored DateModif can be compared exactly; the first
// test expects only its day to be kept, with the time set to midnight.
const QDateTime maintenant(QDate(2026, 5, 17), QTime(14, 30, 5));

// Reads column 0 of the first row as text. An empty result gives "<aucune ligne>" and a Null gives
// "<Null>", so each assertion compares one string whatever the outcome, e.g. Type at Pos 2 gives
// "<Null>".
QString texte(db::Database& base, const QString& sql) {
    auto rs = base.openRecordset(sql);
    if (rs->eof())
        return QStringLiteral("<aucune ligne>");
    Variant v = rs->field(0);
    return v.isNull() ? QStringLiteral("<Null>") : v.toText();
}

// Fixture in which each test gets a new rules database and a new old-format character database,
// both held by b.
class MiseAJour : public ::testing::Test {
protected:
    BasesTest b;

    // The rules catalogue prices Epée longue at 15 while the character copy says '20', so the copy
    // test can see which one wins. 'Objet disparu' has a property but no Objets row. ChangeNomRace
    // chains 'Orque gris' to 'Orque' to 'Demi-orque', so a repeated rename would show.
    void SetUp() override {
        b.creeRegles();
        b.creePersoAncien();
        BasesTest::sql(*b.regles, QStringLiteral(R"(
INSERT INTO Objets (NomObjet, CoutTotal, GroupeObjet, DegatDes, Charge) VALUES ('Epée longue', 15, 'Arme', '1d8', NULL);
INSERT INTO Objets (NomObjet, CoutTotal, GroupeObjet) VALUES ('Arc long', 75, 'Arme');
INSERT INTO Objets (NomObjet, CoutTotal, GroupeObjet) VALUES ('Bâton d''escrime', 1, 'Arme');
INSERT INTO ObjetsPropriete VALUES ('Epée longue', 'Bonus Toucher', 'Toutes', 'Altération', '+1');
INSERT INTO ObjetsPropriete VALUES ('Bâton d''escrime', 'Bonus CA', 'CA', 'Parade', '+1');
INSERT INTO ObjetsPropriete VALUES ('Objet disparu', 'Bonus CA', 'CA', 'Parade', '+2');
INSERT INTO Dons (Nom, Genre, Condition) VALUES ('Robustesse', 'Général', 'Aucune');
INSERT INTO ChangeNomRace VALUES ('Orque gris', 'Orque');
INSERT INTO ChangeNomRace VALUES ('Orque', 'Demi-orque');
)"));
        // Races, classes and alignments are seeded in mixed case and in short forms to show which
        // spellings are rewritten. Pos 3 names an item missing from both catalogues, Corde is in
        // group 'AUTRE', and SurPersonnage starts as 0 or NULL.
        BasesTest::sql(*b.perso, QStringLiteral(R"(
INSERT INTO Personnage (Nom, RACE, Classe_1, Classe_2, Alignement) VALUES ('Aldo', 'Elfes Noirs', 'Pretre', NULL, 'lb');
INSERT INTO Personnage (Nom, RACE, Classe_1, Alignement) VALUES ('Bea', 'ELFES NOIRS', 'pretre', 'Chaotique Neutre');
INSERT INTO Personnage (Nom, RACE, Classe_1, Classe_2, Alignement) VALUES ('Cid', 'humain', 'Guerrier', 'Mage De Bataille', 'LN');
INSERT INTO Personnage (Nom, RACE, Alignement) VALUES ('Dan', 'Orque gris', NULL);
INSERT INTO Personnage (Nom, RACE, Alignement) VALUES ('Eve', 'Haut-Elfes', 'neutre bon');
INSERT INTO PersonnageProgression VALUES ('Aldo', 1, 1, 'Pretre', 8);
INSERT INTO PersonnageDons VALUES ('Aldo', 'Pretre', 1, 'Robustesse', NULL, 1);
INSERT INTO SortPersonnage VALUES ('Aldo', 'Pretre', 'Soins légers');
INSERT INTO Objets (NomObjet, CoutTotal, GroupeObjet) VALUES ('Epée longue', '20', 'Arme');
INSERT INTO Objets (NomObjet, CoutTotal, GroupeObjet) VALUES ('Corde', '1', 'AUTRE');
INSERT INTO ObjetsPropriete VALUES ('Epée longue', 'Bonus Dommage', 'Toutes', 'Sacré', '2d6');
INSERT INTO ObjetsPropriete VALUES ('Corde', 'Bonus Compétence', 'Escalade', 'Circonstance', '+2');
INSERT INTO Equipement VALUES ('Aldo', 'Epée longue', 'vieux', 1, 0);
INSERT INTO Equipement VALUES ('Aldo', 'Corde', 'vieux', 2, NULL);
INSERT INTO Equipement VALUES ('Aldo', 'Inconnu', 'vieux', 3, NULL);
)"));
    }

    // Each call runs the whole upgrade on the same two databases, so the changes made by an
    // earlier call are still there.
    void miseAJour() { shell::MiseAJourBase(*b.perso, *b.regles, maintenant); }
    QString persoTexte(const QString& sql) { return texte(*b.perso, sql); }
    // objets is pasted into the SQL as it stands: "0" stores zero, and "NULL" stores a Null rather
    // than a string.
    void versionStockee(int version, const QString& objets) {
        BasesTest::sql(*b.perso, QStringLiteral("UPDATE Version SET Version = %1, Objets = %2").arg(version).arg(objets));
    }
};

// Starts with no Version row at all, so every numbered step runs, ending at version 22 with
// catalogue 35 in one single row.
TEST_F(MiseAJour, DatabaseWithoutVersionGoesThroughEveryStep) {
    miseAJour();
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT Version FROM Version")), QStringLiteral("22"));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT Objets FROM Version")), QStringLiteral("35"));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT COUNT(*) FROM Version")), QStringLiteral("1"));
    auto v = b.perso->openRecordset(QStringLiteral("SELECT DateModif FROM Version"));
    EXPECT_EQ(v->field(0).toDate(), QDateTime(QDate(2026, 5, 17), QTime(0, 0)));

    // Every field and table of the current schema is there.
    for (const char16_t* champ : {u"Domaine_4", u"BackGround", u"Classe_8", u"Niv_8", u"Archetype", u"TotalPo",
                                  u"EnnemisJures", u"Image", u"DragonTotem", u"ElementShugenja", u"OrdreShugenja"})
        EXPECT_TRUE(shell::ExisteChamp(*b.perso, QStringLiteral("Personnage"), QString::fromUtf16(champ)))
            << QString::fromUtf16(champ).toStdString();
    // Tables added by the upgrade must exist, and Capacites is expected to be created empty.
    for (const char16_t* table : {u"Capacites", u"Donsperso", u"SortListe"})
        EXPECT_TRUE(b.perso->tableExists(QString::fromUtf16(table)));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT COUNT(*) FROM Capacites")), QStringLiteral("0"));
    EXPECT_TRUE(shell::ExisteChamp(*b.perso, QStringLiteral("SortPersonnage"), QStringLiteral("niveau")));
    // ExisteChamp ignores case (see the last test), so this matches a column named Charge.
    EXPECT_TRUE(shell::ExisteChamp(*b.perso, QStringLiteral("Objets"), QStringLiteral("CHARGE")));

    // Alignments, races and classes rewritten.
    struct Attendu {
        // Expected values are text as returned by texte, so "<Null>" stands for a Null column.
        const char16_t* nom;
        const char16_t* race;
        const char16_t* alignement;
    } attendus[] = {{u"Aldo", u"Drow", u"LOYAL BON"},
                    {u"Bea", u"ELFES NOIRS", u"CHAOTIQUE NEUTRE"},
                    {u"Cid", u"Humain", u"<Null>"},
                    {u"Dan", u"Orque", u"<Null>"}, // renamed once, not again to "Demi-orque"
                    {u"Eve", u"Elfe", u"NEUTRE BON"}};
    // The character's name is streamed into each failure so the failing row can be identified.
    for (const auto& a : attendus) {
        const QString nom = QString::fromUtf16(a.nom);
        EXPECT_EQ(persoTexte(QStringLiteral("SELECT RACE FROM Personnage WHERE Nom = '%1'").arg(nom)),
                  QString::fromUtf16(a.race)) << nom.toStdString();
        EXPECT_EQ(persoTexte(QStringLiteral("SELECT Alignement FROM Personnage WHERE Nom = '%1'").arg(nom)),
                  QString::fromUtf16(a.alignement)) << nom.toStdString();
    }
    // Only the exact spelling 'Pretre' becomes 'Prêtre'; Bea's lowercase 'pretre' stays as it is,
    // and her 'ELFES NOIRS' is also left alone while Aldo's 'Elfes Noirs' becomes Drow.
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT Classe_1 FROM Personnage WHERE Nom = 'Aldo'")), QStringLiteral("Prêtre"));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT Classe_1 FROM Personnage WHERE Nom = 'Bea'")), QStringLiteral("pretre"));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT Classe_2 FROM Personnage WHERE Nom = 'Cid'")),
              QStringLiteral("Mage de bataille"));
    // The class rename reaches the progression, feat and spell tables too, not just Personnage.
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT Classe FROM PersonnageProgression")), QStringLiteral("Prêtre"));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT Classe FROM PersonnageDons")), QStringLiteral("Prêtre"));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT classeperso FROM SortPersonnage")), QStringLiteral("Prêtre"));

    // Equipment: type from the catalogue group, "AUTRE" gives Null, unknown items keep theirs; all carried.
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT Type FROM Equipement WHERE Pos = 1")), QStringLiteral("Arme"));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT Type FROM Equipement WHERE Pos = 2")), QStringLiteral("<Null>"));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT Type FROM Equipement WHERE Pos = 3")), QStringLiteral("vieux"));
    // All three items end up carried (-1), including the one seeded with 0 and the one seeded with
    // NULL.
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT COUNT(*) FROM Equipement WHERE SurPersonnage = -1")),
              QStringLiteral("3"));
}

// The first run copies the shipped catalogue over the character's copy: a shipped item takes the
// shipped values (cost 15, not 20), a missing one is added (Arc long), and an item only the user
// has keeps its row (Corde, cost 1).
TEST_F(MiseAJour, CatalogueCopyRestoresShippedItemsAndKeepsTheUsersOwn) {
    miseAJour();
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT CoutTotal FROM Objets WHERE NomObjet = 'Epée longue'")),
              QStringLiteral("15"));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT DegatDes FROM Objets WHERE NomObjet = 'Epée longue'")),
              QStringLiteral("1d8"));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT CoutTotal FROM Objets WHERE NomObjet = 'Arc long'")),
              QStringLiteral("75"));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT CoutTotal FROM Objets WHERE NomObjet = 'Corde'")),
              QStringLiteral("1"));
    // The user's property on a shipped item is gone, the shipped one is there once.
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT group_concat(propriete_1) FROM ObjetsPropriete "
                                        "WHERE NomObjet = 'Epée longue'")),
              QStringLiteral("Bonus Toucher"));
    // Corde's own property survives because Corde is not in the shipped catalogue.
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT COUNT(*) FROM ObjetsPropriete WHERE NomObjet = 'Corde'")),
              QStringLiteral("1"));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT COUNT(*) FROM ObjetsPropriete WHERE NomObjet = 'Bâton d''escrime'")),
              QStringLiteral("1"));

    // A second copy (catalogue version set back) duplicates nothing, orphan properties included.
    versionStockee(22, QStringLiteral("0"));
    // Version is left at 22, so only the catalogue copy runs, because Objets is 0.
    miseAJour();
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT COUNT(*) FROM ObjetsPropriete WHERE NomObjet = 'Objet disparu'")),
              QStringLiteral("1"));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT COUNT(*) FROM ObjetsPropriete WHERE NomObjet = 'Bâton d''escrime'")),
              QStringLiteral("1"));
    // Epée longue (1) + Bâton d'escrime (1) + Objet disparu (1) + Corde (1) = 4, so the second
    // copy added no duplicates.
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT COUNT(*) FROM ObjetsPropriete")), QStringLiteral("4"));
}

// Table-driven: each case sets Version and Objets, runs the upgrade, then checks the final
// numbers, whether DateModif moved, and whether a catalogue copy happened.
TEST_F(MiseAJour, StoredVersionDecidesWhichStepsRun) {
    miseAJour(); // now at 22 with catalogue 35
    const QDateTime autreJour(QDate(2020, 1, 2), QTime(0, 0));
    struct Cas {
        int version;
        const char16_t* objets;
        int versionFinale;
        const char16_t* objetsFinal;
        bool dateChangee;
    } cas[] = {
        {22, u"35", 22, u"35", false},   // nothing to do
        {22, u"0", 22, u"35", false},    // catalogue copied, version row kept
        {22, u"NULL", 22, u"<Null>", false}, // a Null catalogue version is not below 35
        {0, u"35", 0, u"35", false},     // no step at 0
        {23, u"35", 23, u"35", false},   // nor above 22
        {9, u"35", 22, u"35", true},     // step 9 sets the catalogue back to 0, copied at the end
        {10, u"35", 22, u"35", true},    // there is no step 10: step 9 runs
        {20, u"35", 22, u"35", true},
        {21, u"35", 22, u"35", true},    // step 21 asks for a fresh copy of the corrected catalogue
        {21, u"NULL", 22, u"<Null>", true},
    };
    for (const auto& c : cas) {
        // DateModif is set to a day different from the fixed clock, so any numbered step that runs
        // shows up as a changed date.
        BasesTest::sql(*b.perso, QStringLiteral("UPDATE Version SET Version = %1, Objets = %2, DateModif = '2020-01-02 00:00:00'")
                                     .arg(c.version)
                                     .arg(QString::fromUtf16(c.objets)));
        // Spoils Arc long's cost, so a catalogue copy shows up as the shipped 75 coming back.
        BasesTest::sql(*b.perso, QStringLiteral("UPDATE Objets SET CoutTotal = 999 WHERE NomObjet = 'Arc long'"));
        miseAJour();
        EXPECT_EQ(persoTexte(QStringLiteral("SELECT Version FROM Version")), QString::number(c.versionFinale))
            << c.version;
        EXPECT_EQ(persoTexte(QStringLiteral("SELECT Objets FROM Version")), QString::fromUtf16(c.objetsFinal))
            << c.version;
        auto d = b.perso->openRecordset(QStringLiteral("SELECT DateModif FROM Version"));
        EXPECT_EQ(d->field(0).toDate() != autreJour, c.dateChangee) << c.version;
        // Every run through step 21 asks for a copy, unless the catalogue version is Null.
        const bool etapes = c.version >= 1 && c.version <= 21;
        // Traced: {9,"35"} runs steps with a non-Null catalogue, so copy and 75; {21,"NULL"} runs
        // a step but the catalogue is Null, so 999 stays; {22,"0"} runs no step but copies because
        // Objets is 0.
        const bool copie = QString::fromUtf16(c.objets) == QStringLiteral("0") ||
                           (etapes && QString::fromUtf16(c.objets) != QStringLiteral("NULL"));
        EXPECT_EQ(persoTexte(QStringLiteral("SELECT CoutTotal FROM Objets WHERE NomObjet = 'Arc long'")),
                  copie ? QStringLiteral("75") : QStringLiteral("999"))
            << c.version;
    }
}

// The natural tusks lose their English spelling in the characters' items and in their catalogue copy; an
// item that only looks alike keeps its name.
TEST_F(MiseAJour, TusksTakeTheirFrenchName) {
    // Brings the database to 22 first, so that setting Version back to 21 below reruns only step
    // 21 on the rows inserted afterwards.
    miseAJour();
    BasesTest::sql(*b.perso, QStringLiteral(R"(
INSERT INTO Equipement (NomObjet, personnage, Pos) VALUES ('Defences 2d6', 'Aldo', 4);
INSERT INTO Equipement (NomObjet, personnage, Pos) VALUES ('Defence 1d4', 'Aldo', 5);
INSERT INTO Equipement (NomObjet, personnage, Pos) VALUES ('Defence 1d4 affûtée', 'Aldo', 6);
INSERT INTO Objets (NomObjet, GroupeObjet) VALUES ('Defence 1d4', 'Defence');
INSERT INTO ObjetsPropriete VALUES ('Defence 1d4', 'Bonus Dommage', 'Piquant', 'Altération', '+1');
UPDATE Version SET Version = 21;
)"));
    miseAJour();
    // 'Defences 2d6' and 'Defence 1d4' are renamed, but 'Defence 1d4 affûtée' is not, because its
    // full name is not one of the renamed names.
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT group_concat(NomObjet, '|') FROM (SELECT NomObjet FROM Equipement "
                                        "WHERE Pos >= 4 ORDER BY Pos)")),
              QStringLiteral("Défenses 2d6|Défense 1d4|Defence 1d4 affûtée"));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT GroupeObjet FROM Objets WHERE NomObjet = 'Défense 1d4'")),
              QStringLiteral("Defence"))
        << "the group name is a key the rules compare";
    // The property moves with its renamed catalogue item instead of being dropped.
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT COUNT(*) FROM ObjetsPropriete WHERE NomObjet = 'Défense 1d4'")),
              QStringLiteral("1"));
    // No catalogue row keeps the English prefix after the rename.
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT COUNT(*) FROM Objets WHERE NomObjet LIKE 'Defence%'")),
              QStringLiteral("0"));
}

// Leaves a Version table with only Version and DateModif columns and no row, plus an Equipement
// TEMPO column; the upgrade is expected to finish anyway and to remove TEMPO.
TEST_F(MiseAJour, InterruptedUpgradesOpenNextTime) {
    // A Version table without its row, and a temporary field left by a step cut short.
    BasesTest::sql(*b.perso, QStringLiteral("CREATE TABLE Version (Version SMALLINT, DateModif DATETIME);"
                                            "ALTER TABLE Equipement ADD COLUMN TEMPO VARCHAR(50) COLLATE JET;"));
    miseAJour();
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT Version FROM Version")), QStringLiteral("22"));
    EXPECT_EQ(persoTexte(QStringLiteral("SELECT Type FROM Equipement WHERE Pos = 1")), QStringLiteral("Arme"));
    EXPECT_FALSE(shell::ExisteChamp(*b.perso, QStringLiteral("Equipement"), QStringLiteral("TEMPO")));
}

// The first run creates Donsperso; the user feats are inserted afterwards so that the second run
// merges them into the rules' Dons.
TEST_F(MiseAJour, UserFeatsMergeIntoTheRulesFeats) {
    miseAJour();
    BasesTest::sql(*b.perso, QStringLiteral(
        "INSERT INTO Donsperso (Nom, Version, Genre, \"Résumé\", Multiple, Pouvoir) VALUES "
        "('Robustesse', 3.5, 'Personnel', 'Plus de points de vie', -1, 0);"
        "INSERT INTO Donsperso (Nom, Version, Genre, Epique) VALUES ('Coup d''éclat', 3.5, 'Personnel', -1);"));
    miseAJour();
    auto rs = b.regles->openRecordset(
        QStringLiteral("SELECT Genre, \"résumé\", Multiple, Condition FROM Dons WHERE Nom = 'Robustesse'"));
    // Stops here if Robustesse is missing, so the field reads below never run on an empty
    // recordset.
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->field(0).toText(), QStringLiteral("Personnel"));
    EXPECT_EQ(rs->field(1).toText(), QStringLiteral("Plus de points de vie"));
    // Multiple was stored as -1 in Donsperso and must read back as true.
    EXPECT_TRUE(rs->field(2).toBool());
    EXPECT_EQ(rs->field(3).toText(), QStringLiteral("Aucune")); // columns it does not write are kept
    // Epique -1 in Donsperso reads back as the text "Vrai" from the rules table.
    EXPECT_EQ(texte(*b.regles, QStringLiteral("SELECT epique FROM Dons WHERE Nom = 'Coup d''éclat'")),
              QStringLiteral("Vrai"));
    // Robustesse was updated in place and Coup d'éclat was added, so 2 rows and no duplicate.
    EXPECT_EQ(texte(*b.regles, QStringLiteral("SELECT COUNT(*) FROM Dons")), QStringLiteral("2"));

    // Deleting the user feat removes nothing from the rules.
    BasesTest::sql(*b.perso, QStringLiteral("DELETE FROM Donsperso"));
    // A run with Donsperso empty must leave both merged feats in the rules.
    miseAJour();
    EXPECT_EQ(texte(*b.regles, QStringLiteral("SELECT COUNT(*) FROM Dons")), QStringLiteral("2"));
}

// Table and column names are matched regardless of case. A column that the old schema lacks gives
// false.
TEST(ExisteChamp, IgnoresCaseAndFailsOnAMissingTable) {
    BasesTest b;
    b.creePersoAncien();
    EXPECT_TRUE(shell::ExisteChamp(*b.perso, QStringLiteral("personnage"), QStringLiteral("race")));
    EXPECT_FALSE(shell::ExisteChamp(*b.perso, QStringLiteral("Personnage"), QStringLiteral("Image")));
    // A missing table raises vb::Error instead of returning false.
    EXPECT_THROW(shell::ExisteChamp(*b.perso, QStringLiteral("Absente"), QStringLiteral("x")), vb::Error);
}

} // namespace
