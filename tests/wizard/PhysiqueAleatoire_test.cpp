/*
 * Tests for the physique draw. TirePhysique is fed a scripted sequence of random draws and a
 * RacePhysique, and its height, weight, beauty, birth date and list choices are checked. The
 * PagePhysique fixture then runs Generer_Click over the rules tables and reads back the controls
 * it fills. Tests push exactly the draws the code should consume and check that remaining() is
 * zero, so an extra or a missing draw fails. The draws made with `des` are the midpoints of die
 * faces, so a face never depends on how a boundary rounds.
 */
#include "wizard/PhysiqueAleatoire.h"

#include "ReglesAssistant.h"

#include <gtest/gtest.h>

using namespace wizard;

namespace {

// Adds the physique page's controls to the fixture window and bundles them with the race and sex
// combos into `c`, which is what Generer_Click receives.
struct PagePhysique : wizardtest::AppliAssistant {
    ui::TextBox& fldnIntModifie = fenetre.ajoute<ui::TextBox>(QStringLiteral("fldnInt"), 1);
    ui::TextBox& fldnTaille = fenetre.ajoute<ui::TextBox>(QStringLiteral("fldnTaille"));
    ui::TextBox& fldnPoids = fenetre.ajoute<ui::TextBox>(QStringLiteral("fldnPoids"));
    ui::TextBox& fldnBeaute = fenetre.ajoute<ui::TextBox>(QStringLiteral("fldnBeaute"));
    ui::TextBox& fldstrDate = fenetre.ajoute<ui::TextBox>(QStringLiteral("fldstrDate"));
    ui::ComboBox& CmbCheveux = fenetre.ajoute<ui::ComboBox>(QStringLiteral("CmbCheveux"));
    ui::ComboBox& CmbYeux = fenetre.ajoute<ui::ComboBox>(QStringLiteral("CmbYeux"));
    ui::ComboBox& CmbDieu = fenetre.ajoute<ui::ComboBox>(QStringLiteral("CmbDieu"));
    ui::ComboBox& CmbTitre = fenetre.ajoute<ui::ComboBox>(QStringLiteral("CmbTitre"));
    ui::ComboBox& CmbProfil = fenetre.ajoute<ui::ComboBox>(QStringLiteral("CmbProfil"));
    // Declared after every control reference, so all of them are bound before `c` is built from
    // them.
    ControlesPhysique c{CmbRace,    CmbSexe,    fldnIntModifie, fldnTaille, fldnPoids, fldnBeaute,
                        fldstrDate, CmbCheveux, CmbYeux,        CmbDieu,    CmbTitre,  CmbProfil};
    // Counts CmbDieu's Click signals, to check that the generator selects the deity through the
    // control.
    int clicsDieu = 0;

    PagePhysique() {
        // Every list begins with an empty entry, so the real entries sit at indices 1..n, where a
        // draw r lands as Int(n * r) + 1.
        auto remplis = [](ui::ComboBox& cmb, std::initializer_list<const char*> entrees) {
            cmb.AddItem(QString());
            for (const char* e : entrees)
                cmb.AddItem(QString::fromUtf8(e));
        };
        remplis(CmbCheveux, {"Blonds", "Bruns", "Roux", "Noirs"});
        remplis(CmbYeux, {"Bleus", "Verts"});
        remplis(CmbDieu, {"Pélor", "Moradin", "Corellon"});
        remplis(CmbTitre, {"Sire", "Chevalier"});
        remplis(CmbProfil, {"Fier", "Timide", "Curieux", "Brave", "Sombre"});
        CmbDieu.Click.connect([this] { ++clicsDieu; });
        // An intelligence above 2 makes the page draw beauty, date and lists too. The "avant"
        // texts show whether beauty and date were overwritten.
        fldnIntModifie.setText(QStringLiteral("10"));
        fldnBeaute.setText(QStringLiteral("avant"));
        fldstrDate.setText(QStringLiteral("avant"));
    }
};

const RacePhysique humain{10, 58, 53, 4, 120, 85};

} // namespace

