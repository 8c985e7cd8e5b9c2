#include "sheet/EquipementFixture.h"

#include "equipment/GroupesPlaces.h"
#include "equipment/TablesObjets.h"

namespace {

using testequip::EquipementFixture;
using V = vb::Variant;
QString q(const char16_t* t) {
    return QString::fromUtf16(t);
}

TEST(AccepteSurPlace, EachSlotTakesItsGroupsWhateverTheCase) {
    const struct {
        const char16_t* groupe;
        int place;
        bool accepte;
    } cas[] = {
        {u"Anneau", 3, true},
        {u"ANNEAU", 5, true},
        {u"Anneau", 7, false},
        {u"Armure", 1, true},
        {u"Robe", 1, true},
        {u"Armure", 14, false},
        {u"Epée longue", 0, true},
        {u"Epée longue", 2, true},
        {u"Epée longue", 6, false},
        {u"Ecu", 6, true},
        {u"Ecu", 0, true},
        {u"Targe", 2, false},
        {u"Flèches", 11, true},
        {u"Flèches", 0, false},
        {u"Potion", 7, true},
        {u"Bâton", 20, true},
        {u"Divers", 16, true},
        {u"Divers", 15, false},
        {u"Matériel d’aventurier", 18, true},
        {u"Matériel d'aventurier", 18, false},
        {u"Casque", 7, true},
        {u"Phylactère", 7, true},
        {u"Chaussons", 13, true},
    };
    for (const auto& c : cas)
        EXPECT_EQ(equipment::AccepteSurPlace(c.place, q(c.groupe)), c.accepte)
            << q(c.groupe).toStdString() << ' ' << c.place;
    EXPECT_EQ(equipment::LibellePlace(0), q(u"Arme Principale"));
    EXPECT_EQ(equipment::LibellePlace(1), q(u"Armure/Vêtement"));
    EXPECT_EQ(equipment::LibellePlace(16), q(u"Divers 1"));
    EXPECT_EQ(equipment::LibellePlace(20), q(u"Divers 5"));
}

TEST(DetermineBonusDexMax, OnlyALowerNumberLowersTheCap) {
    const struct {
        V nouveau, courant, attendu;
    } cas[] = {
        {V(int16_t(3)), V::null(), V(int16_t(3))},
        {V(int16_t(1)), V(int16_t(3)), V(int16_t(1))},
        {V(int16_t(3)), V(int16_t(1)), V(int16_t(1))},
        {V::null(), V(int16_t(2)), V(int16_t(2))},
        {V(), V::null(), V::null()},
        {V(QString()), V(int16_t(2)), V(int16_t(2))},
        {V(QStringLiteral("abc")), V::null(), V::null()},
        {V(QStringLiteral("2")), V(int16_t(3)), V(2.0)},
        {V(2.0), V(int16_t(2)), V(int16_t(2))}, // a tie keeps the earlier value
        {V(int16_t(-1)), V(int16_t(0)), V(int16_t(-1))},
    };
    for (const auto& c : cas) {
        V courant = c.courant;
        sheet::frmFichePerso::DetermineBonusDexMax(c.nouveau, courant);
        EXPECT_EQ(courant.type(), c.attendu.type()) << c.nouveau.textOr().toStdString();
        EXPECT_EQ(courant.textOr(), c.attendu.textOr()) << c.nouveau.textOr().toStdString();
    }
}

class AnalyseEquip : public EquipementFixture {
protected:
    // The grid's item rows as "name|penalty|failure|cap|pos".
    static QStringList lignes(sheet::frmFichePerso& f) {
        QStringList l;
        const ui::Grille& g = f.vsEquip();
        for (int r = 1; r < g.Rows(); ++r) {
            EXPECT_EQ(g.TextMatrix(r, 10), QStringLiteral("2"));
            EXPECT_EQ(g.TextMatrix(r, 21), QStringLiteral("0"));
            l << QStringList{g.TextMatrix(r, 0), g.TextMatrix(r, 12), g.TextMatrix(r, 13),
                             g.TextMatrix(r, 14), g.TextMatrix(r, 15)}
                     .join(u'|');
        }
        return l;
    }
    // The bonus entries an item gave, as "category/target/value".
    static QStringList bonusDe(sheet::frmFichePerso& f, const QString& objet) {
        QStringList l;
        for (std::size_t i = 0; i + 1 < f.Bonus.size(); ++i)
            if (f.Bonus[i].ObjetSource == objet)
                l << f.Bonus[i].Categorie + u'/' + f.Bonus[i].Cible + u'/' + f.Bonus[i].Valeur;
        return l;
    }
};

TEST_F(AnalyseEquip, ARingOnTheHelmetSlotIsNotWornButItsBonusesCountWhenTicked) {
    objet(q(u"Anneau de protection"), {.groupe = u"Anneau", .typeca = u"Parade", .ca = 2});
    ligne(4, q(u"Anneau de protection"), V(int16_t(7)));
    sheet::frmFichePerso& f = ouvre();
    EXPECT_TRUE(lignes(f).isEmpty());
    EXPECT_EQ(bonusDe(f, q(u"Anneau de protection")), QStringList{q(u"Bonus Classe Armure/Parade/2")});

    f.ValideEquipement(7).setValue(0);
    f.RetrouveFiche();
    EXPECT_TRUE(bonusDe(f, q(u"Anneau de protection")).isEmpty());
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(AnalyseEquip, AnUntickedArmourStillWeighsButGivesNoBonus) {
    objet(q(u"Cotte de mailles"), {.groupe = u"Armure",
                                   .penalite = 5,
                                   .echec = 30,
                                   .dexMax = V(int16_t(2)),
                                   .typeca = u"Armure",
                                   .ca = 5});
    ligne(1, q(u"Cotte de mailles"), V(int16_t(1)));
    sheet::frmFichePerso& f = fiche();
    f.ValideEquipement(1).setValue(0);
    ouvre();
    EXPECT_EQ(lignes(f), QStringList{q(u"Cotte de mailles|5|30|2|1")});
    EXPECT_EQ(f.TotalObjets.PenaliteArmure, 5);
    EXPECT_EQ(f.TotalObjets.EchecSortProfane, 30);
    EXPECT_EQ(f.TotalObjets.BonusDexMax.textOr(), QStringLiteral("2"));
    EXPECT_EQ(f.InfoPerso.ArmurePortee, QStringLiteral("Moyenne"));
    EXPECT_TRUE(bonusDe(f, q(u"Cotte de mailles")).isEmpty());

    f.ValideEquipement(1).setValue(1);
    f.RetrouveFiche();
    EXPECT_EQ(bonusDe(f, q(u"Cotte de mailles")), QStringList{q(u"Bonus Classe Armure/Armure/5")});
    EXPECT_EQ(f.TotalObjets.EchecSortProfane, 30) << "every recomputation starts the totals again";
    EXPECT_EQ(f.TotalObjets.PenaliteArmure, 5);
}

TEST_F(AnalyseEquip, TheLowestCapOfTheWornItemsHolds) {
    const struct {
        std::vector<int> caps; // -1: no cap
        const char* attendu;   // "" for Null
    } cas[] = {{{3, 1, -1}, "1"}, {{-1, -1}, ""}, {{4}, "4"}, {{0, 2}, "0"}};
    for (const auto& c : cas) {
        perso().execute(QStringLiteral("DELETE FROM Equipement"));
        perso().execute(QStringLiteral("DELETE FROM Objets"));
        int pos = 1;
        for (int cap : c.caps) {
            const QString nom = QStringLiteral("Objet %1").arg(pos);
            objet(nom, {.groupe = u"Divers", .dexMax = cap < 0 ? V::null() : V(int16_t(cap))});
            ligne(pos, nom, V(int16_t(15 + pos)));
            ++pos;
        }
        sheet::frmFichePerso& f = ouvre();
        EXPECT_EQ(f.TotalObjets.BonusDexMax.isNull(), QString::fromLatin1(c.attendu).isEmpty());
        EXPECT_EQ(f.TotalObjets.BonusDexMax.textOr(), QString::fromLatin1(c.attendu));
        EXPECT_EQ(f.vsEquip().Rows(), int(c.caps.size()) + 1);
    }
}

TEST_F(AnalyseEquip, WornValuesComeOnlyFromItemsThatBelong) {
    objet(q(u"Ecu de bois"), {.groupe = u"Ecu", .penalite = 1});
    objet(q(u"Robe de mage"), {.groupe = u"Robe"});
    objet(q(u"Flèches"), {.groupe = u"Flèches"});
    objet(q(u"Potion de soins"), {.groupe = u"Potion"});
    objet(q(u"Armure de plaques"), {.groupe = u"Armure", .taille = u"Grande", .penalite = 6});
    ligne(1, q(u"Ecu de bois"), V(int16_t(6)));
    ligne(2, q(u"Robe de mage"), V(int16_t(1)));
    ligne(3, q(u"Flèches"), V(int16_t(16)));           // arrows belong only on the ammunition slot
    ligne(4, q(u"Potion de soins"), V(int16_t(12)));   // a potion belongs anywhere
    ligne(5, q(u"Armure de plaques"), V(int16_t(14))); // a second armour on the vest slot
    sheet::frmFichePerso& f = ouvre();
    // The recomputation ends with the grid in the order of the items' positions.
    EXPECT_EQ(lignes(f), (QStringList{q(u"Ecu de bois|1|0||1"), q(u"Robe de mage|0|0||2"),
                                      q(u"Potion de soins|0|0||4")}));
    EXPECT_NE(f.InfoPerso.PorteBouclier, 0);
    EXPECT_EQ(f.InfoPerso.BouclierEnMain, 0);
    EXPECT_EQ(f.InfoPerso.ArmurePortee, QString()) << "a robe is no armour";
    EXPECT_EQ(f.TotalObjets.PenaliteArmure, 1);

    // The same shield held in the main hand is a weapon there.
    perso().execute(QStringLiteral("UPDATE Equipement SET Place = 0 WHERE Pos = 1"));
    f.RetrouveFiche();
    EXPECT_EQ(f.InfoPerso.PorteBouclier, 0);
    EXPECT_NE(f.InfoPerso.BouclierEnMain, 0);
    EXPECT_EQ(f.vsEquip().TextMatrix(1, 0), q(u"Ecu de bois"));
    EXPECT_EQ(f.vsEquip().Cols(), 23);
    EXPECT_TRUE(f.vsEquip().ColHidden(2));
    EXPECT_FALSE(f.vsEquip().ColHidden(1));
}

// An empty slot holds no item: an item stored at position 0 counts once, on its own slot.
TEST_F(AnalyseEquip, AnItemAtPositionZeroCountsOnceInItsOwnSlot) {
    objet(q(u"Potion de force"), {.groupe = u"Potion", .penalite = 1, .typeca = u"Parade", .ca = 1});
    ligne(0, q(u"Potion de force"), V(int16_t(4)));
    sheet::frmFichePerso& f = ouvre();
    EXPECT_EQ(lignes(f), QStringList{q(u"Potion de force|1|0||0")});
    EXPECT_EQ(f.TotalObjets.PenaliteArmure, 1);
    EXPECT_EQ(bonusDe(f, q(u"Potion de force")).size(), 1);
}

// The sheet keeps what it read of its items between its steps: a change of the database, with or without a
// recomputation, is seen by the next reading.
TEST_F(AnalyseEquip, WhatTheSheetReadOfItsItemsFollowsTheDatabase) {
    objet(q(u"Cotte de mailles"), {.groupe = u"Armure", .penalite = 5, .typeca = u"Armure", .ca = 5});
    objet(q(u"Ecu"), {.groupe = u"Ecu"});
    objet(q(u"Grande hache"), {.groupe = u"Grande hache", .taille = u"Grande"});
    ligne(1, q(u"Cotte de mailles"), V(int16_t(1)));
    ligne(2, q(u"Ecu"), V(int16_t(6)));
    ligne(3, q(u"Grande hache"), V(int16_t(0)));
    sheet::frmFichePerso& f = ouvre();
    EXPECT_EQ(f.TotalObjets.PenaliteArmure, 5);
    EXPECT_EQ(bonusDe(f, q(u"Cotte de mailles")), QStringList{q(u"Bonus Classe Armure/Armure/5")});
    const ui::Grille aucunDon{QStringLiteral("vsDon")};
    EXPECT_FALSE(f.ValideBouclier(aucunDon)) << "a large weapon in the main hand";

    perso().execute(QStringLiteral(
        "UPDATE Objets SET PenaliteArmure = 3, classeArmure = 7 WHERE GroupeObjet = 'Armure'"));
    perso().execute(QStringLiteral("INSERT INTO ObjetsPropriete (nomobjet, propriete_1, propriete_2, valeur) "
                                   "VALUES ('Cotte de mailles', 'Bonus Classe Armure', 'Parade', '1')"));
    perso().execute(QStringLiteral("UPDATE Objets SET taille = 'Moyenne' WHERE NomObjet = 'Grande hache'"));
    EXPECT_TRUE(f.ValideBouclier(aucunDon)) << "read again without a recomputation";
    f.RetrouveFiche();
    EXPECT_EQ(f.TotalObjets.PenaliteArmure, 3);
    EXPECT_EQ(bonusDe(f, q(u"Cotte de mailles")),
              (QStringList{q(u"Bonus Classe Armure/Armure/7"), q(u"Bonus Classe Armure/Parade/1")}));

    perso().execute(QStringLiteral("UPDATE Equipement SET NomObjet = 'Ecu', Type = 'Ecu' WHERE Pos = 1"));
    f.RetrouveFiche();
    EXPECT_TRUE(bonusDe(f, q(u"Cotte de mailles")).isEmpty());
    EXPECT_EQ(f.TotalObjets.PenaliteArmure, 0);

    // A carried item gets an attack line once the catalogue makes it a weapon.
    objet(q(u"Bâton ferré"), {.groupe = u"Divers"});
    ligne(4, q(u"Bâton ferré"));
    f.RetrouveFiche();
    EXPECT_EQ(f.vsEquip().FindRow(q(u"Bâton ferré"), 1, 0), -1);
    perso().execute(QStringLiteral("UPDATE Objets SET GroupeObjet = 'Bâton' WHERE NomObjet = 'Bâton ferré'"));
    f.RetrouveFiche();
    EXPECT_GT(f.vsEquip().FindRow(q(u"Bâton ferré"), 1, 0), 0);
    EXPECT_TRUE(dialogues.messages.empty());
}

// The lines and items are read for the whole character at once; each answers as its table's seek would.
TEST_F(AnalyseEquip, LinesAndItemsAnswerAsTheirTablesWould) {
    objet(q(u"Epée longue"), {.groupe = u"Epée longue", .penalite = 1});
    objet(q(u"Bâton"), {.groupe = u"Bâton", .penalite = 2});
    ligne(1, q(u"EPÉE LONGUE"), V(int16_t(0))); // the catalogue's item written in capitals
    ligne(1, q(u"Bâton"));                      // a second line at the same position
    ligne(2, q(u"Corde"));                      // not in the catalogue
    sheet::frmFichePerso& f = ouvre();
    equipment::TablesObjets t(f);
    QString nom;
    rules::InfoObjet o;
    ASSERT_TRUE(t.ligne(1, nom));
    EXPECT_EQ(nom, q(u"EPÉE LONGUE")) << "the first line of the position";
    EXPECT_EQ(t.champ(QStringLiteral("place")).textOr(), QStringLiteral("0"));
    ASSERT_TRUE(t.charge(nom, o, false));
    EXPECT_EQ(o.NomObjet, q(u"Epée longue"));
    EXPECT_EQ(o.PenaliteArmure, 1);
    ASSERT_TRUE(t.ligne(2, nom));
    EXPECT_FALSE(t.charge(nom, o, false));
    EXPECT_EQ(o.NomObjet, QString());
    EXPECT_FALSE(t.ligne(3, nom));
    ASSERT_TRUE(t.charge(q(u"Bâton"), o, false));
    EXPECT_EQ(o.PenaliteArmure, 2);
    EXPECT_FALSE(t.charge(q(u"Dague"), o, false));
}

// Ammunition gives its entries to its owner's launchers: another character's same arrows aim at that
// character's own bows, though the database is unchanged in between.
TEST_F(AnalyseEquip, ArrowsAimAtTheirOwnersBows) {
    objet(q(u"Flèches +1"), {.groupe = u"Flèches"});
    perso().execute(QStringLiteral("INSERT INTO ObjetsPropriete (nomobjet, propriete_1, valeur) "
                                   "VALUES ('Flèches +1', 'Bonus Attaque', '+1')"));
    objet(q(u"Arc long"), {.groupe = u"Arc Long"});
    objet(q(u"Arc court"), {.groupe = u"Arc Court"});
    ligne(1, q(u"Arc long"));
    ligne(2, q(u"Flèches +1"));
    perso().execute(
        QStringLiteral("INSERT INTO Equipement (personnage, Pos, NomObjet, Type) VALUES "
                       "('Bran', 1, 'Arc court', 'Arc Court'), ('Bran', 2, 'Flèches +1', 'Flèches')"));
    sheet::frmFichePerso& f = ouvre();
    auto cibles = [&] {
        f.Bonus = rules::nouvelleListeBonus();
        equipment::TablesObjets t(f);
        rules::InfoObjet o;
        EXPECT_TRUE(t.charge(q(u"Flèches +1"), o, true));
        QStringList l;
        for (std::size_t i = 0; i + 1 < f.Bonus.size(); ++i)
            l << f.Bonus[i].Cible;
        return l;
    };
    EXPECT_EQ(cibles(), QStringList{q(u"Arc long")});
    f.NomPerso = f.InfoPerso.Nom = QStringLiteral("Bran");
    EXPECT_EQ(cibles(), QStringList{q(u"Arc court")});
}

} // namespace
