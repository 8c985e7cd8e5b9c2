// Turning undead: the class boxes' shares, the feats, domains, alignment and items, the panel.
#include "spells/FixtureRepousseur.h"

#include "sheet/EtapesFiche.h"

namespace {

using testsorts::Repousseur;

QStringList liste(std::initializer_list<const char16_t*> l) {
    QStringList r;
    for (const char16_t* t : l)
        r << QString::fromUtf16(t);
    return r;
}

TEST_F(Repousseur, ClericOfLevelFiveWithCharismaTwo) {
    boite(0, QStringLiteral("Prêtre"), 5);
    construit(QStringLiteral("Prêtre"));
    ui::Grille& g = f().vsVadeRetro();
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(ligne(g, 0), liste({u"1d20 + Mag ", u"0 ou -", u"01-03", u"04-06", u"07-09", u"10-12", u"13-15",
                                  u"16-18", u"19-21", u"22 et +", u"Nb/jour", u"Efficacité"}));
    EXPECT_EQ(rangee(),
              liste({u"... + 2", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"5", u"2d6 + 7"}));
    EXPECT_EQ(f().LabNivRepousseur().Caption(), QStringLiteral("5"));
    EXPECT_EQ(f().LabVadeRetronb().Caption(), QStringLiteral("5"));
    EXPECT_EQ(f().LabVadeRetroEfficacite().Caption(), QStringLiteral("2d6 + 7"));
    EXPECT_TRUE(f().frameVadeRetro().Visible());
    EXPECT_EQ(f().frameVadeRetro().Caption(), QStringLiteral("Renvoi ou intimidation des morts-vivants"));
    EXPECT_EQ(f().frameVadeRetro().Top(), 2880);
    EXPECT_EQ(f().FrameSort().Top(), 3870);
    EXPECT_EQ(f().FrameSort().Height(), 6410);
    EXPECT_EQ(f().vsSortClasse(0).Height(), 4000);
    EXPECT_EQ(f().vsSortClasse(1).Height(), 4000);
}

TEST_F(Repousseur, SkillCellRaisesTheCheckByTwoPerTwentyFromFive) {
    boite(0, QStringLiteral("Prêtre"), 5);
    const std::pair<const char16_t*, const char16_t*> cas[] = {{u"", u"... + 2"},   {u"4", u"... + 2"},
                                                               {u"5", u"... + 4"},  {u"24", u"... + 4"},
                                                               {u"25", u"... + 6"}, {u"-16", u"... + 0"}};
    for (const auto& [cellule, attendu] : cas) {
        celluleCompetence(QString::fromUtf16(cellule));
        construit(QStringLiteral("Prêtre"));
        EXPECT_EQ(f().vsVadeRetro().TextMatrix(1, 0), QString::fromUtf16(attendu))
            << qPrintable(QString::fromUtf16(cellule));
    }
}

// A class box counts once its progression row is found, whatever the requested class.
TEST_F(Repousseur, SharesOfTheClassBoxes) {
    classe(QStringLiteral("Chaman"), QStringLiteral("Sagesse"));
    classe(QStringLiteral("Prêtre déicide"), QStringLiteral("Sagesse"));
    classe(QStringLiteral("Chevalier noir"), QStringLiteral("Sagesse"));
    for (const char16_t* c : {u"Paladin", u"Chaman", u"Prêtre déicide", u"Chevalier noir"})
        for (int n = 1; n <= 6; ++n)
            parJour(QString::fromUtf16(c), n, {});
    struct Cas {
        std::vector<std::pair<const char16_t*, int>> boites;
        std::vector<std::pair<const char16_t*, const char16_t*>> dons;
        const char16_t* race;
        int attendu;
    };
    const Cas cas[] = {
        {{{u"Paladin", 3}}, {}, u"Humain", 0},
        {{{u"Paladin", 5}, {u"Prêtre", 3}}, {}, u"Humain", 5},
        {{{u"Chaman", 1}}, {}, u"Humain", 0},
        {{{u"Chaman", 4}}, {}, u"Humain", 2},
        {{{u"Prêtre déicide", 1}}, {}, u"Humain", 0},
        {{{u"Prêtre déicide", 2}}, {}, u"Humain", 2},
        {{{u"Chevalier noir", 5}}, {}, u"Humain", 3},
        {{{u"Prêtre", 4}}, {{u"Variante prêtre sans renvoi", u""}}, u"Humain", 0},
        {{{u"Prêtre", 6}}, {{u"Sort drider", u"Prêtre"}}, u"Humain", 0},
        {{{u"Prêtre", 5}}, {{u"Sort drider", u"Prêtre"}}, u"Humain", 5},
        {{{u"Prêtre", 10}}, {}, u"Ghaele", 0},
        {{{u"Prêtre", 9}}, {}, u"Ghaele", 9},
        {{{u"Prêtre", 12}}, {}, u"Archon messager", 0},
        {{{u"Prêtre", 22}}, {}, u"Ange solar", 0},
        {{{u"Prêtre", 14}}, {}, u"Ange planétar", 0},
        {{{u"Prêtre", 4}}, {{u"Science du renvoi", u""}, {u"Science du renvoi", u""}}, u"Humain", 6},
    };
    for (const Cas& c : cas) {
        for (int i = 0; i < 8; ++i)
            boite(i, {}, 0);
        f().vsDon().setRows(1);
        int i = 0;
        for (const auto& [classe, niveau] : c.boites)
            boite(i++, QString::fromUtf16(classe), niveau);
        for (const auto& [don, parametre] : c.dons)
            this->don(QString::fromUtf16(don), QString::fromUtf16(parametre));
        f().InfoRace.Race = QString::fromUtf16(c.race);
        construit(QStringLiteral("Prêtre"));
        const QString trace = QString::fromUtf16(c.boites.front().first) + u' ' +
                              QString::number(c.boites.front().second) + u' ' + QString::fromUtf16(c.race);
        if (c.attendu == 0) {
            EXPECT_FALSE(f().frameVadeRetro().Visible()) << qPrintable(trace);
            EXPECT_EQ(f().vsVadeRetro().Rows(), 1) << qPrintable(trace);
            EXPECT_EQ(f().FrameSort().Top(), 2880);
            EXPECT_EQ(f().FrameSort().Height(), 7300);
            EXPECT_EQ(f().vsSortClasse(1).Height(), 5000);
        } else {
            EXPECT_TRUE(f().frameVadeRetro().Visible()) << qPrintable(trace);
            EXPECT_EQ(f().LabNivRepousseur().Caption(), QString::number(c.attendu)) << qPrintable(trace);
        }
    }
}

TEST_F(Repousseur, FeatsAndDomainsCompleteTheTurning) {
    boite(0, QStringLiteral("Prêtre"), 5);
    domaines({u"Eau", u"Soleil"});
    // The domain's feat and the core feat Extra Turning each give four more of every turning.
    don(QStringLiteral("Emprise sur les Morts-Vivants"));
    don(QStringLiteral("Renvois supplémentaires"));
    construit(QStringLiteral("Prêtre"));
    const rules::ModifDons& m = f().ModifDons;
    EXPECT_EQ(m.NbRenvoiFeu, 2 + 3 + 8) << "the water domain turns fire creatures";
    EXPECT_EQ(m.NbRenvoiSupreme, 1) << "greater turnings are no creature count";
    EXPECT_EQ(m.NbRenvoiTerre, 0) << "a count no domain opened stays closed";
    EXPECT_EQ(f().LabVadeRetronb().Caption(), QStringLiteral("13"));
    EXPECT_EQ(f().vsVadeRetro().TextMatrix(1, 10), QStringLiteral("13"));

    f().vsDon().setRows(1);
    don(QStringLiteral("Renvois suprême supplémentaires"));
    construit(QStringLiteral("Prêtre"));
    EXPECT_EQ(f().ModifDons.NbRenvoiSupreme, 2 + 1 + 2);
}

TEST_F(Repousseur, RebukingDeathAndItems) {
    boite(0, QStringLiteral("Prêtre"), 6);
    f().InfoPerso.Alignement = QStringLiteral("neutre mauvais");
    don(QStringLiteral("Maître des morts-vivants"));
    domaines({u"Mort"});
    construit(QStringLiteral("Prêtre"));
    EXPECT_EQ(f().ModifDons.DVMaitriseMortsVivants, 6 + 18);
    EXPECT_EQ(f().ModifDons.NbPouvoirMort, 1);
    EXPECT_EQ(f().ModifDons.DesPouvoirMort, 6);

    f().InfoPerso.Alignement = QStringLiteral("Neutre Bon");
    f().TotalObjets.RejetMortsVivantsAccru = 2;
    construit(QStringLiteral("Prêtre"));
    EXPECT_EQ(f().ModifDons.DVMaitriseMortsVivants, 0);
    EXPECT_EQ(f().LabNivRepousseur().Caption(), QStringLiteral("8")) << "items raise the turning level";
    EXPECT_EQ(f().LabVadeRetroEfficacite().Caption(), QStringLiteral("2d6 + 10"));
}

// Without turning, the death domain is not counted, but the other powers still apply.
TEST_F(Repousseur, ClericWithoutTurningKeepsItsOtherDomainPowers) {
    boite(0, QStringLiteral("Prêtre"), 5);
    don(QStringLiteral("Variante prêtre sans renvoi"));
    domaines({u"Mort", u"Voyage"});
    construit(QStringLiteral("Prêtre"));
    EXPECT_FALSE(f().frameVadeRetro().Visible());
    EXPECT_EQ(f().ModifDons.NbPouvoirMort, 0);
    EXPECT_EQ(f().ModifDons.DureeDomaineVoyage, 5);
}

TEST_F(Repousseur, DomainPowers) {
    using M = rules::ModifDons;
    boite(0, QStringLiteral("Prêtre"), 5);
    struct Cas {
        const char16_t* domaine;
        int16_t M::*champ;
        int attendu; // from 1, cleric level 5, Charisma +2
    };
    const Cas cas[] = {
        {u"Voyage", &M::DureeDomaineVoyage, 6},
        {u"Protection", &M::BonusDomaineProtection, 6},
        {u"Force", &M::BonusDomaineForce, 6},
        {u"Destruction", &M::BonusChatimentDestruction, 6},
        {u"Orques", &M::BonusChatimentOrques, 6},
        {u"Connaissance", &M::NLSDivination, 2},
        {u"Bien", &M::NLSBien, 2},
        {u"Artisanat", &M::NLSCreation, 2},
        {u"Chaos", &M::NLSChaos, 2},
        {u"Guerison", &M::NLSGuerison, 2},
        {u"Loi", &M::NLSLoi, 2},
        {u"Gnomes", &M::NLSIllusion, 2},
        {u"Tyrannie", &M::DDCoercition, 3},
        {u"Illusion", &M::NLSIllusion, 2},
        {u"Mal", &M::NLSMal, 2},
        {u"Soleil", &M::NbRenvoiSupreme, 2},
        {u"Eau", &M::NbRenvoiFeu, 6},
        {u"Lune", &M::NbRenvoiLycanthropes, 6},
        {u"Air", &M::NbRenvoiTerre, 6},
        {u"Tempête", &M::ResistanceElectricite, 5},
        {u"Vases", &M::NbRenvoiVases, 6},
        {u"Feu", &M::NbRenvoiEau, 6},
        {u"Terre", &M::NbRenvoiAir, 6},
        {u"Reptiles", &M::NbRenvoiReptiles, 6},
        {u"Flore", &M::NbIntimidationVegetaux, 6},
        {u"Araignées", &M::NbIntimidationAraignees, 6},
        {u"guerison", &M::NLSGuerison, 1}, // domain names are exact
    };
    for (const Cas& c : cas) {
        f().ModifDonsAvantPage.reset();
        f().ModifDons = M{};
        f().ModifDons.*(c.champ) = 1;
        domaines({c.domaine});
        construit(QStringLiteral("Prêtre"));
        EXPECT_EQ(f().ModifDons.*(c.champ), c.attendu) << qPrintable(QString::fromUtf16(c.domaine));
    }
    f().ModifDonsAvantPage.reset();
    f().ModifDons = M{};
    f().ModifDons.ResistanceElectricite = 10;
    domaines({u"Tempête"});
    construit(QStringLiteral("Prêtre"));
    EXPECT_EQ(f().ModifDons.ResistanceElectricite, 10) << "a higher resistance stays";
}

// A double-click or the export builds the page again on the same record: any number of builds leaves the
// values of one; a recomputation starts from its own record again.
TEST_F(Repousseur, RepeatedBuildsLeaveTheValuesOfOne) {
    boite(0, QStringLiteral("Prêtre"), 6);
    f().InfoPerso.Alignement = QStringLiteral("Chaotique Mauvais");
    domaines({u"Tyrannie", u"Eau", u"Mort", u"Connaissance"});
    don(QStringLiteral("Emprise sur les Morts-Vivants"));
    don(QStringLiteral("Maître des morts-vivants"));
    don(QStringLiteral("Renvois suprême supplémentaires"));
    f().ModifDons.DDCoercition = 1;
    const rules::ModifDons avant = f().ModifDons;
    sheet::etapes::PageMagie(f());
    const rules::ModifDons une = f().ModifDons;
    const QStringList rangeeUne = rangee();
    ASSERT_NE(une, avant);
    EXPECT_EQ(une.DDCoercition, 3);
    for (int n : {2, 8}) {
        for (int i = 1; i < n; ++i)
            f().fldstrClasse_DblClick(0);
        EXPECT_EQ(f().ModifDons, une) << n << " builds";
        EXPECT_EQ(rangee(), rangeeUne) << n << " builds";
        EXPECT_EQ(f().vsVadeRetro().Rows(), 2);
        f().ModifDons = avant;
        sheet::etapes::PageMagie(f());
    }
    // The recomputation rebuilt the record with another value: the page adds to that one.
    f().ModifDons = avant;
    f().ModifDons.DDCoercition = 5;
    sheet::etapes::PageMagie(f());
    EXPECT_EQ(f().ModifDons.DDCoercition, 7);
    f().fldstrClasse_DblClick(0);
    EXPECT_EQ(f().ModifDons.DDCoercition, 7);
}

} // namespace
