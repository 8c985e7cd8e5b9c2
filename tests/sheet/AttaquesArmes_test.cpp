// The values of the weapon attack lines: penalties, multipliers, attack texts, damage and box texts.
#include "equipment/AttaquesArmes.h"

#include <gtest/gtest.h>

using namespace equipment;

namespace {

// A feats grid: row 0 is the header row, the feats follow.
DonsArme dons(std::initializer_list<DonArme> feats) {
    DonsArme d{{}};
    for (const DonArme& f : feats)
        d.append(f);
    return d;
}

MainArme arme(const QString& groupe, const QString& taille, int main = 0) {
    MainArme m;
    m.arme = groupe;
    m.taille = taille;
    m.main = main;
    return m;
}

} // namespace

TEST(PenalitesDeuxArmes, LightOffHandEasesBothHandsByTwo) {
    struct Cas {
        const char16_t* taille;
        DonsArme dons;
        const char16_t* arme;
        int principale, secondaire;
    } cas[] = {
        {u"Petite", dons({}), u"Dague", -4, -8},
        {u"Moyenne", dons({}), u"Epée longue", -6, -10},
        {u"Moyenne", dons({{QStringLiteral("Arme secondaire disproportionnée"), {}}}), u"Epée longue", -4,
         -8},
        {u"Moyenne", dons({{QStringLiteral("Lames tranchantes"), {}}}), u"Cimeterre", -4, -8},
        {u"Moyenne", dons({{QStringLiteral("Lames tranchantes"), {}}}), u"Epée longue", -6, -10},
    };
    for (const Cas& c : cas) {
        const PenalitesMains p =
            PenalitesManufacturees(c.dons, -6, -10, QString::fromUtf16(c.arme), QString::fromUtf16(c.taille));
        EXPECT_EQ(p.principale, c.principale) << QString::fromUtf16(c.arme).toStdString();
        EXPECT_EQ(p.secondaire, c.secondaire) << QString::fromUtf16(c.arme).toStdString();
    }
}

TEST(PenalitesDeuxArmes, NaturalOffHandFollowsTheLastMultiattackRow) {
    const QString am = QStringLiteral("Attaques multiples"),
                  sam = QStringLiteral("Science des attaques multiples");
    EXPECT_EQ(PenalitesNaturelles(dons({}), false).secondaire, -5);
    EXPECT_EQ(PenalitesNaturelles(dons({{am, {}}}), false).secondaire, -2);
    EXPECT_EQ(PenalitesNaturelles(dons({{am, {}}, {sam, {}}}), false).secondaire, 0);
    EXPECT_EQ(PenalitesNaturelles(dons({{sam, {}}, {am, {}}}), false).secondaire, -2);
    EXPECT_EQ(PenalitesNaturelles(dons({}), false).principale, 0);
    EXPECT_TRUE(PenalitesNaturelles(dons({}), true).paireNaturelle);
}

TEST(AttaqueSecondaire, MultiattackFeatsEaseTheMinusFive) {
    const QString am = QStringLiteral("Attaques multiples"),
                  sam = QStringLiteral("Science des attaques multiples");
    EXPECT_EQ(MalusAttaqueSecondaire(dons({})), -5);
    EXPECT_EQ(MalusAttaqueSecondaire(dons({{am, {}}})), -2);
    EXPECT_EQ(MalusAttaqueSecondaire(dons({{am, {}}, {sam, {}}})), 0);
}

