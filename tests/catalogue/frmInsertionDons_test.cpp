/*
 * Exercises the feat-entry window over a rules database and an older character database brought up
 * to date by MiseAJourBase. SetUp adds genre, source and ability tables and one rules feat, and
 * each test drives the window through its buttons, lists and boxes. It then reads Donsperso back
 * through texte(). ouvre() builds a new window and runs Form_Load each time, so a reopened window
 * reloads what earlier steps saved. The tests cover the order of checks, version parsing under
 * both decimal separators, the split of a source into book and page, stepping round the list, and
 * the unsaved-edit question on every way out. They also cover the merge of user feats into the
 * rules Dons table on close. Dialog answers are queued with repondra before the action that raises
 * them.
 */
#include "catalogue/frmInsertionDons.h"

#include "platform/db/Database.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"
#include "shell/Systeme.h"
#include "shell/frmMain.h"
#include "shell/MiseAJourBase.h"
#include "support/AppliTest.h"
#include "support/BasesTest.h"
#include "support/Decimales.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using catalogue::frmInsertionDons;
using testsupport::BasesTest;
using testsupport::decimal;
using vb::Variant;

namespace {

// Converts a UTF-8 literal, since many expected texts carry accented letters.
QString q(const char* s) {
    return QString::fromUtf8(s);
}

// The exact text expected when a typed name matches a rules feat, compared character for
// character.
const QString Avertissement =
    q("Attention ce don existe déja dans la base de donnée du programmme, il sera modifié "
      "si vous ne changer pas le nom.");

// b owns the test databases and app points into appli once SetUp has created it. Each ouvre()
// replaces f, which destroys the previous window.
class InsertionDons : public ::testing::Test {
protected:
    BasesTest b;
    testsupport::AppliTest appli;
    ui::DialoguesScriptes& dialogues = appli.dialogues;
    shell::Application* app = nullptr;
    std::unique_ptr<frmInsertionDons> f;

