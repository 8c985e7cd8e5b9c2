#include "platform/db/Database.h"
#include "platform/vb/Error.h"
#include "records/BasesRecords.h"
#include "records/InfoPerso.h"
#include "sheet/frmFichePerso.h"

#include <gtest/gtest.h>

using records::InfoPerso;
using testrecords::BasesRecords;
using P = BasesRecords::Progression;

namespace {

QStringList fois(int n, const QString& classe) {
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << classe;
    return l;
}

// Classes with progressions easy to work by hand:
//   Guerrier: attack n, Reflex n/3, Fortitude 2 + n/2, Will n/3 (rows up to 22, larger beyond 20)
//   Roublard: attack 3n/4, Reflex 2 + n/2, Fortitude n/3, Will n/3
//   Paladin: attack n; "Paladin déchu" has Paladin as master class and attack 10n
//   Dragon: attack n, every save 2 + n/2 (rows up to 30); Fée: attack n/2, Reflex and Will 2 + n/2,
//   Fortitude n/3 (rows up to 21).
class RetrouvePersoTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.classe(QStringLiteral("Guerrier"), 10, QStringLiteral("Guerrier"));
        b.progression(QStringLiteral("Guerrier"), 22, [](int n) {
            return P{n, n / 3, 2 + n / 2, n / 3};
        });
        b.classe(QStringLiteral("Roublard"), 6, QStringLiteral("Roublard"));
        b.progression(QStringLiteral("Roublard"), 10, [](int n) { return P{3 * n / 4, 2 + n / 2, n / 3, n / 3}; });
        b.classe(QStringLiteral("Paladin"), 10, QStringLiteral("Paladin"));
        b.progression(QStringLiteral("Paladin"), 5, [](int n) { return P{n, n / 3, 2 + n / 2, n / 3}; });
        b.classe(QStringLiteral("Paladin déchu"), 10, QStringLiteral("Paladin"));
        b.progression(QStringLiteral("Paladin déchu"), 5, [](int n) { return P{10 * n, 0, 0, 0}; });
        b.classe(QStringLiteral("Dragon"), 12, QStringLiteral("Dragon"));
        b.progression(QStringLiteral("Dragon"), 30, [](int n) { return P{n, 2 + n / 2, 2 + n / 2, 2 + n / 2}; });
        b.classe(QStringLiteral("Fée"), 6, QStringLiteral("Fée"));
        b.progression(QStringLiteral("Fée"), 21, [](int n) { return P{n / 2, 2 + n / 2, n / 3, 2 + n / 2}; });
    }

    bool charge(const QString& nom) {
        return records::RetrouvePerso(*b.perso, *b.regles, p, nom, fiche.vsCapacitePerso());
    }
    void capacite(const QString& cle, const QString& proprietaire, const QString& modificateur = QString()) {
        ui::Grille& g = fiche.vsCapacitePerso();
        g.setRows(g.Rows() + 1);
        g.setTextMatrix(g.Rows() - 1, 6, modificateur);
        g.setTextMatrix(g.Rows() - 1, 7, cle);
        g.setTextMatrix(g.Rows() - 1, 10, proprietaire);
    }
    void simple(const QString& nom, const QString& classe, int niveau, const QString& race = QStringLiteral("Humain"),
                const QString& archetype = QString()) {
        b.personnage(nom, race, {{classe, niveau}}, archetype);
        b.niveaux(nom, fois(niveau, classe));
    }

    BasesRecords b;
    sheet::frmFichePerso fiche;
    InfoPerso p;
};

TEST_F(RetrouvePersoTest, MissingCharacterKeepsTheResetRecord) {
    p.BBA = 7;
    p.Nom = QStringLiteral("Ancien");
    EXPECT_FALSE(charge(QStringLiteral("Personne")));
    EXPECT_TRUE(p.Nom.isEmpty());
    EXPECT_EQ(p.BBA, 0);
    EXPECT_EQ(p.NiveauClasseSorts, QStringLiteral("0"));
    EXPECT_EQ(p.RecuperCompletPV, 2);
    EXPECT_EQ(p.RecuperReduiteCar, 1);
}

