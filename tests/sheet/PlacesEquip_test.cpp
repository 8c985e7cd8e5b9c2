#include "sheet/EquipementFixture.h"

#include "records/PlacesCorps.h"

namespace {

using testequip::EquipementFixture;
using V = vb::Variant;
QString q(const char16_t* t) {
    return QString::fromUtf16(t);
}

class PlacesEquip : public EquipementFixture {};

TEST_F(PlacesEquip, LoadingPutsEachLineOnItsSlotOrInTheCarriedList) {
    objet(q(u"Epée longue"), {.groupe = u"Epée longue", .description = u"Lame droite."});
    objet(q(u"Corde"));
    objet(q(u"Anneau"), {.groupe = u"Anneau"});
    ligne(1, q(u"Epée longue"), V(int16_t(0)));
    ligne(2, q(u"Corde"));                       // Null: carried
    ligne(3, q(u"Anneau"), V(int16_t(21)));      // a place past the last slot: carried, not lost
    ligne(4, q(u"Gourde"), V(int16_t(-1)));      // neither in the catalogue nor on a slot
    ligne(5, q(u"Bâton perdu"), V(int16_t(20))); // on the last slot, missing from the catalogue
    sheet::frmFichePerso& f = ouvre();

    EXPECT_EQ(places(f), (QStringList{q(u"0:Epée longue:1"), q(u"20:Bâton perdu:5")}));
    EXPECT_EQ(liste(f), (QStringList{q(u"Corde:2"), q(u"Anneau:3"), q(u"Gourde:4")}));
    EXPECT_EQ(f.LabPlace(0).ToolTipText(), q(u"Epée longue Lame droite."));
    EXPECT_EQ(f.LabPlace(20).ToolTipText(), q(u"Bâton perdu ")) << "no catalogue row: the name and one blank";
    EXPECT_EQ(f.LabPlace_.Count(), records::NombrePlaces);
    EXPECT_EQ(f.ValideEquipement_.Count(), records::NombrePlaces);
}

TEST_F(PlacesEquip, TwoLinesOnOneSlotLeaveTheEarlierCarried) {
    objet(q(u"Cape rouge"), {.groupe = u"Cape"});
    objet(q(u"Cape verte"), {.groupe = u"Cape"});
    ligne(1, q(u"Cape rouge"), V(int16_t(8)));
    ligne(2, q(u"Cape verte"), V(int16_t(8)));
    sheet::frmFichePerso& f = ouvre();
    EXPECT_EQ(places(f), QStringList{q(u"8:Cape verte:2")});
    EXPECT_EQ(liste(f), QStringList{q(u"Cape rouge:1")});

    f.EnregPlaceEquip();
    EXPECT_EQ(placeStockee(2), QStringLiteral("8"));
    EXPECT_EQ(placeStockee(1), QString()) << "the next store carries it";
}

TEST_F(PlacesEquip, ACharacterWithoutItemsHasEmptySlotsAndList) {
    sheet::frmFichePerso& f = ouvre();
    EXPECT_TRUE(places(f).isEmpty());
    EXPECT_TRUE(liste(f).isEmpty());
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(PlacesEquip, StoringWritesEverySlotAndCarriesTheRest) {
    objet(q(u"Dague"), {.groupe = u"Dague"});
    objet(q(u"Gants"), {.groupe = u"Gants"});
    ligne(1, q(u"Dague"), V(int16_t(2)));
    ligne(2, q(u"Gants"), V(int16_t(30)));
    sheet::frmFichePerso& f = ouvre();
    // The user moved the dagger to the main hand and the gloves to their slot.
    f.LabPlace(2).setCaption(QString());
    f.LabPlace(2).Tag.clear();
    f.LabPlace(0).setCaption(q(u"Dague"));
    f.LabPlace(0).Tag = QStringLiteral("1");
    f.LabPlace(9).setCaption(q(u"Gants"));
    f.LabPlace(9).Tag = QStringLiteral("2");
    f.EnregPlaceEquip();
    EXPECT_EQ(placeStockee(1), QStringLiteral("0"));
    EXPECT_EQ(placeStockee(2), QStringLiteral("9"));
    EXPECT_EQ(f.Timer_Equip2().Interval(), 500);
    EXPECT_TRUE(dialogues.messages.empty());
}

// A failure while storing leaves every stored place as it was, reports once, arms no recomputation and
// shows the stored slots again.
TEST_F(PlacesEquip, AFailedStoreChangesNoStoredPlace) {
    objet(q(u"Dague"), {.groupe = u"Dague"});
    objet(q(u"Casque"), {.groupe = u"Casque"});
    ligne(1, q(u"Dague"), V(int16_t(0)));
    ligne(2, q(u"Casque"), V(int16_t(7)));
    sheet::frmFichePerso& f = ouvre();
    perso().execute(QStringLiteral("CREATE TRIGGER refus BEFORE UPDATE OF Place ON Equipement "
                                   "WHEN NEW.Place = 5 BEGIN SELECT RAISE(ABORT, 'disque plein'); END"));
    // Dagger to the off hand (written first), helmet to a ring slot (refused).
    f.LabPlace(0).setCaption(QString());
    f.LabPlace(0).Tag.clear();
    f.LabPlace(2).setCaption(q(u"Dague"));
    f.LabPlace(2).Tag = QStringLiteral("1");
    f.LabPlace(7).setCaption(QString());
    f.LabPlace(7).Tag.clear();
    f.LabPlace(5).setCaption(q(u"Casque"));
    f.LabPlace(5).Tag = QStringLiteral("2");
    f.EnregPlaceEquip();

    EXPECT_EQ(placeStockee(1), QStringLiteral("0"));
    EXPECT_EQ(placeStockee(2), QStringLiteral("7"));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_TRUE(dialogues.messages[0].texte.contains(QStringLiteral("disque plein")));
    EXPECT_EQ(f.Timer_Equip2().Interval(), 0);
    EXPECT_EQ(places(f), (QStringList{q(u"0:Dague:1"), q(u"7:Casque:2")}));
}

TEST_F(PlacesEquip, BoxesStartTickedAndTheTwoButtonsSetThemAll) {
    sheet::frmFichePerso& f = ouvre();
    auto valeurs = [&] {
        QString v;
        for (ui::CheckBox* c : f.ValideEquipement_)
            v += QString::number(c->Value());
        return v;
    };
    EXPECT_EQ(valeurs(), QString(21, u'1'));
    f.CmdRien().clic();
    EXPECT_EQ(valeurs(), QString(21, u'0'));
    EXPECT_EQ(f.CmdRien().Caption(), QStringLiteral("Rien"));
    f.CmdTout().clic();
    EXPECT_EQ(valeurs(), QString(21, u'1'));
    EXPECT_EQ(f.CmdTout().Caption(), QStringLiteral("Tout"));
}

} // namespace
