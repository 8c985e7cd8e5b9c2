// Elementals of each element loaded by the character loader against the shipped rules: the element decides
// which base save is good.
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Variant.h"
#include "records/InfoPerso.h"
#include "shell/MiseAJourBase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ElementairesLivres, TheElementDecidesTheGoodSave) {
    QTemporaryDir dossier;
    const QString source = QString::fromLocal8Bit(qgetenv("TAVREK_DATA_DIR"));
    for (const char* f : {"vesks.db", "perso.db"})
        ASSERT_TRUE(QFile::copy(QDir(source).filePath(QString::fromLatin1(f)),
                                dossier.filePath(QString::fromLatin1(f))));
    auto regles = db::Database::open(dossier.filePath(QStringLiteral("vesks.db")));
    auto perso = db::Database::open(dossier.filePath(QStringLiteral("perso.db")));
    shell::MiseAJourBase(*perso, *regles);

    struct Case {
        const char* nom;
        const char* race;
        int niveaux;
        int attaque, reflexe, vigueur, volonte;
    };
    const Case cases[] = {
        {"Roc", "Elémentaire de la terre G", 8, 6, 2, 6, 2},
        {"Flot", "Elémentaire de l'eau M", 4, 3, 1, 4, 1},
        {"Vent", "Elémentaire de l'air G", 8, 6, 6, 2, 2},
        {"Braise", "Elémentaire du feu P", 2, 1, 3, 0, 0},
    };
    const QString elementaire = QStringLiteral("Elémentaire");
    for (const Case& c : cases) {
        const QString nom = QString::fromUtf8(c.nom);
        perso->execute(
            QStringLiteral("INSERT INTO Personnage (Nom, RACE, Classe_1, Niv_1) VALUES (?, ?, ?, ?)"),
            {vb::Variant(nom), vb::Variant(QString::fromUtf8(c.race)), vb::Variant(elementaire),
             vb::Variant(int16_t(c.niveaux))});
        for (int n = 1; n <= c.niveaux; ++n)
            perso->execute(QStringLiteral("INSERT INTO PersonnageProgression (nom, niv, Niveau, Classe, PV) "
                                          "VALUES (?, ?, ?, ?, ?)"),
                           {vb::Variant(nom), vb::Variant(int16_t(n)), vb::Variant(int16_t(n)),
                            vb::Variant(elementaire), vb::Variant(int16_t(8))});
    }

    ui::Grille capacites(QStringLiteral("vsCapacitePerso"));
    capacites.setCols(11);
    for (const Case& c : cases) {
        records::InfoPerso p;
        ASSERT_TRUE(records::RetrouvePerso(*perso, *regles, p, QString::fromUtf8(c.nom), capacites)) << c.nom;
        EXPECT_EQ(p.BBA, c.attaque) << c.nom;
        EXPECT_EQ(p.JSReflexe, c.reflexe) << c.nom;
        EXPECT_EQ(p.JSVigueur, c.vigueur) << c.nom;
        EXPECT_EQ(p.JSVolonte, c.volonte) << c.nom;
    }
}

} // namespace
