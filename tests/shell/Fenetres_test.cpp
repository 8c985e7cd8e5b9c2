/*
 * Tests the shell's windows on real test databases: the character list, the main window's database
 * switch, saving its position, its menus and links, the tip of the day and the about box. The
 * Coquille fixture builds the rules database and an old characters database, upgrades them and
 * hands them to an Application. It then registers factories in Fenetres, so windows are built by
 * name on first use. FicheFictive replaces the character sheet and logs each call it gets into the
 * fixture's journal. SystemeEnregistre records the addresses asked to be opened, and its ouvrira
 * flag makes those openings fail.
 */
#include "platform/ini/ProfileFile.h"
#include "platform/ui/Dialogues.h"
#include "shell/Application.h"
#include "shell/Demarrage.h"
#include "shell/FicheServices.h"
#include "shell/MiseAJourBase.h"
#include "shell/Systeme.h"
#include "shell/frmAcceder.h"
#include "shell/frmApropos.h"
#include "shell/frmAstuce.h"
#include "shell/frmMain.h"
#include "support/BasesTest.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <functional>

using testsupport::BasesTest;

namespace {

// Stands in for the character sheet until it exists: records what the list asks of it.
class FicheFictive : public shell::Fenetre, public shell::FicheServices {
public:
    // fermeSurRetrouve is copied when the sheet is built, so changing the fixture flag later only
    // affects sheets built afterwards.
    explicit FicheFictive(std::vector<QString>& journal, bool fermeSurRetrouve)
        : Fenetre(QStringLiteral("frmFichePerso")), journal_(journal), ferme_(fermeSurRetrouve) {}
    void setNomPerso(const QString& nom) override { journal_.push_back(QStringLiteral("NomPerso=") + nom); }
    QString nomPerso() const override { return {}; }
    // When ferme_ is set, the sheet unloads itself right after logging. The click test checks that
    // the list then makes no equipment call.
    void RetrouveFiche() override {
        journal_.push_back(QStringLiteral("RetrouveFiche"));
        if (ferme_)
            Unload();
    }
    // Logs the value it receives, which the click test expects to be 1.
    void ValideEquipementTous(int16_t& v) override {
        journal_.push_back(QStringLiteral("ValideEquipementTous=") + QString::number(v));
    }

private:
    std::vector<QString>& journal_;
    bool ferme_;
};

// A program folder with the rules and characters databases, the settings in a configuration folder.
class Coquille : public ::testing::Test {
protected:
    BasesTest b;
    QTemporaryDir config;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 5, 17), QTime(10, 0))};
    vb::ScriptedRandom rnd;
    shell::SystemeEnregistre systeme;
    std::unique_ptr<shell::Application> app;
    shell::Fenetres fenetres;
    std::vector<QString> journal;
    bool ficheSeFerme = false;

    void SetUp() override {
        b.creeRegles();
        b.creePersoAncien();
        // Upgrades the characters database before it is handed over, so every test starts on the
        // current schema.
        shell::MiseAJourBase(*b.perso, *b.regles);
        app = std::make_unique<shell::Application>(shell::Emplacements{b.dossier.path(), config.path()}, dialogues,
                                                   horloge, rnd);
        // Neither folder has VESK.INI yet, so the settings go to the configuration folder.
        app->CheminIni = shell::choisitCheminIni(config.path(), b.dossier.path());
        // Ownership moves to the application, leaving b.regles and b.perso empty.
        app->BaseRegles = std::move(b.regles);
        app->BasePerso = std::move(b.perso);
        app->CheminBasePerso = b.chemin(QStringLiteral("perso.db"));
        // These factories capture this, so each window is built on demand from the fixture's
        // current state.
        fenetres.enregistre(QStringLiteral("frmAcceder"),
                            [this] { return std::make_unique<shell::frmAcceder>(*app, fenetres); });
        fenetres.enregistre(QStringLiteral("frmFichePerso"),
                            [this] { return std::make_unique<FicheFictive>(journal, ficheSeFerme); });
    }

    // The values follow the column order of the INSERT: name, race, four class/level pairs, then
    // exclu.
    void perso(const QString& valeurs) {
        BasesTest::sql(*app->BasePerso,
                       QStringLiteral("INSERT INTO Personnage (Nom, RACE, Classe_1, Niv_1, Classe_2, Niv_2, Classe_3, "
                                      "Niv_3, Classe_4, Niv_4, exclu) VALUES (") + valeurs + QStringLiteral(")"));
    }
};