TEST_F(RetrouvePersoTest, CharacterWithoutLevels) {
    b.personnage(QStringLiteral("Vide"), QStringLiteral("Humain"), {});
    ASSERT_TRUE(charge(QStringLiteral("Vide")));
    EXPECT_EQ(p.Race, QStringLiteral("Humain"));
    EXPECT_EQ(p.NiveauTotal, 0);
    EXPECT_EQ(p.BBA, 0);
    EXPECT_EQ(p.PV, 0);
    EXPECT_EQ(p.NbAttaques, 1);
    EXPECT_TRUE(p.Profil.isEmpty()); // Null columns
    EXPECT_EQ(p.Poids, 0);
}

TEST_F(RetrouvePersoTest, TotalsOverTheLevelHistory) {
    b.personnage(QStringLiteral("Alice"), QStringLiteral("Humain"),
                 {{QStringLiteral("Guerrier"), 3}, {QStringLiteral("Roublard"), 2}});
    b.niveau(QStringLiteral("Alice"), 1, QStringLiteral("Guerrier"), 1, 10,
             {int16_t(15), int16_t(14), int16_t(13), int16_t(12), int16_t(10), int16_t(8)});
    b.niveau(QStringLiteral("ALICE"), 2, QStringLiteral("Guerrier"), 2, 6, {});
    b.niveau(QStringLiteral("Alice"), 3, QStringLiteral("Roublard"), 1, 4, {});
    b.niveau(QStringLiteral("alice"), 4, QStringLiteral("Guerrier"), 3, 7, {int16_t(1)});
    b.niveau(QStringLiteral("Alice"), 5, QStringLiteral("Roublard"), 2, 3, {});
    b.niveau(QStringLiteral("Alicia"), 1, QStringLiteral("Guerrier"), 1, 50, {}); // another character
    ASSERT_TRUE(charge(QStringLiteral("Alice")));
    EXPECT_EQ(p.NiveauTotal, 5);
    EXPECT_EQ(p.DerniereClasse, QStringLiteral("Roublard"));
    EXPECT_EQ(p.PV, 30);
    EXPECT_EQ(p.For, 16);
    EXPECT_EQ(p.Cha, 8);
    // Guerrier 3: attack 3, Reflex 1, Fortitude 3, Will 1; Roublard 2: attack 1, Reflex 3, Fortitude 0, Will 0.
    EXPECT_EQ(p.BBA, 4);
    EXPECT_EQ(p.JSReflexe, 4);
    EXPECT_EQ(p.JSVigueur, 3);
    EXPECT_EQ(p.JSVolonte, 1);
    EXPECT_EQ(p.NbAttaques, 1);
}

TEST_F(RetrouvePersoTest, RowCountMustMatchTheClassLevels) {
    b.personnage(QStringLiteral("Bancal"), QStringLiteral("Humain"), {{QStringLiteral("Guerrier"), 4}});
    b.niveaux(QStringLiteral("Bancal"), fois(5, QStringLiteral("Guerrier")));
    EXPECT_FALSE(charge(QStringLiteral("Bancal")));
    // The record is still filled.
    EXPECT_EQ(p.NiveauTotal, 5);
    EXPECT_EQ(p.BBA, 5);
    EXPECT_EQ(p.PV, 25);
}

TEST_F(RetrouvePersoTest, ZombiTemplateAtLevelFour) {
    simple(QStringLiteral("Zed"), QStringLiteral("Guerrier"), 4, QStringLiteral("Humain"), QStringLiteral("Zombi"));
    ASSERT_TRUE(charge(QStringLiteral("Zed")));
    EXPECT_EQ(p.BBA, 2);
    EXPECT_EQ(p.JSReflexe, 1);
    EXPECT_EQ(p.JSVigueur, 1);
    EXPECT_EQ(p.JSVolonte, 4);
}

