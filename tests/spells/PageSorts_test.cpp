// The spells-per-day grid, the prepared-slot rows and the page's variables.
#include "spells/FixtureSorts.h"

#include "platform/ui/Couleurs.h"
#include "spells/PageSorts.h"

namespace {

using testsorts::Sorts;
using ui::flex::cpFontBold;
using ui::flex::cpForeColor;

QStringList liste(std::initializer_list<const char16_t*> l) {
    QStringList r;
    for (const char16_t* t : l)
        r << QString::fromUtf16(t);
    return r;
}

class Magicien : public Sorts {
protected:
    void SetUp() override {
        Sorts::SetUp();
        parJour(QStringLiteral("Magicien"), 5, {4, 3, 2, 1});
        bonus(3, {0, 1, 1, 1});
        bonus(0, {0});
        bonus(-1, {0});
        f().InfoPerso.Race = QStringLiteral("Elfe");
        f().InfoPerso.NiveauTotal = 5;
        f().InfoPerso.EcoleSpecialisation = QStringLiteral("Evocation");
        boite(0, QStringLiteral("Magicien"), 5);
        carac(QStringLiteral("Int"), 16);
    }
};

TEST_F(Magicien, BlockOfAWizardWithASpecialistSchool) {
    EXPECT_EQ(construit(QStringLiteral("Magicien")), QStringLiteral("Magicien"));
    ui::Grille& g = f().vsNivSort();
    ASSERT_EQ(g.Rows(), 8);
    EXPECT_EQ(ligne(g, 0).first(), QStringLiteral("Niveau de sort"));
    EXPECT_EQ(g.TextMatrix(0, 18), QStringLiteral("Pts de Magie"));
    QStringList titres;
    for (int r = 1; r <= 7; ++r)
        titres << g.TextMatrix(r, 0);
    EXPECT_EQ(titres, liste({u"Magicien", u"Mana du sort", u"DD du sort", u"Nb sorts/jour", u"Bonus carac",
                             u"Spé/Dom", u"Total sorts/jour"}));
    EXPECT_TRUE(g.gras(1, 0));
    EXPECT_EQ(colonne(0), liste({u"0", u"13", u"4", u"0", u"1", u"5"}));
    EXPECT_EQ(colonne(1), liste({u"1", u"14", u"3", u"1", u"1", u"5"}));
    EXPECT_EQ(colonne(3), liste({u"5", u"16", u"1", u"1", u"1", u"3"}));
    EXPECT_EQ(colonne(4), liste({u"", u"", u"", u"", u"", u""})) << "no spells of level 4";
    QStringList points;
    for (int r = 4; r <= 7; ++r)
        points << g.TextMatrix(r, 18);
    EXPECT_EQ(points, liste({u"14", u"9", u"9", u"32"}));

    EXPECT_EQ(f().ClasseSortAffichee, QStringLiteral("Magicien"));
    EXPECT_EQ(f().NiveauSortMax, 3);
    EXPECT_EQ(f().NiveauLanceur, QStringLiteral("5"));
    EXPECT_EQ(f().labTypeMagicien().Caption(), QStringLiteral("Evocation"));
    EXPECT_EQ(f().btnCacherMontrer().Caption(), QStringLiteral("Cacher la liste de sorts de Magicien"));
    // Ranges: caster level 5, the highest total 5, then 7, 30 and 120 squares, highest level 3.
    EXPECT_EQ(ligne(f().vsPortee(), 1), liste({u"Magicien", u"5", u"5", u"7", u"30", u"120", u"3"}));
}

TEST_F(Magicien, PreparedSlotRowsOfTheRequestedClass) {
    construit(QStringLiteral("Magicien"));
    ui::Grille& g = f().vsSortListe(1);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("Magicien"));
    EXPECT_TRUE(g.gras(1, 0));
    const QStringList e = emplacements();
    const int n1 = int(e.indexOf(QStringLiteral("Niveau 1")));
    ASSERT_GE(n1, 0);
    EXPECT_EQ(e.mid(n1, 7), liste({u"Niveau 1", u"Sort Evocation n°1", u"Sort n°1", u"Sort n°2", u"Sort n°3",
                                   u"Sort n°4", u"Niveau 2"}));
    // Per level 0 to 3: a level row and its total of slots (5, 5, 4, 3).
    EXPECT_EQ(e.size(), 4 + 5 + 5 + 4 + 3);
    const int r = n1 + 2; // grid rows count the heading and the title
    EXPECT_TRUE(g.gras(r, 0));
    EXPECT_EQ(g.TextMatrix(r, 8), QStringLiteral("Niveau 1"));
    EXPECT_EQ(g.TextMatrix(r + 1, 1), QStringLiteral("1"));
    EXPECT_EQ(g.TextMatrix(r + 1, 8), QStringLiteral("Sort Evocation n°1"));
    EXPECT_TRUE(g.ColHidden(8));
}