TEST(MultiplicateurForce, ByHandSizeShieldAndFeats) {
    struct Cas {
        MainArme m;
        DonsArme d;
        double force;
        int malus;
    };
    MainArme epee = arme(QStringLiteral("Epée longue"), QStringLiteral("Moyenne"));
    MainArme epeeBouclier = epee;
    epeeBouclier.bouclier = QStringLiteral("Ecu");
    MainArme epeeDeuxArmes = epee;
    epeeDeuxArmes.deuxArmes = true;
    MainArme secondaire = epeeDeuxArmes;
    secondaire.main = 2;
    MainArme secondaireTarge = secondaire;
    secondaireTarge.bouclier = QStringLiteral("Targe");
    MainArme rapiere = arme(QStringLiteral("Rapière"), QStringLiteral("Moyenne"));
    MainArme dague = arme(QStringLiteral("Dague"), QStringLiteral("Petite"));
    MainArme portee = arme(QStringLiteral("Epée à deux mains"), QStringLiteral("Grande"), -1);
    portee.deuxArmes = true;
    auto naturelle = [](const QString& taille, int nb) {
        MainArme m = arme(QStringLiteral("Griffes"), taille, -1);
        m.naturelle = true;
        m.nbAttaques = nb;
        return m;
    };
    const DonsArme prodigieux = dons({{QStringLiteral("Coup prodigieux"), QStringLiteral("Epée longue")}});
    const DonsArme dissociation = dons({{QStringLiteral("Dissociation du combat à deux armes"), {}}});
    const Cas cas[] = {
        {epee, dons({}), 1.5, 0},
        {epee, prodigieux, 2.0, 0},
        {epeeBouclier, dons({}), 1.0, 0},
        {epeeBouclier, prodigieux, 1.0, 0},
        {epeeDeuxArmes, dons({}), 1.0, 0},
        {secondaire, dons({}), 0.5, 0},
        {secondaire, dissociation, 1.0, 0},
        {secondaireTarge, dons({}), 0.5, -1},
        {rapiere, dons({}), 1.0, 0},
        {dague, dons({}), 1.0, 0},
        {portee, dons({}), 1.5, 0},
        {naturelle(QStringLiteral("Petite"), -1), dons({}), 0.5, 0},
        {naturelle(QStringLiteral("Petite"), -1), dissociation, 1.0, 0},
        {naturelle(QStringLiteral("Moyenne"), -1), dons({}), 1.0, 0},
        {naturelle(QStringLiteral("Grande"), -1), dons({}), 1.5, 0},
        {naturelle(QStringLiteral("Moyenne"), 1), dons({}), 1.5, 0},
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        const Multiplicateur r = MultiplicateurForce(cas[i].m, cas[i].d);
        EXPECT_EQ(r.force, cas[i].force) << "case " << i;
        EXPECT_EQ(r.malusAttaque, cas[i].malus) << "case " << i;
    }
}

TEST(MalusBouclier, BucklerWithTwoHandedAndTowerShield) {
    MainArme grande = arme(QStringLiteral("Epée à deux mains"), QStringLiteral("Grande"));
    grande.bouclier = QStringLiteral("targe");
    EXPECT_EQ(MalusBouclier(grande), -1);
    MainArme arc = arme(QStringLiteral("Arc long"), QStringLiteral("Grande"));
    arc.bouclier = QStringLiteral("Targe");
    EXPECT_EQ(MalusBouclier(arc), 0);
    MainArme pavois = arme(QStringLiteral("Epée longue"), QStringLiteral("Moyenne"));
    pavois.bouclier = QStringLiteral("Pavois");
    EXPECT_EQ(MalusBouclier(pavois), -2);
    pavois.main = 2;
    EXPECT_EQ(MalusBouclier(pavois), 0);
}

TEST(PlafondAttaques, ByWeaponKindAndFeats) {
    struct Cas {
        MainArme m;
        DonsArme d;
        int valeurs;
        bool coupRapide;
    };
    MainArme griffes = arme(QStringLiteral("Griffes"), QStringLiteral("Petite"));
    griffes.naturelle = true;
    const Cas cas[] = {
        {arme(QStringLiteral("Epée longue"), QStringLiteral("Moyenne")), dons({}), 4, false},
        {arme(QStringLiteral("Epée courte"), QStringLiteral("Petite"), 2), dons({}), 1, false},
        {arme(QStringLiteral("Epée courte"), QStringLiteral("Petite"), 2),
         dons({{QStringLiteral("Science du combat à deux armes"), {}}}), 2, false},
        {arme(QStringLiteral("Epée courte"), QStringLiteral("Petite"), 2),
         dons({{QStringLiteral("Maîtrise du Combat à deux armes"), {}}}), 3, false},
        {arme(QStringLiteral("Arbalète légère"), QStringLiteral("Moyenne")), dons({}), 1, false},
        {arme(QStringLiteral("Arbalète légère"), QStringLiteral("Moyenne")),
         dons({{QStringLiteral("Rechargement rapide"), QStringLiteral("arbalète légère")}}), 4, false},
        {arme(QStringLiteral("Arc long"), QStringLiteral("Grande")), dons({}), 4, false},
        {arme(QStringLiteral("Javeline de jet"), QStringLiteral("Moyenne")), dons({}), 1, false},
        {arme(QStringLiteral("Javeline de jet"), QStringLiteral("Moyenne")),
         dons({{QStringLiteral("Arme en main"), {}}}), 4, false},
        {griffes, dons({}), 1, false},
        {griffes, dons({{QStringLiteral("Coup rapide"), QStringLiteral("Griffes")}}), 2, true},
        {griffes, dons({{QStringLiteral("Attaques multiples"), {}}}), 2, false},
        {arme(QStringLiteral("Rayon"), QStringLiteral("Moyenne")), dons({}), 1, false},
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        const Plafond p = PlafondAttaques(cas[i].m, cas[i].d, false);
        EXPECT_EQ(p.valeurs, cas[i].valeurs) << "case " << i;
        EXPECT_EQ(p.coupRapide, cas[i].coupRapide) << "case " << i;
    }
    EXPECT_EQ(PlafondAttaques(griffes, dons({{QStringLiteral("Attaques multiples"), {}}}), true).valeurs, 1);
}

