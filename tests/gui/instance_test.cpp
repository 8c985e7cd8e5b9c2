#include "gui/InstanceUnique.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void attend(const std::function<bool()>& fini) {
    QElapsedTimer t;
    t.start();
    while (!fini() && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace

TEST(InstanceUnique, ASecondCopyRaisesTheFirstAndEnds) {
    QTemporaryDir dossier;
    gui::InstanceUnique premiere(dossier.path());
    int montree = 0;
    premiere.montre = [&] { ++montree; };
    EXPECT_FALSE(premiere.autreCopie()); // nobody runs: this copy goes on
    gui::InstanceUnique seconde(dossier.path());
    EXPECT_TRUE(seconde.autreCopie());
    attend([&] { return montree > 0; });
    EXPECT_EQ(montree, 1);
    EXPECT_TRUE(QFileInfo(premiere.cheminSocket()).absolutePath() == QDir(dossier.path()).absolutePath());
}

// A copy killed without cleaning up leaves its lock (naming a process that is gone) and its socket file.
TEST(InstanceUnique, LeftoversOfAKilledCopyAreTakenOver) {
    QTemporaryDir dossier;
    {
        QFile verrou(QDir(dossier.path()).filePath(QStringLiteral("tavrek.lock")));
        ASSERT_TRUE(verrou.open(QIODevice::WriteOnly));
        verrou.write("2147483000\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
                     QSysInfo::machineHostName().toUtf8() + "\n");
        QFile socket(QDir(dossier.path()).filePath(QStringLiteral("tavrek.sock")));
        ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    }
    gui::InstanceUnique copie(dossier.path());
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(copie.autreCopie());
    EXPECT_LT(t.elapsed(), 1000); // at once, not after a time-out
    int montree = 0;
    copie.montre = [&] { ++montree; };
    gui::InstanceUnique seconde(dossier.path());
    EXPECT_TRUE(seconde.autreCopie()); // and it listens
    attend([&] { return montree > 0; });
    EXPECT_EQ(montree, 1);
}

// A runtime folder where no lock can be made must not stop the program: the copy runs alone.
TEST(InstanceUnique, UnusableRuntimeFolderLetsTheCopyRun) {
    QTemporaryDir dossier;
    QFile fichier(dossier.filePath(QStringLiteral("pas-un-dossier")));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    gui::InstanceUnique copie(fichier.fileName()); // a file where the folder should be
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(copie.autreCopie());
    EXPECT_LT(t.elapsed(), 1000);
}
