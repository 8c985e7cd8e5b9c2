#include "platform/vb/Error.h"
#include "platform/vb/Random.h"
#include "records/BasesRecords.h"
#include "records/ChangementForme.h"
#include "records/InfoArchetype.h"
#include "records/InfoPerso.h"
#include "records/InfoRace.h"
#include "sheet/frmFichePerso.h"

#include <gtest/gtest.h>

using namespace records;

namespace {

class Forme : public ::testing::Test {
protected:
    // Also called again inside table tests, so it starts every record afresh.
    void SetUp() override {
        race = InfoRace{};
        perso = InfoPerso{};
        archetype = InfoArchetype{};
        liste = rules::nouvelleListeBonus();
        fiche.vsDon().setRows(1);
        fiche.vsCapacitePerso().setRows(1);
        race.Race = QStringLiteral("Humain");
        race.Type = QStringLiteral("Humanoïde");
        race.Taille = QStringLiteral("Moyenne");
        race.Deplacement = 6;
        perso.Nom = QStringLiteral("Héros");
        perso.NiveauTotal = 1;
    }
    void applique() {
        AppliqueChangementForme(*b.regles, rnd, fiche, archetype, race, perso, fiche.vsDon(), liste);
    }
    void don(const QString& nom, const QString& parametre = QString()) {
        ui::Grille& g = fiche.vsDon();
        g.setRows(g.Rows() + 1);
        g.setTextMatrix(g.Rows() - 1, 4, parametre);
        g.setTextMatrix(g.Rows() - 1, 6, nom);
    }
    void forme(const QString& raceForme, const QString& proprietaire) {
        ui::Grille& g = fiche.vsCapacitePerso();
        g.setRows(g.Rows() + 1);
        g.setTextMatrix(g.Rows() - 1, 7, QStringLiteral("Transformation animale"));
        g.setTextMatrix(g.Rows() - 1, 8, raceForme);
        g.setTextMatrix(g.Rows() - 1, 10, proprietaire);
    }
    void taille(int agrandissement, int rapetissement) {
        liste = rules::nouvelleListeBonus();
        if (agrandissement)
            rules::AjouteBonus(liste, QStringLiteral("+%1").arg(agrandissement), QStringLiteral("Bonus taille"),
                               QStringLiteral("Agrandissement"), QStringLiteral("Alteration"));
        if (rapetissement)
            rules::AjouteBonus(liste, QStringLiteral("+%1").arg(rapetissement), QStringLiteral("Bonus taille"),
                               QStringLiteral("Rapetissement"), QStringLiteral("Alteration"));
    }
    void ajouteRaceAnimale(const QString& nom, const QString& taille, const QString& tailledes,
                           const QString& poidsdes) {
        b.regles->execute(
            QStringLiteral("INSERT INTO Race (RACE, Type, Allonge, Ca, Deplacement, Deplacement_Air, Deplacement_Eau, "
                           "Manoeuvrabilite, taille, Quadripede, tailledes, poidsdes, taillehomme, taillefemme, "
                           "poidshomme, poidsfemme) VALUES (?, 'Animal', -1, 5, 8, NULL, NULL, NULL, ?, -1, ?, ?, "
                           "60, 10, 500, 5)"),
            {vb::Variant(nom), vb::Variant(taille), vb::Variant(tailledes), vb::Variant(poidsdes)});
    }

