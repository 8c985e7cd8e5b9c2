#include "sheet/PasseCapacitesFixture.h"

#include "records/Dragons.h"
#include "sheet/PouvoirsOffensifs.h"
#include "support/Decimales.h"

using namespace testfiche;

namespace {

class AttaquesSpeciales : public PasseCapacitesFixture {
protected:
    void creature(const QString& race, const QString& taille) {
        f().InfoRace.Race = race;
        f().InfoRace.Taille = taille;
    }
    void caracSort(const QString& classe, const char* carac) {
        regles().execute(
            QStringLiteral("INSERT INTO Classe (Classe, CaracSort_Bonus) VALUES (?, ?)"),
            {vb::Variant(classe), carac ? vb::Variant(QString::fromUtf8(carac)) : vb::Variant()});
    }
    int16_t dd(int ligne) { return sheet::DDAttaqueSpeciale(f(), ligne); }
    // The detail lines alone, after the DC line of the only power.
    QStringList details() {
        QStringList l = lignes(etape(40));
        EXPECT_FALSE(l.isEmpty());
        if (!l.isEmpty()) l.removeFirst();
        return l;
    }
};

// ---- DCs

TEST_F(AttaquesSpeciales, ClassDCsByKindAndLevel) {
    classeRegles(QStringLiteral("Assassin"), QStringLiteral("Prestige"));
    classeRegles(QStringLiteral("Barbare"), QStringLiteral("Base"));
    classeRegles(QStringLiteral("Expert"), QStringLiteral("Pnj"));
    struct Cas {
        const char* classe;
        int niveau;
        int typeCreature;
        int attendu;
    };
    const Cas cas[] = {
        {"Assassin", 9, 0, 19}, {"Assassin", 10, 0, 20}, {"Assassin", 11, 0, 20}, {"Assassin", 14, 0, 22},
        {"Barbare", 7, 0, 13},  {"Expert", 12, 0, 12},   {"Assassin", 9, 20, 20}, {"Expert", 12, 5, 12},
        {"Barbare", 7, 8, 14},  {"Inconnue", 6, 0, 10},
    };
    for (const Cas& c : cas) {
        const QString nom = QString::fromUtf8(c.classe);
        SCOPED_TRACE(nom.toStdString() + " " + std::to_string(c.niveau));
        f().vsDon().setRows(1);
        classe(1, nom, c.niveau);
        classe(2, q(u"Extérieur"), c.typeCreature);
        const int r = pouvoir(QStringLiteral("Mort"), nom + QStringLiteral(" ") + QString::number(c.niveau));
        EXPECT_EQ(dd(r), c.attendu);
    }
}

TEST_F(AttaquesSpeciales, ThePrestigeDCLineAtLevelNine) {
    classeRegles(QStringLiteral("Assassin"), QStringLiteral("Prestige"));
    classe(1, QStringLiteral("Assassin"), 9);
    pouvoir(QStringLiteral("Mort"), QStringLiteral("Assassin 9"), QStringLiteral("Ext"), QString(),
            QStringLiteral("Vigueur"));
    EXPECT_TEXTE(etape(40), QStringLiteral("DD (Vigueur) de l'attaque spéciale Mort (Ext) : 19\r\n"));
}

TEST_F(AttaquesSpeciales, FeatKindsAndAnimalFormsTakeTheCharacterLevel) {
    classeRegles(QStringLiteral("Assassin"), QStringLiteral("Prestige"));
    classe(1, QStringLiteral("Assassin"), 9);
    f().InfoPerso.NiveauTotal = 15;
    regles().execute(QStringLiteral("INSERT INTO Dongenre (Nom) VALUES ('Métamagie')"));
    EXPECT_EQ(dd(pouvoir(QStringLiteral("Mort"), QStringLiteral("Transformation animale"))), 17);
    EXPECT_EQ(dd(pouvoir(QStringLiteral("Mort"), QStringLiteral("Assassin 9"), q(u"Métamagie"))), 17);
    EXPECT_EQ(dd(pouvoir(QStringLiteral("Mort"), QStringLiteral("Assassin 9"))), 19);
}

TEST_F(AttaquesSpeciales, AbilityAndAbilityFocus) {
    modificateurs({"0", "0", "0", "0", "-2", "0"});
    f().InfoPerso.NiveauTotal = 4;
    const int r = pouvoir(QStringLiteral("Regard charmeur"), QStringLiteral("Transformation animale"),
                          QStringLiteral("Sur"), QStringLiteral("Sagesse"));
    EXPECT_EQ(dd(r), 10);
    int focus = don(q(u"Attaque spéciale renforcée"));
    f().vsDon().setTextMatrix(focus, 4, QStringLiteral("Regard charmeur"));
    focus = don(q(u"Attaque spéciale renforcée"));
    f().vsDon().setTextMatrix(focus, 4, QStringLiteral("Regard charmeur"));
    focus = don(q(u"Attaque spéciale renforcée"));
    f().vsDon().setTextMatrix(focus, 4, QStringLiteral("Souffle"));
    EXPECT_EQ(dd(r), 14);
    // An unreadable box adds nothing.
    f().FldnBonusSag().setText(QStringLiteral("x"));
    EXPECT_EQ(dd(r), 16);
}

TEST_F(AttaquesSpeciales, MindPowersTakeTheFirstSpellAbilityThatExists) {
    caracSort(QStringLiteral("Magicien"), "Intelligence");
    caracSort(QStringLiteral("Guerrier2"), nullptr);
    caracSort(QStringLiteral("Moine"), nullptr);
    caracSort(QStringLiteral("Ensorceleur"), "Charisme");
    modificateurs({"0", "0", "0", "3", "0", "5"});
    const int r = pouvoir(QStringLiteral("Lecture d'esprit"), QStringLiteral("Transformation animale"));
    struct Cas {
        const char* premiere;
        const char* seconde;
        const char* intelligence;
        int attendu;
    };
    const Cas cas[] = {
        {"Magicien", "", "3", 15},
        {"Guerrier2", "", "3", 12},
        {"Guerrier2", "Moine", "3", 11},
        {"Guerrier2", "Ensorceleur", "3", 17},
        // A modifier of -1 is a modifier, not the mark of a class without a spell ability.
        {"Magicien", "Ensorceleur", "-1", 11},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.seconde);
        classe(1, QString::fromUtf8(c.premiere), 5);
        classe(2, QString::fromUtf8(c.seconde), 1);
        f().FldnBonusInt().setText(QString::fromUtf8(c.intelligence));
        EXPECT_EQ(dd(r), c.attendu);
    }
}

