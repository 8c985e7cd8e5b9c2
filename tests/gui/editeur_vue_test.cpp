#include "editor/FrmLstArticle.h"
#include "editor/frmGestPerso.h"
#include "editor/frmVendre.h"
#include "gui/Liaison.h"
#include "gui/VuesEditeur.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "support/AppliTest.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The editor's widget has a widget for every control of its model, and the stacked buttons go where the
// model puts them.
TEST(VueEditeur, ChaqueControleASonWidget) {
    testsupport::AppliTest appli;
    shell::Application& app = appli.cree();
    shell::Fenetres fenetres;
    editor::frmGestPerso f(app, fenetres);
    std::unique_ptr<QWidget> vue(gui::vueGestPerso());
    gui::Liaison liaison(f, vue.get());

    QStringList sansWidget;
    for (const ui::Control* c : liaison.sansWidget())
        if (c != &f.Timer1) sansWidget << c->nomComplet();
    EXPECT_TRUE(sansWidget.isEmpty()) << sansWidget.join(u' ').toStdString();

    auto* cadre = vue->findChild<QGroupBox*>(s(u"FrameEquipement"));
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(cadre->title(), s(u"Equipement, richesse, langues,alphabets, artisanats et professions"));
    auto* renommer = vue->findChild<QPushButton*>(s(u"btnRenommer"));
    ASSERT_NE(renommer, nullptr);
    EXPECT_EQ(renommer->text(), s(u"&Renommer"));
    f.btnRenommer.Move(3470, 0, 1695, 375);
    EXPECT_EQ(renommer->geometry(), QRect(231, 0, 113, 25));
    auto* race = vue->findChild<QComboBox*>(s(u"CmbRace"));
    ASSERT_NE(race, nullptr);
    EXPECT_TRUE(race->isEditable()) << "the race keeps any text";
}

TEST(VueEditeur, DialoguesDesObjetsLies) {
    testsupport::AppliTest appli;
    shell::Application& app = appli.cree();
    shell::Fenetres fenetres;
    editor::FrmLstArticle liste(app, fenetres);
    editor::frmVendre vente(app, fenetres);
    std::unique_ptr<QWidget> vueListe(gui::vueLstArticle()), vueVente(gui::vueVendre());
    gui::Liaison l1(liste, vueListe.get()), l2(vente, vueVente.get());
    EXPECT_TRUE(l1.sansWidget().empty());
    EXPECT_TRUE(l2.sansWidget().empty());
    auto* ok = vueListe->findChild<QPushButton*>(s(u"BtnOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), s(u"&OK"));
    vente.LblObjet(0).setCaption(s(u"Prix neuf de l'objet : 300 Po"));
    auto* prix = vueVente->findChild<QLabel*>(s(u"LblObjet_0"));
    ASSERT_NE(prix, nullptr);
    EXPECT_EQ(prix->text(), s(u"Prix neuf de l'objet : 300 Po"));
}

} // namespace