TEST_F(RetrouvePersoTest, TwentyTwoLevelsReadLevelTwentyThenTheEpicStep) {
    simple(QStringLiteral("Vétéran"), QStringLiteral("Guerrier"), 22);
    ASSERT_TRUE(charge(QStringLiteral("Vétéran")));
    // Level 20: attack 20, Reflex 6, Fortitude 12, Will 6; epic: +Int(1.5) = +1 attack, +Int(1) = +1 saves.
    EXPECT_EQ(p.BBA, 21);
    EXPECT_EQ(p.JSReflexe, 7);
    EXPECT_EQ(p.JSVigueur, 13);
    EXPECT_EQ(p.JSVolonte, 7);
    EXPECT_EQ(p.NbAttaques, 4);
    EXPECT_EQ(p.PV, 110);
}

TEST_F(RetrouvePersoTest, MasterClassTakesOverItsVariant) {
    b.personnage(QStringLiteral("Déchu"), QStringLiteral("Humain"),
                 {{QStringLiteral("Paladin"), 3}, {QStringLiteral("Paladin déchu"), 2}});
    b.niveaux(QStringLiteral("Déchu"), fois(3, QStringLiteral("Paladin")) + fois(2, QStringLiteral("Paladin déchu")));
    ASSERT_TRUE(charge(QStringLiteral("Déchu")));
    EXPECT_EQ(p.BBA, 3);

    simple(QStringLiteral("Seul"), QStringLiteral("Paladin déchu"), 2);
    ASSERT_TRUE(charge(QStringLiteral("Seul")));
    EXPECT_EQ(p.BBA, 20);
}

// The class progressions are kept between loads: every kind of write to the rules must show at the next load.
TEST_F(RetrouvePersoTest, EachLoadSeesTheClassRulesAsTheyAreNow) {
    b.personnage(QStringLiteral("Déchu"), QStringLiteral("Humain"),
                 {{QStringLiteral("Paladin"), 3}, {QStringLiteral("Paladin déchu"), 2}});
    b.niveaux(QStringLiteral("Déchu"),
              fois(3, QStringLiteral("Paladin")) + fois(2, QStringLiteral("Paladin déchu")));
    const auto bba = [this] {
        EXPECT_TRUE(charge(QStringLiteral("Déchu")));
        return p.BBA;
    };
    ASSERT_EQ(bba(), 3);
    // Through the program's own connection.
    b.regles->execute(
        QStringLiteral("UPDATE ClasseProgression SET attaque = 5 WHERE classe = 'Paladin' AND niveau = 3"));
    EXPECT_EQ(bba(), 5);
    // Through another connection to the file: the variant becomes its own master class.
    db::Database::open(b.regles->name())
        ->execute(QStringLiteral("UPDATE Classe SET ClasseMaitre = Classe WHERE Classe = 'Paladin déchu'"));
    EXPECT_EQ(bba(), 25);
    // A change read inside a transaction that is then undone.
    {
        db::Transaction annulee(*b.regles);
        b.regles->execute(QStringLiteral("DELETE FROM ClasseProgression WHERE classe = 'Paladin déchu'"));
        EXPECT_EQ(bba(), 5);
    }
    EXPECT_EQ(bba(), 25);
}

TEST_F(RetrouvePersoTest, RaceRules) {
    struct Cas {
        const char16_t* race;
        int reflexe, volonte;
    };
    // Roublard 4: Reflex 4, Will 1.
    const Cas cas[] = {{u"Loup sanguinaire", 4, 4}, {u"Sanguinaire", 4, 1}, {u"Ours LÉGENDAIRE", 4, 4},
                       {u"Humain", 4, 1}};
    int i = 0;
    for (const Cas& c : cas) {
        const QString nom = QStringLiteral("R%1").arg(++i);
        simple(nom, QStringLiteral("Roublard"), 4, QString::fromUtf16(c.race));
        ASSERT_TRUE(charge(nom));
        EXPECT_EQ(p.JSReflexe, c.reflexe) << QString::fromUtf16(c.race).toStdString();
        EXPECT_EQ(p.JSVolonte, c.volonte) << QString::fromUtf16(c.race).toStdString();
    }
}

