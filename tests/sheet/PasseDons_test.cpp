#include "sheet/PasseCapacitesFixture.h"

#include "rules/Bonus.h"

#include "sheet/EtapesFiche.h"
#include "sheet/PasseDons.h"
#include <QFile>

using namespace testfiche;

namespace {

class PasseDons : public PasseCapacitesFixture {
protected:
    void bonusDommage(const QString& cible, const QString& valeur) {
        rules::AjouteBonus(f().Bonus, valeur, QStringLiteral("Bonus Dommage"), cible,
                           QStringLiteral("Divers"));
    }
    void creature(const QString& race, const QString& taille) {
        f().InfoRace.Race = race;
        f().InfoRace.Taille = taille;
    }
    QString ligneSeule(const QString& nom) {
        f().vsDon().setRows(1);
        don(nom);
        return etape(39);
    }
};

// ---- Class features and racial traits

TEST_F(PasseDons, ClassFeatureLinesByLevel) {
    struct Cas {
        const char16_t* don;
        const char16_t* classe;
        int niveau;
        const char16_t* texte; // the lines, joined by "|"
    };
    modificateurs({"2", "0", "0", "3", "-1", "4"});
    const Cas cas[] = {
        {u"Implant mort-vivant", u"Maître blême", 1, u"Nombre de contact : -2 par jour"},
        {u"Implant mort-vivant", u"Maître blême", 6, u"Nombre de contact : 1 par jour"},
        {u"Connaissance des géants", u"Tueur de géants", 4, u"Connaissance des géants : +2"},
        {u"Châtiment des grandes gens", u"Tueur de géants", 3,
         u"Châtiment des grandes gens : +-1 au toucher, +3 aux dégâts, 2 fois/jour."},
        {u"Aura draconic", u"Dragon shaman", 1,
         u"Bonus de l'aura draconique : +1|Nombre d'aura à choisir : 3"},
        {u"Aura draconic", u"Dragon shaman", 9,
         u"Bonus de l'aura draconique : +2|Nombre d'aura à choisir : 7"},
        {u"Aura draconic", u"Dragon shaman", 20,
         u"Bonus de l'aura draconique : +5|Nombre d'aura à choisir : 7"},
        {u"Touch of vitality", u"Dragon shaman", 3, u"Nombre de points de vie du touché de vie : 24"},
        {u"Plénitude divine", u"Maître contemplatif", 5,
         u"Nombre de points de vie de la plénitude divine : 20"},
        {u"Chant de l'épée", u"Lame dansante", 2, u"Durée d'utilisation du chant de l'épée : 6 rounds/jour"},
        {u"Charge mortelle +1/jour", u"Preux cavalier", 9,
         u"Nombre de charge mortelle (lance x4, épée x3): 4 fois/jour"},
        {u"Charge mortelle +1/jour", u"Preux cavalier", 10,
         u"Nombre de charge mortelle (lance x5, épée x4): 5 fois/jour"},
        {u"Aura lumineuse", u"Maître de la lumière", 4, u"Nombre d'aura lumineuse : 2 fois/jour"},
        {u"Bonus au combat monté (lance d'arçon +1)", u"Preux cavalier", 1,
         u"Bonus au combat monté, lance +1"},
        {u"Bonus au combat monté (lance d'arçon +1)", u"Preux cavalier", 2,
         u"Bonus au combat monté, lance +1, épée +1"},
        {u"Bonus au combat monté (lance d'arçon +1)", u"Preux cavalier", 5,
         u"Bonus au combat monté, lance +2, épée +1"},
        {u"Savoir obscur", u"Archiviste", 4,
         u"Nombre d'utilisation du savoir obscur : 4 fois/jours.|Types d'utilisation du savoir obscur : "
         u"Tactique "
         u"(bonus toucher)."},
        {u"Savoir obscur", u"Archiviste", 5,
         u"Nombre d'utilisation du savoir obscur : 4 fois/jours.|Types d'utilisation du savoir obscur : "
         u"Tactique "
         u"(bonus toucher), Résistance (bonus JS)."},
        {u"Savoir obscur", u"Archiviste", 14,
         u"Nombre d'utilisation du savoir obscur : 7 fois/jours.|Types d'utilisation du savoir obscur : "
         u"Tactique "
         u"(bonus toucher), Résistance (bonus JS), Anatomie (bonus dégâts), Terrible secret (éblouir ou "
         u"hébétée), "
         u"Anticipation (bonus CA)."},
        {u"Savoir obscur", u"Archiviste", 21,
         u"Nombre d'utilisation du savoir obscur : 10 fois/jours.|Types d'utilisation du savoir obscur : ."},
        {u"Flirt", u"Barde", 3, u"Nombre de flirt : 0 par jour"},
        {u"Diabolisme", u"Diaboliste", 0, u"Diabolisme : +1d6, 0 fois/jour"},
        {u"Diabolisme", u"Diaboliste", 1, u"Diabolisme : +1d6, 1 fois/jour"},
        {u"Diabolisme", u"Diaboliste", 4, u"Diabolisme : +1d6, 2 fois/jour"},
        {u"Diabolisme", u"Diaboliste", 5, u"Diabolisme : +2d6, 2 fois/jour"},
        {u"Cri de guerre", u"Maître de guerre", 3,
         u"Nombre de cri de guerre (pour les bonus voir inspiration vaillante) : 3 fois/jour."},
        {u"Création de mort-vivant +1", u"Nécromancien véritable", 7,
         u"Niveau de lanceur de sort pour les pouvoir Mag : 11"},
        {u"Bonus à la CA monté", u"Cavalier émérite halfelin", 3, u"Bonus à la CA (esquive) monté : +2"},
        {u"Bonus gnome gobelinoïdes", u"Barde", 1,
         u"+1 aux jets d’attaque contre les kobolds et les gobelinoïdes"},
        {u"Bonus nain gobelinoïdes", u"Barde", 1,
         u"+1 aux jets d’attaque contre les orques et les gobelinoïdes"},
        {u"Bonus contre reptiles", u"Barde", 1, u"+1 aux jets d’attaque contre les humanoides reptiliens"},
        {u"Bonus nain aberrations", u"Barde", 1, u"+1 aux jets d’attaque contre les aberrations"},
        {u"Attachement des arcanes", u"Barde", 1, u"Attachement des arcanes (sorts de niveau 0) : 6 /jour"},
        {u"Expertise des objets en pierre", u"Façonneur de runes", 2,
         u"Bonus aux compétences en relation avec la pierre : +2"},
        {u"Baroud d'honneur", u"Chevalier thayen", 2, u"Baroud d'honneur, durée et nombre de personnes : 6"},
        {u"Maîtrise de la terre", u"Barde", 1,
         u"+1 aux jets d’attaque et de dégâts (et bousculade) si son adversaire et lui sont en contact avec "
         u"le sol."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.don).toStdString() + " " + std::to_string(c.niveau));
        classe(1, q(c.classe), c.niveau);
        f().InfoPerso.NiveauTotal = int16_t(c.niveau + 2);
        EXPECT_EQ(std8(lignes(ligneSeule(q(c.don)))), std8(q(c.texte).split(u'|')));
    }
}

