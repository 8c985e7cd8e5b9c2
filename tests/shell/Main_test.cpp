#include "platform/ini/ProfileFile.h"
#include "platform/ui/Dialogues.h"
#include "shell/Application.h"
#include "shell/Demarrage.h"
#include "shell/Main.h"
#include "shell/Systeme.h"
#include "shell/frmAcceder.h"
#include "shell/frmAstuce.h"
#include "shell/frmMain.h"
#include "support/BasesTest.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

using testsupport::BasesTest;

namespace {

// Counts the draws, so a test sees how many values the main window's load discarded.
class RndCompte : public vb::RandomSource {
public:
    double next() override {
        ++tirages;
        return 0.5;
    }
    void reseed(double) override {}
    int tirages = 0;
};

// A 1x1 picture, so the main window's load finds its background.
void ecritImage(const QString& chemin) {
    QByteArray d("BM");
    auto mot = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            d.append(char((v >> (8 * i)) & 0xFF));
    };
    mot(58, 4), mot(0, 4), mot(54, 4), mot(40, 4), mot(1, 4), mot(1, 4), mot(1, 2), mot(24, 2);
    mot(0, 4), mot(4, 4), mot(2835, 4), mot(2835, 4), mot(0, 4), mot(0, 4), mot(0, 4);
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(d);
}

// A program folder with the shipped databases and background, a configuration folder, a user data folder,
// and the shell's windows registered as the program registers them.
class Depart : public ::testing::Test {
protected:
    BasesTest b;
    QTemporaryDir config, utilisateur;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 3, 7), QTime(0, 0))};
    RndCompte rnd;
    shell::SystemeEnregistre systeme;
    std::unique_ptr<shell::Application> app;
    shell::Fenetres fenetres;
    QString ligneDeCommande;
    std::vector<QString> etapes; // what the start-up did, in order
    std::vector<int> rapports;   // last-resort reports, by error number
    bool autreCopie = false;
    bool programmeInscriptible = true;

    void SetUp() override {
        b.creeRegles();
        b.creePersoAncien();
        b.regles.reset();
        b.perso.reset();
        ecritImage(b.chemin(QStringLiteral("back.jpg")));
        app = std::make_unique<shell::Application>(
            shell::Emplacements{b.dossier.path(), config.path(),
                                utilisateur.filePath(QStringLiteral("tavrek"))},
            dialogues, horloge, rnd);
        fenetres.enregistre(QStringLiteral("frmMain"), [this] {
            etapes.push_back(QStringLiteral("frmMain"));
            return std::make_unique<shell::frmMain>(*app, fenetres, systeme, ligneDeCommande);
        });
        fenetres.enregistre(QStringLiteral("frmAcceder"),
                            [this] { return std::make_unique<shell::frmAcceder>(*app, fenetres); });
        fenetres.enregistre(QStringLiteral("frmAstuce"), [this] {
            etapes.push_back(QStringLiteral("frmAstuce"));
            return std::make_unique<shell::frmAstuce>(*app);
        });
    }

    bool demarre() {
        shell::ServicesDemarrage s;
        s.autreCopie = [this] {
            // What the check sees: the settings read, no database opened yet.
            etapes.push_back(QStringLiteral("copie debug=%1 bases=%2")
                                 .arg(app->ModeDebug)
                                 .arg(app->BaseRegles || app->BasePerso ? 1 : 0));
            return autreCopie;
        };
        s.rapportFinal = [this](const vb::Error& e) { rapports.push_back(e.number()); };
        s.inscriptible = [this](const QString&) { return programmeInscriptible; };
        return shell::Main(*app, fenetres, s);
    }
    void reglageAstuce(const QString& valeur) {
        QSettings s(QDir(config.path()).filePath(QStringLiteral("tavrek.conf")), QSettings::IniFormat);
        s.setValue(QStringLiteral("Options/Show Tips at Startup"), valeur);
    }
    QString ini() const { return QDir(config.path()).filePath(QStringLiteral("VESK.INI")); }
    // A newer program's rules: a table more, and a later date.
    void nouvellesRegles() {
        const QString livre = b.chemin(QStringLiteral("vesks.db"));
        db::Database::open(livre)->execute(QStringLiteral("CREATE TABLE Nouveaute (x INTEGER)"));
        QFile f(livre);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
    }
    // The program ends: its windows unloaded, its databases closed.
    void arrete() {
        for (shell::Fenetre* f : fenetres.chargees())
            if (f->Name() != QStringLiteral("frmMain")) fenetres.decharge(f->Name());
        fenetres.decharge(QStringLiteral("frmMain"));
        fenetres.ramasse();
        app->BaseRegles.reset();
        app->BasePerso.reset();
    }
};