TEST_F(RetrouvePersoTest, ElementalRaceSetsEveryGroupFromTheFirstPair) {
    // Guerrier 8 (Reflex 2) and Roublard 2 (Reflex 3): each group's Reflex becomes min(12, Int(8/2)+2) = 6,
    // from the first pair's level, not the group's own (2 would give 3) nor the character's (10 would give 7).
    b.personnage(QStringLiteral("Vent"), QStringLiteral("Elémentaire de l'air"),
                 {{QStringLiteral("Guerrier"), 8}, {QStringLiteral("Roublard"), 2}});
    b.niveaux(QStringLiteral("Vent"), fois(8, QStringLiteral("Guerrier")) + fois(2, QStringLiteral("Roublard")));
    ASSERT_TRUE(charge(QStringLiteral("Vent")));
    EXPECT_EQ(p.JSReflexe, 12);
    EXPECT_EQ(p.JSVigueur, 6); // 6 + 0, unchanged

    // Roublard 8: Fortitude 2 becomes min(12, Int(8/2)+2) = 6.
    b.personnage(QStringLiteral("Roc"), QStringLiteral("élémentaire de terre"), {{QStringLiteral("Roublard"), 8}});
    b.niveaux(QStringLiteral("Roc"), fois(8, QStringLiteral("Roublard")));
    ASSERT_TRUE(charge(QStringLiteral("Roc")));
    EXPECT_EQ(p.JSVigueur, 6);
    EXPECT_EQ(p.JSReflexe, 6);
}

TEST_F(RetrouvePersoTest, SwitchedOnAbilitiesOfTheCharacterOnly) {
    simple(QStringLiteral("Ruse"), QStringLiteral("Roublard"), 5); // attack 3, 25 hit points
    capacite(QStringLiteral("Puissance divine"), QStringLiteral("Ruse"));
    capacite(QStringLiteral("Puissance divine"), QStringLiteral("ruse")); // another name: ignored
    ASSERT_TRUE(charge(QStringLiteral("Ruse")));
    EXPECT_EQ(p.BBA, 5);
    EXPECT_EQ(p.PV, 30);
}

TEST_F(RetrouvePersoTest, InspirationCoordonee) {
    struct Cas {
        const char* classe;
        int niveau;
        const char* modificateur;
        int bba;
    };
    const Cas cas[] = {{"Roublard", 4, "5", 5}, {"Guerrier", 7, "5", 7}, {"Roublard", 4, "25", 20},
                       {"Roublard", 4, "", 3}};
    int i = 0;
    for (const Cas& c : cas) {
        const QString nom = QStringLiteral("I%1").arg(++i);
        simple(nom, QString::fromLatin1(c.classe), c.niveau);
        fiche.vsCapacitePerso().setRows(1);
        capacite(QStringLiteral("Inspiration coordonée"), nom, QString::fromLatin1(c.modificateur));
        ASSERT_TRUE(charge(nom));
        EXPECT_EQ(p.BBA, c.bba) << c.modificateur;
    }
}

TEST_F(RetrouvePersoTest, AgiliteDivine) {
    simple(QStringLiteral("Agile"), QStringLiteral("Guerrier"), 6); // Reflex 2
    capacite(QStringLiteral("Agilité divine"), QStringLiteral("Agile"));
    ASSERT_TRUE(charge(QStringLiteral("Agile")));
    EXPECT_EQ(p.JSReflexe, 5); // min(12, 3 + 2)
}

TEST_F(RetrouvePersoTest, IterativeAttacks) {
    const std::pair<int, int> cas[] = {{5, 1}, {6, 2}, {11, 3}, {16, 4}};
    for (const auto& [niveau, attaques] : cas) {
        const QString nom = QStringLiteral("G%1").arg(niveau);
        simple(nom, QStringLiteral("Guerrier"), niveau);
        ASSERT_TRUE(charge(nom));
        EXPECT_EQ(p.NbAttaques, attaques) << niveau;
    }
}