TEST(TexteAttaques, IterativeAndExtraAttacks) {
    EXPECT_EQ(TexteAttaques(11, 3, 0, 0, 4, 3), u"14/9/4");
    EXPECT_EQ(TexteAttaques(11, 3, 0, 0, 1, 3), u"14"); // light crossbow
    EXPECT_EQ(TexteAttaques(3, 3, 0, 0, 4, 1), u"6");
    EXPECT_EQ(TexteAttaques(6, 3, -4, -3, 4, 2), u"2/-3");
    // A monk of level 12: no flurry penalty, the first value twice more in front.
    EXPECT_EQ(MalusDeluge(12), 0);
    EXPECT_EQ(AjoutePremiere(TexteAttaques(11, 3 + MalusDeluge(12), 0, 0, 4, 3), 2), u"14/14/14/9/4");
    EXPECT_EQ(MalusDeluge(4), -2);
    EXPECT_EQ(MalusDeluge(5), -1);
    EXPECT_EQ(MalusDeluge(8), -1);
    EXPECT_EQ(RepeteAttaques(QStringLiteral("6/1"), 3, true), u"6/6/6/1");
    EXPECT_EQ(RepeteAttaques(QStringLiteral("6"), 2, false), u"6/6");
    EXPECT_EQ(RepetitionsNaturelles(1, QStringLiteral("Marilith"), 2), 5);
    EXPECT_EQ(RepetitionsNaturelles(-2, QStringLiteral("Marilith"), 0), 2);
    EXPECT_EQ(
        RepeteAttaques(QStringLiteral("9"), RepetitionsNaturelles(1, QStringLiteral("Marilith"), 2), false),
        u"9/9/9/9/9");
}

TEST(AttaqueEnPuissance, DamageOnlyForNonLightMeleeWeapons) {
    const MainArme grande = arme(QStringLiteral("Epée à deux mains"), QStringLiteral("Grande"));
    const QList<EntreeBonus> attendu{
        {QStringLiteral("Bonus Dommage"), QStringLiteral("Attaque en puissance"), QStringLiteral("6")},
        {QStringLiteral("Bonus Attaque"), QStringLiteral("Attaque en puissance"), QStringLiteral("-3")}};
    EXPECT_EQ(AttaqueEnPuissance(grande, QStringLiteral("3"), 1.5), attendu);
    EXPECT_EQ(AttaqueEnPuissance(grande, QStringLiteral("3"), 1.0).first().valeur, u"3");
    const QList<EntreeBonus> dague{
        {QStringLiteral("Bonus Attaque"), QStringLiteral("Attaque en puissance"), QStringLiteral("-3")}};
    EXPECT_EQ(
        AttaqueEnPuissance(arme(QStringLiteral("Dague"), QStringLiteral("Petite")), QStringLiteral("3"), 1.0),
        dague);
    EXPECT_TRUE(AttaqueEnPuissance(arme(QStringLiteral("Arc long"), QStringLiteral("Grande")),
                                   QStringLiteral("3"), 1.5)
                    .isEmpty());
}

TEST(Degats, StrengthPartAndMightyBow) {
    EXPECT_EQ(PartForce(3, 1.5), 4);
    EXPECT_EQ(PartForce(3, 0.5), 1);
    EXPECT_EQ(PartForce(3, 2.0), 6);
    EXPECT_EQ(PartForce(-1, 1.5), -1);
    EXPECT_EQ(PartForce(-1, 0.5), -1);
    EXPECT_EQ(PartForceArc(2, 4), 2);
    EXPECT_EQ(PartForceArc(2, 1), 1);
}