TEST_F(AttaquesSpeciales, PerAttackDCs) {
    classe(1, QStringLiteral("Samouraï"), 0);
    classe(2, QStringLiteral("Chantre de guerre"), 3);
    classe(3, QStringLiteral("Barbare"), 5);
    classe(4, QStringLiteral("Champion de gwynharwyf"), 4);
    classe(5, q(u"Savant élémentaire"), 12);
    f().InfoPerso.NiveauTotal = 24;
    const QString animal = QStringLiteral("Transformation animale"); // base 22
    EXPECT_EQ(dd(pouvoir(q(u"Présence terrifiante"), animal)), 22);
    EXPECT_EQ(dd(pouvoir(QStringLiteral("Aura de menace"), animal)), 24);
    EXPECT_EQ(dd(pouvoir(QStringLiteral("Inspiration terrifiante"), animal)), 13);
    EXPECT_EQ(dd(pouvoir(QStringLiteral("Courroux du vertueux"), animal)), 14);
    EXPECT_EQ(dd(pouvoir(q(u"Perfection élémentaire"), animal)), 21);
    EXPECT_EQ(dd(pouvoir(q(u"Lamentation d’épouvante"), animal)), 22);
    classe(1, QStringLiteral("Samouraï"), 2);
    EXPECT_EQ(dd(pouvoir(q(u"Présence terrifiante"), animal)), 32);
}