TEST_F(Magicien, AnotherRequestedClassBuildsTheBlockWithoutItsLists) {
    f().ClasseSortAffichee = QStringLiteral("ancienne");
    construit(QStringLiteral("Barde"));
    EXPECT_EQ(f().vsNivSort().Rows(), 8);
    EXPECT_TRUE(f().ClasseSortAffichee.isEmpty());
    EXPECT_EQ(f().vsSortListe(1).Rows(), 1);
}

TEST_F(Magicien, TwoCasterClassesGiveTwoBlocksInBoxOrder) {
    parJour(QStringLiteral("Prêtre"), 3, {4, 3, 1});
    bonus(2, {0, 1, 1});
    boite(1, QStringLiteral("Prêtre"), 3);
    carac(QStringLiteral("Sag"), 14);
    construit(QStringLiteral("Prêtre"));
    ui::Grille& g = f().vsNivSort();
    ASSERT_EQ(g.Rows(), 15);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("Magicien"));
    EXPECT_EQ(g.TextMatrix(8, 0), QStringLiteral("Prêtre"));
    // A cleric has a domain slot from level 1 only.
    EXPECT_EQ(colonne(0, 8), liste({u"0", u"12", u"4", u"0", u"", u"4"}));
    EXPECT_EQ(colonne(1, 8), liste({u"1", u"13", u"3", u"1", u"1", u"5"}));
    EXPECT_EQ(f().ClasseSortAffichee, QStringLiteral("Prêtre"));
    EXPECT_EQ(f().vsSortListe(1).TextMatrix(1, 0), QStringLiteral("Prêtre"));
    EXPECT_TRUE(emplacements().contains(QStringLiteral("Sort Domaine n°1")));
    EXPECT_EQ(f().vsPortee().Rows(), 3);
}

TEST_F(Magicien, ItemsMultiplyTheSpellsOfALevel) {
    rules::AjouteBonus(f().Bonus, QStringLiteral("2"), QStringLiteral("Bonus sorts"),
                       QStringLiteral("Deuxièmes arcanes"), QStringLiteral("Objet"));
    construit(QStringLiteral("Magicien"));
    EXPECT_EQ(colonne(2)[2], QStringLiteral("4"));
    EXPECT_EQ(colonne(1)[2], QStringLiteral("3"));
}