TEST(TiragePhysique, TailleEntreLesBornesDuDeDeDix) {
    // Base height 58 with two d10: 60 to 78 inches.
    const std::pair<double, int> cas[] = {{0.0, 152}, {0.999, 198}, {0.45, 172}};
    for (auto [r, taille] : cas) {
        // Two draws, one per height die. With poidsdes 0 no weight die is drawn, and an
        // intelligence of 1 draws no details.
        vb::ScriptedRandom rnd{r, r};
        const TiragePhysique t = TirePhysique(rnd, RacePhysique{10, 58, 53, 0, 100, 90}, true, 1, {});
        EXPECT_EQ(t.taille, taille) << r;
        EXPECT_EQ(t.poids, 45) << r; // poidsdes 0: the base weight alone, Int(45.359237)
        EXPECT_FALSE(t.details);
        EXPECT_EQ(rnd.remaining(), 0u);
    }
}

// The weight over the base is the height roll times a factor taken from poidsdes. A factor of 1
// takes no extra draw, while 4 draws two d4.
TEST(TiragePhysique, FacteurDePoids) {
    struct Cas {
        double poidsdes;
        std::vector<double> tirages;
        int poids;
    };
    // Height dice 3 and 5 on a d10: roll 8.
    const Cas cas[] = {
        {0, {0.25, 0.45}, 38},            // Int(0.45359237 * 85)
        {1, {0.25, 0.45}, 42},            // the roll once: 85 + 8
        {4, {0.25, 0.45, 0.0, 0.99}, 56}, // factor 1 + 4 = 5: 85 + 40
    };
    for (const Cas& k : cas) {
        vb::ScriptedRandom rnd;
        for (double r : k.tirages)
            rnd.push(r);
        const RacePhysique race{10, 58, 53, k.poidsdes, 120, 85};
        const TiragePhysique t = TirePhysique(rnd, race, false, 2, {});
        // Draws 0.25 and 0.45 give faces 3 and 5, so 53 + 8 = 61 inches.
        EXPECT_EQ(t.taille, int(2.54 * 61)) << k.poidsdes; // the female base
        EXPECT_EQ(t.poids, k.poids) << k.poidsdes;
        EXPECT_EQ(rnd.remaining(), 0u) << k.poidsdes;
    }
}

TEST(TiragePhysique, SansFacesLeDeDonneToujoursUn) {
    vb::ScriptedRandom rnd{0.7, 0.9};
    // A zero-sided die counts 1 whatever the draw, so 10 + 2 = 12 inches.
    EXPECT_EQ(TirePhysique(rnd, RacePhysique{0, 10, 10, 0, 0, 0}, true, 0, {}).taille, 30); // Int(2.54 * 12)
}

// Height and weight are floored at 1. The last case checks that the results are not held to 16
// bits: 250000 * 0.45359237 gives 113398.
TEST(TiragePhysique, TailleEtPoidsDAuMoinsUn) {
    struct Cas {
        const char* cas;
        double taille, poids; // the bases, in inches and pounds; no dice: each height die gives 1
        int tailleAttendue, poidsAttendu;
    };
    const Cas table[] = {
        {"no weight at all", 10, 0, 30, 1},
        {"under a kilogram", 10, 2, 30, 1},              // Int(0.907)
        {"a height rounding to nothing", -2, 50, 1, 22}, // Int(2.54 * 0)
        {"a negative height", -40, 50, 1, 22},
        {"the heaviest races", 400, 250000, 1021, 113398}, // beyond a short integer
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.cas);
        // The draws are ignored, because the dice have no faces.
        vb::ScriptedRandom rnd{0.5, 0.5};
        const TiragePhysique t = TirePhysique(rnd, RacePhysique{0, c.taille, 0, 0, c.poids, 0}, true, 1, {});
        EXPECT_EQ(t.taille, c.tailleAttendue);
        EXPECT_EQ(t.poids, c.poidsAttendu);
    }
}

// The month comes from Int(12 * r) + 1 and the day is drawn over that month's length, February
// counted as 28. For 2.5/12 and 16.5/31 that gives March and Int(31 * 16.5 / 31) + 1 = 17.
TEST(TiragePhysique, FevrierNeDepassePasVingtHuit) {
    struct Cas {
        double mois, jour;
        const char* date;
    };
    const Cas cas[] = {{1.5 / 12, 0.999, "28/2"}, {3.5 / 12, 0.999, "30/4"}, {10.5 / 12, 0.999, "30/11"},
                       {0.0, 0.999, "31/1"},      {11.5 / 12, 0.0, "1/12"},  {2.5 / 12, 16.5 / 31, "17/3"}};
    for (const Cas& k : cas) {
        // Two height draws, three beauty dice at face 1 (beauty 3), then month and day. With
        // poidsdes 0 there are no weight draws.
        vb::ScriptedRandom rnd{0, 0, 0, 0, 0, k.mois, k.jour};
        const TiragePhysique t = TirePhysique(rnd, RacePhysique{10, 58, 53, 0, 100, 90}, true, 3, {});
        EXPECT_TRUE(t.details);
        EXPECT_EQ(t.beaute, 3);
        EXPECT_EQ(t.date(), QString::fromLatin1(k.date));
    }
}

