/*
 * Tests the start-up helpers: choosing where the settings file lives, reading the debug and Word
 * settings, opening the databases with a fallback to the default characters database, the error
 * box and log line texts, the report, skip and try modes, and where shipped files are found. Each
 * fixture test builds an Application over a temporary program folder and a temporary configuration
 * folder. It uses scripted dialogs that record every message, so tests can count and inspect them.
 * A fixed clock makes log timestamps exact.
 */
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/Demarrage.h"
#include "platform/ini/ProfileFile.h"
#include "platform/ui/Dialogues.h"
#include "support/BasesTest.h"
#include "support/Decimales.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testsupport::BasesTest;

namespace {

class Demarrage : public ::testing::Test {
protected:
    BasesTest b; // the program folder
    QTemporaryDir config;
    ui::DialoguesScriptes dialogues;
    // This instant is the one that shows up as "07/03/2026 09:05:03" in the log line that
    // ReportShowsLogsAndReturnsUnlessDebug expects.
    vb::FixedClock horloge{QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3))};
    vb::Rnd rnd;
    std::unique_ptr<shell::Application> app;

    void SetUp() override {
        // The program folder comes first in Emplacements and the configuration folder second. No
        // database is opened here, so each test creates the files it needs before calling
        // ouvreBases.
        app = std::make_unique<shell::Application>(shell::Emplacements{b.dossier.path(), config.path()}, dialogues,
                                                   horloge, rnd);
    }
    // ASSERT_TRUE inside this void helper only returns from the helper, so a failed open is
    // reported but the calling test goes on.
    void ecrit(const QString& dossier, const QString& contenu) {
        QFile f(QDir(dossier).filePath(QStringLiteral("VESK.INI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu.toUtf8());
    }
};

// Only the file's existence matters, so empty content is enough. The configuration folder wins
// when both files exist or neither does, and the program folder is used only when it alone has
// one.
TEST_F(Demarrage, SettingsFileChoice) {
    const QString windows = QDir(config.path()).filePath(QStringLiteral("VESK.INI"));
    const QString programme = b.chemin(QStringLiteral("VESK.INI"));
    EXPECT_EQ(shell::choisitCheminIni(config.path(), b.dossier.path()), windows); // neither: the first write goes there
    ecrit(b.dossier.path(), QString());
    EXPECT_EQ(shell::choisitCheminIni(config.path(), b.dossier.path()), programme);
    ecrit(config.path(), QString());
    EXPECT_EQ(shell::choisitCheminIni(config.path(), b.dossier.path()), windows); // both: the configuration one
}

// A settings file is stored text: "." is its only decimal point, under either system separator.
TEST_F(Demarrage, DebugAndWordSettingsByTheirLeadingNumber) {
    // Any leading number above zero gives 1. "0,5" reads as 0 because the comma ends the number,
    // while "0.5" reads as a half.
    struct Cas {
        const char16_t* valeur; // nullptr: no key
        int debug;
    } cas[] = {{u"2", 1},  {u"0.5", 1}, {u"0,5", 0}, {u"0", 0},
               {u"-1", 0}, {u"abc", 0}, {u"", 0},    {nullptr, 0}};
    app->CheminIni = QDir(config.path()).filePath(QStringLiteral("VESK.INI"));
    // Each case runs under both system separators, so the result must not depend on the locale.
    for (QChar separateur : {QLatin1Char(','), QLatin1Char('.')}) {
        testsupport::SeparatorGuard guard(separateur);
        for (const auto& c : cas) {
            // Removing the file first means each case starts with no keys, which is what the
            // nullptr case relies on.
            QFile::remove(app->CheminIni);
            if (c.valeur) {
                ini::writeKey(app->CheminIni, QStringLiteral("MODE"), QStringLiteral("DEBUG"),
                              QString::fromUtf16(c.valeur));
                ini::writeKey(app->CheminIni, QStringLiteral("WORD"), QStringLiteral("MiseEnForme"),
                              QString::fromUtf16(c.valeur));
            }
            shell::litReglages(*app);
            EXPECT_EQ(app->ModeDebug, c.debug)
                << (c.valeur ? QString::fromUtf16(c.valeur).toStdString() : "absent") << " under "
                << QString(separateur).toStdString();
            // The Word formatting switch follows the same rule as the debug mode.
            EXPECT_EQ(app->MiseEnFormeWord, c.debug == 1);
            // This setting comes out true whatever the file holds, including when there is no
            // file.
            EXPECT_TRUE(app->MarquerProgressionDon);
        }
    }
}

TEST_F(Demarrage, OpensTheDefaultCharactersDatabaseWhenTheSettingIsEmptyOrGone) {
    b.creeRegles();
    b.creePersoAncien();
    // Both handles are closed so that ouvreBases has to open the files by itself.
    b.regles.reset();
    b.perso.reset();
    const QString parDefaut = b.chemin(QStringLiteral("perso.db"));
    // Three settings are tried: empty, a path to a file that does not exist, and the rules
    // database's own name. All three must end on perso.db.
    for (const QString& bdd : {QString(), b.chemin(QStringLiteral("disparu.db")), b.chemin(QStringLiteral("vesks.db"))}) {
        dialogues.messages.clear();
        app->CheminBasePerso = bdd;
        {
            // A comma separator is in force while the databases open, and the test then checks
            // that the application records it.
            testsupport::SeparatorGuard comma(QLatin1Char(','));
            shell::ouvreBases(*app);
        }
        EXPECT_EQ(app->CheminBasePerso, parDefaut);
        EXPECT_EQ(app->SeparateurDecimal, ',');
        ASSERT_NE(app->BasePerso, nullptr);
        EXPECT_TRUE(app->BasePerso->isSameFile(parDefaut));
        // perso.db was made in the old format, so the Version table proves the file was upgraded
        // on opening.
        EXPECT_TRUE(app->BasePerso->tableExists(QStringLiteral("Version"))); // upgraded
        // The rules database named as the characters database is refused before anything is written to it.
        EXPECT_EQ(dialogues.messages.size(), bdd.endsWith(QStringLiteral("vesks.db")) ? 1u : 0u);
        EXPECT_FALSE(app->BaseRegles->tableExists(QStringLiteral("Version")));
    }
}

TEST_F(Demarrage, MissingRulesDatabaseFails) {
    // No creeRegles here, so vesks.db is absent and opening raises a vb::Error instead of
    // returning.
    EXPECT_THROW(shell::ouvreBases(*app), vb::Error);
}

TEST(ConventionErreurs, BoxTextAndLogLineByteForByte) {
    const vb::Error e(3021, QStringLiteral("Aucun enregistrement en cours."));
    // The texts are compared byte for byte, including the CRLF pair and the space before the
    // closing parenthesis.
    EXPECT_EQ(shell::texteBoiteErreur(e),
              QStringLiteral("L'erreur suivante s'est produite : Aucun enregistrement en cours.\r\n\r\n numéro d'erreur (3021 )"));
    // The date is day/month/year with a 24-hour time, and two spaces come before "Module".
    EXPECT_EQ(shell::ligneJournal(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)), e, QStringLiteral("RempPerso"),
                                  QStringLiteral("frmAcceder")),
              QStringLiteral("07/03/2026 09:05:03 Erreur n° : (3021) Aucun enregistrement en cours. Procedure : "
                             "RempPerso  Module : frmAcceder"));
}