TEST_F(PasseDons, EarthMasteryOfTheEarthMonolith) {
    f().InfoPerso.Race = q(u"Monolithe élémentaire de la terre");
    EXPECT_TRUE(ligneSeule(q(u"Maîtrise de la terre")).startsWith(QStringLiteral("+2 aux jets d’attaque")));
}

TEST_F(PasseDons, OnceEntriesAreWrittenOnceAndOthersPerRow) {
    classe(1, q(u"Preux cavalier"), 4);
    for (const char16_t* d :
         {u"Charge mortelle +1/jour", u"Aura lumineuse", u"Bonus au combat monté (lance d'arçon +1)",
          u"Création de mort-vivant +1", u"Connaissance des géants"}) {
        don(q(d));
        don(q(d));
    }
    const QStringList l = lignes(etape(39));
    EXPECT_EQ(std8(l), std8({q(u"Nombre de charge mortelle (lance x4, épée x3): 2 fois/jour"),
                             q(u"Nombre d'aura lumineuse : 0 fois/jour"),
                             q(u"Bonus au combat monté, lance +1, épée +1"),
                             q(u"Niveau de lanceur de sort pour les pouvoir Mag : 0"),
                             q(u"Connaissance des géants : +0"), q(u"Connaissance des géants : +0")}));
}

TEST_F(PasseDons, OnceEntriesSearchTheWholeTextWithoutRegardToCase) {
    classe(1, q(u"Maître de la lumière"), 3);
    f().TexteCapacites = QStringLiteral("NOMBRE D'AURA LUMINEUSE : 9\r\n");
    don(q(u"Aura lumineuse"));
    for (const sheet::EtapeFiche& e : sheet::etapesFiche())
        if (e.numero == 39) e.faire(f());
    EXPECT_TEXTE(f().TexteCapacites, QStringLiteral("NOMBRE D'AURA LUMINEUSE : 9\r\n"));
}

