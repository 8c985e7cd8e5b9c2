// The equipment page of the sheet's widget, driven with the mouse through the window system: the release
// reaches the pressed list, as Qt's implicit grab delivers it, and the model finds the slot under it.
#define QTEST_QPA_MOUSE_HANDLING
#include "gui/Liaison.h"
#include "gui/VueFiche.h"
#include "sheet/EquipementFixture.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

QString q(const char16_t* t) {
    return QString::fromUtf16(t);
}

class VueEquipement : public testequip::EquipementFixture {
protected:
    std::unique_ptr<QWidget> vue;
    std::unique_ptr<gui::Liaison> liaison;
    QListWidget* liste = nullptr;

    sheet::frmFichePerso& montre() {
        sheet::frmFichePerso& f = fiche();
        f.etapeCommencee.connect([this](int n) { recalculs += n == 1; });
        vue.reset(gui::vueFichePerso());
        liaison = std::make_unique<gui::Liaison>(f, vue.get());
        vue->show();
        // The user opens the equipment page.
        vue->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(vue.get()));
        ouvre();
        QApplication::processEvents();
        liste = vue->findChild<QListWidget*>(QStringLiteral("List1"));
        return f;
    }
    QLabel* place(int i) { return vue->findChild<QLabel*>(QStringLiteral("LabPlace_%1").arg(i)); }
    // A point of a widget in the list viewport's coordinates.
    QPoint dansListe(QWidget* w, QPoint p) { return liste->viewport()->mapFromGlobal(w->mapToGlobal(p)); }

    void TearDown() override {
        liaison.reset();
        vue.reset();
        EquipementFixture::TearDown();
    }
};

TEST_F(VueEquipement, DraggingAnItemFromTheListOntoASlotMovesItAndTheSheetRecomputes) {
    objet(q(u"Dague"), {.groupe = u"Dague", .penalite = 1});
    objet(q(u"Corde"));
    ligne(1, q(u"Dague"));
    ligne(2, q(u"Corde"));
    sheet::frmFichePerso& f = montre();
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->count(), 2);
    ASSERT_EQ(recalculs, 1);
    // The slots' geometry comes from the widgets, in the list's coordinate space.
    EXPECT_GT(f.LabPlace(2).Width(), 0);
    EXPECT_GT(f.List1().Top(), f.LabPlace(20).Top());

    QLabel* main2 = place(2);
    ASSERT_NE(main2, nullptr);
    QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    EXPECT_EQ(f.PointeurEcran, 1);
    QTest::mouseMove(liste->viewport(), dansListe(main2, main2->rect().center()));
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, dansListe(main2, main2->rect().center()));

    EXPECT_EQ(main2->text(), q(u"Dague"));
    EXPECT_EQ(f.LabPlace(2).Tag, QStringLiteral("1"));
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->item(0)->text(), q(u"Corde"));
    EXPECT_EQ(placeStockee(1), QStringLiteral("2"));
    EXPECT_EQ(main2->palette().color(QPalette::Window), QColor(0, 0, 255)) << "the target lights up";
    EXPECT_EQ(f.PointeurEcran, 0);

    minuteries.avance(500);
    EXPECT_EQ(recalculs, 2);
    EXPECT_EQ(f.vsEquip().TextMatrix(1, 0), q(u"Dague")) << "the recomputation sees the dagger in the hand";
    EXPECT_EQ(f.TotalObjets.PenaliteArmure, 1);
    EXPECT_EQ(main2->toolTip(), q(u"Dague "));
    EXPECT_EQ(main2->palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40));

    // And back: from the slot onto the list.
    const QPoint versListe = liste->mapTo(vue.get(), liste->rect().center());
    QTest::mousePress(main2, Qt::LeftButton, {}, main2->rect().center());
    QTest::mouseRelease(main2, Qt::LeftButton, {}, main2->mapFrom(vue.get(), versListe));
    EXPECT_EQ(main2->text(), QString());
    EXPECT_EQ(liste->count(), 2);
    EXPECT_EQ(placeStockee(1), QString());
    EXPECT_TRUE(dialogues.messages.empty());
}

} // namespace
