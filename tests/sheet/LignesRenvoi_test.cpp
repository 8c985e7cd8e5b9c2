#include "sheet/PasseCapacitesFixture.h"

using namespace testfiche;

namespace {

class LignesRenvoi : public PasseCapacitesFixture {
protected:
    rules::ModifDons& m() { return f().ModifDons; }
};

TEST_F(LignesRenvoi, ClericWithTurningAndDomainPowers) {
    // A cleric 9 of the Fire and Sun domains who serves Bahamut and Pelor, Charisma -1.
    f().InfoPerso.NiveauTotal = 9;
    modificateurs({"0", "0", "0", "0", "0", "-1"});
    f().vsVadeRetro().setRows(2);
    f().vsVadeRetro().setTextMatrix(1, 10, QStringLiteral("6"));
    m().NiveauCercleMagique = 2;
    m().AuraImperieuse = 3;
    m().DesSuppliceDraconique = 3;
    m().NbRenvoiSupreme = 2;
    m().NbRenvoiFeu = 5;
    m().NbRenvoiEau = -1;
    m().NbRejetMal = 1;
    m().BonusExorcisme = 6;
    m().DesExplosionEnergiePositive = 4;
    m().NiveauConnaissancesCelestes = 2;
    EXPECT_EQ(
        std8(lignes(etape(38))),
        std8({q(u"Nombre de renvoi de morts vivants : 6"),
              q(u"Niveau du cercle de protection contre le mal : 9"),
              q(u"Aura impérieuse (bonus aux tests de réaction contre les dragons : 3"),
              q(u"Bonus aux dommages contre les dragons : +3d6"),
              q(u"Dégât subit par les dragons à chacune de leurs attaques réussies : +1d6"),
              q(u"Nombre de renvoi suprême de morts vivants : 2"),
              q(u"Nombre de renvoi des créatures de l'eau  : -1"),
              q(u"Nombre de renvoi des créatures du feu  : 5"), q(u"Nombre de rejet du mal : 1 par semaine"),
              q(u"Bonus au jet d'exorcisme : 5"), q(u"Explosion énergie positive sur 30 m : 4d6, DD : 14"),
              q(u"Niveau des connaissances céleste : 2")}));
}

TEST_F(LignesRenvoi, EveryCounterHasItsLabel) {
    struct Cas {
        int16_t rules::ModifDons::*champ;
        const char16_t* ligne;
    };
    using M = rules::ModifDons;
    const Cas cas[] = {
        {&M::NbIntimidationVegetaux, u"Nombre de contrôle ou d'intimidation des créatures végétales  : 7"},
        {&M::NbIntimidationAraignees, u"Nombre de contrôle ou d'intimidation des araignées  : 7"},
        {&M::NbRenvoiReptiles, u"Nombre de renvoi des reptiles  : 7"},
        {&M::NbRenvoiVases, u"Nombre de renvoi des vases : 7"},
        {&M::NbRenvoiTerre, u"Nombre de renvoi des créatures de la terre  : 7"},
        {&M::NbRenvoiAir, u"Nombre de renvoi des créatures de l'air  : 7"},
        {&M::NbRenvoiLycanthropes, u"Nombre de renvoi des lycanthrope : 7"},
        {&M::BonusEnnemisPrivilegies, u"Bonus ennemis privilégiés : 7"},
        {&M::NbGuerisonMaladies, u"Nombre de guérison des maladies par semaine : 7"},
    };
    for (const Cas& c : cas) {
        rules::EffaceModifDons(m(), f().InfoRace);
        m().*c.champ = 7;
        EXPECT_TEXTE(etape(38), q(c.ligne) + QStringLiteral("\r\n"));
    }
}

TEST_F(LignesRenvoi, DragonTormentOfOneDieGivesAZeroSecondLine) {
    m().DesSuppliceDraconique = 1;
    EXPECT_EQ(std8(lignes(etape(38))),
              std8({q(u"Bonus aux dommages contre les dragons : +1d6"),
                    q(u"Dégât subit par les dragons à chacune de leurs attaques réussies : +0d6")}));
}

TEST_F(LignesRenvoi, NothingWithoutTurningRowOrCounter) {
    EXPECT_TEXTE(etape(38), QString());
    // The domain counters do not need a turning row.
    m().NbRenvoiVases = 2;
    EXPECT_TEXTE(etape(38), q(u"Nombre de renvoi des vases : 2\r\n"));
}

TEST_F(LignesRenvoi, AnUnreadableCharismaBoxDropsOnlyTheExorcismLine) {
    f().FldnBonusCha().setText(QStringLiteral("x"));
    m().BonusExorcisme = 6;
    m().NbRejetMal = 2;
    EXPECT_TEXTE(etape(38), q(u"Nombre de rejet du mal : 2 par semaine\r\n"));
}

} // namespace
