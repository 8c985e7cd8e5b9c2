// Caster levels: prestige progression, racial casters, the feats and the class rules, and the ranges grid.
#include "spells/FixtureSorts.h"

namespace {

using testsorts::Sorts;

class Progression : public Sorts {
protected:
    void SetUp() override {
        Sorts::SetUp();
        // s_n_0 tells which level's row was read.
        for (int n = 1; n <= 20; ++n)
            for (const char16_t* c : {u"Magicien", u"Druide", u"Ensorceleur", u"Prêtre"})
                parJour(QString::fromUtf16(c), n, {n, 1});
        parJour(QStringLiteral("Paladin"), 7, {std::nullopt, 1});
        for (int m = -1; m <= 10; ++m)
            bonus(m, {0, 1});
        f().InfoPerso.Race = QStringLiteral("Humain");
        for (const char16_t* c : {u"Int", u"Sag", u"Cha"})
            carac(QString::fromUtf16(c), 18);
    }
    // A wizard with rogue levels in the second box.
    void magicienFilou(int magicien, int filou) {
        boite(0, QStringLiteral("Magicien"), magicien);
        boite(1, QStringLiteral("Filou arcanique"), filou);
        f().InfoPerso.NiveauTotal = int16_t(magicien + filou);
    }
    // The ranges grid's row r: class, caster level, and the level of the row read (column 0 of its block).
    struct Ligne {
        QString classe, niveau, lu;
    };
    Ligne portee(int r) {
        return {f().vsPortee().TextMatrix(r, 0), f().vsPortee().TextMatrix(r, 1),
                f().vsNivSort().TextMatrix(1 + 7 * (r - 1) + 3, 1)};
    }
};

TEST_F(Progression, PrestigeClassesAdvanceTheCasterLevel) {
    for (int n = 1; n <= 3; ++n)
        prestige(QStringLiteral("Magicien"), QStringLiteral("Filou arcanique"), n, 1);
    magicienFilou(7, 3);
    construit(QStringLiteral("Magicien"));
    EXPECT_EQ(portee(1).niveau, QStringLiteral("10"));
    EXPECT_EQ(portee(1).lu, QStringLiteral("10"));
    EXPECT_EQ(f().NiveauLanceur, QStringLiteral("10"));
    EXPECT_EQ(f().vsPortee().Rows(), 2) << "the prestige class casts nothing of its own";

    don(QStringLiteral("Bloque progression"), QStringLiteral("Magicien"));
    construit(QStringLiteral("Magicien"));
    EXPECT_EQ(portee(1).niveau, QStringLiteral("7"));
    EXPECT_EQ(portee(1).lu, QStringLiteral("7"));
}

// The prestige rows and the master classes are kept between builds: a write to the rules shows at the next.
TEST_F(Progression, EachBuildSeesThePrestigeRowsAsTheyAreNow) {
    prestige(QStringLiteral("Magicien"), QStringLiteral("Filou arcanique"), 1, 1);
    magicienFilou(7, 2);
    construit(QStringLiteral("Magicien"));
    EXPECT_EQ(portee(1).niveau, QStringLiteral("8"));
    prestige(QStringLiteral("Magicien"), QStringLiteral("Filou arcanique"), 2, 1);
    construit(QStringLiteral("Magicien"));
    EXPECT_EQ(portee(1).niveau, QStringLiteral("9"));
    EXPECT_EQ(f().ClasseSortAffichee, QStringLiteral("Magicien"));

    // The page then looks for the master class's block, which no box has.
    regles().execute(QStringLiteral("UPDATE Classe SET ClasseMaitre = 'Druide' WHERE Classe = 'Magicien'"));
    construit(QStringLiteral("Magicien"));
    EXPECT_EQ(f().ClasseSortAffichee, QString()) << "the master class read again";
}

TEST_F(Progression, CasterLevelPast20ReadsRow20) {
    prestige(QStringLiteral("Magicien"), QStringLiteral("Filou arcanique"), 1, 3);
    magicienFilou(20, 1);
    construit(QStringLiteral("Magicien"));
    EXPECT_EQ(portee(1).lu, QStringLiteral("20"));
    EXPECT_EQ(f().NiveauLanceur, QStringLiteral("23"));
    EXPECT_EQ(portee(1).niveau, QStringLiteral("23"));
}

TEST_F(Progression, AClosteredClericIsAdvancedByTheClericsRows) {
    prestige(QStringLiteral("Prêtre"), QStringLiteral("Filou arcanique"), 1, 1, 1);
    boite(0, QStringLiteral("Prêtre cloîtré"), 4);
    boite(1, QStringLiteral("Filou arcanique"), 1);
    classe(QStringLiteral("Prêtre cloîtré"), QStringLiteral("Sagesse"), QStringLiteral("Prêtre"));
    parJour(QStringLiteral("Prêtre cloîtré"), 5, {5, 1});
    f().InfoPerso.NiveauTotal = 5;
    construit(QStringLiteral("Prêtre cloîtré"));
    EXPECT_EQ(portee(1).classe, QStringLiteral("Prêtre cloîtré"));
    EXPECT_EQ(portee(1).niveau, QStringLiteral("5")) << "advanced by the cleric's rows";
}

TEST_F(Progression, MalusNlsLowersAClassButNotTheRaceItself) {
    boite(0, QStringLiteral("Magicien"), 5);
    f().InfoPerso.NiveauTotal = 5;
    don(QStringLiteral("Malus NLS"), QStringLiteral("2"));
    construit(QStringLiteral("Magicien"));
    EXPECT_EQ(portee(1).niveau, QStringLiteral("3"));
    f().InfoRace.Race = QStringLiteral("Magicien");
    construit(QStringLiteral("Magicien"));
    EXPECT_EQ(portee(1).niveau, QStringLiteral("5"));
}

TEST_F(Progression, CasterLevelByClassAndFeats) {
    struct Cas {
        const char* nom;
        const char16_t* classe;
        int niveau, total;
        std::vector<std::pair<const char16_t*, const char16_t*>> dons;
        const char16_t* attendu;
        const char16_t* portees; // close, medium, long
    } cas[] = {
        {"paladin 7: half", u"Paladin", 7, 7, {}, u"3", u"6 26 104"},
        {"two hierophant levels on a divine list",
         u"Prêtre",
         5,
         7,
         {{u"Niveau de lanceur de sort +1", u""}, {u"Niveau de lanceur de sort +1", u""}},
         u"7",
         u"8 34 136"},
        {"hierophant levels on a paladin's divine list, halved class level",
         u"Paladin",
         7,
         8,
         {{u"Niveau de lanceur de sort +1", u""}},
         u"4",
         u"7 28 112"},
        {"hierophant levels leave an arcane list alone",
         u"Magicien",
         5,
         7,
         {{u"Niveau de lanceur de sort +1", u""}, {u"Niveau de lanceur de sort +1", u""}},
         u"5",
         u"7 30 120"},
        {"Puissance magique",
         u"Magicien",
         5,
         5,
         {{u"Grand arcane", u"Puissance magique"}},
         u"6",
         u"8 32 128"},
        {"practised caster: 2 of the 4",
         u"Magicien",
         8,
         10,
         {{u"Lanceur de sorts polyvalent", u"Magicien"}},
         u"10",
         u"10 40 160"},
        {"practised caster of another class",
         u"Magicien",
         8,
         10,
         {{u"Lanceur de sorts polyvalent", u"Druide"}},
         u"8",
         u"9 36 144"},
        {"practised caster: nothing to gain",
         u"Magicien",
         8,
         8,
         {{u"Lanceur de sorts polyvalent", u"Magicien"}},
         u"8",
         u"9 36 144"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        f().vsDon().setRows(1);
        for (const auto& [regle, parametre] : c.dons)
            don(QString::fromUtf16(regle), QString::fromUtf16(parametre));
        boite(0, QString::fromUtf16(c.classe), c.niveau);
        f().InfoPerso.NiveauTotal = int16_t(c.total);
        construit(QString::fromUtf16(c.classe));
        ui::Grille& g = f().vsPortee();
        ASSERT_EQ(g.Rows(), 2);
        EXPECT_EQ(g.TextMatrix(1, 1), QString::fromUtf16(c.attendu));
        EXPECT_EQ(g.TextMatrix(1, 3) + u' ' + g.TextMatrix(1, 4) + u' ' + g.TextMatrix(1, 5),
                  QString::fromUtf16(c.portees));
    }
}

TEST_F(Progression, DuergarCastsOnAnEmptyBoxAtTwiceItsLevel) {
    classe(QStringLiteral("Duergar"), QStringLiteral("Charisme"), {}, {}, true, 1);
    parJour(QStringLiteral("Duergar"), 1, {1});
    f().InfoPerso.Race = QStringLiteral("Duergar");
    boite(0, QStringLiteral("Guerrier"), 1);
    for (auto [total, attendu] : {std::pair{1, u"3"}, std::pair{4, u"8"}}) {
        f().InfoPerso.NiveauTotal = int16_t(total);
        f().SortRacialAttribue = f().SortRacialCaseVide = false;
        EXPECT_EQ(construit(QStringLiteral("Guerrier")), QStringLiteral("Duergar"));
        ASSERT_EQ(f().vsPortee().Rows(), 2);
        EXPECT_EQ(portee(1).classe, QStringLiteral("Duergar"));
        EXPECT_EQ(portee(1).niveau, QString::fromUtf16(attendu));
    }
}

TEST_F(Progression, RacialCasters) {
    classe(QStringLiteral("Nymphe"), QStringLiteral("Sagesse"), QStringLiteral("Druide"));
    classe(QStringLiteral("Couatl"), QStringLiteral("Charisme"), QStringLiteral("Ensorceleur"));
    classe(QStringLiteral("Ange solar"), QStringLiteral("Sagesse"), QStringLiteral("Prêtre"));
    classe(QStringLiteral("Githyanki"), QStringLiteral("Charisme"), {}, {}, true);
    for (int n : {1, 3, 6, 9})
        parJour(QStringLiteral("Githyanki"), n, {n});
    classe(QStringLiteral("Aberration"), {}, {}, {}, false);
    classe(QStringLiteral("Dragon"), {}, {}, {}, false);
    struct Boite {
        const char16_t* classe;
        int niveau;
    };
    struct Cas {
        const char* nom;
        const char16_t* race;
        int total;
        std::vector<Boite> boites;
        const char16_t* demandee;
        const char16_t* apres; // the requested class after the build
        QStringList lignes;    // "class level row-read" per block
    } cas[] = {
        {"nymph on her fey box, then an empty box",
         u"Nymphe",
         4,
         {{u"Fée", 4}},
         u"Fée",
         u"Druide",
         {QStringLiteral("Druide 7 7"), QStringLiteral("Druide 7 7")}},
        {"nymph with druid levels",
         u"Nymphe",
         7,
         {{u"Druide", 3}, {u"Fée", 4}},
         u"Druide",
         u"Druide",
         {QStringLiteral("Druide 10 10"), QStringLiteral("Druide 7 7")}},
        {"couatl",
         u"Couatl",
         9,
         {{u"Extérieur", 9}},
         u"Extérieur",
         u"Ensorceleur",
         {QStringLiteral("Ensorceleur 9 9"), QStringLiteral("Ensorceleur 9 9")}},
        {"couatl with sorcerer levels",
         u"Couatl",
         11,
         {{u"Extérieur", 9}, {u"Ensorceleur", 2}},
         u"Ensorceleur",
         u"Ensorceleur",
         {QStringLiteral("Ensorceleur 11 11"), QStringLiteral("Ensorceleur 9 9")}},
        {"solar",
         u"Ange solar",
         20,
         {{u"Extérieur", 20}},
         u"Extérieur",
         u"Prêtre",
         {QStringLiteral("Prêtre 20 20"), QStringLiteral("Prêtre 20 20")}},
        {"solar with a cleric level",
         u"Ange solar",
         21,
         {{u"Extérieur", 20}, {u"Prêtre", 1}},
         u"Prêtre",
         u"Prêtre",
         {QStringLiteral("Prêtre 21 20"), QStringLiteral("Prêtre 20 20")}},
        {"young red dragon: breath dice 6",
         u"Jeune dragon rouge",
         5,
         {{u"Dragon", 5}},
         u"Dragon",
         u"Ensorceleur",
         {QStringLiteral("Ensorceleur 6 6")}},
        {"drider without its feat", u"Drider", 6, {{u"Aberration", 6}}, u"Aberration", u"Aberration", {}},
        {"githyanki level 5",
         u"Githyanki",
         5,
         {{u"Guerrier", 5}},
         u"Guerrier",
         u"Githyanki",
         {QStringLiteral("Githyanki 5 3")}},
        {"githyanki level 9",
         u"Githyanki",
         9,
         {{u"Guerrier", 9}},
         u"Guerrier",
         u"Githyanki",
         {QStringLiteral("Githyanki 9 9")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (int i = 0; i < 8; ++i)
            boite(i, QString(), 0);
        for (std::size_t i = 0; i < c.boites.size(); ++i)
            boite(int(i), QString::fromUtf16(c.boites[i].classe), c.boites[i].niveau);
        f().InfoPerso.Race = QString::fromUtf16(c.race);
        f().InfoPerso.NiveauTotal = int16_t(c.total);
        f().SortRacialAttribue = f().SortRacialCaseVide = false;
        EXPECT_EQ(construit(QString::fromUtf16(c.demandee)), QString::fromUtf16(c.apres));
        QStringList lignes;
        for (int r = 1; r < f().vsPortee().Rows(); ++r)
            lignes << portee(r).classe + u' ' + portee(r).niveau + u' ' + portee(r).lu;
        EXPECT_EQ(lignes, c.lignes);
    }
}

TEST_F(Progression, RacialSpellsGoToOneBoxPerRecomputation) {
    classe(QStringLiteral("Githyanki"), QStringLiteral("Charisme"), {}, {}, true);
    parJour(QStringLiteral("Githyanki"), 1, {1});
    f().InfoPerso.Race = QStringLiteral("Githyanki");
    f().InfoPerso.NiveauTotal = 1;
    boite(0, QStringLiteral("Guerrier"), 1);
    construit(QStringLiteral("Guerrier"));
    EXPECT_TRUE(f().SortRacialAttribue);
    EXPECT_EQ(f().vsPortee().Rows(), 2);
    // Asked again for a class box, the flag already set: the empty box stays empty.
    construit(QStringLiteral("Guerrier"));
    EXPECT_EQ(f().vsPortee().Rows(), 1);
    // A double-click on an empty box asks for them again.
    f().fldstrClasse(3).DblClick();
    EXPECT_EQ(f().vsPortee().Rows(), 2);
    EXPECT_EQ(f().ClasseSortAffichee, QStringLiteral("Githyanki"));
}

} // namespace
