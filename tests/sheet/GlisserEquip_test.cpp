#include "sheet/EquipementFixture.h"

#include "equipment/GroupesPlaces.h"

#include <QPoint>

namespace {

using testequip::EquipementFixture;
using V = vb::Variant;
QString q(const char16_t* t) {
    return QString::fromUtf16(t);
}

// Lia carries a dagger (1) and a rope (2) and holds a long sword in her main hand (3).
class GlisserEquip : public EquipementFixture {
protected:
    sheet::frmFichePerso* f = nullptr;

    void SetUp() override {
        EquipementFixture::SetUp();
        objet(q(u"Dague"), {.groupe = u"Dague"});
        objet(q(u"Corde"));
        objet(q(u"Epée longue"), {.groupe = u"Epée longue", .description = u"Lame droite."});
        ligne(1, q(u"Dague"));
        ligne(2, q(u"Corde"));
        ligne(3, q(u"Epée longue"), V(int16_t(0)));
        f = &ouvreSuivie();
        ASSERT_EQ(recalculs, 1);
    }

    // Presses on list entry i (-1: on no entry) and releases at the absolute point (x, y).
    void depuisListe(int i, int x, int y) {
        ui::ListBox& l = f->List1();
        if (i >= 0) l.choixUtilisateur(i);
        l.MouseDown(1, 0, 10, 10);
        EXPECT_EQ(f->PointeurEcran, 1);
        l.MouseUp(1, 0, x - l.Left(), y - l.Top());
    }
    void depuisPlace(int place, int x, int y) {
        ui::Label& l = f->LabPlace(place);
        l.MouseDown(1, 0, 10, 10);
        l.MouseUp(1, 0, x - l.Left(), y - l.Top());
    }
    QPoint centre(const ui::Control& c) { return {c.Left() + c.Width() / 2, c.Top() + c.Height() / 2}; }
    void versPlace(int entree, int place) {
        const QPoint p = centre(f->LabPlace(place));
        depuisListe(entree, p.x(), p.y());
    }
    void versListe(int place) {
        const QPoint p = centre(f->List1());
        depuisPlace(place, p.x(), p.y());
    }
    void dragFini() {
        EXPECT_EQ(f->PointeurEcran, 0);
        EXPECT_EQ(f->OrigineGlisser, 0);
    }
};

TEST_F(GlisserEquip, ADropOnAnEmptySlotStoresAtOnceAndRecomputesOnce500msLater) {
    versPlace(0, 4);
    dragFini();
    EXPECT_EQ(places(*f), (QStringList{q(u"0:Epée longue:3"), q(u"4:Dague:1")}));
    EXPECT_EQ(liste(*f), QStringList{q(u"Corde:2")});
    EXPECT_EQ(placeStockee(1), QStringLiteral("4"));
    EXPECT_EQ(f->LabPlace(4).ToolTipText(), q(u"Dague")) << "the bare name until the next load";
    EXPECT_EQ(f->LabPlace(4).BackColor(), equipment::FondPlaceCible);

    minuteries.avance(499);
    EXPECT_EQ(recalculs, 1);
    EXPECT_EQ(f->LabPlace(4).BackColor(), equipment::FondPlaceCible);
    minuteries.avance(1);
    EXPECT_EQ(recalculs, 2);
    EXPECT_EQ(f->LabPlace(4).BackColor(), equipment::FondPlace);
    EXPECT_EQ(f->LabPlace(4).ToolTipText(), q(u"Dague "));
    minuteries.avance(5000);
    EXPECT_EQ(recalculs, 2) << "both timers are one-shots";
}

TEST_F(GlisserEquip, ADropOnAnOccupiedSlotSwapsAndTheEntryKeepsItsPlace) {
    versPlace(0, 0);
    EXPECT_EQ(places(*f), QStringList{q(u"0:Dague:1")});
    EXPECT_EQ(liste(*f), (QStringList{q(u"Epée longue:3"), q(u"Corde:2")}));
    EXPECT_EQ(placeStockee(1), QStringLiteral("0"));
    EXPECT_EQ(placeStockee(3), QString());
}

// Releases that fall on no slot: exactly on an edge, between two slots, outside the frame. Nothing moves,
// nothing is stored, no slot lights up, and the pointer is back.
TEST_F(GlisserEquip, AReleaseOnNoSlotChangesNothing) {
    const ui::Label& p1 = f->LabPlace(1);
    const struct {
        int x, y;
    } points[] = {{p1.Left(), p1.Top() + 100},
                  {p1.Left() + 500, p1.Top()},
                  {p1.Left() + p1.Width(), p1.Top() + 100},
                  {p1.Left() - 100, p1.Top() + 100},
                  {-5000, -5000}};
    for (const auto& pt : points) {
        depuisListe(0, pt.x, pt.y);
        dragFini();
        EXPECT_EQ(places(*f), QStringList{q(u"0:Epée longue:3")}) << pt.x << ',' << pt.y;
        EXPECT_EQ(liste(*f), (QStringList{q(u"Dague:1"), q(u"Corde:2")}));
        EXPECT_EQ(f->Timer_Equip1().Interval(), 0);
        EXPECT_EQ(f->Timer_Equip2().Interval(), 0);
    }
    // One point further in is over the slot.
    depuisListe(0, p1.Left() + 1, p1.Top() + 1);
    EXPECT_EQ(f->LabPlace(1).Caption(), q(u"Dague"));
}

TEST_F(GlisserEquip, AnItemGoesBackFromItsSlotOnlyOntoTheList) {
    // Onto another slot: nothing; items move only between the list and a slot.
    const QPoint autre = centre(f->LabPlace(8));
    depuisPlace(0, autre.x(), autre.y());
    dragFini();
    EXPECT_EQ(places(*f), QStringList{q(u"0:Epée longue:3")});
    EXPECT_EQ(f->Timer_Equip2().Interval(), 0);

    versListe(0);
    dragFini();
    EXPECT_TRUE(places(*f).isEmpty());
    EXPECT_EQ(f->LabPlace(0).ToolTipText(), QString());
    EXPECT_EQ(liste(*f), (QStringList{q(u"Dague:1"), q(u"Corde:2"), q(u"Epée longue:3")}));
    EXPECT_EQ(placeStockee(3), QString());
    minuteries.avance(500);
    EXPECT_EQ(recalculs, 2);
    EXPECT_EQ(liste(*f), (QStringList{q(u"Dague:1"), q(u"Corde:2"), q(u"Epée longue:3")}));
}

TEST_F(GlisserEquip, AnEmptySlotCarriesNothingToTheList) {
    versListe(5);
    dragFini();
    EXPECT_EQ(liste(*f), (QStringList{q(u"Dague:1"), q(u"Corde:2")}));
    EXPECT_EQ(f->Timer_Equip2().Interval(), 0);
}

TEST_F(GlisserEquip, APressOnNoEntryLightsTheSlotAndMovesNothing) {
    ASSERT_EQ(f->List1().ListIndex(), -1);
    versPlace(-1, 4);
    dragFini();
    EXPECT_EQ(f->LabPlace(4).BackColor(), equipment::FondPlaceCible);
    EXPECT_EQ(liste(*f), (QStringList{q(u"Dague:1"), q(u"Corde:2")}));
    EXPECT_EQ(f->Timer_Equip2().Interval(), 0);
    minuteries.avance(500);
    EXPECT_EQ(f->LabPlace(4).BackColor(), equipment::FondPlace);
    EXPECT_EQ(recalculs, 1);
}

TEST_F(GlisserEquip, AReleaseWithoutAPressOnThatControlDoesNothing) {
    f->LabPlace(0).MouseDown(1, 0, 10, 10);
    const QPoint p = centre(f->LabPlace(4));
    f->List1().MouseUp(1, 0, p.x() - f->List1().Left(), p.y() - f->List1().Top());
    EXPECT_EQ(f->OrigineGlisser, 2) << "the release goes to the pressed control only";
    EXPECT_EQ(places(*f), QStringList{q(u"0:Epée longue:3")});
}

TEST_F(GlisserEquip, DropsInQuickSuccessionRecomputeOnceAfterTheLast) {
    versPlace(0, 4);
    minuteries.avance(300);
    versPlace(0, 5);
    minuteries.avance(499);
    EXPECT_EQ(recalculs, 1);
    minuteries.avance(1);
    EXPECT_EQ(recalculs, 2);
    EXPECT_EQ(places(*f), (QStringList{q(u"0:Epée longue:3"), q(u"4:Dague:1"), q(u"5:Corde:2")}));
}

TEST_F(GlisserEquip, ADoubleClickOpensTheCatalogueOnTheItemAndRecomputes250msAfter) {
    QStringList vus;
    fenetres.enregistre(QStringLiteral("frmGestobj"), [&] {
        auto w = std::make_unique<shell::Fenetre>(QStringLiteral("frmGestobj"));
        w->showRequested.connect([&](bool modal) {
            vus << app->ObjetPreselectionne + (modal ? QStringLiteral("/modal") : QStringLiteral("/libre"));
        });
        return w;
    });
    f->LabPlace(5).DblClick();
    EXPECT_TRUE(vus.isEmpty()) << "an empty slot opens nothing";
    EXPECT_EQ(f->Timer_Equip2().Interval(), 0);

    f->LabPlace(0).DblClick();
    EXPECT_EQ(vus, QStringList{q(u"Epée longue/modal")});
    EXPECT_EQ(app->ObjetPreselectionne, QString());
    minuteries.avance(249);
    EXPECT_EQ(recalculs, 1);
    minuteries.avance(1);
    EXPECT_EQ(recalculs, 2);
}

} // namespace