TEST_F(Depart, StepsInOrder) {
    ini::writeKey(ini(), QStringLiteral("MODE"), QStringLiteral("DEBUG"), QStringLiteral("2"));
    ASSERT_TRUE(demarre());
    EXPECT_TRUE(rapports.empty());
    EXPECT_EQ(etapes, (std::vector<QString>{QStringLiteral("copie debug=1 bases=0"),
                                            QStringLiteral("frmMain"), QStringLiteral("frmAstuce")}));
    EXPECT_TRUE(QFileInfo::exists(b.chemin(QStringLiteral("errvb.log"))));
    EXPECT_EQ(app->CheminIni, ini());
    EXPECT_EQ(app->CheminBasePerso, b.chemin(QStringLiteral("perso.db")));
    auto* principale = fenetres.trouve<shell::frmMain>(QStringLiteral("frmMain"));
    ASSERT_NE(principale, nullptr);
    EXPECT_EQ(principale->Caption(),
              app->TitreApplication + QStringLiteral(" [") + app->CheminBasePerso + QStringLiteral("]"));
    EXPECT_NE(fenetres.trouve(QStringLiteral("frmAcceder")), nullptr);
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(Depart, TipOfTheDayOnlyWhenTheSettingIsOne) {
    const struct {
        const char* valeur; // nullptr: none stored
        bool montre;
    } cas[] = {{nullptr, true}, {"1", true}, {"0", false}, {"2", false}};
    for (const auto& c : cas) {
        if (c.valeur) reglageAstuce(QString::fromLatin1(c.valeur));
        ASSERT_TRUE(demarre());
        EXPECT_EQ(fenetres.trouve(QStringLiteral("frmAstuce")) != nullptr, c.montre)
            << (c.valeur ? c.valeur : "none");
        arrete();
    }
}

TEST_F(Depart, AnotherCopyRunningOpensNothing) {
    autreCopie = true;
    EXPECT_FALSE(demarre());
    EXPECT_TRUE(rapports.empty());
    EXPECT_EQ(app->BaseRegles, nullptr);
    EXPECT_EQ(app->BasePerso, nullptr);
    EXPECT_TRUE(fenetres.chargees().empty());
    QFile journal(b.chemin(QStringLiteral("errvb.log")));
    ASSERT_TRUE(journal.exists()); // opened, and left empty
    EXPECT_EQ(journal.size(), 0);
}

TEST_F(Depart, LastResortReportEndsTheProgram) {
    // No rules database.
    QFile::remove(b.chemin(QStringLiteral("vesks.db")));
    EXPECT_FALSE(demarre());
    ASSERT_EQ(rapports.size(), 1u);
    EXPECT_NE(rapports[0], 0);
    EXPECT_TRUE(fenetres.chargees().empty());

    // Neither the program folder nor the user's data folder can take the error log.
    rapports.clear();
    etapes.clear();
    programmeInscriptible = false;
    QFile bloque(utilisateur.filePath(QStringLiteral("tavrek")));
    ASSERT_TRUE(bloque.open(QIODevice::WriteOnly)); // a file where the folder should be
    bloque.close();
    EXPECT_FALSE(demarre());
    EXPECT_EQ(rapports, std::vector<int>{75});
    EXPECT_TRUE(etapes.empty()); // not even the single-copy check
}

// A start leaves the user's copy of the rules as it was made, so that a newer program's rules replace it;
// a copy changed through the description editors is kept, with one line in the error log.
TEST_F(Depart, TheUsersCopyOfTheRulesFollowsTheProgramUnlessChanged) {
    programmeInscriptible = false;
    const QDir donnees(utilisateur.filePath(QStringLiteral("tavrek")));
    const QString copie = donnees.filePath(QStringLiteral("vesks.db"));
    const QString livre = b.chemin(QStringLiteral("vesks.db"));
    // A newer program: its rules gain a table, and its file a later date.
    int version = 0;
    auto nouvellesRegles = [&] {
        auto regles = db::Database::open(livre);
        regles->execute(QStringLiteral("CREATE TABLE Nouveaute%1 (x INTEGER)").arg(++version));
        regles.reset();
        QFile f(livre);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime::currentDateTime().addDays(version), QFileDevice::FileModificationTime));
    };
    auto journal = [&] {
        QFile f(donnees.filePath(QStringLiteral("errvb.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    ASSERT_TRUE(demarre());
    arrete();
    ASSERT_TRUE(demarre()); // a start on the copy leaves it as it was made
    arrete();
    nouvellesRegles();
    ASSERT_TRUE(demarre());
    EXPECT_TRUE(app->BaseRegles->tableExists(QStringLiteral("Nouveaute1")));
    EXPECT_EQ(journal(), QString());
    // A description typed into the copy: the next rules are not taken, and the log says why.
    app->BaseRegles->execute(QStringLiteral("INSERT INTO Dons (Nom) VALUES ('Ma description')"));
    arrete();
    nouvellesRegles();
    ASSERT_TRUE(demarre());
    EXPECT_FALSE(app->BaseRegles->tableExists(QStringLiteral("Nouveaute2")));
    auto rs =
        app->BaseRegles->openRecordset(QStringLiteral("SELECT Nom FROM Dons WHERE Nom = 'Ma description'"));
    EXPECT_FALSE(rs->eof());
    rs.reset();
    const QStringList lignes = journal().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_TRUE(lignes[0].contains(livre)) << lignes[0].toStdString();
    EXPECT_TRUE(lignes[0].contains(copie)) << lignes[0].toStdString();
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("07/03/2026 00:00:00 Erreur n° : (58) ")))
        << lignes[0].toStdString();
    EXPECT_TRUE(dialogues.messages.empty());
}

// The user-defined feats merged into the rules while the program runs (another characters database opened,
// the feat window closed) are the program's writes: the next program's rules still replace the copy.
TEST_F(Depart, FeatsMergedWhileRunningDoNotKeepTheOldRules) {
    programmeInscriptible = false;
    ASSERT_TRUE(demarre());
    app->BasePerso->execute(QStringLiteral("INSERT INTO Donsperso (nom) VALUES ('Mon don')"));
    shell::ouvreBasePersonnages(*app, app->CheminBasePerso).reset();
    auto don = app->BaseRegles->openRecordset(QStringLiteral("SELECT Nom FROM Dons WHERE Nom = 'Mon don'"));
    ASSERT_FALSE(don->eof());
    don.reset();
    arrete();
    nouvellesRegles();
    ASSERT_TRUE(demarre());
    EXPECT_TRUE(app->BaseRegles->tableExists(QStringLiteral("Nouveaute")));
    // The feat is merged again from the characters database.
    don = app->BaseRegles->openRecordset(QStringLiteral("SELECT Nom FROM Dons WHERE Nom = 'Mon don'"));
    EXPECT_FALSE(don->eof());
}

// A second copy of the program, started while the first runs with the rules open, leaves them alone: the
// first would go on with a file no longer in its folder. The copy that runs next replaces them.
TEST_F(Depart, ASecondCopyLeavesTheRulesOfTheFirstAlone) {
    programmeInscriptible = false;
    const QString copie = utilisateur.filePath(QStringLiteral("tavrek/vesks.db"));
    ASSERT_TRUE(demarre());
    arrete();
    nouvellesRegles();
    autreCopie = true;
    EXPECT_FALSE(demarre());
    EXPECT_FALSE(db::Database::open(copie)->tableExists(QStringLiteral("Nouveaute")));
    autreCopie = false;
    ASSERT_TRUE(demarre());
    EXPECT_TRUE(app->BaseRegles->tableExists(QStringLiteral("Nouveaute")));
}

TEST_F(Depart, ReadOnlyProgramFolderUsesTheUsersDataFolder) {
    programmeInscriptible = false;
    ASSERT_TRUE(demarre());
    const QDir donnees(utilisateur.filePath(QStringLiteral("tavrek")));
    EXPECT_EQ(app->dossierDonnees(), donnees.path());
    EXPECT_TRUE(donnees.exists(QStringLiteral("errvb.log")));
    EXPECT_FALSE(QFileInfo::exists(b.chemin(QStringLiteral("errvb.log"))));
    EXPECT_EQ(app->CheminBasePerso, donnees.filePath(QStringLiteral("perso.db")));
    EXPECT_TRUE(app->BaseRegles->isSameFile(donnees.filePath(QStringLiteral("vesks.db"))));
    EXPECT_TRUE(donnees.exists(QStringLiteral("Feuille")));
    // Shipped pictures and texts are still read from the program folder.
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST(DossierDonnees, SeededOnceFromTheShippedFiles) {
    BasesTest b;
    b.creeRegles();
    b.creePersoAncien();
    b.regles.reset();
    b.perso.reset();
    QTemporaryDir utilisateur;
    const shell::Emplacements e{b.dossier.path(), QString(),
                                utilisateur.filePath(QStringLiteral("a/tavrek"))};
    EXPECT_EQ(shell::prepareDossierDonnees(e, true), b.dossier.path());
    EXPECT_FALSE(
        QFileInfo::exists(e.dossierDonneesUtilisateur)); // a writable program folder is used as it is

    const QString dossier = shell::prepareDossierDonnees(e, false);
    ASSERT_EQ(dossier, e.dossierDonneesUtilisateur);
    const QString copie = QDir(dossier).filePath(QStringLiteral("perso.db"));
    ASSERT_TRUE(QFileInfo::exists(copie));
    ASSERT_TRUE(QFileInfo::exists(QDir(dossier).filePath(QStringLiteral("vesks.db"))));
    EXPECT_TRUE(QFileInfo(copie).isWritable());
    // A later start keeps the user's copy.
    {
        QFile f(copie);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("modifiée");
    }
    EXPECT_EQ(shell::prepareDossierDonnees(e, false), dossier);
    QFile f(copie);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("modifiée"));
}

TEST(DossierDonnees, WritableIsTried) {
    QTemporaryDir d;
    EXPECT_TRUE(shell::dossierInscriptible(d.path()));
    EXPECT_FALSE(shell::dossierInscriptible(d.filePath(QStringLiteral("absent"))));
    EXPECT_TRUE(QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    QFile::setPermissions(d.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool root = QFileInfo(d.path()).isWritable(); // the superuser writes anywhere
    if (!root) {
        EXPECT_FALSE(shell::dossierInscriptible(d.path()));
    }
    QFile::setPermissions(d.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The main window's load: the draws discarded from the clock, then the database named on the command line.
TEST_F(Depart, LoadDiscardsDrawsFromTheClock) {
    const struct {
        QDateTime quand;
        int tirages;
    } cas[] = {
        {QDateTime(QDate(2026, 3, 7), QTime(0, 0)), 0},  // an even day count: no fraction
        {QDateTime(QDate(2026, 3, 8), QTime(0, 0)), 32}, // Frac = 0.5: 500000 mod 256
        {QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)), 69},
        {QDateTime(QDate(2026, 5, 17), QTime(10, 0)), 237},
    };
    for (const auto& c : cas) {
        horloge.set(c.quand);
        rnd.tirages = 0;
        shell::frmMain principale(*app, fenetres, systeme, QString());
        app->BaseRegles = db::Database::open(b.chemin(QStringLiteral("vesks.db")));
        app->BasePerso = db::Database::open(b.chemin(QStringLiteral("perso.db")));
        principale.MDIForm_Load();
        EXPECT_EQ(rnd.tirages, c.tirages) << c.quand.toString().toStdString();
        fenetres.decharge(QStringLiteral("frmAcceder"));
    }
}

// The program started from another folder; the test's own folder comes back whatever happens.
struct DossierCourant {
    explicit DossierCourant(const QString& dossier) { QDir::setCurrent(dossier); }
    ~DossierCourant() { QDir::setCurrent(avant); }
    const QString avant = QDir::currentPath();
};

TEST_F(Depart, CommandLineDatabaseResolvedAgainstTheProgramFolder) {
    BasesTest autre;
    const DossierCourant ailleurs(autre.dossier.path());
    {
        BasesTest copie;
        copie.creePersoAncien(QStringLiteral("x.db"));
        copie.perso.reset();
        ASSERT_TRUE(
            QFile::copy(copie.chemin(QStringLiteral("x.db")), b.chemin(QStringLiteral("campagne.db"))));
    }
    ligneDeCommande = QStringLiteral("campagne.db");
    ASSERT_TRUE(demarre());
    const QString attendu = b.chemin(QStringLiteral("campagne.db"));
    EXPECT_EQ(app->CheminBasePerso, attendu);
    EXPECT_EQ(ini::readKey(app->CheminIni, QStringLiteral("FICHIER"), QStringLiteral("BDD"), QString()),
              attendu);
    for (const auto& m : dialogues.messages)
        ADD_FAILURE() << m.texte.toStdString();
}

TEST_F(Depart, SettingsDatabaseResolvedAgainstTheProgramFolder) {
    BasesTest autre;
    const DossierCourant ailleurs(autre.dossier.path());
    ASSERT_TRUE(QFile::copy(b.chemin(QStringLiteral("perso.db")), b.chemin(QStringLiteral("club.db"))));
    ini::writeKey(ini(), QStringLiteral("FICHIER"), QStringLiteral("BDD"), QStringLiteral("club.db"));
    ASSERT_TRUE(demarre());
    EXPECT_EQ(app->CheminBasePerso, b.chemin(QStringLiteral("club.db")));
}

} // namespace
