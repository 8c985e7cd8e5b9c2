#include "gui/Liaison.h"
#include "gui/VueFiche.h"
#include "sheet/frmFichePerso.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Every control of the sheet has its widget, and a change made either side shows on the other.
TEST(VueFiche, EveryControlIsBound) {
    sheet::frmFichePerso fiche;
    std::unique_ptr<QWidget> vue(gui::vueFichePerso());
    gui::Liaison liaison(fiche, vue.get());
    QStringList sans;
    for (ui::Control* c : liaison.sansWidget())
        sans << c->nomComplet();
    EXPECT_EQ(sans, QStringList());

    fiche.fldstrnom().setText(QStringLiteral("Lia"));
    auto* nom = vue->findChild<QLineEdit*>(QStringLiteral("fldstrnom"));
    ASSERT_NE(nom, nullptr);
    EXPECT_EQ(nom->text(), QStringLiteral("Lia"));
    EXPECT_TRUE(nom->isReadOnly() == fiche.fldstrnom().Locked());

    auto* onglets = vue->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(onglets, nullptr);
    EXPECT_EQ(onglets->count(), 7);
    EXPECT_EQ(onglets->tabText(5), QStringLiteral("Capacités/Sorts"));
    auto* fermer = vue->findChild<QPushButton*>(QStringLiteral("BtnFermer"));
    ASSERT_NE(fermer, nullptr);
    EXPECT_EQ(fermer->text(), QStringLiteral("Fermer (ESC)"));

    auto* ajuste = vue->findChild<QLineEdit*>(QStringLiteral("fldnDiversFor_2"));
    ASSERT_NE(ajuste, nullptr);
    ajuste->setText(QStringLiteral("2"));
    Q_EMIT ajuste->textEdited(QStringLiteral("2"));
    EXPECT_EQ(fiche.fldnDiversFor_2().Text(), QStringLiteral("2"));

    // With nothing focused the window gets the keys, and sees them first: F3 goes to the export, which sets the
    // code to 0 before the later handlers see it; another key passes unchanged.
    std::vector<int> touches;
    fiche.KeyDown.connect([&](int& code, int) { touches.push_back(code); });
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(vue.get(), &f3);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(vue.get(), &a);
    EXPECT_EQ(touches, (std::vector<int>{0, 65}));
}

} // namespace

namespace {

// The toggle of the spells page: its button hides the class list and the arrows between the two spell grids.
TEST(VueFiche, TheClassListToggleHidesTheListAndItsArrows) {
    sheet::frmFichePerso fiche;
    std::unique_ptr<QWidget> vue(gui::vueFichePerso());
    gui::Liaison liaison(fiche, vue.get());
    vue->show();
    fiche.btnMontrer().setCaption(QStringLiteral("&Montrer tous les sorts de la classe "));
    fiche.btnMontrer().Click();
    auto* onglets = vue->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(onglets, nullptr);
    onglets->setCurrentIndex(6);
    auto* liste = vue->findChild<QWidget*>(QStringLiteral("vsSortClasse_1"));
    auto* fleches = vue->findChild<QWidget*>(QStringLiteral("Picture2"));
    auto* bouton = vue->findChild<QPushButton*>(QStringLiteral("btnMontrer"));
    ASSERT_TRUE(liste && fleches && bouton);
    EXPECT_TRUE(liste->isVisible() && fleches->isVisible());
    EXPECT_EQ(bouton->text(), QStringLiteral("&Cacher les sorts de la classe "));
    bouton->click();
    EXPECT_FALSE(liste->isVisible() || fleches->isVisible());
    EXPECT_EQ(bouton->text(), QStringLiteral("&Montrer tous les sorts de la classe "));
}

} // namespace
