#include "platform/ui/Control.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "records/BasesRecords.h"
#include "records/InfoRace.h"
#include "rules/InfoObjet.h"
#include "rules/ModifDons.h"
#include "sheet/EtapesCloture.h"
#include "sheet/EtapesFiche.h"
#include "sheet/ModeSaut.h"
#include "sheet/TexteEquipement.h"
#include "sheet/frmFichePerso.h"

#include <functional>
#include <gtest/gtest.h>

#define EXPECT_TEXTE(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

namespace {

using V = vb::Variant;

// ---- Item-creation feats line

void ajouteDon(ui::Grille& g, const QString& nom, const QString& genre) {
    const int r = g.Rows();
    g.setRows(r + 1);
    g.setTextMatrix(r, 6, nom);
    g.setTextMatrix(r, 8, genre);
}

TEST(DonsCreation, NamesOfTheItemCreationFeatsInGridOrder) {
    const QString creation = QStringLiteral("Création d'objets");
    struct Cas {
        const char* nom;
        std::vector<std::pair<const char16_t*, QString>> dons;
        const char16_t* attendu;
    };
    const Cas cas[] = {
        {"none", {{u"Attaque en puissance", QStringLiteral("Guerrier")}}, u""},
        {"one",
         {{u"Écriture de parchemins", creation}},
         u"Don(s) de création d'objet : Écriture de parchemins"},
        {"three in grid order",
         {{u"Forge de bâtons", creation},
          {u"Esquive", QStringLiteral("Général")},
          {u"Création d'armes et armures magiques", creation},
          {u"Création de baguettes", creation}},
         u"Don(s) de création d'objet : Forge de bâtons, Création d'armes et armures magiques, "
         u"Création de baguettes"},
        {"kind compared exactly",
         {{u"Forge d'anneaux", QStringLiteral("création d'objets")}, {u"Forge de bâtons", creation + u' '}},
         u""},
    };
    for (const Cas& c : cas) {
        ui::Grille g{QStringLiteral("vsDon")};
        g.setCols(10);
        g.setRows(1);
        g.setTextMatrix(0, 6, creation); // the heading row is never a feat
        g.setTextMatrix(0, 8, creation);
        for (const auto& [nom, genre] : c.dons)
            ajouteDon(g, QString::fromUtf16(nom), genre);
        EXPECT_TEXTE(sheet::LigneDonsCreation(g), QString::fromUtf16(c.attendu)) << c.nom;
    }
}

// ---- Jumping and speed

TEST(SautVitesse, ModifierPerSquareOfWalkingSpeed) {
    const std::pair<int16_t, int16_t> cas[] = {{6, 0}, {4, -6}, {8, 4}, {5, -3}, {7, 2}, {0, -18}, {12, 12}};
    for (const auto& [v, d] : cas)
        EXPECT_EQ(sheet::AjustementSaut(v), d) << "speed " << v;
}

// A detached sheet with its two skills grids as the skills computation lays them out (33 and 28 rows).
struct FicheSaut {
    sheet::frmFichePerso f;
    FicheSaut() {
        f.vsComp(0).setCols(10);
        f.vsComp(0).setRows(33);
        f.vsComp(1).setCols(10);
        f.vsComp(1).setRows(28);
        // Running row 58 is row 25 of the second grid.
        f.vsComp(1).setTextMatrix(25, 0, QStringLiteral("Saut"));
        f.vsComp(1).setTextMatrix(25, 8, QStringLiteral("+3 (For)"));
        f.vsComp(1).setTextMatrix(25, 9, QStringLiteral("7"));
        for (int i = 0; i < 3; ++i)
            f.fldnMarche(i).setText(QStringLiteral("6"));
    }
    QString cellule(int c) { return f.vsComp(1).TextMatrix(25, c); }
};

TEST(SautVitesse, JumpRowTakesTheSpeedOfTheWornArmour) {
    struct Cas {
        const char* nom;
        const char16_t* armure;
        std::array<const char16_t*, 3> marche;
        const char16_t *col8, *col9;
    };
    const Cas cas[] = {
        {"no armour, 6 squares: plain numbers", u"", {u"6", u"4", u"4"}, u"3", u"7"},
        {"no armour, 4 squares", u"", {u"4", u"3", u"3"}, u"-3", u"1"},
        {"light armour, 8 squares", u"Petite", {u"8", u"6", u"6"}, u"7", u"11"},
        {"medium armour reads element 1", u"Moyenne", {u"8", u"5", u"4"}, u"0", u"4"},
        {"heavy armour reads element 2", u"Grande", {u"8", u"6", u"4"}, u"-3", u"1"},
        {"a text after the speed is ignored", u"", {u"8 (12 m)", u"", u""}, u"7", u"11"},
    };
    for (const Cas& c : cas) {
        FicheSaut s;
        s.f.InfoPerso.ArmurePortee = QString::fromUtf16(c.armure);
        for (int i = 0; i < 3; ++i)
            s.f.fldnMarche(i).setText(QString::fromUtf16(c.marche[i]));
        sheet::etapes::SautSelonVitesse(s.f);
        EXPECT_TEXTE(s.cellule(8), QString::fromUtf16(c.col8)) << c.nom;
        EXPECT_TEXTE(s.cellule(9), QString::fromUtf16(c.col9)) << c.nom;
        EXPECT_TEXTE(s.cellule(0), QStringLiteral("Saut")) << c.nom;
        EXPECT_TEXTE(s.f.vsComp(1).TextMatrix(24, 8), QString()) << c.nom << ": only row 58 changes";
    }
}

TEST(SautVitesse, ShortSkillsGridsLeaveTheStepWithoutEffect) {
    sheet::frmFichePerso f;
    f.fldnMarche(0).setText(QStringLiteral("4"));
    // Grids cut short of the running row 58.
    f.vsComp(0).setRows(1);
    f.vsComp(1).setRows(1);
    const int lignes0 = f.vsComp(0).Rows(), lignes1 = f.vsComp(1).Rows();
    sheet::etapes::SautSelonVitesse(f); // no row 58: each write fails and is skipped
    EXPECT_EQ(f.Saut.Err, ui::errui::IndicePropriete);
    EXPECT_EQ(f.vsComp(0).Rows(), lignes0);
    EXPECT_EQ(f.vsComp(1).Rows(), lignes1);
}

// ---- Resistances

struct CasResistance {
    const char* nom;
    int element;
    std::function<void(rules::ModifDons&, records::InfoRace&, rules::InfoObjet&)> prepare;
    int16_t niveau;
    int16_t attendu;
};

TEST(Resistances, FeatsAndRaceAddUpThenTheLargerOfThatAndTheBonusTotal) {
    const CasResistance cas[] = {
        {"race fire 10, ring 20", 2,
         [](auto&, auto& r, auto& t) {
             r.ResistanceFeu = 10;
             t.TotalResistanceFeu = 20;
         },
         1, 20},
        {"race fire 10, feat 10", 2,
         [](auto& m, auto& r, auto&) {
             r.ResistanceFeu = 10;
             m.ResistanceFeu = 10;
         },
         1, 20},
        {"race and feat 15 against item 20: no sum", 2,
         [](auto& m, auto& r, auto& t) {
             r.ResistanceFeu = 5;
             m.ResistanceFeu = 10;
             t.TotalResistanceFeu = 20;
         },
         1, 20},
        {"acid", 0, [](auto& m, auto&, auto&) { m.ResistanceAcide = 5; }, 1, 5},
        {"electricity", 1, [](auto&, auto&, auto& t) { t.TotalResistanceElectricite = 30; }, 1, 30},
        {"cold", 3, [](auto& m, auto& r, auto&) { m.ResistanceFroid = r.ResistanceFroid = 10; }, 1, 20},
        {"sound", 4, [](auto&, auto& r, auto&) { r.ResistanceSon = 10; }, 1, 10},
        {"spell resistance by level", 5, [](auto&, auto& r, auto&) { r.ProgressionRm = 1; }, 5, 5},
        {"spell resistance of an item", 5,
         [](auto&, auto& r, auto& t) {
             r.ProgressionRm = 1;
             t.TotalResistanceMagie = 13;
         },
         5, 13},
        {"spell resistance of feats and race", 5,
         [](auto& m, auto& r, auto&) {
             m.ResistanceMagie = 2;
             r.ResistanceMagie = 11;
             r.ProgressionRm = 1;
         },
         3, 16},
        {"damage reduction: feats and race do not add", 6,
         [](auto& m, auto& r, auto&) {
             m.ValeurRD = 3;
             r.ResistanceDegat = 5;
         },
         1, 5},
        {"damage reduction of an item", 6,
         [](auto& m, auto&, auto& t) {
             m.ValeurRD = 3;
             t.TotalResistanceDegats = 10;
         },
         1, 10},
        {"nothing", 4, [](auto&, auto&, auto&) {}, 20, 0},
    };
    for (const CasResistance& c : cas) {
        rules::ModifDons m;
        records::InfoRace r;
        rules::InfoObjet t;
        c.prepare(m, r, t);
        EXPECT_EQ(sheet::ValeurResistance(c.element, m, r, t, c.niveau), c.attendu) << c.nom;
    }
}

TEST(Resistances, SixteenBitOverflowFails) {
    rules::ModifDons m;
    records::InfoRace r;
    rules::InfoObjet t;
    r.ResistanceFeu = 32000;
    m.ResistanceFeu = 1000;
    try {
        sheet::ValeurResistance(2, m, r, t, 1);
        ADD_FAILURE() << "no overflow";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::Overflow);
    }
    r.ResistanceFeu = 0;
    r.ProgressionRm = 2000;
    EXPECT_THROW(sheet::ValeurResistance(5, m, r, t, 20), vb::Error);
}