// Counts the ability cannot reach show "---" in red; a score of 8 or 9 is a real modifier of -1, apart from a
// class that has no casting ability at all.
TEST_F(Magicien, LevelsOutOfTheAbilitysReach) {
    struct Cas {
        const char* nom;
        int intelligence;
        bool sansCarac;
        QStringList niveau0, niveau2;
        bool rouge2;
        const char16_t* pointsParJour;
    } cas[] = {
        {"Int 11: levels 2 and up out of reach", 11, false, liste({u"0", u"10", u"4", u"0", u"1", u"5"}),
         liste({u"3", u"12", u"---", u"---", u"---", u"---"}), true, u"3"},
        {"Int 9: a real modifier of -1, nothing castable", 9, false,
         liste({u"0", u"9", u"---", u"---", u"---", u"---"}),
         liste({u"3", u"11", u"---", u"---", u"---", u"---"}), true, u"0"},
        {"no casting ability: no DC, no bonus, no limit", 16, true,
         liste({u"0", u"-", u"4", u"-", u"1", u"5"}), liste({u"3", u"-", u"2", u"-", u"1", u"3"}), false,
         u"14"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        carac(QStringLiteral("Int"), c.intelligence);
        if (c.sansCarac)
            regles().execute(QStringLiteral("UPDATE Classe SET CaracSort_Bonus = NULL, CaracSort_Niv = NULL, "
                                            "CaracSort_DD = NULL WHERE Classe = 'Magicien'"));
        construit(QStringLiteral("Magicien"));
        EXPECT_EQ(colonne(0), c.niveau0);
        EXPECT_EQ(colonne(2), c.niveau2);
        for (int r = 4; r <= 7; ++r)
            EXPECT_EQ(f().vsNivSort().Cell(cpForeColor, r, 3).toLong(),
                      c.rouge2 ? int32_t(ui::couleur::Rouge) : int32_t(ui::couleur::Noir));
        // Unreachable slots still get their prepared rows, and count no spell points.
        EXPECT_TRUE(emplacements().contains(QStringLiteral("Niveau 2")));
        EXPECT_EQ(f().vsNivSort().TextMatrix(4, 18), QString::fromUtf16(c.pointsParJour));
    }
}

TEST_F(Magicien, MissingBonusRowsCloseTheSheet) {
    struct Cas {
        const char* nom;
        int intelligence;
        bool angelique;
        const char16_t* message;
    } cas[] = {
        {"main row", 24, false, u"Le bonus de caracteristique n'est pas parametré"},
        {"Wisdom row", 16, true, u"Le bonus de caracteristique 2 n'est pas parametré"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        dialogues.messages.clear();
        boite(0, QStringLiteral("Magicien"), 5);
        f().InfoPerso.EcoleSpecialisation = QStringLiteral("Evocation");
        carac(QStringLiteral("Int"), c.intelligence);
        carac(QStringLiteral("Sag"), 30);
        if (c.angelique) don(QStringLiteral("Perspicacité angélique"));
        construit(QStringLiteral("Magicien"));
        ASSERT_EQ(dialogues.messages.size(), 1u);
        EXPECT_EQ(dialogues.messages[0].texte, QString::fromUtf16(c.message));
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::Exclamation);
        EXPECT_EQ(dialogues.messages[0].titre, QStringLiteral("Fiche de personnage"));
        EXPECT_FALSE(ouverte());
        fenetres.ramasse();
    }
}

TEST_F(Magicien, DoubleClickOnAClassBoxBuildsThePageForIt) {
    parJour(QStringLiteral("Prêtre"), 3, {4, 3, 1});
    bonus(2, {0, 1, 1});
    boite(1, QStringLiteral("Prêtre"), 3);
    carac(QStringLiteral("Sag"), 14);
    f().fldstrClasse(1).DblClick();
    EXPECT_EQ(f().ClasseSortAffichee, QStringLiteral("Prêtre"));
    f().fldstrClasse(0).DblClick();
    EXPECT_EQ(f().ClasseSortAffichee, QStringLiteral("Magicien"));
}

// Casting classes whose rules give no spells per day or no spell list are named on the page.
TEST_F(Magicien, CastersWithoutRulesDataAreNamed) {
    classe(QStringLiteral("Sorcier"), QStringLiteral("Charisme"));
    classe(QStringLiteral("Mage de bataille"), QStringLiteral("Intelligence"), {}, QStringLiteral("Vide"));
    parJour(QStringLiteral("Mage de bataille"), 2, {5, 4});
    bonus(1, {0, 1});
    boite(1, QStringLiteral("Sorcier"), 4);
    boite(2, QStringLiteral("Mage de bataille"), 2);
    boite(3, QStringLiteral("Paladin"), 2); // a caster too young for spells: nothing to say
    parJour(QStringLiteral("Paladin"), 2, {});
    parJour(QStringLiteral("Paladin"), 4, {std::nullopt, 0});
    carac(QStringLiteral("Cha"), 12);
    construit(QStringLiteral("Magicien"));
    EXPECT_EQ(f().labSortsManquants().Caption(),
              QStringLiteral(
                  "Sorcier : les règles fournies ne donnent ni sorts par jour ni liste de sorts pour cette "
                  "classe.\r\nMage de bataille : les règles fournies ne donnent pas de liste de sorts pour "
                  "cette classe."));
    EXPECT_EQ(f().vsNivSort().Rows(), 15) << "the battle mage still gets its block";
    boite(1, QString(), 0);
    boite(2, QString(), 0);
    construit(QStringLiteral("Magicien"));
    EXPECT_TRUE(f().labSortsManquants().Caption().isEmpty());
}

} // namespace