TEST_F(RetrouvePersoTest, EpicDragon) {
    simple(QStringLiteral("Wyrm"), QStringLiteral("Dragon"), 30);
    ASSERT_TRUE(charge(QStringLiteral("Wyrm")));
    // Level 20: attack 20, saves 12; epic attack (30 - 20) + Int(0.5) = 10, epic saves Int(10/2) = 5.
    EXPECT_EQ(p.BBA, 30);
    EXPECT_EQ(p.JSReflexe, 17);
    EXPECT_EQ(p.JSVigueur, 17);
    EXPECT_EQ(p.JSVolonte, 17);
    EXPECT_EQ(p.NbAttaques, 4);
}

TEST_F(RetrouvePersoTest, EpicFey) {
    simple(QStringLiteral("Fae"), QString::fromUtf8("Fée"), 21);
    ASSERT_TRUE(charge(QStringLiteral("Fae")));
    // Level 20: attack 10, Reflex 12, Fortitude 6, Will 12. Epic attack Int(21/2) - 10 + Int(0.5) = 0;
    // epic saves Int(1/2) = 0, but the Fortitude of 6 grows by a third: Int(21/3) - 6 + Int(0/2) = 1.
    EXPECT_EQ(p.BBA, 10);
    EXPECT_EQ(p.JSReflexe, 12);
    EXPECT_EQ(p.JSVigueur, 7);
    EXPECT_EQ(p.JSVolonte, 12);
    EXPECT_EQ(p.NbAttaques, 4);
}

TEST_F(RetrouvePersoTest, EpicAnimalGrowsByThreeQuartersAndCountsItsAttacks) {
    b.classe(QStringLiteral("Animal"), 8, QStringLiteral("Animal"));
    b.progression(QStringLiteral("Animal"), 30, [](int n) { return P{3 * n / 4, 2 + n / 2, 2 + n / 2, n / 3}; });
    simple(QStringLiteral("Béhémoth"), QStringLiteral("Animal"), 30);
    ASSERT_TRUE(charge(QStringLiteral("Béhémoth")));
    // Level 20: attack 15, Reflex 12, Fortitude 12, Will 6. Epic attack Int(30/4*3) - 15 + Int(0.5) = 7;
    // Reflex and Fortitude Int(10/2) = 5; the Will of 6 grows by a third: Int(30/3) - 6 + Int(0/2) = 4.
    // Attacks: Maximum(4, Int((15 + 7 - 1)/5 + 1)) = 5, from the attack before the epic bonus is added.
    EXPECT_EQ(p.BBA, 22);
    EXPECT_EQ(p.JSReflexe, 17);
    EXPECT_EQ(p.JSVigueur, 17);
    EXPECT_EQ(p.JSVolonte, 10);
    EXPECT_EQ(p.NbAttaques, 5);
}

TEST_F(RetrouvePersoTest, AbilityRowsMatchTheStoredNameNotTheOneAskedFor) {
    simple(QStringLiteral("Ruse"), QStringLiteral("Roublard"), 5); // attack 3
    capacite(QStringLiteral("Puissance divine"), QStringLiteral("Ruse"));
    // Level rows are found whatever the case of the name asked for; the grid's rows hold the stored name.
    ASSERT_TRUE(charge(QStringLiteral("RUSE")));
    EXPECT_EQ(p.Nom, QStringLiteral("Ruse"));
    EXPECT_EQ(p.BBA, 5);
    EXPECT_EQ(p.PV, 30);
}

TEST(BonusProgression, ThirdSaveGrowsOverRacialLevels) {
    EXPECT_EQ(records::BonusProgression(12, 21, 21, vb::Variant(int16_t(3))), 3);
    EXPECT_EQ(records::BonusProgression(6, 24, 28, vb::Variant(int16_t(3))), 4); // 8 - 6 + 2
}

TEST_F(RetrouvePersoTest, TotalsAre16Bit) {
    b.personnage(QStringLiteral("Colosse"), QStringLiteral("Humain"), {{QStringLiteral("Guerrier"), 2}});
    b.niveau(QStringLiteral("Colosse"), 1, QStringLiteral("Guerrier"), 1, 20000, {});
    b.niveau(QStringLiteral("Colosse"), 2, QStringLiteral("Guerrier"), 2, 20000, {});
    try {
        charge(QStringLiteral("Colosse"));
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::Overflow);
    }
}