TEST(TextesLigne, SummaryBoxesAndUnarmedLine) {
    const QString epee = QStringLiteral("Epée"), att = QStringLiteral("6/1"), d8 = QStringLiteral("1d8"),
                  crit = QStringLiteral("(19,x2)");
    EXPECT_EQ(ResumeLigne(epee, false, att, d8, 3, crit), u"Epée Mélée(6/1) Dégâts(1d8+3) (19,x2)");
    EXPECT_EQ(ResumeLigne(epee, false, att, d8, 0, crit), u"Epée Mélée(6/1) Dégâts(1d8) (19,x2)");
    EXPECT_EQ(ResumeLigne(epee, false, att, d8, -1, crit), u"Epée Mélée(6/1) Dégâts(1d8-1) (19,x2)");
    EXPECT_EQ(ResumeLigne(QStringLiteral("Javeline"), true, QStringLiteral("6"), QStringLiteral("1d6"), 0,
                          QStringLiteral("(20,x2)")),
              u"Javeline  Jet(6) Dégâts(1d6) (20,x2)");
    EXPECT_EQ(TexteDegats(d8, 3, crit, QString()), u"1d8+3 (19,x2)");
    EXPECT_EQ(TexteDegats(d8, 3, crit, QStringLiteral(" ")), u"1d8+3 (19,x2)");
    EXPECT_EQ(TexteDegats(d8, 0, crit, QStringLiteral("+2d6")), u"1d8 (19,x2) +2d6");
    EXPECT_EQ(TextePortee(QStringLiteral("0"), QStringLiteral("2")), u"Contact(2)");
    EXPECT_EQ(TextePortee(QStringLiteral("2"), QStringLiteral("1")), u"2 cases");
    EXPECT_EQ(AttaqueMainsNues(6, 2, 2), u"8/3");
    EXPECT_EQ(AttaqueMainsNues(6, 2, 1), u"8");
    const QString d3 = QStringLiteral("1d3");
    EXPECT_EQ(DegatsMainsNuesTexte(d3, 2), u"1d3+2  x2 ( 20)");
    EXPECT_EQ(DegatsMainsNuesTexte(d3, 0), u"1d3+0  x2 ( 20)");
    EXPECT_EQ(DegatsMainsNuesTexte(d3, -1), u"1d3-1  x2 ( 20)");
}

TEST(GenreSuivant, LinesOfOneWeapon) {
    const DonsArme deluge = dons({{QStringLiteral("Déluge de coups"), {}}});
    const DonsArme tir = dons({{QStringLiteral("Tir rapide"), {}}});
    MainArme kama = arme(QStringLiteral("Kama"), QStringLiteral("Petite"));
    MainArme kamaDeuxArmes = kama;
    kamaDeuxArmes.deuxArmes = true;
    MainArme arc = arme(QStringLiteral("Arc long"), QStringLiteral("Grande"));
    MainArme arcDeuxArmes = arc;
    arcDeuxArmes.deuxArmes = true;
    MainArme griffes = arme(QStringLiteral("Griffes"), QStringLiteral("Petite"));
    griffes.naturelle = true;
    griffes.deuxArmes = true;
    const struct {
        MainArme m;
        DonsArme d;
        GenreLigne de, vers;
    } cas[] = {
        {kama, dons({}), Ordinaire, Fin},
        {kama, deluge, Ordinaire, Deluge},
        {kama, deluge, Deluge, Fin},
        {kama, tir, Ordinaire, Fin},
        {kamaDeuxArmes, deluge, Ordinaire, Seule},
        {kamaDeuxArmes, deluge, Seule, Deluge},
        {arc, tir, Ordinaire, TirRapide},
        {arc, tir, TirRapide, Fin},
        {arc, deluge, Ordinaire, Fin},
        {arcDeuxArmes, tir, Seule, Fin},
        {arme(QStringLiteral("Fronde"), QStringLiteral("Petite"), -1), tir, Ordinaire, TirRapide},
        {griffes, dons({}), Ordinaire, Fin},
    };
    for (size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(GenreSuivant(cas[i].m, cas[i].d, cas[i].de), cas[i].vers) << "case " << i;
}

TEST(AlterationFleches, GreatestMagicArrowForABowOnly) {
    const DonsArme d = dons({{QStringLiteral("Flèche magique +2"), {}},
                             {QStringLiteral("Flèche magique +3"), {}},
                             {QStringLiteral("Flèche magique +1"), {}}});
    EXPECT_EQ(AlterationFleches(d, QStringLiteral("Arc long")), 3);
    EXPECT_EQ(AlterationFleches(d, QStringLiteral("GRAND ARC")), 3);
    EXPECT_EQ(AlterationFleches(d, QStringLiteral("Arbalète légère")), 0);
    EXPECT_EQ(AlterationFleches(dons({}), QStringLiteral("Arc long")), 0);
}