    // The character database is updated and the rules tables are filled before appli.cree(b), so
    // the application starts on the finished schema. The 'Modificateurs' row and the 'Robustesse'
    // rules feat are used by later tests.
    void SetUp() override {
        b.creeRegles();
        b.creePersoAncien();
        shell::MiseAJourBase(*b.perso, *b.regles);
        BasesTest::sql(*b.regles, q(R"(
CREATE TABLE genre (Nom VARCHAR(50) COLLATE JET);
CREATE TABLE source (Nom VARCHAR(50) COLLATE JET);
CREATE TABLE caracteristiques (Nom VARCHAR(50) COLLATE JET, Description LONGTEXT COLLATE JET);
INSERT INTO genre VALUES ('Général'); INSERT INTO genre VALUES ('Combat'); INSERT INTO genre VALUES ('Métamagie');
INSERT INTO source VALUES ('Manuel des joueurs'); INSERT INTO source VALUES ('Codex martial');
INSERT INTO caracteristiques VALUES ('Force', NULL); INSERT INTO caracteristiques VALUES ('Modificateurs', NULL);
INSERT INTO caracteristiques VALUES ('Charisme', NULL);
INSERT INTO Dons (Nom, Genre) VALUES ('Robustesse', 'Général');
)"));
        app = &appli.cree(b);
    }
    void ouvre() {
        f = std::make_unique<frmInsertionDons>(*app);
        f->Form_Load();
    }
    // valeurs is a raw SQL value list in the order of the 14 columns named here, so text values
    // must already carry SQL quotes.
    void donPerso(const QString& valeurs) {
        BasesTest::sql(
            *app->BasePerso,
            q("INSERT INTO Donsperso (Nom, version, Genre, Source, \"résumé\", Explication, Caracteristique, "
              "prive, liearme, Multiple, epique, pouvoir, tare, trait) VALUES (") +
                valeurs + q(")"));
    }
    // Reads the first column of the first row only. It returns "<aucune ligne>" and "<Null>" so
    // that a test can tell a missing row, a Null and an empty text apart.
    QString texte(const QString& sql) {
        auto rs = app->BasePerso->openRecordset(sql);
        if (rs->eof())
            return q("<aucune ligne>");
        const Variant v = rs->field(0);
        return v.isNull() ? q("<Null>") : v.toText();
    }
    // The row count comes back as text from texte() and is converted here.
    int lignes() { return texte(q("SELECT COUNT(*) FROM Donsperso")).toInt(); }
    // A new feat with a name, a kind and a source typed as the user would.
    void saisit(const QString& nom, const QString& genre, const QString& source,
                const QString& page = QString()) {
        // Starting with btnNouveau gives a fresh feat. A default page leaves the page box blank.
        f->btnNouveau.clic();
        f->cmbNom.saisie(nom);
        f->cmbGenre.saisie(genre);
        f->cmbSource.saisie(source);
        f->fldnPage.saisie(page);
    }
    std::vector<QString> noms() const {
        std::vector<QString> r;
        for (int i = 0; i < f->cmbNom.ListCount(); ++i)
            r.push_back(f->cmbNom.List(i));
        return r;
    }
};

TEST_F(InsertionDons, EmptyTableOpensOnANewFeatWithTheListsFilled) {
    // A new feat's version 3.5 is written as a saved feat's shows: "3,5" under a comma.
    testsupport::SeparatorGuard comma(QLatin1Char(','));
    // On an empty table the name list holds only the empty entry of a new feat, and that entry is
    // selected.
    ouvre();
    EXPECT_EQ(f->Caption(), q("Insertion de dons"));
    EXPECT_EQ(noms(), std::vector<QString>{QString()});
    EXPECT_EQ(f->cmbNom.ListIndex(), 0);
    EXPECT_EQ(f->fldnVersion.Text(), q("3,5"));
    EXPECT_EQ(f->cmbGenre.Text(), QString());
    EXPECT_EQ(f->cmbSource.Text(), QString());
    EXPECT_FALSE(f->cmbCaracteristique.Enabled());
    // All seven flags of a new feat start unchecked.
    for (ui::CheckBox* c : {&f->ChkPrive, &f->ChkLiearme, &f->ChkMultiple, &f->ChkEpique, &f->ChkPouvoir,
                            &f->ChkTare, &f->ChkTrait})
        EXPECT_EQ(c->Value(), 0) << c->Name().toStdString();
    // Each list starts with an empty entry, in name order; the modifiers row is not an ability.
    const std::pair<ui::ComboBox*, std::vector<QString>> listes[] = {
        {&f->cmbGenre, {QString(), q("Combat"), q("Général"), q("Métamagie")}},
        {&f->cmbSource, {QString(), q("Codex martial"), q("Manuel des joueurs")}},
        {&f->cmbCaracteristique, {QString(), q("Charisme"), q("Force")}}};
    for (const auto& [liste, attendu] : listes) {
        std::vector<QString> vu;
        for (int i = 0; i < liste->ListCount(); ++i)
            vu.push_back(liste->List(i));
        EXPECT_EQ(vu, attendu) << liste->Name().toStdString();
    }
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(InsertionDons, ANewFeatsVersionShowsAsItWillOnceSavedAndStoresAsIs) {
    // Under either separator the stored version is the number 3.5. A saved feat then shows the
    // same text as a new feat did. Donsperso is emptied first so texte() reads the one row just
    // saved.
    for (QChar separateur : {QLatin1Char('.'), QLatin1Char(',')}) {
        testsupport::SeparatorGuard guard(separateur);
        BasesTest::sql(*app->BasePerso, q("DELETE FROM Donsperso"));
        ouvre();
        const QString neuve = f->fldnVersion.Text();
        saisit(q("Esquive"), q("Combat"), q("Codex martial"));
        f->btnEnregistrer.clic();
        EXPECT_TRUE(dialogues.messages.empty());
        EXPECT_EQ(texte(q("SELECT CAST(version AS TEXT) FROM Donsperso")), q("3.5"));
        ouvre();
        ASSERT_EQ(f->cmbNom.Text(), q("Esquive"));
        EXPECT_EQ(f->fldnVersion.Text(), neuve) << "separator " << separateur.toLatin1();
    }
}

// Each case must produce exactly one OK-only message with no title and leave Donsperso empty. The
// case order shows that the name is checked before the genre, and the genre before the source. A
// whitespace-only name counts as missing. In the source case, 47 letters joined with " p12" make
// 51 characters, which is one over the limit.
TEST_F(InsertionDons, ChecksRunInOrderAndStopTheSaveWithNothingWritten) {
    const QString long51(51, QLatin1Char('x'));
    const struct {
        QString nom, genre, source, page, caracteristique, message;
    } cas[] = {
        {QString(), QString(), QString(), QString(), QString(), q("Il faut que le don ait un nom")},
        {q("   "), q("Combat"), q("Codex martial"), QString(), QString(), q("Il faut que le don ait un nom")},
        {q("Esquive"), QString(), QString(), QString(), QString(), q("Il faut que le don ait un genre")},
        {q("Esquive"), q("Combat"), QString(), q("12"), QString(), q("Il faut que le don ait une source")},
        {long51, q("Combat"), q("Codex martial"), QString(), QString(),
         q("Le nom du don ne peut pas dépasser 50 caractères.")},
        {q("Esquive"), QString(256, QLatin1Char('g')), q("Codex martial"), QString(), QString(),
         q("Le genre du don ne peut pas dépasser 255 caractères.")},
        {q("Esquive"), q("Combat"), QString(47, QLatin1Char('s')), q("12"), QString(),
         q("La source et la page du don ne peuvent pas dépasser 50 caractères en tout.")},
        {q("Esquive"), q("Combat"), q("Codex martial"), QString(), long51,
         q("La caractéristique du don ne peut pas dépasser 50 caractères.")},
    };
    ouvre();
    for (const auto& c : cas) {
        if (f->modifie()) dialogues.repondra(ui::mb::No); // the refused feat of the previous case dropped
        saisit(c.nom, c.genre, c.source, c.page);
        dialogues.messages.clear();
        // Ticking the power flag enables the ability list, so a typed ability can reach the last
        // length check.
        f->ChkPouvoir.clic();
        f->cmbCaracteristique.saisie(c.caracteristique);
        f->btnEnregistrer.clic();
        ASSERT_EQ(dialogues.messages.size(), 1u) << c.message.toStdString();
        EXPECT_EQ(dialogues.messages[0].texte, c.message);
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::OKOnly);
        EXPECT_EQ(dialogues.messages[0].titre, QString());
        EXPECT_EQ(lignes(), 0) << c.message.toStdString();
    }
}

// Version "3.0" is stored as the number 3. Index 2 of the ability list is Force, after the empty
// entry and Charisme. The flags concatenate Multiple -1, pouvoir -1 and five 0 to give
// "-1-100000".
TEST_F(InsertionDons, SavesEveryFieldAndJoinsBookAndPage) {
    ouvre();
    saisit(q("Esquive"), q("Combat"), q("Codex martial"), q("12"));
    f->fldnVersion.saisie(q("3.0"));
    f->fldstrResume.saisie(q("+1 à la CA"));
    f->fldstrExplication.saisie(q("Contre un adversaire désigné."));
    f->ChkPouvoir.clic();
    f->cmbCaracteristique.choixUtilisateur(2);
    f->ChkMultiple.clic();
    f->btnEnregistrer.clic();
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(texte(q("SELECT Source FROM Donsperso")), q("Codex martial p12"));
    EXPECT_EQ(texte(q("SELECT version FROM Donsperso")), q("3"));
    EXPECT_EQ(texte(q("SELECT Genre FROM Donsperso")), q("Combat"));
    EXPECT_EQ(texte(q("SELECT \"résumé\" FROM Donsperso")), q("+1 à la CA"));
    EXPECT_EQ(texte(q("SELECT Explication FROM Donsperso")), q("Contre un adversaire désigné."));
    EXPECT_EQ(texte(q("SELECT Caracteristique FROM Donsperso")), q("Force"));
    EXPECT_EQ(
        texte(q("SELECT Multiple || pouvoir || prive || liearme || epique || tare || trait FROM Donsperso")),
        q("-1-100000"));

    // Without a page only the book; empty texts stay Null.
    saisit(q("Enchaînement"), q("Combat"), q("Manuel des joueurs"));
    // A version with no number at all is accepted, so this second feat is saved too.
    f->fldnVersion.saisie(q("trois"));
    f->btnEnregistrer.clic();
    const QString ligne = q(" FROM Donsperso WHERE Nom = 'Enchaînement'");
    EXPECT_EQ(texte(q("SELECT Source") + ligne), q("Manuel des joueurs"));
    EXPECT_EQ(texte(q("SELECT Explication") + ligne), q("<Null>"));
    EXPECT_EQ(texte(q("SELECT Caracteristique") + ligne), q("<Null>"));
}

// A version is read whole. Surrounding spaces are ignored, and an empty or non-numeric text
// becomes 0. Trailing letters, a second separator or a value beyond the range of a double such as
// 1e400 make the save refuse.
TEST_F(InsertionDons, ATypedVersionIsReadWholeOrRefused) {
    const struct {
        QString version, stocke; // the stored version in SQL's own text; empty when refused
    } cas[] = {
        {decimal(q("3.5")), q("3.5")}, // the system's separator, as the box shows it
        {q(" 3.5 "), q("3.5")},        // "." as well
        {q("trois"), q("0.0")},        // no number at all: 0
        {q(""), q("0.0")},             // nor a blank, which is not left Null
        {q("  "), q("0.0")},
        {q("3.5b"), QString()},
        {q("3,5,0"), QString()},
        {q("1e400"), QString()},
    };
    ouvre();
    for (const auto& c : cas) {
        if (f->modifie()) dialogues.repondra(ui::mb::No); // the refused feat of the previous case dropped
        saisit(q("Esquive"), q("Combat"), q("Codex martial"));
        dialogues.messages.clear();
        f->fldnVersion.saisie(c.version);
        f->btnEnregistrer.clic();
        // A refused version is quoted back in the message and leaves no row. continue skips the
        // cleanup because nothing was written.
        if (c.stocke.isEmpty()) {
            ASSERT_EQ(dialogues.messages.size(), 1u) << c.version.toStdString();
            EXPECT_EQ(dialogues.messages[0].texte,
                      q("La version du don doit être un nombre : « ") + c.version + q(" » n'en est pas un"));
            EXPECT_EQ(lignes(), 0);
            continue;
        }
        EXPECT_TRUE(dialogues.messages.empty()) << c.version.toStdString();
        EXPECT_EQ(texte(q("SELECT CAST(version AS TEXT) FROM Donsperso")), c.stocke)
            << c.version.toStdString();
        // The table is emptied after each accepted case so the next check reads a single row.
        BasesTest::sql(*app->BasePerso, q("DELETE FROM Donsperso"));
    }
}

// 0.30000000000000004 is a double that a short decimal text would not give back exactly. 'Codex p
// pirate' has no page because its text after " p" is not a number.
TEST_F(InsertionDons, ShowsAStoredFeatAndSavingItUnchangedKeepsVersionAndSource) {
    // Versions that a careless text would not give back exactly, under both decimal separators; a feat
    // stored without a version shows a blank field, saved as 0.
    donPerso(q("'Attaque en puissance', 0.30000000000000004, 'Combat', 'Manuel des joueurs p98', 'Résumé', "
               "'Texte', NULL, 0, -1, 0, 0, 0, 0, 0"));
    donPerso(
        q("'Bagarreur', 3.5, 'Général', 'Codex p pirate', NULL, NULL, 'Force', -1, 0, -1, -1, -1, -1, -1"));
    donPerso(q("'Coriace', NULL, 'Général', 'Livre', NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, 0"));
    for (QChar separateur : {QLatin1Char('.'), QLatin1Char(',')}) {
        testsupport::SeparatorGuard guard(separateur);
        ouvre();
        EXPECT_EQ(noms(), (std::vector<QString>{q("Attaque en puissance"), q("Bagarreur"), q("Coriace")}));
        EXPECT_EQ(f->cmbNom.Text(), q("Attaque en puissance"));
        EXPECT_EQ(f->cmbSource.Text(), q("Manuel des joueurs"));
        EXPECT_EQ(f->fldnPage.Text(), q("98"));
        EXPECT_EQ(f->fldstrResume.Text(), q("Résumé"));
        EXPECT_EQ(f->ChkLiearme.Value(), 1);
        // A save shows the last feat in name order, Coriace. One Suivant wraps to Attaque en
        // puissance and a second reaches Bagarreur.
        f->btnEnregistrer.clic();
        f->btnSuivant.clic();
        f->btnSuivant.clic();
        EXPECT_EQ(f->cmbNom.Text(), q("Bagarreur"));
        EXPECT_EQ(f->cmbSource.Text(), q("Codex p pirate"));
        EXPECT_EQ(f->fldnPage.Text(), QString());
        EXPECT_EQ(f->cmbCaracteristique.Text(), q("Force"));
        EXPECT_TRUE(f->cmbCaracteristique.Enabled());
        f->btnEnregistrer.clic(); // shows the last feat
        EXPECT_EQ(f->cmbNom.Text(), q("Coriace"));
        // Blank until the first save, which stores 0.
        EXPECT_EQ(f->fldnVersion.Text(), separateur == QLatin1Char('.') ? QString() : q("0"));
        f->btnEnregistrer.clic();
    }
    // Saving unchanged feats twice each leaves three rows, not duplicates.
    EXPECT_EQ(lignes(), 3);
    // This equality proves that the exact double was kept. The shorter "0.3" in the list below is
    // only SQLite's text form.
    EXPECT_EQ(
        texte(q("SELECT version = 0.30000000000000004 FROM Donsperso WHERE Nom = 'Attaque en puissance'")),
        q("1"));
    EXPECT_EQ(texte(q("SELECT group_concat(Source, '|') FROM (SELECT Source FROM Donsperso ORDER BY Nom)")),
              q("Manuel des joueurs p98|Codex p pirate|Livre"));
    EXPECT_EQ(texte(q("SELECT group_concat(IFNULL(version, 'N'), '|') FROM (SELECT version FROM Donsperso "
                      "ORDER BY Nom)")),
              q("0.3|3.5|0.0"));
}

// The rules feat is stored as 'Robustesse', so the match ignores case. The warning is
// informational and the feat is still saved.
TEST_F(InsertionDons, ARulesFeatNameIsWarnedAboutThenSaved) {
    ouvre();
    saisit(q("ROBUSTESSE"), q("Général"), q("Manuel des joueurs"));
    f->btnEnregistrer.clic();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, Avertissement);
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::OKOnly);
    EXPECT_EQ(texte(q("SELECT Nom FROM Donsperso")), q("ROBUSTESSE"));
}