TEST_F(AttaquesSpeciales, ArachnidVenomOfAQuasit) {
    creature(QStringLiteral("Quasit"), QStringLiteral("Moyenne"));
    f().InfoPerso.Archetype = q(u"Arachnoïde");
    f().InfoPerso.NiveauTotal = 6;
    pouvoir(QStringLiteral("Venin"), QStringLiteral("Transformation animale"), QStringLiteral("Ext"),
            QString(), QStringLiteral("Vigueur"));
    EXPECT_EQ(std8(lignes(etape(40))),
              std8({QStringLiteral("DD (Vigueur) de l'attaque spéciale Venin (Ext) : 17"),
                    QStringLiteral("Effet initial et secondaire du venin : 1d4 point de force.")}));
    creature(QStringLiteral("Quasit"), QStringLiteral("Géante"));
    EXPECT_EQ(std8(details()),
              std8({QStringLiteral("Effet initial et secondaire du venin :  point de force.")}));
}

TEST_F(AttaquesSpeciales, NoPowerNoLine) {
    don(QStringLiteral("Venin"));
    f().vsDon().setTextMatrix(1, 13, QStringLiteral("1"));
    EXPECT_TEXTE(etape(40), QString());
}

// ---- Golden creatures

TEST_F(AttaquesSpeciales, GreatWyrmWhiteDragon) {
    // Gargantuan, 40 dragon levels (10 + 20), Str +7, Con +8, Cha +6.
    const QString race = QStringLiteral("Dragon blanc grand dracosire");
    creature(race, QStringLiteral("Gigantesque"));
    classe(1, QStringLiteral("Dragon"), 40);
    modificateurs({"7", "0", "8", "0", "0", "6"});
    pouvoir(QStringLiteral("Souffle"), race, QStringLiteral("Sur"), QStringLiteral("Constitution"));
    pouvoir(q(u"Présence terrifiante"), race, QStringLiteral("Ext"), QStringLiteral("Charisme"),
            q(u"Volonté"));
    pouvoir(QStringLiteral("Ecrasement"), race, QStringLiteral("Ext"), QStringLiteral("Constitution"));
    pouvoir(QStringLiteral("Balayage de queue"), race, QStringLiteral("Ext"), QStringLiteral("Constitution"));
    EXPECT_EQ(
        std8(lignes(etape(40))),
        std8({q(u"DD (Réflexes) de l'attaque spéciale Souffle (Sur) : 38"), q(u"Dégât du soufle : 12d6"),
              q(u"Type du soufle : Cône de froid de 18 m de longueur (12 cases)"),
              q(u"DD (Volonté) de l'attaque spéciale Présence terrifiante (Ext) : 36"),
              q(u"Portée de la présence terrifiante : 108 m"),
              q(u"DD (Réflexes) de l'attaque spéciale Ecrasement (Ext) : 38"),
              q(u"Dégât de l'écrasement : 4d6 + 10, sur des créatures de taille Moyenne ou moins."),
              q(u"DD (Réflexes) de l'attaque spéciale Balayage de queue (Ext) : 38"),
              q(u"Dègât du balayage de queue : 2d6 + 10, sur des créatures de taille petite ou moins et un "
                u"rayon de 9m (6 cases).")}));
}

TEST_F(AttaquesSpeciales, BreathByColourAndAge) {
    struct Cas {
        const char16_t* race;
        const char16_t* taille;
        const char16_t* degats;
        const char16_t* portee;
    };
    const Cas cas[] = {
        {u"Dragon rouge adulte", u"Très grande", u"12d10", u"54 m"},
        {u"Dragon blanc dragonnet", u"Très petite", u"1d6", u"9 m"},
        {u"Dragon tortue", u"Gigantesque", u"20d6", u"9 m"},
        {u"Manticore", u"Grande", u"6d8", u"9 m"},
        {u"Chimère", u"Grande", u"3d8", u"9 m"},
        {u"Béhir", u"Très grande", u"7d6", u"9 m"},
        {u"Dracoliche vieux", u"Grande", u"48d8", u"72 m"},
        {u"Golem de fer", u"Grande",
         u"effet initial : affaiblissement temporaire de 1d4 points de Constitution, effet secondaire : "
         u"affaiblissement temporaire de 3d4 points de Constitution",
         u"9 m"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.race).toStdString());
        creature(q(c.race), q(c.taille));
        f().vsDon().setRows(1);
        pouvoir(QStringLiteral("Souffle"));
        const QStringList l = details();
        ASSERT_EQ(l.size(), 2);
        EXPECT_TEXTE(l[0], q(u"Dégât du soufle : ") + q(c.degats));
        EXPECT_TEXTE(l[1],
                     QStringLiteral("Type du soufle : ") + records::SouffleDragon(q(c.race), q(c.taille)));
        f().vsDon().setRows(1);
        pouvoir(q(u"Présence terrifiante"));
        EXPECT_EQ(std8(details()),
                  std8({QStringLiteral("Portée de la présence terrifiante : ") + q(c.portee)}));
    }
}