// The expected rows show three rules. Rows with exclu -1 are hidden. The total level is the sum of
// the levels, for example Zora 3+5+5=13. The main class is the first slot with the strictly
// highest level, for example Guerrier in slot 2 for Zora, or Moine for élodie at 3 against 2.
TEST_F(Coquille, CharacterListShowsRaceTotalLevelAndMainClass) {
    perso(QStringLiteral("'Zora', 'Elfe', 'Magicien', 3, 'Guerrier', 5, 'Roublard', 5, NULL, NULL, 0"));
    perso(QStringLiteral("'Anton', 'Nain', 'Prêtre', 4, 'Guerrier', 4, NULL, NULL, NULL, NULL, 0"));
    perso(QStringLiteral("'Bruno', NULL, NULL, NULL, 'Barde', 1, NULL, NULL, NULL, NULL, 0"));
    perso(QStringLiteral("'Caché', 'Humain', 'Guerrier', 1, NULL, NULL, NULL, NULL, NULL, NULL, -1"));
    perso(QStringLiteral("'élodie', 'Humain', 'Guerrier', 2, NULL, NULL, NULL, NULL, 'Moine', 3, 0"));
    auto& liste = fenetres.charge<shell::frmAcceder>(QStringLiteral("frmAcceder"));
    const QStringList attendu = {
        QStringLiteral("Anton|Nain|8|Prêtre"),      // 4/4: the first slot wins the tie
        QStringLiteral("Bruno||1|Barde"),           // empty slot 1, empty race
        QStringLiteral("élodie|Humain|5|Moine"),    // sorted beside the e, not after the z
        QStringLiteral("Zora|Elfe|13|Guerrier"),    // 3/5/5: the first strictly highest
    };
    // Row 0 holds the column headers, so four characters give five rows.
    ASSERT_EQ(liste.vsnom.Rows(), 1 + attendu.size());
    for (int r = 1; r < liste.vsnom.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << liste.vsnom.TextMatrix(r, c);
        EXPECT_EQ(cells.join(QLatin1Char('|')), attendu[r - 1]);
    }
    EXPECT_EQ(liste.vsnom.TextMatrix(0, 2), QStringLiteral("Niv"));
}

// The list's view refreshes once per fill, not once per row (that grew with the square of the characters);
// a fill that stops on a bad row still shows the rows added before it.
TEST_F(Coquille, CharacterListRefreshesItsViewOncePerFill) {
    perso(QStringLiteral("'Anton', 'Nain', 'Prêtre', 4, NULL, NULL, NULL, NULL, NULL, NULL, 0"));
    perso(QStringLiteral("'Bruno', 'Elfe', 'Barde', 1, NULL, NULL, NULL, NULL, NULL, NULL, 0"));
    auto& liste = fenetres.charge<shell::frmAcceder>(QStringLiteral("frmAcceder"));
    // Zora is added after the list has loaded, so only the refill can show her: 3 characters plus
    // the header make 4 rows.
    perso(QStringLiteral("'Zora', 'Elfe', 'Magicien', 3, NULL, NULL, NULL, NULL, NULL, NULL, 0"));
    int rafraichissements = 0;
    // Each structureChanged signal counts as one refresh of the view.
    liste.vsnom.structureChanged.connect([&] { ++rafraichissements; });
    liste.RempPerso();
    EXPECT_EQ(rafraichissements, 1);
    EXPECT_EQ(liste.vsnom.Rows(), 4);
    EXPECT_TRUE(liste.vsnom.Redraw());

    // A level that is no number stops the fill at that row (names in order: Anton, Bruno, Yves, Zora).
    perso(QStringLiteral("'Yves', 'Elfe', 'Barde', 'douze', NULL, NULL, NULL, NULL, NULL, NULL, 0"));
    rafraichissements = 0;
    dialogues.messages.clear();
    liste.RempPerso();
    EXPECT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(liste.vsnom.Rows(), 3);
    EXPECT_TRUE(liste.vsnom.Redraw());
    EXPECT_EQ(rafraichissements, 1);
}