// Typing another name over a shown feat saves a further row and keeps the original. COLLATE BINARY
// lets each query pick exactly one of the two names.
TEST_F(InsertionDons, ANameDifferingOnlyInCaseIsAFurtherRowAndEachShowsItsOwnFields) {
    donPerso(q("'Vigilance', 3.5, 'Général', 'Livre', 'Premier', NULL, NULL, 0, 0, 0, 0, 0, 0, 0"));
    ouvre();
    f->cmbNom.saisie(q("VIGILANCE"));
    f->fldstrResume.saisie(q("Second"));
    f->btnEnregistrer.clic();
    EXPECT_EQ(lignes(), 2);
    EXPECT_EQ(texte(q("SELECT \"résumé\" FROM Donsperso WHERE Nom = 'Vigilance' COLLATE BINARY")),
              q("Premier"));
    EXPECT_EQ(texte(q("SELECT \"résumé\" FROM Donsperso WHERE Nom = 'VIGILANCE' COLLATE BINARY")),
              q("Second"));
    // Two Suivant steps visit both rows, and each must show its own summary.
    for (int i = 0; i < 2; ++i) {
        f->btnSuivant.clic();
        EXPECT_EQ(f->fldstrResume.Text(), f->cmbNom.Text() == q("VIGILANCE") ? q("Second") : q("Premier"));
    }
}