TEST_F(AttaquesSpeciales, PitFiendVenomAndDisease) {
    creature(QStringLiteral("Diantrefosse"), QStringLiteral("Grande"));
    classe(1, q(u"Extérieur"), 18);
    modificateurs({"8", "0", "5", "0", "0", "0"});
    pouvoir(QStringLiteral("Venin"), QStringLiteral("Diantrefosse"), QStringLiteral("Ext"),
            QStringLiteral("Constitution"), QStringLiteral("Vigueur"));
    pouvoir(QStringLiteral("Maladie"), QStringLiteral("Diantrefosse"), QStringLiteral("Sur"),
            QStringLiteral("Constitution"), QStringLiteral("Vigueur"));
    EXPECT_EQ(
        std8(lignes(etape(40))),
        std8({q(u"DD (Vigueur) de l'attaque spéciale Venin (Ext) : 24"),
              q(u"Effet initial : affaiblissement temporaire de 1d6 points de Constitution, effet secondaire "
                u": "
                u"mort."),
              q(u"DD (Vigueur) de l'attaque spéciale Maladie (Sur) : 24"),
              q(u"Diantrespasme : morsure, temps d’incubation 1d4 jours ; effet : affaiblissement temporaire "
                u"de 1d4 points de Force).")}));
}

// ---- Uses, poisons, diseases

TEST_F(AttaquesSpeciales, UsesOfTheMindPowersByLevel) {
    struct Cas {
        const char16_t* pouvoir;
        int niveau;
        const char16_t* ligne;
    };
    const Cas cas[] = {
        {u"Lecture d'esprit", 6, u"Nombre d'utilisation du pouvoir de lecture d'esprit : 2 f/j"},
        {u"Lecture d'esprit", 7, u"Nombre d'utilisation du pouvoir de lecture d'esprit : 3 f/j"},
        {u"Lecture d'esprit", 2, u"Nombre d'utilisation du pouvoir de lecture d'esprit : "},
        {u"Influence mentale", 4, u"Nombre d'utilisation du pouvoir d'influence mentale : 1 f/j"},
        {u"Influence mentale", 5, u"Nombre d'utilisation du pouvoir d'influence mentale : 2 f/j"},
        {u"Influence mentale", 10, u"Nombre d'utilisation du pouvoir d'influence mentale : 3 f/j"},
        {u"Charme éternel", 5, u"Nombre d'utilisation du pouvoir de charme éternel : 1 f/j"},
        {u"Charme éternel", 9, u"Nombre d'utilisation du pouvoir de charme éternel : 3 f/j"},
        {u"Charme éternel", 10, u"Nombre d'utilisation du pouvoir de charme éternel : 4 f/j"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.ligne).toStdString());
        classe(1, QStringLiteral("Maître de l'esprit"), c.niveau);
        f().vsDon().setRows(1);
        pouvoir(q(c.pouvoir));
        EXPECT_EQ(std8(details()), std8({q(c.ligne)}));
    }
}