TEST_F(Coquille, AClickOpensTheSheetThroughItsPublicProcedures) {
    perso(QStringLiteral("'Zora', 'Elfe', 'Magicien', 3, NULL, NULL, NULL, NULL, NULL, NULL, 0"));
    auto& liste = fenetres.charge<shell::frmAcceder>(QStringLiteral("frmAcceder"));
    // Nothing is selected yet, so the click must leave the journal empty.
    liste.vsnom_Click(); // nothing selected: nothing happens
    EXPECT_TRUE(journal.empty());
    liste.vsnom.setIsSelected(1, true);
    liste.vsnom_Click();
    // The list sets the name, asks the sheet to find the character, and then validates all
    // equipment with 1.
    EXPECT_EQ(journal, (std::vector<QString>{QStringLiteral("NomPerso=Zora"), QStringLiteral("RetrouveFiche"),
                                             QStringLiteral("ValideEquipementTous=1")}));
    // A sheet that closes on a missing character gets no equipment call.
    fenetres.decharge(QStringLiteral("frmFichePerso"));
    journal.clear();
    ficheSeFerme = true;
    liste.vsnom_Click();
    EXPECT_EQ(journal, (std::vector<QString>{QStringLiteral("NomPerso=Zora"), QStringLiteral("RetrouveFiche")}));
    // ramasse collects windows that unloaded themselves, after which trouve finds none.
    fenetres.ramasse();
    EXPECT_EQ(fenetres.trouve(QStringLiteral("frmFichePerso")), nullptr);
}

TEST_F(Coquille, SwitchRefusesTheRulesDatabaseAndBadFilesAndKeepsTheOldOne) {
    // An empty command line means the window names no database of its own.
    shell::frmMain principale(*app, fenetres, systeme, QString());
    db::Database* avant = app->BasePerso.get();
    const QString ancien = app->CheminBasePerso;
    QFile texte(b.chemin(QStringLiteral("notes.txt")));
    ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
    texte.write("pas une base");
    texte.close();
    auto autre = db::Database::create(b.chemin(QStringLiteral("vide.db"))); // a database, not of characters
    // Closing the handle leaves a valid but empty database that has none of the characters tables.
    autre.reset();

    // Five paths are refused: the rules database, the same file spelled through "./", a text file,
    // an empty database and a missing file.
    const QString refus[] = {b.chemin(QStringLiteral("vesks.db")),
                             QDir(b.dossier.path()).filePath(QStringLiteral("./vesks.db")), // another spelling
                             b.chemin(QStringLiteral("notes.txt")), b.chemin(QStringLiteral("vide.db")),
                             b.chemin(QStringLiteral("absent.db"))};
    for (const QString& chemin : refus) {
        dialogues.messages.clear();
        principale.OuvreBase(chemin);
        // After each refusal, the open database and its path are unchanged, and exactly one
        // Exclamation message is shown.
        EXPECT_EQ(app->BasePerso.get(), avant) << chemin.toStdString();
        EXPECT_EQ(app->CheminBasePerso, ancien);
        ASSERT_EQ(dialogues.messages.size(), 1u) << chemin.toStdString();
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::Exclamation);
    }
    principale.OuvreBase(refus[0]);
    EXPECT_EQ(dialogues.messages.back().texte, QStringLiteral("On ne peut pas ouvrir la base du programme"));
    // A refused path is never remembered in the settings.
    EXPECT_EQ(ini::readKey(app->CheminIni, QStringLiteral("FICHIER"), QStringLiteral("BDD"), QString()), QString());
}