// Empty summary and explanation boxes leave the stored texts in place. Clearing the power stores
// pouvoir 0 but keeps the stored ability, giving "Résumé/Explication/Force/0".
TEST_F(InsertionDons, EmptyTextsKeepWhatIsStored) {
    donPerso(
        q("'Vigilance', 3.5, 'Général', 'Livre', 'Résumé', 'Explication', 'Force', 0, 0, 0, 0, -1, 0, 0"));
    ouvre();
    f->fldstrResume.saisie(QString());
    f->fldstrExplication.saisie(QString());
    f->ChkPouvoir.clic(); // clearing the power empties the ability
    EXPECT_EQ(f->cmbCaracteristique.Text(), QString());
    EXPECT_FALSE(f->cmbCaracteristique.Enabled());
    f->btnEnregistrer.clic();
    EXPECT_EQ(texte(q("SELECT \"résumé\" || '/' || Explication || '/' || Caracteristique || '/' || pouvoir "
                      "FROM Donsperso")),
              q("Résumé/Explication/Force/0"));
}

TEST_F(InsertionDons, StepsRoundTheListAndTheLastFeatInNameOrderIsShownAfterASave) {
    donPerso(q("'B', 3.5, 'Général', 'Livre', 'b', NULL, NULL, 0, 0, 0, 0, 0, 0, 0"));
    donPerso(q("'D', 3.5, 'Général', 'Livre', 'd', NULL, NULL, 0, 0, 0, 0, 0, 0, 0"));
    ouvre();
    // Stepping wraps both ways: Suivant from D goes to B, and Precedent from B goes to D.
    EXPECT_EQ(f->cmbNom.Text(), q("B"));
    f->btnSuivant.clic();
    EXPECT_EQ(f->fldstrResume.Text(), q("d"));
    f->btnSuivant.clic(); // from the last to the first
    EXPECT_EQ(f->fldstrResume.Text(), q("b"));
    f->btnPrecedent.clic();
    EXPECT_EQ(f->cmbNom.Text(), q("D"));

    // "C" is saved, "D" comes last in name order and is the one shown.
    saisit(q("C"), q("Combat"), q("Livre"));
    f->fldstrResume.saisie(q("c"));
    f->btnEnregistrer.clic();
    // After C is saved, D sits at index 2 as the last in name order, and its summary is shown.
    EXPECT_EQ(noms(), (std::vector<QString>{q("B"), q("C"), q("D")}));
    EXPECT_EQ(f->cmbNom.ListIndex(), 2);
    EXPECT_EQ(f->fldstrResume.Text(), q("d"));

    // A step onto the empty entry of "Nouveau" leaves the fields as they were.
    f->btnNouveau.clic();
    f->btnPrecedent.clic();
    f->btnSuivant.clic();
    EXPECT_EQ(f->cmbNom.Text(), QString());
    EXPECT_EQ(f->fldstrResume.Text(), q("d"));
}