TEST_F(Demarrage, ReportShowsLogsAndReturnsUnlessDebug) {
    ASSERT_TRUE(app->FichierLog.ouvre(b.chemin(QStringLiteral("errvb.log"))));
    int apres = 0;
    // The body raises before setting apres. A false return with apres still 0 shows the rest of
    // the body was not run.
    const bool fini = shell::rapporteErreurs(*app, QStringLiteral("Proc"), QStringLiteral("Module1"), [&] {
        vb::raise(vb::err::Overflow);
        apres = 1;
    });
    EXPECT_FALSE(fini);
    EXPECT_EQ(apres, 0);
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::Critical);
    EXPECT_EQ(dialogues.messages[0].titre, app->TitreApplication);
    QFile log(b.chemin(QStringLiteral("errvb.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Error 6 gets its message text from the error number. The timestamp comes from the fixture's
    // fixed clock.
    EXPECT_EQ(QString::fromUtf8(log.readAll()),
              QStringLiteral("07/03/2026 09:05:03 Erreur n° : (6) Dépassement de capacité Procedure : Proc  Module : Module1\r\n"));

    // Skip mode goes on with the next step.
    std::vector<int> faits;
    // The middle step raises, yet the third step still runs.
    shell::sauteErreurs(*app, {[&] { faits.push_back(1); }, [&] { vb::raise(5); }, [&] { faits.push_back(3); }});
    EXPECT_EQ(faits, (std::vector<int>{1, 3}));

    // In debug mode the failure travels, except in the stretches skipped in both modes.
    app->ModeDebug = 1;
    // With ModeDebug at 1, both rapporteErreurs and essaie let the error out. Passing true to
    // essaie keeps it in and returns false, and no new box is shown in either case.
    EXPECT_THROW(shell::rapporteErreurs(*app, QStringLiteral("P"), QStringLiteral("M"), [] { vb::raise(6); }), vb::Error);
    EXPECT_THROW(shell::essaie(*app, [] { vb::raise(6); }), vb::Error);
    EXPECT_FALSE(shell::essaie(*app, [] { vb::raise(6); }, true));
    EXPECT_EQ(dialogues.messages.size(), 1u);
}

} // namespace

// Where the shipped files are found, from a prefix laid out as a build tree or as an installation.
TEST(FichiersLivres, BesideTheProgramElseInTheShareFolder) {
    struct Cas {
        const char* nom;
        bool aCote;   // vesks.db beside the executable
        bool partage; // vesks.db in <prefix>/share/tavrek
        const char* relatif;
        const char* attendu; // relative to the prefix
    };
    // vesks.db beside the executable wins. The share folder is taken only when it holds vesks.db
    // and a relative path is given; otherwise the result is the bin folder.
    const Cas cas[] = {
        {"build tree", true, false, "../share/tavrek", "bin"},
        {"build tree wins over an installed copy", true, true, "../share/tavrek", "bin"},
        {"installed", false, true, "../share/tavrek", "share/tavrek"},
        {"nothing anywhere", false, false, "../share/tavrek", "bin"},
        {"no share folder configured", false, true, "", "bin"},
    };
    for (const Cas& c : cas) {
        // Names the case in any failure message from this iteration.
        SCOPED_TRACE(c.nom);
        QTemporaryDir prefixe;
        const QDir p(prefixe.path());
        ASSERT_TRUE(p.mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(p.mkpath(QStringLiteral("share/tavrek")));
        // A share folder holding other files but not the rules database is not taken.
        QFile(p.filePath(QStringLiteral("share/tavrek/perso.db"))).open(QIODevice::WriteOnly);
        if (c.aCote) QFile(p.filePath(QStringLiteral("bin/vesks.db"))).open(QIODevice::WriteOnly);
        if (c.partage) QFile(p.filePath(QStringLiteral("share/tavrek/vesks.db"))).open(QIODevice::WriteOnly);
        EXPECT_EQ(shell::dossierFichiersLivres(p.filePath(QStringLiteral("bin")), QString::fromUtf8(c.relatif))
                      .toStdString(),
                  p.filePath(QString::fromUtf8(c.attendu)).toStdString());
    }
}