TEST_F(Coquille, SwitchOpensUpgradesAndRemembersTheNewDatabase) {
    BasesTest autre;
    autre.creePersoAncien(QStringLiteral("autre.db"));
    // The new database holds one character, so the reloaded list can be checked against it.
    BasesTest::sql(*autre.perso, QStringLiteral("INSERT INTO Personnage (Nom, Niv_1, exclu) VALUES ('Nouveau', 1, 0)"));
    const QString chemin = autre.perso->name();
    autre.perso.reset();
    shell::frmMain principale(*app, fenetres, systeme, QString());
    // The list and the sheet are loaded first, to check what the switch does to each of them.
    fenetres.charge(QStringLiteral("frmAcceder"));
    fenetres.charge(QStringLiteral("frmFichePerso"));
    // The second file is the rules database, which would raise a message if it were used. The loop
    // below fails on any message, which shows only the first file was taken.
    principale.MDIForm_OLEDragDrop({chemin, b.chemin(QStringLiteral("vesks.db"))}); // the first file only
    for (const auto& m : dialogues.messages)
        ADD_FAILURE() << m.texte.toStdString();
    EXPECT_EQ(app->CheminBasePerso, chemin);
    EXPECT_TRUE(principale.Caption().endsWith(QStringLiteral(" [") + chemin + QStringLiteral("]")));
    EXPECT_EQ(fenetres.trouve(QStringLiteral("frmFichePerso")), nullptr); // unloaded by the switch
    auto* liste = fenetres.trouve<shell::frmAcceder>(QStringLiteral("frmAcceder"));
    ASSERT_NE(liste, nullptr); // shown again, from the new database
    EXPECT_EQ(liste->vsnom.TextMatrix(1, 0), QStringLiteral("Nouveau"));
    EXPECT_EQ(ini::readKey(app->CheminIni, QStringLiteral("FICHIER"), QStringLiteral("BDD"), QString()), chemin);
    auto v = app->BasePerso->openRecordset(QStringLiteral("SELECT Version FROM Version"));
    // The old-format file is upgraded during the switch, up to the current schema version.
    EXPECT_EQ(v->field(0).toInteger(), shell::VersionSchemaCourante);
}

TEST_F(Coquille, MainWindowPositionIs32BitAndZeroIsNeverWritten) {
    shell::frmMain principale(*app, fenetres, systeme, QString());
    // 40000 is above 32767, and it must be stored in full as "40000".
    principale.Left = 40000; // beyond 16 bits: a second monitor
    principale.Top = 0;
    principale.MDIForm_Unload();
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(ini::readKey(app->CheminIni, QStringLiteral("frmMain"), QStringLiteral("POS_X"), QString()),
              QStringLiteral("40000"));
    // A Top of 0 is not written, so reading the key falls back to the default "absent".
    EXPECT_EQ(ini::readKey(app->CheminIni, QStringLiteral("frmMain"), QStringLiteral("POS_Y"), QStringLiteral("absent")),
              QStringLiteral("absent"));
    // Unloading the main window closes both databases.
    EXPECT_EQ(app->BasePerso, nullptr); // both databases closed
    EXPECT_EQ(app->BaseRegles, nullptr);
}

TEST_F(Coquille, MenuLinksAndDisabledItems) {
    shell::frmMain principale(*app, fenetres, systeme, QString());
    principale.IDM_MISES_JOUR_Click();
    principale.IDM_LIENSITE_Click();
    ASSERT_EQ(systeme.ouvertures.size(), 2u);
    // 397 is the same build count that the about box shows.
    EXPECT_TRUE(systeme.ouvertures[0].endsWith(QStringLiteral("/programme/test.php?version=397")));
    EXPECT_EQ(systeme.ouvertures[1], shell::adresseSite());
    // The test folder has no back.jpg, so the load reports one Critical message. The caption then
    // stays the plain title with no database path.
    principale.MDIForm_Load(); // no back.jpg here: reported, the rest of the load skipped
    // No frmGestobj factory is registered, so its menu item stays disabled.
    EXPECT_FALSE(principale.IDM_GEST_OBJETS.Enabled()); // no item catalogue window yet
    EXPECT_TRUE(principale.IDM_ACCEDER.Enabled());
    EXPECT_TRUE(principale.IDM_INSERTION_RACES.Enabled());
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::Critical);
    EXPECT_EQ(principale.Caption(), app->TitreApplication);
}

// With no browser to open the site, the user is told so instead of nothing happening: the menus and the
// about box's link alike.
TEST_F(Coquille, MenuLinksWithoutABrowserSaySo) {
    shell::frmMain principale(*app, fenetres, systeme, QString());
    shell::frmApropos apropos(*app, systeme);
    // With ouvrira false, every opening fails, and each link should show a message instead.
    systeme.ouvrira = false;
    const struct {
        std::function<void()> lien;
        QString adresse;
    } cas[] = {{[&] { principale.IDM_LIENSITE_Click(); }, shell::adresseSite()},
               {[&] { principale.IDM_MISES_JOUR_Click(); },
                shell::adresseSite() + QStringLiteral("/programme/test.php?version=397")},
               {[&] { apropos.Label2_Click(1); }, shell::adresseSite()}};
    for (const auto& c : cas) {
        dialogues.messages.clear();
        c.lien();
        ASSERT_EQ(dialogues.messages.size(), 1u) << c.adresse.toStdString();
        // The address that failed is quoted inside the message.
        EXPECT_EQ(dialogues.messages[0].texte, QStringLiteral("Impossible d'ouvrir l'adresse ") + c.adresse +
                                                   QStringLiteral(" : aucun navigateur n'a pu être lancé."));
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::Exclamation);
        EXPECT_EQ(dialogues.messages[0].titre, app->TitreApplication);
    }
}

