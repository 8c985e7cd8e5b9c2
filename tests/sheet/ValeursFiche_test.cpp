/*
 * Checks the values the sheet computes for ability scores, saves, attacks, armour class and the
 * text boxes. dorees builds five characters as Entree inputs, each with the expected text of
 * selected boxes and of the armour-class tooltip, and GoldenCharacters prepares, computes and
 * compares each one on its own new sheet. The other tests call single steps from sheet::etapes on
 * a prepared sheet to check side fields, the size line, boxes holding "-" or a letter, creature
 * ability overrides and resistance stacking. Only the boxes that a case lists are compared.
 */
#include "sheet/FicheDirecte.h"
#include "support/Decimales.h"

namespace {

using namespace testfiche;
using sheet::frmFichePerso;

// One golden case: a name for failure messages, the input, pairs of box name and expected text,
// and the expected armour-class tooltip.
struct Doree {
    const char* cas;
    Entree entree;
    std::vector<std::pair<const char16_t*, const char16_t*>> attendu;
    const char16_t* bulleCA;
};

// The capacity name that the barbarian case writes into the capacity grid to make the rage active.
const QString Rage = QStringLiteral("Rage de barbare");

// Case order matters: BarbarianRageAndArmourCapSideEffects reads index 1 (the construct), 2 (the
// barbarian) and 3 (the small fighter).
std::vector<Doree> dorees() {
    std::vector<Doree> d;
    {
        // Undead with Str 15 and Dex 14: Con and Int show "-", and natural armour 2 gives AC 14 =
        // 10 + Dex 2 + 2; flat-footed drops Dex (12), touch drops natural armour (12), and both
        // together give 10.
        Entree e;
        e.archetype = QStringLiteral("Squelette");
        e.type = QStringLiteral("Mort-vivant");
        e.ca = 2;
        e.scores[0] = 15;
        e.scores[1] = 14;
        e.pv = 6;
        // jsW feeds Will: 2 + Wis 10 modifier 0 = 2, while Fortitude is 0 because the missing Con
        // counts as modifier 0.
        e.jsW = 2;
        e.dons = [](rules::ModifDons& m) {
            m.VisionNoir = 18;
            m.Immunites = QStringLiteral("Poisons, Maladies");
        };
        d.push_back({"skeleton",
                     e,
                     {{u"fldnTotalFor", u"15"},
                      {u"fldnTotalDex", u"14"},
                      {u"fldnTotalCon", u"-"},
                      {u"fldnTotalInt", u"-"},
                      {u"fldnTotalSag", u"10"},
                      {u"fldnTotalCha", u"1"},
                      {u"FldnBonusFor", u"2"},
                      {u"FldnBonusCon", u"0"},
                      {u"FldnBonusInt", u"0"},
                      {u"FldnBonusCha", u"-5"},
                      {u"fldnInitiativeTotal", u"2"},
                      {u"fldnPointDeVie", u"6"},
                      {u"fldnFinalReflexe", u"2"},
                      {u"fldnFinalVigueur", u"0"},
                      {u"fldnFinalVolonte", u"2"},
                      {u"fldnLutte", u"2"},
                      {u"fldnContact", u"2"},
                      {u"fldnDistance", u"2"},
                      {u"fldnCaTotal", u"14"},
                      {u"fldnCaDepourvu", u"12"},
                      {u"fldnCaContact", u"12"},
                      {u"fldnCaDepourvuContact", u"10"},
                      {u"fldnCaContactIntangible", u"12"},
                      {u"fldnCaDepourvuContactIntangible", u"10"},
                      {u"fldnInfo(2)", u"Vision dans le noir 18 m"},
                      {u"fldstrCATexte", u""},
                      {u"fldstrJSTexte", u"Immunité : Poisons, Maladies."}},
                     u"Base : 10  + Taille : 0 + Armure : 0 + Bouclier : 0 + Dextérité : 2 + Naturelle : 2 + "
                     u"Parade : 0 "
                     u"+ Esquive : 0 + Chance : 0 + Intuition : 0 + Divers : 0"});
    }
    {
        // Large construct: hit points 70 = 40 + 30 for its size, grapple 15 = base attack 6 + Str
        // 5 + 4 for Large, and melee 10 = 6 + 5 - 1 for size.
        Entree e;
        e.race = QStringLiteral("Golem de chair");
        e.type = QStringLiteral("Créature artificielle");
        e.taille = QStringLiteral("Grande");
        e.ca = 9;
        // Dex 9 gives -1, so AC is 17 = 10 - 1 size - 1 Dex + 9 natural; flat-footed stays 17,
        // which shows that a negative Dex modifier is kept when Dex is dropped.
        const int s[6] = {21, 9, 10, 10, 11, 1};
        std::copy(std::begin(s), std::end(s), e.scores);
        e.niveau = 9;
        e.pv = 40;
        e.bba = 6;
        e.jsR = e.jsV = e.jsW = 3;
        e.hauteur = 250;
        e.poids = 500;
        e.dons = [](rules::ModifDons& m) { m.VisionNoir = 18; };
        // The race's vision text follows the feats' darkvision in the senses box.
        e.plus = [](frmFichePerso& f) { f.InfoRace.VisionTexte = QStringLiteral("Vision nocturne"); };
        d.push_back({"large construct",
                     e,
                     {{u"fldnTotalCon", u"-"},
                      {u"fldnTotalInt", u"-"},
                      {u"FldnBonusFor", u"5"},
                      {u"FldnBonusDex", u"-1"},
                      {u"FldnBonusCha", u"-5"},
                      {u"fldnInitiativeTotal", u"-1"},
                      {u"fldnPointDeVie", u"70"},
                      {u"fldnFinalReflexe", u"2"},
                      {u"fldnFinalVigueur", u"3"},
                      {u"fldnFinalVolonte", u"3"},
                      {u"fldnPhysique(0)", u"Grande"},
                      {u"fldnPhysique(2)", u"500"},
                      {u"fldstrAttaqueBase", u"6"},
                      {u"fldnLutte", u"15"},
                      {u"fldnContact", u"10"},
                      {u"fldnDistance", u"4"},
                      {u"fldnCaTotal", u"17"},
                      {u"fldnCaDepourvu", u"17"},
                      {u"fldnCaContact", u"8"},
                      {u"fldnCaDepourvuContact", u"8"},
                      {u"fldnCaContactIntangible", u"8"},
                      {u"fldnCaDepourvuContactIntangible", u"8"},
                      {u"fldnInfo(2)", u"Vision dans le noir 18 m, Vision nocturne"}},
                     u"Base : 10  + Taille : -1 + Armure : 0 + Bouclier : 0 + Dextérité : -1 + Naturelle : 9 "
                     u"+ Parade : "
                     u"0 + Esquive : 0 + Chance : 0 + Intuition : 0 + Divers : 0"});
    }
    {
        // Raging barbarian: rage +4 to Str and Con raises the score boxes themselves to 20 and 18,
        // so the modifiers become 5 and 4.
        Entree e;
        e.nom = QStringLiteral("Krusk");
        const int s[6] = {16, 14, 14, 10, 12, 8};
        std::copy(std::begin(s), std::end(s), e.scores);
        e.niveau = 4;
        // Hit points 46 = 30 + Con modifier 4 × level 4; Fortitude 8 = 4 + 4; Will 4 = 1 + Wis 1 +
        // rage 2.
        e.pv = 30;
        e.bba = 4;
        e.jsR = 1;
        e.jsV = 4;
        e.jsW = 1;
        e.dons = [](rules::ModifDons& m) {
            m.BonusRageForceCon = 4;
            // The rage AC penalty appears as Divers -2 in the tooltip: AC 10 = 10 + Dex 2 - 2, and
            // flat-footed 8.
            m.MalusRageCA = 2;
            m.BonusRageVolonte = 2;
            m.BonusSensPieges = 1;
        };
        // Row 1 of the capacity grid names the rage in column 7 and the character in column 10,
        // which is what makes the rage active.
        e.plus = [](frmFichePerso& f) {
            ui::Grille& g = f.vsCapacitePerso();
            g.setRows(2);
            g.setTextMatrix(1, 7, Rage);
            g.setTextMatrix(1, 10, QStringLiteral("Krusk"));
        };
        d.push_back({"raging barbarian",
                     e,
                     {{u"fldnFor", u"20"},
                      {u"fldnCon", u"18"},
                      {u"fldnTotalFor", u"20"},
                      {u"fldnTotalCon", u"18"},
                      {u"FldnBonusFor", u"5"},
                      {u"FldnBonusCon", u"4"},
                      {u"fldnInitiativeTotal", u"2"},
                      {u"fldnPointDeVie", u"46"},
                      {u"fldnDonVolonte", u"2"},
                      {u"fldnCaracVigueur", u"4"},
                      {u"fldnFinalReflexe", u"3"},
                      {u"fldnFinalVigueur", u"8"},
                      {u"fldnFinalVolonte", u"4"},
                      {u"fldnLutte", u"9"},
                      {u"fldnContact", u"9"},
                      {u"fldnDistance", u"6"},
                      {u"fldnCaTotal", u"10"},
                      {u"fldnCaDepourvu", u"8"},
                      {u"fldnCaContact", u"10"},
                      {u"fldnCaDepourvuContact", u"8"},
                      {u"fldnCaContactIntangible", u"10"},
                      {u"fldnCaDepourvuContactIntangible", u"8"},
                      {u"fldstrCATexte", u"+1 d'esquive contre les pièges."},
                      {u"fldstrJSTexte", u"Bonus aux JS : Pièges (Réflexe) +1."}},
                     u"Base : 10  + Taille : 0 + Armure : 0 + Bouclier : 0 + Dextérité : 2 + Naturelle : 0 + "
                     u"Parade : 0 "
                     u"+ Esquive : 0 + Chance : 0 + Intuition : 0 + Divers : -2"});
    }
    {
        // Small fighter with Dex 20 (modifier 5) and a Dex cap of 4: AC 20 = 10 + size 1 + armour
        // 4 + Dex 4 + dodge 1, and initiative still uses the full 5.
        Entree e;
        e.race = QStringLiteral("Halfelin");
        e.taille = QStringLiteral("Petite");
        const int s[6] = {12, 20, 12, 10, 10, 10};
        std::copy(std::begin(s), std::end(s), e.scores);
        e.niveau = 2;
        e.pv = 16;
        // Grapple -1 = 2 + Str 1 - 4 for Small; ranged 8 = 2 + Dex 5 + size 1; Reflex 6 = 0 + 5 +
        // race 1.
        e.bba = 2;
        e.jsV = 3;
        e.raceR = e.raceV = e.raceW = 1;
        e.hauteur = 90;
        e.poids = 15;
        // Flat-footed 15 drops the capped Dex 4 and the dodge 1; touch 16 drops the armour 4.
        e.dexMax = vb::Variant(int16_t(4));
        e.bonus = {{u"Bonus Classe Armure", u"Armure", u"Armure", u"+4"}};
        e.dons = [](rules::ModifDons& m) { m.CAEsquive = 1; };
        d.push_back({"small fighter in a chain shirt",
                     e,
                     {{u"FldnBonusDex", u"5"},
                      {u"fldnInitiativeTotal", u"5"},
                      {u"fldnPointDeVie", u"18"},
                      {u"fldnRaceReflexe", u"1"},
                      {u"fldnFinalReflexe", u"6"},
                      {u"fldnFinalVigueur", u"5"},
                      {u"fldnFinalVolonte", u"1"},
                      {u"fldnLutte", u"-1"},
                      {u"fldnContact", u"4"},
                      {u"fldnDistance", u"8"},
                      {u"fldnCaTotal", u"20"},
                      {u"fldnCaDepourvu", u"15"},
                      {u"fldnCaContact", u"16"},
                      {u"fldnCaDepourvuContact", u"11"},
                      {u"fldnCaContactIntangible", u"16"},
                      {u"fldnCaDepourvuContactIntangible", u"11"},
                      {u"fldnInfo(2)", u""}},
                     u"Base : 10  + Taille : 1 + Armure : 4 + Bouclier : 0 + Dextérité : 4 + Naturelle : 0 + "
                     u"Parade : 0 "
                     u"+ Esquive : 1 + Chance : 0 + Intuition : 0 + Divers : 0"});
    }
    {
        // Elf caster: a deflection bonus of 2 and the feats' CAParade 1 show as Parade 2, giving
        // AC 14 = 10 + Dex 2 + 2; deflection stays in the flat-footed (12) and touch (14) values.
        Entree e;
        e.race = QStringLiteral("Elfe");
        const int s[6] = {8, 14, 12, 16, 12, 14};
        std::copy(std::begin(s), std::end(s), e.scores);
        // Hit points 30 = 24 + Con modifier 1 × 6; Will 8 = 6 + Wis 1 + the typed misc 1; grapple
        // 2 = base 3 + Str -1.
        e.niveau = 6;
        e.pv = 24;
        e.bba = 3;
        e.jsR = 2;
        e.jsV = 2;
        e.jsW = 6;
        e.bonus = {{u"Bonus Classe Armure", u"Parade", u"Parade", u"+2"}};
        e.dons = [](rules::ModifDons& m) {
            m.CAParade = 1;
            m.JSEnchantement = 2;
            m.Immunites = QStringLiteral("Sommeil");
        };
        e.plus = [](frmFichePerso& f) {
            f.fldnDiversVolonte_1().setText(QStringLiteral("1"));
            f.InfoPerso.LangueConnue = QStringLiteral("Commun, Elfe");
            f.InfoRace.VisionTexte = QStringLiteral("Vision nocturne");
        };
        d.push_back({"multiclass caster with a deflection ring",
                     e,
                     {{u"FldnBonusFor", u"-1"},
                      {u"FldnBonusInt", u"3"},
                      {u"fldnPointDeVie", u"30"},
                      {u"fldnFinalReflexe", u"4"},
                      {u"fldnFinalVigueur", u"3"},
                      {u"fldnFinalVolonte", u"8"},
                      {u"fldnLutte", u"2"},
                      {u"fldnContact", u"2"},
                      {u"fldnDistance", u"5"},
                      {u"fldnCaTotal", u"14"},
                      {u"fldnCaDepourvu", u"12"},
                      {u"fldnCaContact", u"14"},
                      {u"fldnCaDepourvuContact", u"12"},
                      {u"fldnCaContactIntangible", u"14"},
                      {u"fldnCaDepourvuContactIntangible", u"12"},
                      {u"fldnInfo(0)", u"Commun, Elfe"},
                      {u"fldnInfo(2)", u"Vision nocturne"},
                      {u"fldstrJSTexte", u"Bonus aux JS : Enchantement +2.\r\nImmunité : Sommeil."}},
                     u"Base : 10  + Taille : 0 + Armure : 0 + Bouclier : 0 + Dextérité : 2 + Naturelle : 0 + "
                     u"Parade : 2 "
                     u"+ Esquive : 0 + Chance : 0 + Intuition : 0 + Divers : 0"});
    }
    // Returned by value, so each test gets its own copies of the cases.
    return d;
}

// Each case runs on its own sheet; besides the listed boxes, the stored CATotale must equal the AC
// box and the flat-footed tooltips keep their fixed text.
TEST(ValeursFiche, GoldenCharacters) {
    for (const Doree& d : dorees()) {
        frmFichePerso f;
        prepare(f, d.entree);
        calcule(f);
        for (const auto& [nom, texte] : d.attendu)
            EXPECT_TEXTE(boite(f, QString::fromUtf16(nom)).Text(), QString::fromUtf16(texte))
                << d.cas << ": " << QString::fromUtf16(nom).toStdString();
        EXPECT_TEXTE(f.fldnCaTotal().ToolTipText(), QString::fromUtf16(d.bulleCA)) << d.cas;
        EXPECT_EQ(f.InfoPerso.CATotale, int16_t(f.fldnCaTotal().Text().toInt())) << d.cas;
        EXPECT_EQ(f.fldnCaDepourvu().ToolTipText(), QStringLiteral("Classe d'armure pris au dépourvue"))
            << d.cas;
        EXPECT_EQ(f.fldnCaDepourvuContactIntangible().ToolTipText(),
                  QStringLiteral("Classe d'armure au dépourvue au contact intangible"))
            << d.cas;
    }
}

// Checks fields beyond the boxes: the rage's duration, AC and Will entries in ModifDons, and the
// italics that mark a capped Dex.
TEST(ValeursFiche, BarbarianRageAndArmourCapSideEffects) {
    auto d = dorees();
    frmFichePerso f;
    prepare(f, d[2].entree);
    calcule(f);
    EXPECT_EQ(f.ModifDons.DureeRage, -2);
    EXPECT_EQ(f.ModifDons.CADivers, -2);
    EXPECT_EQ(f.ModifDons.JSVolonte, 2);
    EXPECT_EQ(f.fldnInitiativeTotal().ToolTipText(), QStringLiteral("Dex 2 + Don(s) 0 = 2"));

    frmFichePerso g;
    prepare(g, d[3].entree);
    calcule(g);
    // Italic Dex boxes mark that the armour's cap of 4 applied; the construct, with no cap, keeps
    // upright text.
    EXPECT_TRUE(g.fldnDex().FontItalic());
    EXPECT_TRUE(g.FldnBonusDex().FontItalic());
    EXPECT_EQ(g.InfoPerso.BonusDexCA, 4);

    frmFichePerso h; // the construct: 30 hit points for its size
    prepare(h, d[1].entree);
    calcule(h);
    EXPECT_EQ(h.ModifDons.BonusPV, 30);
    EXPECT_FALSE(h.fldnDex().FontItalic());
}

// The size line follows the net size change: a reduction halves, and with an enlargement leaves the size.
TEST(ValeursFiche, SizeLineFollowsTheNetSizeChange) {
    // A comma decimal separator is forced so the fractional weights below read 7,5 and 0,9375.
    testsupport::SeparatorGuard comma(QLatin1Char(','));
    struct Cas {
        int agrandi, rapetisse;
        const char16_t *hauteur, *poids;
    } cas[] = {{0, 0, u"170", u"60"}, {1, 0, u"340", u"480"},  {0, 1, u"85", u"7,5"},
               {1, 1, u"170", u"60"}, {2, 0, u"680", u"3840"}, {0, 2, u"42,5", u"0,9375"},
               {3, 0, u"0", u"0"}};
    for (const Cas& c : cas) {
        frmFichePerso f;
        Entree e;
        prepare(f, e);
        if (c.agrandi)
            rules::AjouteBonus(f.Bonus, QString::number(c.agrandi), QStringLiteral("Bonus taille"),
                               QStringLiteral("Agrandissement"), QStringLiteral("Taille"));
        if (c.rapetisse)
            rules::AjouteBonus(f.Bonus, QString::number(c.rapetisse), QStringLiteral("Bonus taille"),
                               QStringLiteral("Rapetissement"), QStringLiteral("Taille"));
        sheet::etapes::TailleAttaques(f);
        EXPECT_EQ(f.fldnPhysique(1).Text(), QString::fromUtf16(c.hauteur)) << c.agrandi << "/" << c.rapetisse;
        EXPECT_EQ(f.fldnPhysique(2).Text(), QString::fromUtf16(c.poids)) << c.agrandi << "/" << c.rapetisse;
    }
}

// A box holding "-" or "x" where a number is read drops that statement only; where a value is read it counts
// 0.
TEST(ValeursFiche, DashOrLetterInABox) {
    struct Cas {
        const char* cas;
        void (*etape)(frmFichePerso&);
        const char16_t *boite, *texte;
        const char16_t *lue, *attendue;
    } cas[] = {
        // the score is a number: the score and total statements are skipped, the modifier reads the old total
        {"score", sheet::etapes::CaracteristiquesDons, u"fldnFor", u"-", u"fldnTotalFor", u"12"},
        {"score modifier", sheet::etapes::CaracteristiquesDons, u"fldnFor", u"-", u"FldnBonusFor", u"1"},
        // the user's column is a value: "x" counts 0
        {"misc", sheet::etapes::CaracteristiquesDons, u"fldnDiversDex_2", u"x", u"fldnTotalDex", u"14"},
        {"save misc", sheet::etapes::InitiativePVSauvegardes, u"fldnDiversReflexe_1", u"-",
         u"fldnFinalReflexe", u"3"},
        {"con modifier", sheet::etapes::InitiativePVSauvegardes, u"FldnBonusCon", u"x", u"fldnPointDeVie",
         u"10"},
        // the Strength modifier is a number: grapple and melee keep their old text, ranged still runs
        {"grapple", sheet::etapes::TailleAttaques, u"FldnBonusFor", u"-", u"fldnLutte", u"ancien"},
        {"melee", sheet::etapes::TailleAttaques, u"FldnBonusFor", u"-", u"fldnContact", u"ancien"},
        {"ranged", sheet::etapes::TailleAttaques, u"FldnBonusFor", u"-", u"fldnDistance", u"5"},
        // "Garde de la pierre" with an unreadable Constitution modifier: the Dexterity part stays
        {"stone guard", sheet::etapes::ClasseArmure, u"FldnBonusCon", u"5x", u"fldnCaTotal", u"12"},
    };
    for (const Cas& c : cas) {
        frmFichePerso f;
        Entree e;
        e.scores[0] = 14;
        e.scores[1] = 14;
        e.pv = 10;
        e.bba = 3;
        e.jsR = 1;
        prepare(f, e);
        // Old values are planted so that a skipped statement shows up as text left unchanged: "12"
        // in the Strength total and "ancien" in the three attack boxes.
        f.fldnTotalFor().setText(QStringLiteral("12"));
        for (ui::TextBox* t : {&f.fldnLutte(), &f.fldnContact(), &f.fldnDistance()})
            t->setText(QStringLiteral("ancien"));
        f.FldnBonusFor().setText(QStringLiteral("2"));
        f.FldnBonusDex().setText(QStringLiteral("2"));
        f.FldnBonusCon().setText(QStringLiteral("0"));
        f.FldnBonusSag().setText(QStringLiteral("0"));
        f.fldnCaracReflexe().setText(QStringLiteral("2"));
        f.vsDon().setRows(2);
        f.vsDon().setTextMatrix(1, 6, QStringLiteral("Garde de la pierre"));
        // Worked values: misc "x" leaves Dex total 14; Reflex 3 = base 1 + 2; hit points 10 + 0;
        // ranged 5 = base attack 3 + Dex 2; stone guard AC 12 = 10 + Dex 2.
        boite(f, QString::fromUtf16(c.boite)).setText(QString::fromUtf16(c.texte));
        c.etape(f);
        EXPECT_EQ(boite(f, QString::fromUtf16(c.lue)).Text(), QString::fromUtf16(c.attendue)) << c.cas;
    }
}

// Creatures that lack an ability show "-" (modifier 0) whatever their scores; constructs get hit points by
// size.
TEST(ValeursFiche, CreatureOverrides) {
    // Totals are listed in the order For Dex Con Int Sag Cha; every score is 12, so each shown
    // ability has modifier 1 and each "-" has 0.
    struct Cas {
        const char16_t *race, *type, *taille;
        QStringList sousTypes;
        const char16_t* totaux; // For Dex Con Int Sag Cha
        int bonusPV;
    } cas[] = {
        {u"Ombre", u"Mort-vivant", u"Moyenne", {QStringLiteral("Intangible")}, u"- 12 - 12 12 12", 0},
        {u"Forgelier",
         u"Créature artificielle",
         u"Moyenne",
         {QStringLiteral("Créature artificielle vivante")},
         u"12 12 12 12 12 12",
         0},
        {u"Golem de fer", u"Créature artificielle", u"Très grande", {}, u"12 12 - - 12 12", 40},
        {u"Horreur chasseresse", u"Créature artificielle", u"Colossale", {}, u"12 12 - - 12 12", 80},
        {u"Automate", u"Créature artificielle", u"Infime", {}, u"12 12 - 12 12 12", 0},
        {u"Araignée", u"Vermine", u"Petite", {}, u"12 12 12 - 12 12", 0},
        {u"Lémure", u"Extérieur", u"Moyenne", {}, u"12 12 12 - 12 12", 0},
    };
    // Worked cases: undead incorporeal lacks Str and Con, the living construct keeps all six,
    // other constructs lack Con and Int (the tiny one only Con), and vermin and this outsider lack
    // Int; Huge gives 40 bonus hit points, Colossal 80 and Tiny 0.
    for (const Cas& c : cas) {
        frmFichePerso f;
        Entree e;
        e.race = QString::fromUtf16(c.race);
        e.type = QString::fromUtf16(c.type);
        e.taille = QString::fromUtf16(c.taille);
        e.sousTypes = c.sousTypes;
        for (int& s : e.scores)
            s = 12;
        prepare(f, e);
        sheet::etapes::CaracteristiquesDons(f);
        QStringList totaux, modificateurs;
        for (auto& l : f.lignesCarac()) {
            totaux << l.total.Text();
            modificateurs << l.bonus.Text();
        }
        EXPECT_TEXTE(totaux.join(u' '), QString::fromUtf16(c.totaux)) << e.race.toStdString();
        for (int i = 0; i < 6; ++i)
            EXPECT_TEXTE(modificateurs.at(i),
                         totaux.at(i) == u"-" ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(f.ModifDons.BonusPV, c.bonusPV) << e.race.toStdString();
    }
}
// Resistance bonuses of the same source do not add, so only the greater of the two spell bonuses
// counts; different sources add onto what TotalObjets already held.
TEST(ValeursFiche, ResistanceTotalsStackByType) {
    frmFichePerso f;
    f.TotalObjets.TotalResistanceFeu = 1;
    const std::array<const char16_t*, 4> entrees[] = {{u"Résistance au feu", u"Feu", u"Anneau", u"10"},
                                                      {u"Résistance au feu", u"Feu", u"Sort", u"5"},
                                                      {u"Résistance au feu", u"Feu", u"Sort", u"20"},
                                                      {u"Résistance à la magie", u"", u"Race", u"12"},
                                                      {u"Résistance aux dégats", u"", u"Objet", u"3"}};
    // AjouteBonus takes value, name, type and source, hence the reordered columns.
    for (const auto& b : entrees)
        rules::AjouteBonus(f.Bonus, QString::fromUtf16(b[3]), QString::fromUtf16(b[0]),
                           QString::fromUtf16(b[1]), QString::fromUtf16(b[2]));
    sheet::etapes::TotauxResistances(f);
    EXPECT_EQ(f.TotalObjets.TotalResistanceFeu,
              31); // what it held, 10 of one type, the greater 20 of the other
    // A single entry of each other kind gives its own value, and a kind with no entries stays 0.
    EXPECT_EQ(f.TotalObjets.TotalResistanceMagie, 12);
    EXPECT_EQ(f.TotalObjets.TotalResistanceDegats, 3);
    EXPECT_EQ(f.TotalObjets.TotalResistanceFroid, 0);
}

} // namespace