// ---- Databases: the wealth table and the items

struct Bases : ::testing::Test {
    testrecords::BasesRecords b;
    ui::Grille dons{QStringLiteral("vsDon")};
    sheet::ModeSaut saut;
    void SetUp() override {
        testrecords::BasesRecords::sql(*b.regles, QStringLiteral(R"(
INSERT INTO Possession VALUES (1, 0, 900);
INSERT INTO Possession VALUES (2, 900, 2000);
INSERT INTO Possession VALUES (5, 9000, 9000);
INSERT INTO Possession VALUES (6, 13000, 13000);)"));
        testrecords::BasesRecords::sql(*b.perso, QStringLiteral(R"(
CREATE TABLE Equipement (NomObjet VARCHAR(100) COLLATE JET, personnage VARCHAR(50) COLLATE JET, Pos SMALLINT,
  Place SMALLINT, Type VARCHAR(50) COLLATE JET, Charge SMALLINT, SurPersonnage BOOLEAN, Multiple SMALLINT);
CREATE TABLE Objets (NomObjet VARCHAR(100) COLLATE JET, CoutTotal DOUBLE, PoidsBase DOUBLE,
  GroupeObjet VARCHAR(50) COLLATE JET, Solidite SMALLINT, Resistance SMALLINT, Charge SMALLINT);)"));
        dons.setCols(10);
        dons.setRows(1);
    }
    void objet(const QString& nom, V cout, V poids, V solidite = V::null(), V resistance = V::null(),
               V charges = V::null()) {
        b.perso->execute(QStringLiteral("INSERT INTO Objets (NomObjet, CoutTotal, PoidsBase, Solidite, "
                                        "Resistance, Charge) VALUES (?, ?, ?, ?, ?, ?)"),
                         {V(nom), cout, poids, solidite, resistance, charges});
    }
    void possede(const QString& nom, V multiple, V surPerso, V type = V(QStringLiteral("Divers")),
                 V charges = V::null(), const QString& perso = QStringLiteral("Lia")) {
        b.perso->execute(QStringLiteral("INSERT INTO Equipement (NomObjet, personnage, Type, Charge, "
                                        "SurPersonnage, Multiple) VALUES (?, ?, ?, ?, ?, ?)"),
                         {V(nom), V(perso), type, charges, surPerso, multiple});
    }
    sheet::BilanEquipement bilan(double po = 12) {
        return sheet::BilanObjets(*b.perso, saut, QStringLiteral("Lia"), po, QStringLiteral("Moyenne"), dons);
    }
};

TEST_F(Bases, WealthOfTheEffectiveLevelAndOfTheChallengeRating) {
    struct Cas {
        int16_t niveau;
        const char16_t* fp;
        const char16_t* attendu;
    };
    const Cas cas[] = {
        {2, u"1", u"Pj : 900\r\nPnj : 900"},
        {6, u"5", u"Pj : 13000\r\nPnj : 9000"},
        {1, u"1/2", u"Pj : 0\r\nPnj : 900"},
        {2, u"1/3", u"Pj : 900\r\nPnj : 900"},
    };
    for (const Cas& c : cas)
        EXPECT_TEXTE(sheet::TexteRichesse(*b.regles, c.niveau, QString::fromUtf16(c.fp)),
                     QString::fromUtf16(c.attendu))
            << c.niveau;
    // A level outside the table (0, or beyond it) fails as a whole.
    EXPECT_THROW(sheet::TexteRichesse(*b.regles, 0, QStringLiteral("1")), vb::Error);
    EXPECT_THROW(sheet::TexteRichesse(*b.regles, 2, QStringLiteral("9")), vb::Error);
}

TEST_F(Bases, NoItemsGivesTheMoneyLineAndTheGold) {
    possede(QStringLiteral("Torche"), V(int16_t(1)), V(true), V(QStringLiteral("Divers")), V::null(),
            QStringLiteral("Autre"));
    const auto r = bilan(12.5);
    EXPECT_TEXTE(r.texte, QStringLiteral("Possession monétaire : ") + vb::numberToText(12.5) +
                              QStringLiteral(" PO\r\n\r\n"));
    EXPECT_EQ(r.poids, 0);
    EXPECT_EQ(r.richesse, 12.5);
}

TEST_F(Bases, ItemLinesAndTotals) {
    objet(QStringLiteral("Torche"), V(2.0), V(0.5));
    objet(QStringLiteral("Baguette de projectile magique"), V(1000.0), V::null(), V::null(), V::null(),
          V(int16_t(50)));
    objet(QStringLiteral("Sac"), V(1.0), V(1.0));
    objet(QStringLiteral("Fiole d'acide"), V(10.0), V(1.0));
    objet(QStringLiteral("Coffre"), V(2.0), V(12.5), V(int16_t(5)), V(int16_t(15)));
    objet(QStringLiteral("Cadenas"), V::null(), V::null(), V::null(), V(int16_t(10)));
    objet(QStringLiteral("Corde"), V(1.0), V(5.0));
    possede(QStringLiteral("Torche"), V(int16_t(2)), V(true));
    possede(QStringLiteral("Baguette de projectile magique"), V::null(), V(true),
            V(QStringLiteral("Baguette")), V(int16_t(3)));
    possede(QStringLiteral("Sac"), V(int16_t(0)), V(true));
    possede(QStringLiteral("Fiole d'acide"), V(int16_t(3)), V(false));
    possede(QStringLiteral("Coffre"), V(int16_t(1)), V::null());
    possede(QStringLiteral("Cadenas"), V(int16_t(1)), V(true));
    possede(QStringLiteral("Corde"), V(int16_t(1)), V(true), V::null());
    possede(QStringLiteral("Pierre inconnue"), V(int16_t(4)), V(true), V(QStringLiteral("Divers")),
            V(int16_t(2)));
    const auto r = bilan(100);
    const QString kg12 = vb::numberToText(12.5);
    EXPECT_TEXTE(r.texte, QStringLiteral("Possession monétaire : 100 PO\r\n\r\n"
                                         "1 Baguette de projectile magique (charges restante : 3)  60Po\r\n"
                                         "1 Cadenas  Solidité :   Résistance : 10 pr\r\n"
                                         "1 Coffre  2Po  ") +
                              kg12 +
                              QStringLiteral("kg  Solidité : 5  Résistance : 15 pr\r\n"
                                             "1 Corde  1Po  0kg\r\n"
                                             "3 Fiole d'acide  30Po  3kg\r\n"
                                             "4 Pierre inconnue (charges restante : 2)\r\n"
                                             "0 Sac  0Po  0kg\r\n"
                                             "2 Torche  4Po  1kg\r\n"));
    // Carried: the torches (1 kg); the acid is not carried, the chest's flag is empty, the rope has no group.
    EXPECT_DOUBLE_EQ(r.poids, 1);
    // Money, the wand's 60 left of 1000, chest, rope, acid (not carried but owned) and torches.
    EXPECT_DOUBLE_EQ(r.richesse, 100 + 60 + 2 + 1 + 30 + 4);
    EXPECT_EQ(saut.Err, 0);
}

TEST_F(Bases, EachItemRowIsOneLineWhateverTheCatalogueHolds) {
    // Names compare without regard to case; a name twice in the catalogue still gives one line, priced
    // from its first row.
    objet(QStringLiteral("Torche"), V(2.0), V(0.5));
    objet(QStringLiteral("TORCHE"), V(7.0), V(3.0));
    possede(QStringLiteral("torche"), V(int16_t(1)), V(true));
    const auto r = bilan(0);
    EXPECT_TEXTE(r.texte, QStringLiteral("Possession monétaire : 0 PO\r\n\r\n1 torche  2Po  ") +
                              vb::numberToText(0.5) + QStringLiteral("kg\r\n"));
    EXPECT_DOUBLE_EQ(r.richesse, 2);
    EXPECT_DOUBLE_EQ(r.poids, 0.5);
}

} // namespace
