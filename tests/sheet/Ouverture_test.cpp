#include "records/InfoPerso.h"
#include "records/InfoRace.h"
#include "sheet/EtapesFiche.h"
#include "sheet/FicheFixture.h"

#include <QDir>
#include <QFile>

using testfiche::FicheFixture;

namespace {

TEST(PhraseDescription, PiecesByAgeSexAndDeity) {
    struct Cas {
        const char16_t *sexe, *race;
        int age;
        const char16_t *cheveux, *yeux, *dieu, *attendu;
    } cas[] = {
        {u"F", u"Humain", 23, u"roux", u"verts", u"",
         u"Lia est une Humaine de 23 ans. Elle a les cheveux roux avec les yeux verts.Elle mesure 165 cm et "
         u"pèse 54 "
         u"kg. Elle vénère  aucun dieu."},
        {u"Femme", u"Humaine", 0, u"noirs", u"bleus", u"Pélor",
         u"Lia est une Humaine. Elle a les cheveux noirs avec les yeux bleus.Elle mesure 165 cm et pèse 54 "
         u"kg. Elle "
         u"vénère Pélor."},
        {u"féminin", u"Elfe", -3, u"", u"", u"",
         u"Lia est une Elfe. Elle a les cheveux  avec les yeux .Elle mesure 165 cm et pèse 54 kg. Elle "
         u"vénère  "
         u"aucun dieu."},
        {u"Masculin", u"Humain", 40, u"gris", u"bruns", u"Kord",
         u"Lia est un Humain de 40 ans. Il a les cheveux gris avec les yeux bruns.Il mesure 165 cm et pèse "
         u"54 kg. Il "
         u"vénère Kord."},
        {u"", u"Nain", 1, u"roux", u"noirs", u"",
         u"Lia est un Nain de 1 ans. Il a les cheveux roux avec les yeux noirs.Il mesure 165 cm et pèse 54 "
         u"kg. Il "
         u"vénère  aucun dieu."},
    };
    for (const Cas& c : cas) {
        records::InfoPerso p;
        p.Nom = QStringLiteral("Lia");
        p.Sexe = QString::fromUtf16(c.sexe);
        p.Race = QString::fromUtf16(c.race);
        p.Age = int16_t(c.age);
        p.Cheveux = QString::fromUtf16(c.cheveux);
        p.Yeux = QString::fromUtf16(c.yeux);
        p.Dieu = QString::fromUtf16(c.dieu);
        p.Taille = 165;
        p.Poids = 54;
        EXPECT_EQ(sheet::PhraseDescription(p), QString::fromUtf16(c.attendu))
            << QString::fromUtf16(c.sexe).toStdString();
    }
}

TEST(LigneRace, TemplateTypeAndSubtypes) {
    records::InfoPerso p;
    p.Race = QStringLiteral("Nain");
    records::InfoRace r;
    r.Type = QStringLiteral("Humanoïde");
    r.SousType(1) = QStringLiteral("Nain");
    EXPECT_EQ(sheet::LigneRace(p, r), QStringLiteral("Nain  Humanoïde (Nain)"));
    r.SousType(3) = QStringLiteral("Terre");
    EXPECT_EQ(sheet::LigneRace(p, r), QStringLiteral("Nain  Humanoïde (Nain, Terre)"));
    p.Archetype = QStringLiteral("Vampire");
    r.SousType(1).clear(); // no first subtype: no parentheses at all
    EXPECT_EQ(sheet::LigneRace(p, r), QStringLiteral("Nain Vampire Humanoïde"));
}

// The race and the template under the French names of their misspelt keys.
TEST(LigneRace, MisspeltKeysUnderTheirFrenchNames) {
    records::InfoPerso p;
    p.Race = QStringLiteral("Hobgobelins");
    p.Archetype = QStringLiteral("Demi-minautore");
    records::InfoRace r;
    r.Type = QStringLiteral("Humanoïde");
    auto races = std::make_shared<ui::Libelles>(), archetypes = std::make_shared<ui::Libelles>();
    races->ajoute(QStringLiteral("Hobgobelins"), QStringLiteral("Hobgobelin"));
    archetypes->ajoute(QStringLiteral("Demi-minautore"), QStringLiteral("Demi-minotaure"));
    EXPECT_EQ(sheet::LigneRace(p, r, races, archetypes), QStringLiteral("Hobgobelin Demi-minotaure Humanoïde"));
    EXPECT_EQ(sheet::LigneRace(p, r), QStringLiteral("Hobgobelins Demi-minautore Humanoïde"));
    p.Nom = QStringLiteral("Grusk");
    EXPECT_TRUE(sheet::PhraseDescription(p, races).startsWith(QStringLiteral("Grusk est un Hobgobelin. ")))
        << sheet::PhraseDescription(p, races).toStdString();
}

class Ouverture : public FicheFixture {
protected:
    // A 1x1 BMP picture.
    static void bmp(const QString& chemin) {
        QByteArray d(58, '\0');
        auto u32 = [&](int at, quint32 v) {
            for (int i = 0; i < 4; ++i)
                d[at + i] = char((v >> (8 * i)) & 0xFF);
        };
        d[0] = 'B';
        d[1] = 'M';
        u32(2, 58);
        u32(10, 54);
        u32(14, 40);
        u32(18, 1);
        u32(22, 1);
        d[26] = 1;
        d[28] = 24;
        u32(34, 4);
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d);
    }
    void image(const QString& chemin) {
        perso().execute(QStringLiteral("UPDATE Personnage SET Image = ? WHERE Nom = 'Lia'"),
                        {vb::Variant(chemin)});
    }
};