// "Accéder aux fiches des personnages" shows the character list, and brings it in front of the sheets when
// it is already open; it opens no sheet.
TEST_F(Coquille, AccessMenuBringsTheCharacterListToTheFront) {
    perso(QStringLiteral("'Anton', 'Nain', 'Prêtre', 4, NULL, NULL, NULL, NULL, NULL, NULL, 0"));
    shell::frmMain principale(*app, fenetres, systeme, QString());
    principale.IDM_ACCEDER_Click();
    auto* liste = fenetres.trouve<shell::frmAcceder>(QStringLiteral("frmAcceder"));
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->Visible());
    liste->vsnom.setIsSelected(1, true);
    // The sheet is now open for Anton, as a second window beside the list.
    liste->AccedePerso(); // Anton's sheet now covers the list
    ASSERT_NE(fenetres.trouve(QStringLiteral("frmFichePerso")), nullptr);
    journal.clear();
    std::vector<bool> montree;
    // Records each request to show the list and whether it asked for a modal window.
    liste->showRequested.connect([&](bool modal) { montree.push_back(modal); });
    principale.IDM_ACCEDER_Click();
    // The second menu click asks once to show the list non-modally.
    EXPECT_EQ(montree, std::vector<bool>{false});
    EXPECT_TRUE(journal.empty()) << "no sheet is opened again";
    EXPECT_TRUE(dialogues.messages.empty());
}

// Windows other parts of the program bring: their items are enabled once they are registered, even after
// the main window has loaded, and the description items set the public variable their window reads.
TEST_F(Coquille, MenuItemsFollowTheRegisteredWindows) {
    shell::frmMain principale(*app, fenetres, systeme, QString());
    // Before any registration, these items are disabled.
    EXPECT_FALSE(principale.IDM_GEST_OBJETS.Enabled());
    EXPECT_FALSE(principale.IDM_DESCRIPTION_DON.Enabled());
    std::vector<QString> faits;
    for (const char* nom : {"frmGestobj", "frmDescriptifDon", "frmDescriptifSort"}) {
        const QString n = QString::fromLatin1(nom);
        // Each factory logs its load, so the order of loads and variable writes can be checked.
        fenetres.enregistre(n, [n, &faits] {
            faits.push_back(QStringLiteral("charge ") + n);
            return std::make_unique<shell::Fenetre>(n);
        });
    }
    EXPECT_TRUE(principale.IDM_GEST_OBJETS.Enabled());
    EXPECT_TRUE(principale.IDM_DESCRIPTION_DON.Enabled());
    EXPECT_TRUE(principale.IDM_DESCRIPTION_SORT.Enabled());
    // No dice window is registered, so its item stays disabled.
    EXPECT_FALSE(principale.IDM_LANCEUR_DES.Enabled());

    // No variable registered yet: the window still opens.
    principale.IDM_DESCRIPTION_DON.clic();
    fenetres.enregistreVariable(
        QStringLiteral("frmDescriptifDon"), QStringLiteral("ModeParcours"),
        [&faits](const vb::Variant& v) { faits.push_back(QStringLiteral("ModeParcours=") + v.toText()); });
    fenetres.enregistreVariable(
        QStringLiteral("frmDescriptifSort"), QStringLiteral("Origine"), [&faits](const vb::Variant& v) {
            faits.push_back(QStringLiteral("Origine=") + v.toText() + QStringLiteral("|"));
        });
    // Unloading the window makes the next click load it again.
    fenetres.decharge(QStringLiteral("frmDescriptifDon"));
    principale.IDM_DESCRIPTION_DON.clic();
    principale.IDM_DESCRIPTION_SORT.clic();
    // For a registered window, the setter runs before the factory. ModeParcours receives true,
    // whose text is "Vrai", and Origine receives an empty value.
    EXPECT_EQ(faits, (std::vector<QString>{
                         QStringLiteral("charge frmDescriptifDon"), QStringLiteral("ModeParcours=Vrai"),
                         QStringLiteral("charge frmDescriptifDon"), QStringLiteral("Origine=|"),
                         QStringLiteral("charge frmDescriptifSort")}));
}