// The apostrophe must survive the SQL write and the later reload.
TEST_F(InsertionDons, ANameWithAnApostropheIsSavedAndShown) {
    ouvre();
    saisit(q("Œil d'aigle"), q("Général"), q("Livre"));
    f->fldstrResume.saisie(q("Voit loin"));
    f->btnEnregistrer.clic();
    // The summary box is cleared so that the Suivant check proves the text was reloaded. With a
    // single feat, Suivant lands on the same feat again.
    f->fldstrResume.saisie(QString());
    f->btnSuivant.clic();
    EXPECT_EQ(f->cmbNom.Text(), q("Œil d'aigle"));
    EXPECT_EQ(f->fldstrResume.Text(), q("Voit loin"));
}

// "&Fermer" and the window's close box alike: the feats saved here are offered at once, not after a restart.
TEST_F(InsertionDons, CloseMergesTheUserFeatsIntoTheRulesFeatsAndUnloads) {
    donPerso(q("'Robustesse', 3.5, 'Combat', 'Livre p2', 'Plus de PV', NULL, NULL, 0, 0, -1, 0, 0, 0, 0"));
    donPerso(q("'Coriace', 3.0, 'Général', 'Livre', NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, 0"));
    // Dons is emptied before each case, so only the merged user feats remain. The user's
    // Robustesse replaces the rules one with its own genre and source. Multiple -1 and 0 show as
    // Vrai and Faux.
    const struct {
        const char* comment;
        std::function<void(frmInsertionDons&)> ferme;
    } cas[] = {{"Fermer", [](frmInsertionDons& w) { w.BtnFermer.clic(); }},
               {"close box", [](frmInsertionDons& w) {
                    int annule = 0;
                    w.QueryUnload(annule);
                    EXPECT_EQ(annule, 0);
                }}};
    for (const auto& c : cas) {
        app->BaseRegles->execute(q("DELETE FROM Dons"));
        ouvre();
        bool decharge = false;
        // unloadRequested must fire, showing that both ways out unload the window.
        f->unloadRequested.connect([&] { decharge = true; });
        c.ferme(*f);
        EXPECT_TRUE(decharge) << c.comment;
        auto rs =
            app->BaseRegles->openRecordset(q("SELECT Nom, Genre, Source, Multiple FROM Dons ORDER BY Nom"));
        std::vector<QString> vu;
        for (; !rs->eof(); rs->moveNext())
            vu.push_back(rs->field(0).toText() + q("/") + rs->field(1).toText() + q("/") +
                         rs->field(2).textOr() + q("/") + rs->field(3).textOr());
        EXPECT_EQ(vu, (std::vector<QString>{q("Coriace/Général/Livre/Faux"), q("Robustesse/Combat/Livre p2/Vrai")}))
            << c.comment;
    }
}