TEST_F(AttaquesSpeciales, TormentAndKnightsChallenge) {
    f().ModifDons.NbTourment = 2;
    f().ModifDons.MalusTourment = 4;
    f().ModifDons.NbKnightsChallenge = 3;
    f().ModifDons.DureeKnightsChallenge = 5;
    pouvoir(QStringLiteral("Tourment"));
    EXPECT_EQ(std8(details()), std8({QStringLiteral("Nombre d'utilisation du pouvoir de tourment : 2"),
                                     q(u"Malus imposé par le pouvoir de tourment : -4")}));
    f().vsDon().setRows(1);
    pouvoir(QStringLiteral("Knight's challenge"));
    struct Cas {
        const char* cha;
        QStringList attendu;
    };
    const Cas cas[] = {
        {"2",
         {QStringLiteral("Nombre d'utilisation du pouvoir de knight challenge : 5"),
          q(u"Durée du pouvoir de knight challenge : 7 rounds")}},
        {"-1",
         {QStringLiteral("Nombre d'utilisation du pouvoir de knight challenge : 2"),
          q(u"Durée du pouvoir de knight challenge : 4 rounds")}},
        {"x", {}},
    };
    for (const Cas& c : cas) {
        f().FldnBonusCha().setText(QString::fromUtf8(c.cha));
        EXPECT_EQ(std8(details()), std8(c.attendu)) << c.cha;
    }
}

TEST_F(AttaquesSpeciales, ElementalPerfectionDrainAndVenoms) {
    struct Cas {
        const char16_t* pouvoir;
        const char16_t* race;
        const char16_t* energie;
        QStringList attendu;
    };
    const Cas cas[] = {
        {u"Perfection élémentaire",
         u"Humain",
         u"Froid",
         {q(u"Attaque spéciale de Extinction du feu (Ext), Maelström (Sur) et maîtrise de l’Eau (Ext)")}},
        {u"Perfection élémentaire", u"Humain", u"Electricité", {q(u"Attaque spéciale de ")}},
        {u"Diminution permanente de Constitution",
         u"Ame en peine vénérable",
         u"",
         {q(u"Diminution permanente de 1d8 points de Constitution.")}},
        {u"Diminution permanente de Constitution", u"Spectre", u"", {}},
        {u"Maladie",
         u"Rat sanguinaire",
         u"",
         {q(u"Fièvre des marais : morsure, temps d’incubation 1d3 jours ; effet : affaiblissement temporaire "
            u"de "
            u"1d3 points de Dextérité et de Constitution.")}},
        {u"Venin",
         u"Diablotin",
         u"",
         {q(u"Effet initial : affaiblissement temporaire de 1d4 points de Dextérité, effet secondaire : "
            u"affaiblissement temporaire de 2d4 points de Dextérité.")}},
        {u"Venin",
         u"Ath-atch",
         u"",
         {q(u"Effet initial : affaiblissement temporaire de 1d6 points de Force, effet secondaire : "
            u"affaiblissement "
            u"temporaire de 2d6 points de Force.")}},
        {u"Venin",
         u"Scorpion",
         u"",
         {q(u"Effet initial et secondaire du venin : 1d6 point de constitution.")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.race).toStdString());
        creature(q(c.race), QStringLiteral("Moyenne"));
        f().InfoPerso.EnergieSorcier(1) = q(c.energie);
        f().vsDon().setRows(1);
        pouvoir(q(c.pouvoir));
        EXPECT_EQ(std8(details()), std8(c.attendu));
    }
}

// ---- Dragon shaman's breath

