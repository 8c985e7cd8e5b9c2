/*
 * Copies the shipped rules and characters databases into a temporary directory, opens both, and
 * runs the base upgrade on the characters copy with the rules copy as its source. The test then
 * compares the item counts of the two databases and reads back the Version row. It then walks
 * every stored character by name, loading the character, its race and each filled class slot
 * through the records lookups, which all read from the two open databases.
 */
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "records/InfoClasse.h"
#include "records/InfoPerso.h"
#include "records/InfoRace.h"
#include "shell/MiseAJourBase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The shipped characters database opens as the program opens it (upgrade and catalogue copy), and each
// sample character loads with its race and classes from the shipped rules.
TEST(PersonnagesLivres, UpgradeAndLoadEverySampleCharacter) {
    // The directory and the copies in it go away with this object at the end of the test, so the
    // shipped files are never written; a failed copy stops the test before anything is opened.
    QTemporaryDir dossier;
    const QString source = QString::fromLocal8Bit(qgetenv("TAVREK_DATA_DIR"));
    for (const char* f : {"vesks.db", "perso.db"})
        ASSERT_TRUE(QFile::copy(QDir(source).filePath(QString::fromLatin1(f)), dossier.filePath(QString::fromLatin1(f))));
    auto regles = db::Database::open(dossier.filePath(QStringLiteral("vesks.db")));
    auto perso = db::Database::open(dossier.filePath(QStringLiteral("perso.db")));
    // Must run before every check below, since the item count and the Version row read what the
    // upgrade wrote.
    shell::MiseAJourBase(*perso, *regles);

    auto objets = perso->openRecordset(QStringLiteral("SELECT COUNT(*) FROM Objets"));
    auto livres = regles->openRecordset(QStringLiteral("SELECT COUNT(*) FROM Objets"));
    EXPECT_EQ(objets->field(0).toLong(), livres->field(0).toLong()); // the catalogue was copied in
    auto version = perso->openRecordset(QStringLiteral("SELECT Version, Objets FROM Version"));
    EXPECT_EQ(version->field(0).toInteger(), shell::VersionSchemaCourante);
    EXPECT_EQ(version->field(1).toInteger(), 35);

    ui::Grille capacites(QStringLiteral("vsCapacitePerso"));
    capacites.setCols(11);
    auto noms = perso->openRecordset(QStringLiteral("SELECT Nom FROM Personnage ORDER BY Nom"));
    int charges = 0;
    while (!noms->eof()) {
        const QString nom = noms->field(0).toText();
        records::InfoPerso p;
        EXPECT_TRUE(records::RetrouvePerso(*perso, *regles, p, nom, capacites)) << nom.toStdString();
        records::InfoRace race;
        EXPECT_TRUE(records::RetrouveRace(*regles, race, p.Race)) << nom.toStdString();
        // Class slots run from 1 to 8; an empty name marks an unused slot, which is skipped rather
        // than looked up.
        for (int k = 1; k <= 8; ++k) {
            if (p.Classe(k).isEmpty())
                continue;
            records::InfoClasse classe;
            EXPECT_TRUE(records::RetrouveClasse(*regles, classe, p.Classe(k), p.Niveau(k))) << nom.toStdString();
        }
        ++charges;
        noms->moveNext();
    }
    // Counts every name the query returned, even those whose lookups failed above, so this checks
    // only how many characters are stored.
    EXPECT_EQ(charges, 4);
}