// The page is taken from the last " p" followed by a digit. A " p" needs a space before it, so
// "p12" alone and "Livre p" keep their whole text as the book. joinsSource must give back the
// stored text in every case.
TEST(SourceDon, SplitsOnlyAPageThatBeginsWithADigit) {
    const struct {
        const char* stocke;
        const char* livre;
        const char* page;
    } cas[] = {{"Manuel des joueurs p12", "Manuel des joueurs", "12"},
               {"Codex p pirate", "Codex p pirate", ""},
               {"Races p12 p13-14", "Races p12", "13-14"},
               {"p12", "p12", ""},
               {"Livre p", "Livre p", ""},
               {"", "", ""}};
    for (const auto& c : cas) {
        const catalogue::SourceDon s = catalogue::decoupeSource(q(c.stocke));
        EXPECT_EQ(s.livre, q(c.livre)) << c.stocke;
        EXPECT_EQ(s.page, q(c.page)) << c.stocke;
        EXPECT_EQ(catalogue::joinsSource(s.livre, s.page), q(c.stocke));
    }
}

} // namespace

// Before the program ends, a feat typed and not saved is asked about: Annuler stays, Oui saves (and stays
// when the save is refused), Non drops it. Nothing typed, nothing asked.
TEST_F(InsertionDons, AFeatNotSavedIsAskedAboutBeforeTheProgramEnds) {
    // The cases below share one window and one typed feat, so their order matters.
    ouvre();
    EXPECT_TRUE(f->accepteFermeture());
    EXPECT_TRUE(dialogues.messages.empty());
    saisit(q("Esquive"), q("Combat"), q("Codex martial"));
    // In "Oui, refused", the genre is blanked so the save is refused: the window stays, and the
    // refusal is a second message. The next case restores the genre, so Oui writes the single row.
    const struct {
        const char* quoi;
        std::function<void()> avant;
        int reponse;
        bool continue_;
        int lignes;
        size_t messages; // the question, then the save's refusal
    } cas[] = {
        {"Annuler", [] {}, ui::mb::Cancel, false, 0, 1},
        {"Oui, refused", [this] { f->cmbGenre.saisie(QString()); }, ui::mb::Yes, false, 0, 2},
        {"Oui", [this] { f->cmbGenre.saisie(q("Combat")); }, ui::mb::Yes, true, 1, 1},
    };
    for (const auto& c : cas) {
        c.avant();
        dialogues.messages.clear();
        dialogues.repondra(c.reponse);
        EXPECT_EQ(f->accepteFermeture(), c.continue_) << c.quoi;
        ASSERT_EQ(dialogues.messages.size(), c.messages) << c.quoi;
        EXPECT_EQ(dialogues.messages[0].texte, q("Les modifications du don Esquive ne sont pas enregistrées.\r\n"
                                                 "Voulez-vous les enregistrer ?"));
        // The question offers Oui, Non and Annuler with a question icon.
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::YesNoCancel | ui::mb::Question);
        EXPECT_EQ(lignes(), c.lignes) << c.quoi;
    }
    dialogues.messages.clear();
    EXPECT_TRUE(f->accepteFermeture()) << "saved: nothing left to ask";
    // Non drops the edited summary, and the row saved earlier keeps a Null summary.
    f->fldstrResume.saisie(q("Esquive mieux."));
    dialogues.repondra(ui::mb::No);
    EXPECT_TRUE(f->accepteFermeture());
    EXPECT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(texte(q("SELECT \"résumé\" FROM Donsperso")), q("<Null>"));
}