TEST_F(AttaquesSpeciales, DragonShamanBreathByLevelAndTotem) {
    testsupport::SeparatorGuard comma(u',');
    struct Cas {
        int niveau;
        const char16_t* totem;
        QStringList attendu;
    };
    const Cas cas[] = {
        {4,
         u"Rouge",
         {q(u"Dégât du soufle : 2d6"), q(u"Type du soufle : Cône de feu de 4,5 m de longueur (3 cases)")}},
        {12,
         u"Bleu",
         {q(u"Dégât du soufle : 6d6"),
          q(u"Type du soufle : Ligne d'électricité de 18 m de longueur (12 cases)")}},
        {20,
         u"Or",
         {q(u"Dégât du soufle : 10d6"), q(u"Type du soufle : Cône de feu de 18 m de longueur (12 cases)")}},
        {3,
         u"Cuivre",
         {q(u"Dégât du soufle : 1d6"), q(u"Type du soufle : Ligne d'acide de 36 m de longueur (24 cases)")}},
        {6, u"Violet", {q(u"Dégât du soufle : 3d6"), q(u"Type du soufle : ")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.niveau);
        classe(1, QStringLiteral("Dragon shaman"), c.niveau);
        f().InfoPerso.DragonTotem = q(c.totem);
        f().vsDon().setRows(1);
        pouvoir(q(u"Soufle enflammé"));
        EXPECT_EQ(std8(details()), std8(c.attendu));
    }
}

// ---- Body attacks

TEST_F(AttaquesSpeciales, TrampleOfTheNamedCreatures) {
    modificateurs({"3", "0", "0", "0", "0", "0"});
    creature(q(u"Eléphant"), QStringLiteral("Grande"));
    pouvoir(q(u"Piétinement_Ext"), q(u"Eléphant"));
    EXPECT_EQ(std8(details()), std8({q(u"Dégât du piétinement 1d10 + 4")}));
    // An animal form's row is judged by the form's race.
    creature(QStringLiteral("Humain"), QStringLiteral("Moyenne"));
    f().InfoRace.RaceForme = q(u"Tricératops");
    f().vsDon().setRows(1);
    pouvoir(q(u"Piétinement_Ext"), QStringLiteral("Transformation animale"));
    EXPECT_EQ(std8(details()), std8({q(u"Dégât du piétinement 1d10 + 4")}));
    f().vsDon().setRows(1);
    pouvoir(q(u"Piétinement_Ext"), QStringLiteral("Humain"));
    EXPECT_EQ(std8(details()), std8({}));
}

TEST_F(AttaquesSpeciales, WhirlwindsBySizeInTheName) {
    struct Cas {
        const char16_t* pouvoir;
        const char16_t* race;
        QStringList attendu;
    };
    const Cas cas[] = {
        {u"Cyclone", u"Elémentaire de l'air noble", {q(u"Dégât du tourbillon : 1d7, hauteur 3-18m")}},
        {u"Cyclone", u"Elémentaire de l'air seigneur", {q(u"Dégât du tourbillon : 1d7, hauteur 3-18m")}},
        {u"Maelström", u"Monolithe élémentaire de l'eau", {q(u"Dégât du maelström : 1d6, hauteur 6-24m")}},
        {u"Cyclone", u"Elémentaire de l'air G", {q(u"Dégât du tourbillon : 1d8, hauteur 3-12m")}},
        {u"Cyclone", u"Djinn", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.race).toStdString());
        creature(q(c.race), QStringLiteral("Moyenne"));
        f().vsDon().setRows(1);
        pouvoir(q(c.pouvoir));
        EXPECT_EQ(std8(details()), std8(c.attendu));
    }
}

TEST_F(AttaquesSpeciales, CrushAndSweepWithAnUnreadableStrengthOrAnUnlistedSize) {
    creature(QStringLiteral("Dragon rouge vieux"), QStringLiteral("Grande"));
    f().FldnBonusFor().setText(QStringLiteral("-"));
    pouvoir(QStringLiteral("Ecrasement"));
    pouvoir(QStringLiteral("Balayage de queue"));
    const QStringList l = lignes(etape(40));
    ASSERT_EQ(l.size(), 4);
    EXPECT_TEXTE(l[1], q(u", sur des créatures de taille  ou moins."));
    EXPECT_TEXTE(l[3], q(u", sur des créatures de taille "));
}

} // namespace

namespace {

// The recomputation writes the feat-row lines, then the special attacks, into the shown text.
TEST_F(AttaquesSpeciales, TheRecomputationShowsTheLinesInTheirOrder) {
    pouvoir(QStringLiteral("Venin"), QStringLiteral("Transformation animale"), QStringLiteral("Ext"),
            QString(), QStringLiteral("Vigueur"));
    don(QStringLiteral("Flirt"));
    ouvre();
    // Lia is a human fighter of level 2: 10 + 1.
    EXPECT_TEXTE(f().fldstrCapaciteClasse().Text(),
                 QStringLiteral("Nombre de flirt : 0 par jour\r\n"
                                "DD (Vigueur) de l'attaque spéciale Venin (Ext) : 11\r\n"
                                "Effet initial et secondaire du venin : 1d6 point de constitution.\r\n"));
}

} // namespace