    testrecords::BasesRecords b;
    vb::ScriptedRandom rnd;
    sheet::frmFichePerso fiche;
    InfoArchetype archetype;
    InfoRace race;
    InfoPerso perso;
    rules::ListeBonus liste = rules::nouvelleListeBonus();
};

TEST_F(Forme, NothingToApplyOnlySetsTheStartingSize) {
    race.TailleOrigine = QStringLiteral("Grande");
    race.FP = 0.5;
    applique();
    EXPECT_EQ(race.TailleOrigine, QStringLiteral("Moyenne"));
    EXPECT_EQ(race.Taille, QStringLiteral("Moyenne"));
    EXPECT_EQ(race.Type, QStringLiteral("Humanoïde"));
    EXPECT_EQ(race.FP, 0.5);
    EXPECT_EQ(race.Deplacement, 6);
}

TEST_F(Forme, ChangementDeTailleRaisesTheRatingFromMediumOrTheStart) {
    struct Cas {
        const char16_t *depart, *parametre, *taille;
        double hausse;
    };
    const Cas cas[] = {
        {u"Moyenne", u"Gigantesque", u"Gigantesque", 3}, {u"Grande", u"Gigantesque", u"Gigantesque", 2},
        {u"Petite", u"Grande", u"Grande", 1},            {u"Très grande", u"Colossale", u"Colossale", 2},
        {u"Gigantesque", u"Grande", u"Grande", 0},       {u"Moyenne", u"Petite", u"Petite", 0},
        {u"Moyenne", u"Énorme", u"Moyenne", 0},          {u"", u"Colossale", u"Colossale", 0},
    };
    for (const Cas& c : cas) {
        SetUp();
        fiche.vsDon().setRows(1);
        race.Taille = QString::fromUtf16(c.depart);
        race.FP = 1;
        don(QStringLiteral("Changement de taille"), QString::fromUtf16(c.parametre));
        applique();
        EXPECT_EQ(race.Taille, QString::fromUtf16(c.taille)) << QString::fromUtf16(c.parametre).toStdString();
        EXPECT_EQ(race.FP, 1 + c.hausse) << QString::fromUtf16(c.parametre).toStdString();
    }
}

TEST_F(Forme, EachSizeRowRaisesAgain) {
    don(QStringLiteral("Changement de taille"), QStringLiteral("Grande"));
    don(QStringLiteral("Changement de taille"), QStringLiteral("Grande"));
    applique();
    EXPECT_EQ(race.FP, 2);
}

TEST_F(Forme, TypeFeats) {
    perso.EnergieSorcier(1) = QStringLiteral("Feu");
    don(QStringLiteral("Perfection élémentaire"));
    applique();
    EXPECT_EQ(race.Type, QStringLiteral("Elémentaire"));
    EXPECT_EQ(race.SousType(1), QStringLiteral("Feu"));

    SetUp();
    fiche.vsDon().setRows(1);
    race.SousType = {};
    don(QStringLiteral("Perfection de l’être"));
    applique();
    EXPECT_EQ(race.Type, QStringLiteral("Extérieur"));
    EXPECT_EQ(race.SousType(1), QStringLiteral("Natif"));

    SetUp();
    fiche.vsDon().setRows(1);
    don(QStringLiteral("Perfection de l'être")); // straight apostrophe: not the feat
    don(QStringLiteral("Esprit incarné"));
    applique();
    EXPECT_EQ(race.Type, QStringLiteral("Fée"));
    EXPECT_TRUE(race.SousType(1).isEmpty()); // the type alone could not tell: the next row sets it anyway
}

TEST_F(Forme, SizeBonusesFromTheStartingSize) {
    struct Cas {
        const char16_t* depart;
        int agrandissement, rapetissement;
        const char16_t* taille;
    };
    const Cas cas[] = {
        {u"Moyenne", 1, 0, u"Grande"},      {u"Moyenne", 2, 0, u"Très grande"}, {u"Moyenne", 0, 1, u"Petite"},
        {u"Moyenne", 0, 2, u"Très petite"}, {u"Moyenne", 1, 1, u"Moyenne"},     {u"Moyenne", 2, 2, u"Très petite"},
        {u"Moyenne", 2, 1, u"Grande"},      {u"Moyenne", 1, 2, u"Très petite"}, {u"Moyenne", 3, 0, u"Moyenne"},
        {u"Colossale", 1, 0, u"Colossale+"}, {u"Gigantesque", 2, 0, u"Colossale+"},
        {u"Infime", 0, 2, u"Infime"},       {u"Minuscule", 0, 1, u"Infime"},
        // One step up from Colossale has no step back down.
        {u"Colossale", 1, 1, u"Colossale+"},
    };
    for (const Cas& c : cas) {
        race.Taille = QString::fromUtf16(c.depart);
        taille(c.agrandissement, c.rapetissement);
        applique();
        EXPECT_EQ(race.Taille, QString::fromUtf16(c.taille))
            << QString::fromUtf16(c.depart).toStdString() << " " << c.agrandissement << " " << c.rapetissement;
    }
}

TEST_F(Forme, ZombiOnAFlyingCreatureAtLevelTen) {
    race.Type = QStringLiteral("Animal");
    race.Manoeuvrabilite = QStringLiteral("Bonne");
    race.DeplacementAir = 12;
    race.Ca = 1;
    race.FP = 4;
    perso.Archetype = QStringLiteral("Zombi");
    perso.NiveauTotal = 10;
    archetype.Archetype = QStringLiteral("Zombi");
    archetype.FP = 0.5;
    archetype.Ca = 1;
    applique();
    EXPECT_EQ(race.Type, QStringLiteral("Mort-vivant"));
    EXPECT_EQ(race.FP, 3.5);
    EXPECT_EQ(race.Manoeuvrabilite, QStringLiteral("Déplorable"));
    EXPECT_EQ(race.Ca, 4); // 1 + 2 for a medium zombie + 1 from the template
}

TEST_F(Forme, CelesteAnimalAtLevelFour) {
    race.Race = QStringLiteral("Loup");
    race.Type = QStringLiteral("Animal");
    race.FP = 1;
    race.RdTexte = QStringLiteral("argent");
    race.ResistanceFroid = 10;
    perso.Archetype = QStringLiteral("Céleste");
    perso.NiveauTotal = 4;
    archetype.Archetype = QStringLiteral("Céleste");
    archetype.FP = 0.25;
    applique();
    EXPECT_EQ(race.Type, QStringLiteral("Créature magique"));
    EXPECT_EQ(race.SousType(1), QStringLiteral("Extraplanaire"));
    EXPECT_EQ(race.ResistanceFroid, 10);
    EXPECT_EQ(race.ResistanceAcide, 5);
    EXPECT_EQ(race.ResistanceElectricite, 5);
    EXPECT_EQ(race.ResistanceFeu, 0);
    EXPECT_EQ(race.ResistanceDegat, 5);
    EXPECT_EQ(race.RdTexte, QStringLiteral("argentmagie")); // joined without a separator
    EXPECT_EQ(race.ResistanceMagie, 9);
    EXPECT_EQ(race.FP, 2.25);
}

TEST_F(Forme, FielonReplacesAnAnimalsFirstSubtype) {
    race.Type = QStringLiteral("Vermine");
    race.SousType(1) = QStringLiteral("Aquatique");
    perso.Archetype = QStringLiteral("Fiélon");
    perso.NiveauTotal = 8;
    applique();
    EXPECT_EQ(race.Type, QStringLiteral("Créature magique"));
    EXPECT_EQ(race.SousType(1), QStringLiteral("Extraplanaire"));
    EXPECT_TRUE(race.SousType(2).isEmpty());
    EXPECT_EQ(race.ResistanceFeu, 10);
    EXPECT_EQ(race.ResistanceFroid, 10);
    EXPECT_EQ(race.ResistanceAcide, 0);
    EXPECT_EQ(race.FP, 2);
}

TEST_F(Forme, HalfCelestialAndHalfFiend) {
    perso.Archetype = QStringLiteral("Demi-fiélon");
    perso.NiveauTotal = 30;
    applique();
    EXPECT_EQ(race.ResistanceMagie, 35);
    EXPECT_EQ(race.DeplacementAir, 6);
    EXPECT_EQ(race.ResistanceDegat, 10);
    EXPECT_EQ(race.FP, 3);
    EXPECT_EQ(race.Type, QStringLiteral("Extérieur"));
    EXPECT_EQ(race.SousType(1), QStringLiteral("Natif"));

    SetUp();
    race.SousType = {};
    archetype = {};
    perso.Archetype = QStringLiteral("Demi-céleste");
    perso.NiveauTotal = 5;
    applique();
    EXPECT_EQ(race.ResistanceMagie, 15);
    EXPECT_EQ(race.DeplacementAir, 12);
    EXPECT_EQ(race.ResistanceDegat, 5);
    EXPECT_EQ(race.RdTexte, QStringLiteral("magie"));
    EXPECT_EQ(race.FP, 1);
}

TEST_F(Forme, OtherTemplates) {
    perso.Archetype = QStringLiteral("Vampire");
    applique();
    EXPECT_EQ(race.SousType(1), QStringLiteral("Humanoïde Altéré"));
    EXPECT_EQ(race.Type, QStringLiteral("Mort-vivant"));

    SetUp();
    race.SousType = {};
    perso.Archetype = QStringLiteral("Fantôme");
    applique();
    EXPECT_EQ(race.SousType(1), QStringLiteral("Humanoïde Altéré"));
    EXPECT_EQ(race.SousType(2), QStringLiteral("Intangible"));

    SetUp();
    race.SousType = {};
    perso.Archetype = QStringLiteral("Demi-minautore");
    applique();
    EXPECT_EQ(race.Taille, QStringLiteral("Grande"));

    SetUp();
    race.Taille = QStringLiteral("Grande");
    race.Ca = 0;
    race.FP = 9;
    perso.Archetype = QStringLiteral("Squelette");
    perso.NiveauTotal = 1;
    applique();
    EXPECT_EQ(race.Ca, 2);
    EXPECT_EQ(race.FP, 0.33);

    // Every colour of half-dragon becomes a dragon and flies from Large up.
    for (const char16_t* nom : {u"Demi-dragon", u"Demi-dragon noir", u"Demi-dragon d'argent"}) {
        SetUp();
        race.SousType = {};
        race.Taille = QStringLiteral("Grande");
        race.Deplacement = 8;
        archetype = {};
        perso.Archetype = QString::fromUtf16(nom);
        applique();
        EXPECT_EQ(race.Type, QStringLiteral("Dragon")) << perso.Archetype.toStdString();
        EXPECT_EQ(race.DeplacementAir, 16) << perso.Archetype.toStdString();
    }

    SetUp();
    race.Ca = 2;
    race.SousType = {};
    perso.Archetype = QStringLiteral("Liche");
    applique();
    EXPECT_EQ(race.Ca, 5);

    SetUp();
    race.SousType = {};
    archetype = {};
    perso.Archetype = QStringLiteral("Saint");
    perso.NiveauTotal = 8;
    applique();
    EXPECT_EQ(race.ResistanceDegat, 5);
    EXPECT_EQ(race.RdTexte, QStringLiteral("Mal"));
}

TEST_F(Forme, TemplateMerge) {
    race.For = 2;
    race.VisionTexte = QStringLiteral("Vision nocturne");
    race.Vision = 18;
    archetype.For = 4;
    archetype.Taille = QStringLiteral("Grande");
    archetype.Deplacement = 4;
    archetype.DeplacementAir = 10;
    archetype.Manoeuvrabilite = QStringLiteral("Bonne");
    archetype.VisionTexte = QStringLiteral(", odorat");
    archetype.Vision = 9;
    archetype.AdjNiv = 2;
    archetype.Competence = 8;
    applique();
    EXPECT_EQ(race.For, 6);
    EXPECT_EQ(race.Taille, QStringLiteral("Grande"));
    EXPECT_EQ(race.Deplacement, 6);
    EXPECT_EQ(race.DeplacementAir, 10);
    EXPECT_EQ(race.Manoeuvrabilite, QStringLiteral("Bonne"));
    EXPECT_EQ(race.Vision, 18);
    EXPECT_EQ(race.VisionTexte, QStringLiteral("Vision nocturne, odorat"));
    EXPECT_EQ(race.AdjNiv, 2);
    EXPECT_EQ(race.Competence, 0); // not merged
}

TEST_F(Forme, AnimalFormDrawsHeightAndWeight) {
    ajouteRaceAnimale(QStringLiteral("Ours brun"), QStringLiteral("Grande"), QStringLiteral("10"),
                      QStringLiteral("4"));
    perso.Sexe = QStringLiteral("Masculin");
    forme(QStringLiteral("Ours brun"), QStringLiteral("Héros"));
    // Height dice: Int(0.5*10) + Int(0.25*10) + 2 = 9; weight dice: Int(0.75*4) + Int(0*4) + 2 = 5.
    rnd = vb::ScriptedRandom{0.5, 0.25, 0.75, 0.0};
    applique();
    EXPECT_EQ(rnd.remaining(), 0u);
    EXPECT_EQ(perso.Taille, 175); // Int((60 + 9) * 2.54)
    EXPECT_EQ(perso.Poids, 247);  // Int((500 + 9 * 5) * 0.45359237)
    EXPECT_EQ(race.RaceForme, QStringLiteral("Ours brun"));
    EXPECT_EQ(race.Taille, QStringLiteral("Grande"));
    EXPECT_EQ(race.TailleOrigine, QStringLiteral("Grande"));
    EXPECT_EQ(race.Deplacement, 8);
    EXPECT_EQ(race.DeplacementAir, 0);
    EXPECT_EQ(race.Ca, 5);
    EXPECT_EQ(race.Allonge, -1);
    EXPECT_EQ(race.Quadripede, -1);
    EXPECT_EQ(race.Type, QStringLiteral("Humanoïde")); // the character's own type stays
}

TEST_F(Forme, AnimalFormWeightDiceOfOneAndTwoForms) {
    ajouteRaceAnimale(QStringLiteral("Chat"), QStringLiteral("Très petite"), QStringLiteral("4"),
                      QStringLiteral("1"));
    ajouteRaceAnimale(QStringLiteral("Rat"), QStringLiteral("Minuscule"), QStringLiteral("2"), QStringLiteral("0"));
    perso.Sexe = QStringLiteral("Féminin");
    forme(QStringLiteral("Chat"), QStringLiteral("Héros"));
    forme(QStringLiteral("Rat"), QStringLiteral("Héros"));
    // Another character's row, last so that taking it would change the form and draw again.
    forme(QStringLiteral("Chat"), QStringLiteral("Autre"));
    // Chat: Int(0)+Int(3.6)+2 = 5, one weight die of 1; Rat: Int(1.8)+Int(0)+2 = 3, no weight dice.
    rnd = vb::ScriptedRandom{0.0, 0.9, 0.9, 0.0};
    applique();
    EXPECT_EQ(rnd.remaining(), 0u);
    EXPECT_EQ(race.RaceForme, QStringLiteral("Rat"));
    EXPECT_EQ(race.Taille, QStringLiteral("Minuscule"));
    EXPECT_EQ(perso.Taille, 33); // Int((10 + 3) * 2.54)
    EXPECT_EQ(perso.Poids, 2);   // Int(5 * 0.45359237)
}

TEST_F(Forme, ExaltedAnimalFormMakesTheCharacterCelestial) {
    ajouteRaceAnimale(QStringLiteral("Ours brun"), QStringLiteral("Grande"), QStringLiteral("10"),
                      QStringLiteral("4"));
    race.Type = QStringLiteral("Animal");
    perso.NiveauTotal = 4;
    don(QStringLiteral("Forme animale exaltée"));
    forme(QStringLiteral("Ours brun"), QStringLiteral("Héros"));
    rnd = vb::ScriptedRandom{0.5, 0.5, 0.5, 0.5};
    applique();
    EXPECT_EQ(perso.Archetype, QStringLiteral("Céleste"));
    EXPECT_EQ(race.Type, QStringLiteral("Créature magique"));
    EXPECT_EQ(race.ResistanceMagie, 9);
}

// The height roll times the weight roll is a 16-bit product: 181 x 181 still fits, 182 x 182 stops the
// recomputation with the overflow error.
TEST_F(Forme, HeightTimesWeightRollOverflows16Bits) {
    ajouteRaceAnimale(QStringLiteral("Baleine"), QStringLiteral("Gigantesque"), QStringLiteral("100"),
                      QStringLiteral("100"));
    perso.Sexe = QStringLiteral("Masculin");
    forme(QStringLiteral("Baleine"), QStringLiteral("Héros"));
    rnd = vb::ScriptedRandom{0.895, 0.905, 0.895, 0.905}; // 89 + 90 + 2 = 181 for each roll
    applique();
    EXPECT_EQ(perso.Poids, 15086); // Int((500 + 32761) * 0.45359237)

    SetUp();
    forme(QStringLiteral("Baleine"), QStringLiteral("Héros"));
    rnd = vb::ScriptedRandom{0.905, 0.905, 0.905, 0.905}; // 182 each
    try {
        applique();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::Overflow);
    }
}

TEST_F(Forme, UnknownFormRaceFails) {
    forme(QStringLiteral("Licorne noire"), QStringLiteral("Héros"));
    try {
        applique();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), db::err::NoCurrentRecord);
    }
}

} // namespace