// The window lists the feats of the characters database in use: another database is opened only once a feat
// typed and not saved has been asked about (saved into the database it was typed for), and the window goes.
TEST_F(InsertionDons, OpeningAnotherDatabaseAsksAboutAFeatNotSavedAndClosesTheWindow) {
    // The other database is a file copy of the current one, so it has the same schema. The window
    // is loaded through a registry that frmMain also holds, so OuvreBase can ask it and close it.
    const QString avant = app->CheminBasePerso, autre = b.chemin(q("autre.db"));
    ASSERT_TRUE(QFile::copy(avant, autre));
    shell::Fenetres fenetres;
    fenetres.enregistre(q("frmInsertionDons"), [this] { return std::make_unique<frmInsertionDons>(*app); });
    shell::SystemeEnregistre systeme;
    shell::frmMain principale(*app, fenetres, systeme, QString());
    auto& w = fenetres.charge<frmInsertionDons>(q("frmInsertionDons"));
    w.btnNouveau.clic();
    w.cmbNom.saisie(q("Esquive"));
    w.cmbGenre.saisie(q("Combat"));
    w.cmbSource.saisie(q("Codex martial"));
    const struct {
        int reponse;
        bool change;
    } cas[] = {{ui::mb::Cancel, false}, {ui::mb::Yes, true}};
    // With Annuler the path is unchanged and the window stays. With Oui the feat is saved into the
    // database it was typed for, then the other database is opened and the window is gone.
    for (const auto& c : cas) {
        dialogues.messages.clear();
        dialogues.repondra(c.reponse);
        principale.OuvreBase(autre);
        fenetres.ramasse();
        ASSERT_EQ(dialogues.messages.size(), 1u) << c.reponse;
        EXPECT_EQ(dialogues.messages[0].texte, q("Les modifications du don Esquive ne sont pas enregistrées.\r\n"
                                                 "Voulez-vous les enregistrer ?"));
        EXPECT_EQ(app->CheminBasePerso, c.change ? autre : avant);
        EXPECT_EQ(fenetres.trouve(q("frmInsertionDons")) == nullptr, c.change);
    }
    // The old database is reopened directly, because app->BasePerso now points at the new one.
    auto ancienne = db::Database::open(avant);
    auto rs = ancienne->openRecordset(q("SELECT COUNT(*) FROM Donsperso WHERE Nom = 'Esquive'"));
    EXPECT_EQ(rs->field(0).toText(), q("1"));
    rs->close();
    EXPECT_EQ(texte(q("SELECT COUNT(*) FROM Donsperso")), q("0")) << "nothing went into the new database";
}

