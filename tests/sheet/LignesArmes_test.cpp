// The attack lines the recomputation writes into the equipment grid, and the sheet's attack boxes.
#include "sheet/EquipementFixture.h"

#include "equipment/AttaquesArmes.h"
#include "platform/vb/Conversions.h"

namespace {

using V = vb::Variant;
QString q(const char16_t* t) {
    return QString::fromUtf16(t);
}

class LignesArmes : public testequip::EquipementFixture {
protected:
    // A weapon of the catalogue with its damage, critical and range.
    void arme(const QString& nom, const char16_t* groupe, const char16_t* taille, const char16_t* des,
              int zone, int mult, int portee = 0) {
        objet(nom, {.groupe = groupe, .taille = taille});
        perso().execute(
            QStringLiteral("UPDATE Objets SET DegatDes = ?, ZoneCritique = ?, MultCrit = ?, "
                           "Portee = ?, Type = ? WHERE NomObjet = ?"),
            {V(q(des)), V(int16_t(zone)), V(int16_t(mult)), V(double(portee)), V(q(u"Tranchant")), V(nom)});
    }
    // Attack lines as "name|marker|attack|dice|critical|range|position".
    static QStringList attaques(sheet::frmFichePerso& f) {
        QStringList l;
        const ui::Grille& g = f.vsEquip();
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 10) == u"1")
                l << QStringList{g.TextMatrix(r, 0), g.TextMatrix(r, 21), g.TextMatrix(r, 5),
                                 g.TextMatrix(r, 9), g.TextMatrix(r, 8),  g.TextMatrix(r, 16),
                                 g.TextMatrix(r, 15)}
                         .join(u'|');
        return l;
    }
    static QStringList boite(sheet::frmFichePerso& f, int i) {
        return {f.fldStrNomArme(i).Text(), f.fldstrAttaque_Melee(i).Text(), f.fldstrdegat(i).Text(),
                f.fldstrportee(i).Text()};
    }
};

// Lia: base attack +2 (one attack), Strength +2; no two-weapon feat (-6/-10 before a light off hand).
TEST_F(LignesArmes, TwoWeaponsGiveTheirLinesAndTheMainHandAlone) {
    arme(q(u"Epée de Lia"), u"Epée longue", u"Moyenne", u"1d8", 19, 2);
    arme(q(u"Dague de Lia"), u"Dague", u"Petite", u"1d4", 19, 2, 2);
    ligne(1, q(u"Epée de Lia"), V(int16_t(0)));
    ligne(2, q(u"Dague de Lia"), V(int16_t(2)));
    sheet::frmFichePerso& f = ouvre();
    ASSERT_EQ(f.fldstrAttaqueBase().Text().left(1), u"2");
    ASSERT_EQ(vb::writtenNumber(f.FldnBonusFor().Text()), 2);
    // Light off hand: -4/-8. The main hand alone has no penalty; the sort puts it under its item.
    EXPECT_EQ(attaques(f),
              (QStringList{q(u"Epée de Lia|-1|0||(19,x2)|0|1"), q(u"Epée de Lia 'seule'|3|4||(19,x2)|0|1"),
                           q(u"Dague de Lia|2|-4||(19,x2)|2|2")}));
    const ui::Grille& g = f.vsEquip();
    // Strength x1 for both hands of a pair, x0.5 for the off hand.
    EXPECT_EQ(g.TextMatrix(1, 7), u"2");
    EXPECT_EQ(g.TextMatrix(3, 7), u"1");
    EXPECT_EQ(g.TextMatrix(1, 1), u"Tranchant Mélée(0) Dégâts(+2) (19,x2)");
    EXPECT_EQ(g.TextMatrix(3, 1), u"Tranchant Mélée(-4) Dégâts(+1) (19,x2)");
    // The boxes follow the grid as it was before the sort.
    EXPECT_EQ(boite(f, 0), (QStringList{q(u"Epée de Lia"), q(u"0"), q(u"+2 (19,x2)"), q(u"Contact(0)")}));
    EXPECT_EQ(boite(f, 1), (QStringList{q(u"Dague de Lia"), q(u"-4"), q(u"+1 (19,x2)"), q(u"2 cases")}));
    EXPECT_EQ(boite(f, 2),
              (QStringList{q(u"Epée de Lia 'seule'"), q(u"4"), q(u"+2 (19,x2)"), q(u"Contact(0)")}));
    EXPECT_EQ(boite(f, 3), (QStringList{QString(), QString(), QString(), QString()}));
}

TEST_F(LignesArmes, OneWeaponOneLineWithStrengthAndAHalf) {
    arme(q(u"Epée de Lia"), u"Epée longue", u"Moyenne", u"1d8", 19, 2);
    ligne(1, q(u"Epée de Lia"), V(int16_t(0)));
    sheet::frmFichePerso& f = ouvre();
    EXPECT_EQ(attaques(f), QStringList{q(u"Epée de Lia|1|4||(19,x2)|0|1")});
    EXPECT_EQ(f.vsEquip().TextMatrix(1, 7), u"3"); // 2 x 1.5
    EXPECT_EQ(boite(f, 0)[1], u"4");
    EXPECT_EQ(boite(f, 1)[0], QString());
}

TEST_F(LignesArmes, WithoutAWeaponInHandTheBoxShowsTheUnarmedLine) {
    arme(q(u"Epée de Lia"), u"Epée longue", u"Moyenne", u"1d8", 19, 2);
    ligne(1, q(u"Epée de Lia")); // carried only: its line stays in the grid, no box shows it
    sheet::frmFichePerso& f = ouvre();
    EXPECT_EQ(attaques(f).size(), 1);
    const QStringList b = boite(f, 0);
    EXPECT_EQ(b[0], u"Sans Arme");
    EXPECT_EQ(b[1], u"4");
    EXPECT_TRUE(b[2].endsWith(u"+2  x2 ( 20)")) << b[2].toStdString();
    EXPECT_EQ(b[3], QString());
}

// The recomputation lists the worn items (mode 2) before the attack step builds its lines (mode 1).
TEST_F(LignesArmes, RecomputationListsItemsBeforeTheAttackLines) {
    arme(q(u"Epée de Lia"), u"Epée longue", u"Moyenne", u"1d8", 19, 2);
    ligne(1, q(u"Epée de Lia"), V(int16_t(0)));
    sheet::frmFichePerso& f = fiche();
    QStringList vu;
    f.etapeCommencee.connect([&](int n) {
        if (n != 12 && n != 27 && n != 28) return;
        const ui::Grille& g = f.vsEquip();
        QString genres;
        for (int r = 1; r < g.Rows(); ++r)
            genres += g.TextMatrix(r, 10);
        vu << QString::number(n) + u':' + genres + u':' + f.fldStrNomArme(0).Text();
    });
    ouvre();
    EXPECT_EQ(vu, (QStringList{q(u"12:2:"), q(u"27:2:"), q(u"28:1:Epée de Lia")}));
}

} // namespace