// A class of the level history that the class table lacks, or a class without master class, stops the load
// with the engine's or the run-time's error; the caller reports it.
TEST_F(RetrouvePersoTest, ClassRowMissingOrWithoutMasterStopsTheLoad) {
    b.progression(QStringLiteral("Barde"), 5, [](int n) {
        return P{3 * n / 4, 2 + n / 2, n / 3, 2 + n / 2};
    });
    simple(QStringLiteral("Chanteur"), QStringLiteral("Barde"), 3);
    simple(QStringLiteral("Traître"), QStringLiteral("Paladin déchu"), 2);
    BasesRecords::sql(*b.regles,
                      QStringLiteral("UPDATE Classe SET ClasseMaitre = NULL WHERE Classe = 'Paladin déchu'"));
    const struct {
        const char* nom;
        int erreur;
    } cas[] = {{"Chanteur", db::err::NoCurrentRecord}, {"Traître", vb::err::InvalidUseOfNull}};
    for (const auto& c : cas) {
        try {
            charge(QString::fromUtf8(c.nom));
            ADD_FAILURE() << c.nom;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), c.erreur) << c.nom;
        }
    }
}

TEST_F(RetrouvePersoTest, NullRaceStopsTheLoad) {
    b.perso->execute(QStringLiteral("INSERT INTO Personnage (Nom, RACE) VALUES ('Sans race', NULL)"));
    try {
        charge(QStringLiteral("Sans race"));
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::InvalidUseOfNull);
    }
}

// A slot the editor left unnamed stores its column's name; a user reads only the kind of skill.
TEST(NomEmplacement, PlaceholdersShowTheBareKind) {
    struct Cas {
        const char16_t* valeur;
        const char16_t* genre;
        const char16_t* attendu;
    } cas[] = {
        {u"Artisanat_2", u"Artisanat", u"Artisanat"},
        {u"artisanat_3", u"Artisanat", u"Artisanat"},
        {u"Profession_4", u"Profession", u"Profession"},
        {u"", u"Profession", u"Profession"},
        {u"Forge", u"Artisanat", u"Forge"},
        {u"Marin", u"Profession", u"Marin"},
        // Only the slot's own kind with a number is a placeholder.
        {u"Profession_2", u"Artisanat", u"Profession_2"},
        {u"Artisanat_", u"Artisanat", u"Artisanat_"},
        {u"Artisanat_bois", u"Artisanat", u"Artisanat_bois"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(records::NomEmplacement(QString::fromUtf16(c.valeur), QString::fromUtf16(c.genre)),
                  QString::fromUtf16(c.attendu))
            << QString::fromUtf16(c.valeur).toStdString();
}

// The skills of the rules that stand for a slot: the kind, a blank and the slot's number, within the slots.
TEST(EmplacementDeCompetence, SlotSkillsAndNoOther) {
    struct Cas {
        const char16_t* competence;
        const char16_t* genre; // nullptr: no slot
        int numero;
    } cas[] = {
        {u"Artisanat 1", u"Artisanat", 1},   {u"Artisanat 3", u"Artisanat", 3},
        {u"Profession 4", u"Profession", 4}, {u"Artisanat 4", nullptr, 0},
        {u"Profession 0", nullptr, 0},       {u"Artisanat 10", nullptr, 0},
        {u"Artisanat_1", nullptr, 0},        {u"Artisanat", nullptr, 0},
        {u"Bluff", nullptr, 0},
    };
    for (const Cas& c : cas) {
        const auto e = records::EmplacementDeCompetence(QString::fromUtf16(c.competence));
        ASSERT_EQ(e.has_value(), c.genre != nullptr) << QString::fromUtf16(c.competence).toStdString();
        if (!e) continue;
        EXPECT_EQ(e->genre, QString::fromUtf16(c.genre));
        EXPECT_EQ(e->numero, c.numero);
    }
}

} // namespace