// List sizes include the blank entry. A list with only the blank keeps -1 and takes no draw, so
// its draw passes to the next list.
TEST(TiragePhysique, UneListeSansEntreeDecaleLesTiragesSuivants) {
    // Hair has 4 real entries, eyes none, deity 3, title 2, profile 5.
    vb::ScriptedRandom rnd{0, 0, 0, 0, 0, 0, 0, 0.99, 0.5, 0.0, 0.7};
    const TiragePhysique t =
        TirePhysique(rnd, RacePhysique{10, 58, 53, 0, 100, 90}, true, 3, {5, 1, 4, 3, 6});
    EXPECT_EQ(t.choix[0], 4);  // Int(4 * 0.99) + 1
    EXPECT_EQ(t.choix[1], -1); // no value drawn for the eyes
    EXPECT_EQ(t.choix[2], 2);  // the eyes' value would have been 0.5
    EXPECT_EQ(t.choix[3], 1);
    EXPECT_EQ(t.choix[4], 4); // Int(5 * 0.7) + 1
    EXPECT_EQ(rnd.remaining(), 0u);
}

// Humain has a d10 height die, base 58, d4 weight dice and base 120.
TEST_F(PagePhysique, GenererRemplitLaPage) {
    des({3, 5}, 10);           // height 58 + 8
    des({2, 4}, 4);            // weight factor 6
    des({6, 5, 1});            // beauty 12
    appli.rnd.push(2.5 / 12);  // March
    appli.rnd.push(16.5 / 31); // the 17th
    // These draw hair Int(4 * 0.3) + 1 = 2, eyes 2, deity 3, title 1 and profile Int(5 * 0.99) + 1
    // = 5.
    for (double r : {0.3, 0.6, 0.9, 0.1, 0.99})
        appli.rnd.push(r);
    ASSERT_TRUE(Generer_Click(*app, c));
    EXPECT_EQ(fldnTaille.Text(), QStringLiteral("167")); // Int(2.54 * 66)
    EXPECT_EQ(fldnPoids.Text(), QStringLiteral("76"));   // Int(0.45359237 * (120 + 48))
    EXPECT_EQ(fldnBeaute.Text(), QStringLiteral("12"));
    EXPECT_EQ(fldstrDate.Text(), QStringLiteral("17/3"));
    EXPECT_EQ(CmbCheveux.Text(), QStringLiteral("Bruns"));
    EXPECT_EQ(CmbYeux.Text(), QStringLiteral("Verts"));
    EXPECT_EQ(CmbDieu.Text(), QStringLiteral("Corellon"));
    EXPECT_EQ(CmbTitre.Text(), QStringLiteral("Sire"));
    EXPECT_EQ(CmbProfil.Text(), QStringLiteral("Sombre"));
    EXPECT_EQ(clicsDieu, 1); // chosen as a user would
    EXPECT_EQ(appli.rnd.remaining(), 0u);
}

// At intelligence 2 only two height and two weight dice are drawn. Beauty, date and the lists keep
// their prior values, including the chosen deity.
TEST_F(PagePhysique, IntelligenceDeDeuxOuMoinsNeDonneQueTailleEtPoids) {
    CmbSexe.setText(QStringLiteral("Féminin"));
    fldnIntModifie.setText(QStringLiteral("2"));
    CmbDieu.setListIndex(2);
    des({1, 1}, 10);
    des({1, 1}, 4);
    ASSERT_TRUE(Generer_Click(*app, c));
    EXPECT_EQ(fldnTaille.Text(), QStringLiteral("139")); // Int(2.54 * 55)
    // Female base 85 plus height roll 2 times weight factor 2.
    EXPECT_EQ(fldnPoids.Text(), QStringLiteral("40"));   // Int(0.45359237 * (85 + 2 * 2))
    EXPECT_EQ(fldnBeaute.Text(), QStringLiteral("avant"));
    EXPECT_EQ(fldstrDate.Text(), QStringLiteral("avant"));
    EXPECT_EQ(CmbDieu.Text(), QStringLiteral("Moradin"));
    EXPECT_EQ(CmbCheveux.ListIndex(), -1);
    EXPECT_EQ(appli.rnd.remaining(), 0u);
}