TEST_F(PasseDons, HoldingBreathByTheRowsCreature) {
    f().fldnTotalCon().setText(QStringLiteral("12"));
    f().InfoRace.Race = QStringLiteral("Crocodile");
    f().InfoRace.RaceForme = QStringLiteral("Marsoin");
    don(QStringLiteral("Retenir son souffle"), QStringLiteral("Transformation animale"));
    don(QStringLiteral("Retenir son souffle"), QStringLiteral("Crocodile"));
    f().fldnTotalCon().setText(QStringLiteral("12"));
    EXPECT_EQ(std8(lignes(etape(39))), std8({QStringLiteral("Retenir son souffle pendant 72 rounds"),
                                             QStringLiteral("Retenir son souffle pendant 48 rounds")}));
    // Without a Constitution the label stays alone, on a line of its own.
    f().fldnTotalCon().setText(QStringLiteral("-"));
    f().vsDon().setRows(2);
    don(QStringLiteral("Flirt"));
    EXPECT_EQ(std8(lignes(etape(39))), std8({QStringLiteral("Retenir son souffle pendant "),
                                             QStringLiteral("Nombre de flirt : 0 par jour")}));
}

// ---- Natural attacks

TEST_F(PasseDons, CreatureWithSixNaturalAttacks) {
    // A Huge behir, Strength +6, natural armour 8, its two-weapon rend made with its catalogued claws.
    creature(q(u"Béhir"), q(u"Très grande"));
    modificateurs({"6", "0", "0", "-4", "0", "0"});
    f().ModifDons.CANaturelle = 8;
    f().LabPlace(0).setCaption(q(u"Griffes de béhir"));
    objetCatalogue(q(u"Griffes de béhir"), QStringLiteral("1d6"), QStringLiteral("Griffe"));
    bonusDommage(q(u"Pattes arrières 1d7"), QStringLiteral("1"));
    for (const char16_t* d : {u"Engloutissement", u"Constriction", u"Eventration à deux armes",
                              u"Éventration", u"Destruction d'armure", u"Charge en puissance"})
        don(q(d));
    EXPECT_EQ(std8(lignes(etape(39))),
              std8({q(u"Engloutissement (estomac CA 14, 25 Pv) : 2d8 + 6 + 8 d'acide"),
                    q(u"Constriction : 2d8 + 7"), q(u"Eventration à deux armes : 2d6 + 9"),
                    q(u"Eventration : 6d6 + 9"), q(u"Déstruction d'armure : 4d6 + 12"),
                    q(u"Charge en puissance (bonus aux dégâts en cas de charge): +3d6")}));
}

TEST_F(PasseDons, MarilithConstriction) {
    // A Large marilith, Strength +7, with +2 damage to its tail: 3d6 at Large is 4d6, 10 + 2.
    creature(QStringLiteral("Marilith"), QStringLiteral("Grande"));
    modificateurs({"7", "0", "0", "0", "0", "0"});
    bonusDommage(QStringLiteral("Queue 3d6"), QStringLiteral("2"));
    bonusDommage(QStringLiteral("Queue 1d2"), QStringLiteral("5"));
    EXPECT_TEXTE(ligneSeule(QStringLiteral("Constriction")), QStringLiteral("Constriction : 4d6 + 12\r\n"));
}