// "&Fermer" and the close box ask once about a feat typed and not saved, a feat still without a name
// named as a new one; Annuler keeps the window, Non lets it go without writing.
TEST_F(InsertionDons, FermerAndTheCloseBoxAskAboutAFeatNotSaved) {
    // An empty name is called a new feat in the question. Every case reopens through ouvre() and
    // connects the signal on that new window. No case writes a row.
    const struct {
        const char* quoi;
        bool croix;
        const char* nom;
        int reponse;
        bool ferme;
        const char* question;
    } cas[] = {
        {"Fermer, Annuler", false, "Esquive", ui::mb::Cancel, false, "du don Esquive"},
        {"Fermer, Non", false, "", ui::mb::No, true, "du nouveau don"},
        {"close box, Annuler", true, "", ui::mb::Cancel, false, "du nouveau don"},
        {"close box, Non", true, "Esquive", ui::mb::No, true, "du don Esquive"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        ouvre();
        f->btnNouveau.clic();
        f->cmbNom.saisie(q(c.nom));
        f->fldstrResume.saisie(q("Esquive mieux."));
        bool decharge = false;
        f->unloadRequested.connect([&] { decharge = true; });
        dialogues.messages.clear();
        dialogues.repondra(c.reponse);
        if (c.croix) {
            int annule = 0;
            f->QueryUnload(annule);
            EXPECT_EQ(annule == 0, c.ferme);
        } else
            f->BtnFermer.clic();
        ASSERT_EQ(dialogues.messages.size(), 1u);
        EXPECT_EQ(dialogues.messages[0].texte,
                  q("Les modifications ") + q(c.question) +
                      q(" ne sont pas enregistrées.\r\nVoulez-vous les enregistrer ?"));
        EXPECT_EQ(decharge, c.ferme);
        EXPECT_EQ(lignes(), 0);
    }
}

// Moving to another feat or to a new one with edits not saved asks first: Oui stores them and moves, Non
// moves without storing, Annuler stays on the feat with the edits.
TEST_F(InsertionDons, MovingAwayAsksAboutTheEdits) {
    // Each case starts on Alerte with its summary reset to Null. List index 1 is Esquive, since a
    // non-empty table has no empty entry. With two feats, Precedent from Alerte wraps to Esquive.
    // Nouveau shows an empty name.
    enum class Chemin { Liste, Suivant, Precedent, Nouveau };
    const struct {
        const char* quoi;
        Chemin chemin;
        bool tape;
        int reponse; // 0: no question
        const char* affiche;
        const char* stocke; // Alerte's stored summary
    } cas[] = {
        {"ListeSansModification", Chemin::Liste, false, 0, "Esquive", "<Null>"},
        {"ListeOui", Chemin::Liste, true, ui::mb::Yes, "Esquive", "Vif"},
        {"ListeNon", Chemin::Liste, true, ui::mb::No, "Esquive", "<Null>"},
        {"ListeAnnuler", Chemin::Liste, true, ui::mb::Cancel, "Alerte", "<Null>"},
        {"SuivantSansModification", Chemin::Suivant, false, 0, "Esquive", "<Null>"},
        {"SuivantOui", Chemin::Suivant, true, ui::mb::Yes, "Esquive", "Vif"},
        {"SuivantNon", Chemin::Suivant, true, ui::mb::No, "Esquive", "<Null>"},
        {"SuivantAnnuler", Chemin::Suivant, true, ui::mb::Cancel, "Alerte", "<Null>"},
        {"PrecedentOui", Chemin::Precedent, true, ui::mb::Yes, "Esquive", "Vif"},
        {"PrecedentAnnuler", Chemin::Precedent, true, ui::mb::Cancel, "Alerte", "<Null>"},
        {"NouveauOui", Chemin::Nouveau, true, ui::mb::Yes, "", "Vif"},
        {"NouveauNon", Chemin::Nouveau, true, ui::mb::No, "", "<Null>"},
        {"NouveauAnnuler", Chemin::Nouveau, true, ui::mb::Cancel, "Alerte", "<Null>"},
    };
    donPerso(q("'Alerte', 3.5, 'Général', 'Livre', NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, 0"));
    donPerso(q("'Esquive', 3.5, 'Combat', 'Livre', NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, 0"));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        BasesTest::sql(*app->BasePerso, q("UPDATE Donsperso SET \"résumé\" = NULL"));
        ouvre();
        ASSERT_EQ(f->cmbNom.Text(), q("Alerte"));
        if (c.tape) f->fldstrResume.saisie(q("Vif"));
        dialogues.messages.clear();
        if (c.reponse) dialogues.repondra(c.reponse);
        switch (c.chemin) {
        case Chemin::Liste:
            f->cmbNom.choixUtilisateur(1);
            break;
        case Chemin::Suivant:
            f->btnSuivant.clic();
            break;
        case Chemin::Precedent:
            f->btnPrecedent.clic();
            break;
        case Chemin::Nouveau:
            f->btnNouveau.clic();
            break;
        }
        ASSERT_EQ(dialogues.messages.size(), c.reponse ? 1u : 0u);
        if (c.reponse) {
            EXPECT_EQ(dialogues.messages[0].texte, q("Les modifications du don Alerte ne sont pas "
                                                     "enregistrées.\r\nVoulez-vous les enregistrer ?"));
        }
        EXPECT_EQ(f->cmbNom.Text(), q(c.affiche));
        // Staying on Alerte keeps "Vif" in the box. Esquive and a new feat both show an empty
        // summary.
        EXPECT_EQ(f->fldstrResume.Text(), q(c.affiche) == q("Alerte") ? q("Vif") : QString());
        EXPECT_EQ(texte(q("SELECT \"résumé\" FROM Donsperso WHERE Nom = 'Alerte'")), q(c.stocke));
    }
}