// The list opens towards the lower right of the main window as large as it is now.
TEST_F(Coquille, CharacterListPlacedFromTheMainWindowsCurrentSize) {
    fenetres.enregistre(QStringLiteral("frmMain"), [this] {
        return std::make_unique<shell::frmMain>(*app, fenetres, systeme, QString());
    });
    auto& principale = fenetres.charge<shell::frmMain>(QStringLiteral("frmMain"));
    // The main window's load opened the list; unloading it lets the next charge place it anew.
    fenetres.decharge(QStringLiteral("frmAcceder"));
    // Clears the Critical message from the missing back.jpg.
    dialogues.messages.clear();
    // The list is sized from these current values, not from the window's design size.
    principale.Width = 12000; // the window the user has, not the design size
    principale.Height = 9000;
    auto& liste = fenetres.charge<shell::frmAcceder>(QStringLiteral("frmAcceder"));
    EXPECT_EQ(liste.Left, 5000);
    EXPECT_EQ(liste.Top, 3400);
    EXPECT_EQ(liste.Width, 6600);
    EXPECT_EQ(liste.Height, 4320);
}

TEST_F(Coquille, TipsCycleInFileOrder) {
    QFile f(b.chemin(QStringLiteral("ASTUCE.TXT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Lines end in CRLF, and each line is one tip.
    f.write("Première\r\nDeuxième\r\nTroisième\r\n");
    f.close();
    shell::frmAstuce astuce(*app);
    // The start-up box is cleared first, so that Form_Load can be seen setting it back to 1.
    shell::ecritAstuceAuDemarrage(*app, false);
    astuce.Form_Load();
    EXPECT_EQ(shell::litAstuceAuDemarrage(*app), 1); // opening the window ticks the box again
    QStringList vues{astuce.lblTipText.Caption()};
    // Three clicks on Next go past the last tip and back to the first.
    for (int i = 0; i < 3; ++i) {
        astuce.cmdNextTip_Click();
        vues << astuce.lblTipText.Caption();
    }
    EXPECT_EQ(vues, (QStringList{QStringLiteral("Première"), QStringLiteral("Deuxième"), QStringLiteral("Troisième"),
                                 QStringLiteral("Première")}));
    // Clicking the box unticks it, and the setting reads 0.
    astuce.chkLoadTipsAtStartup.clic();
    EXPECT_EQ(shell::litAstuceAuDemarrage(*app), 0);
}

TEST_F(Coquille, MissingOrEmptyTipsFile) {
    shell::frmAstuce sans(*app);
    sans.Form_Load();
    EXPECT_TRUE(sans.lblTipText.Caption().startsWith(QStringLiteral("Le fichier ASTUCE.TXT n'a pas été trouvé? \r\n\r\n")));
    const QString message = sans.lblTipText.Caption();
    // With no file, Next keeps the same message.
    sans.cmdNextTip_Click();
    EXPECT_EQ(sans.lblTipText.Caption(), message);

    QFile f(b.chemin(QStringLiteral("ASTUCE.TXT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    shell::frmAstuce vide(*app);
    // An empty file gives an empty tip rather than the not-found message.
    vide.Form_Load();
    EXPECT_EQ(vide.lblTipText.Caption(), QString());
}

TEST_F(Coquille, AboutBoxVersionsAndLink) {
    shell::frmApropos apropos(*app, systeme);
    apropos.Form_Load();
    EXPECT_EQ(apropos.fldStrVersion.Text(),
              QStringLiteral("Version du logiciel :        \t1\r\nParamètres vesks.db : \t19\r\nNombre de "
                             "compilations :     \t397"));
    // Only label 1 opens the site; labels 0 and 2 open nothing.
    apropos.Label2_Click(0);
    apropos.Label2_Click(2);
    EXPECT_TRUE(systeme.ouvertures.empty());
    apropos.Label2_Click(1);
    EXPECT_EQ(systeme.ouvertures.size(), 1u);
}

} // namespace