TEST_F(PasseDons, ConstrictionByCreature) {
    struct Cas {
        const char16_t* race;
        const char* force;
        const char16_t* texte;
    };
    const Cas cas[] = {
        {u"Salamandre noble", "3", u"Constriction : 1d10 + 1 +1d8(Feu)"},
        {u"Diantrefosse", "8", u"Constriction : 1d10 + 16"},
        {u"Cthuul", "-1", u"Constriction : 2d6 + -1"},
        {u"Serpent constricteur", "-1", u"Constriction : 1d3 + -2"},
        {u"Gobelin", "1", u"Constriction : 1d2 + 1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.race).toStdString());
        creature(q(c.race), QStringLiteral("Moyenne"));
        modificateurs({c.force, "0", "0", "0", "0", "0"});
        EXPECT_TEXTE(ligneSeule(QStringLiteral("Constriction")), q(c.texte) + QStringLiteral("\r\n"));
    }
}

TEST_F(PasseDons, AnAnimalFormRowIsJudgedByTheFormsRace) {
    creature(QStringLiteral("Humain"), QStringLiteral("Moyenne"));
    f().InfoRace.RaceForme = QStringLiteral("Troll");
    modificateurs({"2", "0", "0", "0", "0", "0"});
    don(q(u"Éventration"), QStringLiteral("Transformation animale"));
    don(q(u"Éventration"), QStringLiteral("Humain"));
    EXPECT_EQ(std8(lignes(etape(39))),
              std8({QStringLiteral("Eventration : 2d4 + 3"), QStringLiteral("Eventration : 2d8 + 3")}));
}

TEST_F(PasseDons, SwallowWhole) {
    modificateurs({"-1", "0", "0", "0", "0", "0"});
    f().ModifDons.CANaturelle = 7;
    creature(q(u"Mère-ruche"), QStringLiteral("Moyenne"));
    EXPECT_TEXTE(ligneSeule(QStringLiteral("Engloutissement")),
                 q(u"Engloutissement (estomac CA 20, 15 Pv) : 1d7 + -1 + 2d8 d'acide\r\n"));
    creature(QStringLiteral("Requin sanguinaire"), QStringLiteral("Moyenne"));
    EXPECT_TEXTE(ligneSeule(QStringLiteral("Engloutissement")),
                 q(u"Engloutissement (estomac CA 13, 25 Pv) : 1d7 + -1 + 1d8+4 d'acide\r\n"));
}

TEST_F(PasseDons, AnUnnamedSwallowerReusesWhatTheAttackBeforeLeft) {
    creature(QStringLiteral("Gobelin"), QStringLiteral("Moyenne"));
    modificateurs({"1", "0", "0", "0", "0", "0"});
    don(QStringLiteral("Constriction"));
    don(QStringLiteral("Engloutissement"));
    EXPECT_EQ(std8(lignes(etape(39))), std8({QStringLiteral("Constriction : 1d2 + 1"),
                                             q(u"Engloutissement (estomac CA 10, 25 Pv) : 1d2 + 1Coup")}));
}

TEST_F(PasseDons, PowerfulChargeOfTheTwoHornedCreatures) {
    modificateurs({"5", "0", "0", "0", "0", "0"});
    bonusDommage(QStringLiteral("Corne 1d6M"), QStringLiteral("1"));
    creature(q(u"Rhinocéros"), QStringLiteral("Grande"));
    EXPECT_TEXTE(ligneSeule(QStringLiteral("Charge en puissance")),
                 q(u"Charge en puissance dégâts en cas de charge : 2d8 + 17\r\n"));
    creature(q(u"Tricératops"), QStringLiteral("Très grande"));
    EXPECT_TEXTE(ligneSeule(QStringLiteral("Charge en puissance")),
                 q(u"Charge en puissance dégâts en cas de charge : 4d8 + 10\r\n"));
}

TEST_F(PasseDons, DiceBonusesLeaveTheBonusAsItWas) {
    creature(QStringLiteral("Troll"), QStringLiteral("Moyenne"));
    bonusDommage(QStringLiteral("Griffes 1d4"), QStringLiteral("1d6"));
    EXPECT_TEXTE(ligneSeule(q(u"Éventration")), QStringLiteral("Eventration : 2d4 + 0\r\n"));
}

TEST_F(PasseDons, ARendWithoutDiceKeepsItsBonusOnItsOwnLine) {
    // 1d6 at Fine size is 1: no count of dice to double.
    creature(QStringLiteral("Gobelin"), QStringLiteral("Infime"));
    modificateurs({"2", "0", "0", "0", "0", "0"});
    don(q(u"Destruction d'armure"));
    don(QStringLiteral("Flirt"));
    EXPECT_EQ(std8(lignes(etape(39))),
              std8({q(u"Déstruction d'armure :  + 4"), QStringLiteral("Nombre de flirt : 0 par jour")}));
}

TEST_F(PasseDons, TwoWeaponRendOfAnItemMissingFromTheCatalogueIsReported) {
    creature(q(u"Béhir"), QStringLiteral("Moyenne"));
    modificateurs({"4", "0", "0", "0", "0", "0"});
    f().LabPlace(0).setCaption(QStringLiteral("Griffes perdues"));
    don(QStringLiteral("Eventration à deux armes"));
    don(QStringLiteral("Flirt"));
    EXPECT_EQ(std8(lignes(etape(39))),
              std8({q(u"Eventration à deux armes :  + 6"), QStringLiteral("Nombre de flirt : 0 par jour")}));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_TRUE(
        dialogues.messages[0].texte.contains(q(u"L'objet « Griffes perdues » est absent du catalogue")))
        << dialogues.messages[0].texte.toStdString();
    QFile journal(config.filePath(QStringLiteral("erreurs.log")));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(journal.readAll()).contains(QStringLiteral("Griffes perdues")));
    // An empty slot is no fault of the catalogue: the line alone, no message.
    f().LabPlace(0).setCaption(QString());
    etape(39);
    EXPECT_EQ(dialogues.messages.size(), 1u);
}

TEST_F(PasseDons, DoubledDice) {
    EXPECT_TEXTE(sheet::DesDoubles(QStringLiteral("1d6")), QStringLiteral("2d6"));
    EXPECT_TEXTE(sheet::DesDoubles(QStringLiteral("6d6")), QStringLiteral("12d6"));
    EXPECT_TEXTE(sheet::DesDoubles(QStringLiteral("2d8+1")), QStringLiteral("4d8+1"));
    EXPECT_ANY_THROW(sheet::DesDoubles(QString()));
    EXPECT_ANY_THROW(sheet::DesDoubles(QStringLiteral("1")));
}

} // namespace