// An unknown race raises an Exclamation box and leaves the fields as they were. An empty race gets
// its own message.
TEST_F(PagePhysique, UneRaceAbsenteEstSignaleeEtRienNeChange) {
    CmbRace.setText(QStringLiteral("Inconnue"));
    fldnTaille.setText(QStringLiteral("180"));
    EXPECT_FALSE(Generer_Click(*app, c));
    ASSERT_EQ(appli.dialogues.messages.size(), 1u);
    EXPECT_EQ(appli.dialogues.messages[0].texte,
              QStringLiteral("La race Inconnue est introuvable dans la base des règles."));
    EXPECT_EQ(appli.dialogues.messages[0].style, ui::mb::Exclamation);
    EXPECT_EQ(fldnTaille.Text(), QStringLiteral("180"));

    CmbRace.setText(QString());
    EXPECT_FALSE(Generer_Click(*app, c));
    EXPECT_EQ(appli.dialogues.messages.back().texte,
              QStringLiteral("Saisie de la race du personnage obligatoire"));
}

// Vase's '0' height dice each give 1, so 10 + 2 = 12 inches, and its NULL weight base gives 0,
// raised to 1.
TEST_F(PagePhysique, ColonnesVidesEtApostrophe) {
    // An empty weight column reads as 0, which still makes the smallest weight; a name with an apostrophe
    // finds its row.
    CmbRace.setText(QStringLiteral("Vase"));
    fldnIntModifie.setText(QStringLiteral("0"));
    des({1, 1}, 10);
    ASSERT_TRUE(Generer_Click(*app, c));
    EXPECT_EQ(fldnTaille.Text(), QStringLiteral("30"));
    EXPECT_EQ(fldnPoids.Text(), QStringLiteral("1"));
    CmbRace.setText(QStringLiteral("L'Autre"));
    // L'Autre: 20 + 1 + 2 = 23 inches. Its base of 10 pounds gives Int(4.5359) = 4 with poidsdes
    // 0.
    des({1, 2}, 2);
    ASSERT_TRUE(Generer_Click(*app, c));
    EXPECT_EQ(fldnTaille.Text(), QStringLiteral("58")); // Int(2.54 * 23)
    EXPECT_EQ(fldnPoids.Text(), QStringLiteral("4"));
}

// A failing query is reported with a Critical box, unlike the Exclamation box for an unknown race.
TEST_F(PagePhysique, UneErreurDeBaseEstRapportee) {
    testsupport::BasesTest::sql(*app->BaseRegles, QStringLiteral("DROP TABLE Race"));
    EXPECT_FALSE(Generer_Click(*app, c));
    ASSERT_EQ(appli.dialogues.messages.size(), 1u);
    EXPECT_EQ(appli.dialogues.messages[0].style, ui::mb::Critical);
}

// An eyes list holding only the blank keeps index 0 and takes no draw, so 0.99 picks the deity:
// Int(3 * 0.99) + 1 = 3, Corellon.
TEST_F(PagePhysique, UneListeVideGardeSaSelectionEtNeTirePas) {
    CmbYeux.Clear();
    CmbYeux.AddItem(QString());
    CmbYeux.setListIndex(0);
    des({1, 1}, 10);
    des({1, 1}, 4);
    des({1, 1, 1});
    // Month and day draws of 0 give 1/1.
    appli.rnd.push(0.0);
    appli.rnd.push(0.0);
    for (double r : {0.0, 0.99, 0.5, 0.0})
        appli.rnd.push(r);
    ASSERT_TRUE(Generer_Click(*app, c));
    EXPECT_EQ(CmbCheveux.Text(), QStringLiteral("Blonds"));
    EXPECT_EQ(CmbYeux.ListIndex(), 0);
    EXPECT_EQ(CmbDieu.Text(), QStringLiteral("Corellon")); // the value the eyes would have taken
    EXPECT_EQ(CmbTitre.Text(), QStringLiteral("Chevalier"));
    EXPECT_EQ(CmbProfil.Text(), QStringLiteral("Fier"));
    EXPECT_EQ(fldstrDate.Text(), QStringLiteral("1/1"));
    EXPECT_EQ(appli.rnd.remaining(), 0u);
}