TEST_F(Ouverture, IdentityCaptionClassesAndScores) {
    perso().execute(
        QStringLiteral("UPDATE Personnage SET Classe_3 = 'Guerrier', Niv_3 = 0 WHERE Nom = 'Lia'"));
    sheet::frmFichePerso& f = fiche();
    EXPECT_EQ(f.Caption(), QStringLiteral("Fiche de personnage"));
    f.fldstrClasse(5).setText(QStringLiteral("ancien"));
    ouvre();
    EXPECT_EQ(f.Caption(), QStringLiteral("Fiche du personnage Lia"));
    EXPECT_EQ(f.fldstrnom().Text(), QStringLiteral("Lia"));
    EXPECT_EQ(f.fldstrRace().Text(), QStringLiteral("Humain  Humanoïde (Humain)"));
    EXPECT_TRUE(f.lblDescription().Caption().startsWith(QStringLiteral("Lia est une Humaine de 23 ans.")));
    // Pairs 1 and 3 filled, pair 2 empty: each shows in its own place.
    const QStringList classes{f.fldstrClasse(0).Text(), f.fldstrClasse(1).Text(), f.fldstrClasse(2).Text(),
                              f.fldstrClasse(5).Text()};
    EXPECT_EQ(classes,
              (QStringList{QStringLiteral("Guerrier"), QString(), QStringLiteral("Guerrier"), QString()}));
    EXPECT_EQ(f.fldniv(0).Text(), QStringLiteral("2"));
    EXPECT_EQ(f.fldniv(2).Text(), QStringLiteral("0"));
    const QStringList scores{f.fldnFor().Text(), f.fldnDex().Text(), f.fldnCon().Text(),
                             f.fldnInt().Text(), f.fldnSag().Text(), f.fldnCha().Text()};
    EXPECT_EQ(scores, (QStringList{QStringLiteral("15"), QStringLiteral("12"), QStringLiteral("14"),
                                   QStringLiteral("10"), QStringLiteral("13"), QStringLiteral("8")}));
    EXPECT_EQ(f.fldnDiversReflexe_1().Text(), QStringLiteral("0"));
}

TEST_F(Ouverture, BonusTotalsCountTheEntriesBeforeTheFeatRules) {
    sheet::frmFichePerso& f = fiche();
    capacite(f.vsCapacitePerso(), QStringLiteral("Lia"), QStringLiteral("Bénédiction"), QString(),
             QStringLiteral("Bonus Jet Sauvegarde"), QStringLiteral("Volonté"), QStringLiteral("Moral"),
             QStringLiteral("1"));
    capacite(f.vsCapacitePerso(), QStringLiteral("Lia"), QStringLiteral("Grâce"), QString(),
             QStringLiteral("Bonus Caracteristique"), QStringLiteral("Dextérité"),
             QStringLiteral("Altération"), QStringLiteral("1d4"));
    ouvre();
    EXPECT_EQ(f.fldnDiversVolonte_1().Text(), QStringLiteral("1"));
    EXPECT_EQ(f.fldnDiversDex_1().Text(), QStringLiteral("1d4(Altération)"));
    EXPECT_EQ(f.fldnDiversVigueur_1().Text(), QStringLiteral("0"));
    // A dice total reads as its leading number in the working score.
    EXPECT_EQ(f.InfoPerso.Dex, 13);
}

TEST_F(Ouverture, PortraitStoredDefaultOrDie) {
    const QString d20 = QDir(programme.path()).filePath(QStringLiteral("d20.bmp"));
    bmp(d20);
    const QString parDefaut = b.dossier.filePath(QStringLiteral("Lia.jpg"));

    // A stored path that exists is shown and kept.
    const QString stocke = config.filePath(QStringLiteral("portrait.bmp"));
    bmp(stocke);
    image(stocke);
    sheet::frmFichePerso& f = ouvre();
    EXPECT_EQ(f.ImagePersonnage().Picture(), stocke);
    EXPECT_EQ(f.InfoPerso.Image, stocke);

    // A stored path that no longer exists: the default path is kept in the record, the die is shown.
    image(config.filePath(QStringLiteral("parti.jpg")));
    f.RetrouveFiche();
    EXPECT_EQ(f.InfoPerso.Image, parDefaut);
    EXPECT_EQ(f.ImagePersonnage().Picture(), d20);

    // The default file, when there, is shown (a file that is no picture leaves the portrait empty).
    QFile faux(parDefaut);
    ASSERT_TRUE(faux.open(QIODevice::WriteOnly));
    faux.write("pas une image");
    faux.close();
    f.RetrouveFiche();
    EXPECT_EQ(f.ImagePersonnage().Picture(), QString());
    QFile::remove(parDefaut);
    bmp(parDefaut);
    f.RetrouveFiche();
    EXPECT_EQ(f.ImagePersonnage().Picture(), parDefaut);
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(Ouverture, PortraitWithABadFileNameIsEmptyWithoutTheDie) {
    bmp(QDir(programme.path()).filePath(QStringLiteral("d20.bmp")));
    app->CheminBasePerso = QStringLiteral("/tmp/x") + QChar(0) + QStringLiteral("/perso.db");
    sheet::frmFichePerso& f = ouvre();
    EXPECT_EQ(f.ImagePersonnage().Picture(), QString());
    EXPECT_EQ(f.fldstrnom().Text(), QStringLiteral("Lia")); // the steps after it still ran
}

} // namespace
