#include "shell/Application.h"
#include "shell/CopieRegles.h"
#include "shell/Demarrage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray lit(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Writes the file and dates it, so that "newer" does not depend on how fast the test runs.
void ecrit(const QString& chemin, const QByteArray& contenu, const QDateTime& date) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu);
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(date, QFileDevice::FileModificationTime));
}

// A program folder that is not writable and the user's data folder that stands for it.
struct Dossiers {
    QTemporaryDir programme, utilisateur;
    const QDateTime jour1{QDate(2026, 1, 1), QTime(12, 0)}, jour2{QDate(2026, 2, 1), QTime(12, 0)};
    shell::Emplacements e{programme.path(), QString(), utilisateur.filePath(QStringLiteral("tavrek"))};

    QString livre(const char* nom) const { return QDir(programme.path()).filePath(QString::fromLatin1(nom)); }
    QString copie(const char* nom) const {
        return QDir(e.dossierDonneesUtilisateur).filePath(QString::fromLatin1(nom));
    }
    QStringList demarre() {
        EXPECT_EQ(shell::prepareDossierDonnees(e, false), e.dossierDonneesUtilisateur);
        return shell::actualiseRegles(e, false).remarques;
    }
};

} // namespace

// The user's copy of the rules follows the shipped file while the user has not changed it; a changed copy
// is kept with one log line naming both files; the characters database is only ever seeded.
TEST(CopieRegles, RefreshedWhenUnchangedKeptWhenChanged) {
    struct Cas {
        const char* quoi;
        bool livreChange, copieChangee, sansOrigine, journal;
        const char* copieAttendue;
        bool remarque;
    } cas[] = {
        {"rien n'a changé", false, false, false, false, "regles v1", false},
        {"règles livrées plus récentes, copie intacte", true, false, false, false, "regles v2", false},
        {"règles livrées plus récentes, copie modifiée", true, true, false, false, "regles v1 + description",
         true},
        {"copie modifiée, règles livrées inchangées", false, true, false, false, "regles v1 + description",
         false},
        {"copie d'avant l'origine notée, identique aux règles livrées", false, false, true, false,
         "regles v1", false},
        {"copie d'avant l'origine notée, différente", true, true, true, false, "regles v1 + description",
         true},
        {"écriture interrompue dans la copie", true, false, false, true, "regles v1", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Dossiers d;
        ecrit(d.livre("vesks.db"), "regles v1", d.jour1);
        ecrit(d.livre("perso.db"), "perso v1", d.jour1);
        EXPECT_TRUE(d.demarre().isEmpty());
        ASSERT_EQ(lit(d.copie("vesks.db")), QByteArray("regles v1"));
        ASSERT_TRUE(QFileInfo::exists(shell::origineCopie(d.copie("vesks.db"))));
        if (c.sansOrigine) QFile::remove(shell::origineCopie(d.copie("vesks.db")));
        if (c.copieChangee) ecrit(d.copie("vesks.db"), "regles v1 + description", d.jour2);
        if (c.journal) ecrit(d.copie("vesks.db-journal"), "journal", d.jour2);
        if (c.livreChange) {
            ecrit(d.livre("vesks.db"), "regles v2", d.jour2);
            ecrit(d.livre("perso.db"), "perso v2", d.jour2);
        }
        const QStringList remarques = d.demarre();
        EXPECT_EQ(lit(d.copie("vesks.db")), QByteArray(c.copieAttendue));
        EXPECT_EQ(lit(d.copie("perso.db")), QByteArray("perso v1"));
        ASSERT_EQ(remarques.size(), c.remarque ? 1 : 0);
        if (c.remarque) {
            EXPECT_TRUE(remarques[0].contains(d.livre("vesks.db"))) << remarques[0].toStdString();
            EXPECT_TRUE(remarques[0].contains(d.copie("vesks.db"))) << remarques[0].toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(d.copie("vesks.db.nouveau")));
        // Once refreshed, the next start leaves it as it is.
        if (!c.remarque) {
            EXPECT_TRUE(d.demarre().isEmpty());
            EXPECT_EQ(lit(d.copie("vesks.db")), QByteArray(c.copieAttendue));
        }
    }
}

// Refreshed once, the copy follows the next shipped file as well; a copy made before its origin was noted
// gets it when it is still the shipped file.
TEST(CopieRegles, FollowsEachNewShippedFile) {
    Dossiers d;
    ecrit(d.livre("vesks.db"), "regles v1", d.jour1);
    d.demarre();
    QFile::remove(shell::origineCopie(d.copie("vesks.db")));
    EXPECT_TRUE(d.demarre().isEmpty());
    ecrit(d.livre("vesks.db"), "regles v2", d.jour2);
    EXPECT_TRUE(d.demarre().isEmpty());
    ecrit(d.livre("vesks.db"), "regles v3", d.jour2.addDays(1));
    EXPECT_TRUE(d.demarre().isEmpty());
    EXPECT_EQ(lit(d.copie("vesks.db")), QByteArray("regles v3"));
    // A shipped file that is missing leaves the copy alone.
    QFile::remove(d.livre("vesks.db"));
    EXPECT_TRUE(d.demarre().isEmpty());
    EXPECT_EQ(lit(d.copie("vesks.db")), QByteArray("regles v3"));
}

// A copy the program could not refresh, or whose shipped file is gone, is still the program's: its own
// writes at start-up are noted, so that the next shipped rules still replace it.
TEST(CopieRegles, StillFollowedWhenNotReplaced) {
    struct Cas {
        const char* quoi;
        bool sansLivre, remplacementImpossible;
    } cas[] = {
        {"règles livrées absentes", true, false},
        {"remplacement impossible", false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Dossiers d;
        ecrit(d.livre("vesks.db"), "regles v1", d.jour1);
        d.demarre();
        if (c.sansLivre) QFile::remove(d.livre("vesks.db"));
        if (c.remplacementImpossible) {
            ecrit(d.livre("vesks.db"), "regles v2", d.jour2);
            // Where the new copy is written first: a folder that cannot be removed as a file.
            ASSERT_TRUE(QDir().mkpath(d.copie("vesks.db.nouveau/occupe")));
        }
        const shell::EtatCopie etat =
            shell::actualiseCopieRegles(d.livre("vesks.db"), d.copie("vesks.db"));
        EXPECT_TRUE(etat.suivie);
        EXPECT_EQ(lit(d.copie("vesks.db")), QByteArray("regles v1"));
        EXPECT_EQ(etat.remarque.isEmpty(), !c.remplacementImpossible) << etat.remarque.toStdString();
        // The start-up's own write, then a newer program that can replace the copy.
        ecrit(d.copie("vesks.db"), "regles v1 + dons de l'utilisateur", d.jour2);
        if (etat.suivie) shell::noteEtatCopie(d.copie("vesks.db"));
        QDir(d.copie("vesks.db.nouveau")).removeRecursively();
        ecrit(d.livre("vesks.db"), "regles v3", d.jour2.addDays(1));
        EXPECT_TRUE(d.demarre().isEmpty());
        EXPECT_EQ(lit(d.copie("vesks.db")), QByteArray("regles v3"));
    }
}

// The program's own writes while it runs leave a copy it made still its own; a copy the user changed
// stays the user's; with no copy made (a writable program folder) nothing is recorded.
TEST(CopieRegles, TheProgramsWritesWhileItRuns) {
    struct Cas {
        const char* quoi;
        bool changeeAvant;
        const char* copieAttendue;
    } cas[] = {
        {"copie intacte", false, "regles v2"},
        {"copie changée par l'utilisateur avant", true, "regles v1 + description + dons"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Dossiers d;
        ecrit(d.livre("vesks.db"), "regles v1", d.jour1);
        d.demarre();
        QByteArray contenu("regles v1");
        if (c.changeeAvant) {
            contenu += " + description";
            ecrit(d.copie("vesks.db"), contenu, d.jour1);
        }
        int ecritures = 0;
        shell::ecritureDuProgramme(d.copie("vesks.db"), [&] {
            ++ecritures;
            ecrit(d.copie("vesks.db"), contenu + " + dons", d.jour2);
        });
        EXPECT_EQ(ecritures, 1);
        ecrit(d.livre("vesks.db"), "regles v2", d.jour2);
        EXPECT_EQ(d.demarre().size(), c.changeeAvant ? 1 : 0);
        EXPECT_EQ(lit(d.copie("vesks.db")), QByteArray(c.copieAttendue));
    }
    QTemporaryDir programme;
    const QString regles = QDir(programme.path()).filePath(QStringLiteral("vesks.db"));
    ecrit(regles, "regles", QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    int ecritures = 0;
    shell::ecritureDuProgramme(regles, [&] { ++ecritures; });
    EXPECT_EQ(ecritures, 1);
    EXPECT_FALSE(QFileInfo::exists(shell::origineCopie(regles)));
}

// The log line says what is known: a copy changed since it was made, or a copy from an older version that
// kept no record, which may well be unchanged.
TEST(CopieRegles, TheLogLineSaysWhyTheCopyIsKept) {
    for (bool sansOrigine : {false, true}) {
        SCOPED_TRACE(sansOrigine);
        Dossiers d;
        ecrit(d.livre("vesks.db"), "regles v1", d.jour1);
        d.demarre();
        if (sansOrigine)
            QFile::remove(shell::origineCopie(d.copie("vesks.db")));
        else
            ecrit(d.copie("vesks.db"), "regles v1 + description", d.jour2);
        ecrit(d.livre("vesks.db"), "regles v2", d.jour2);
        const QStringList remarques = d.demarre();
        ASSERT_EQ(remarques.size(), 1);
        EXPECT_EQ(remarques[0].contains(QStringLiteral("a été modifiée")), !sansOrigine)
            << remarques[0].toStdString();
        EXPECT_EQ(remarques[0].contains(QStringLiteral("version précédente")), sansOrigine)
            << remarques[0].toStdString();
        EXPECT_TRUE(remarques[0].endsWith(QStringLiteral(
            " : elle est gardée telle quelle (supprimez-la pour reprendre les règles livrées).")))
            << remarques[0].toStdString();
    }
}
