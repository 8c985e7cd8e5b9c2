#include "editor/FrmLstArticle.h"
#include "editor/frmGestPerso.h"
#include "editor/frmVendre.h"
#include "gui/GrilleVue.h"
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
#include <QLineEdit>
#include <QTest>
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
// The editor's model bound to its widget, without databases.
struct EditeurLie {
    testsupport::AppliTest appli;
    shell::Fenetres fenetres;
    editor::frmGestPerso f{appli.cree(), fenetres};
    std::unique_ptr<QWidget> vue{gui::vueGestPerso()};
    gui::Liaison liaison{f, vue.get()};
};

TEST(VueEditeur, ChaqueControleASonWidget) {
    EditeurLie e;
    auto& f = e.f;
    auto& vue = e.vue;
    auto& liaison = e.liaison;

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

// Gold and experience switch the editor to editing on a click only: a click in either box, with nothing
// else changed, offers "Enregistrer", so that the amount typed there can be saved.
TEST(VueEditeur, UnClicDansLOrOuLExperienceSeulPasseEnEdition) {
    for (const char16_t* nom : {u"fldnTotalPo", u"fldnTotalXP"}) {
        EditeurLie e;
        auto& f = e.f;
        auto& vue = e.vue;
        f.btnEnregistrer.setVisible(false); // browsing a character
        vue->show();
        auto* champ = vue->findChild<QLineEdit*>(s(nom));
        auto* enregistrer = vue->findChild<QPushButton*>(s(u"btnEnregistrer"));
        ASSERT_NE(champ, nullptr);
        ASSERT_NE(enregistrer, nullptr);
        ASSERT_FALSE(enregistrer->isVisibleTo(vue.get()));
        QTest::mouseClick(champ, Qt::LeftButton, {}, champ->rect().center());
        EXPECT_TRUE(f.btnEnregistrer.Visible()) << s(nom).toStdString();
        EXPECT_TRUE(enregistrer->isVisibleTo(vue.get())) << s(nom).toStdString();
    }
}

// Escape in an open cell of the level or equipment grid puts the cell's old text back and closes its editor
// only: the character stays in editing, the list locked. The next Escape cancels the edit.
TEST(VueEditeur, EchapDansUneCelluleNeQuitteQueLaCellule) {
    const struct {
        const char16_t* grille;
        int colonne;
        const char16_t* texte;
        const char16_t* liste; // what BeforeEdit offers: a cell button for "..."
    } cas[] = {{u"vsHistoPerso", 3, u"15", u""},
               {u"vsHistoPerso", 9, u"c1", u"..."},
               {u"vsEquip", 1, u"Arme", u"..."}};
    for (const auto& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.grille).toStdString() + " " + std::to_string(c.colonne));
        EditeurLie e;
        auto& f = e.f;
        ui::Grille& g = QString::fromUtf16(c.grille) == s(u"vsEquip") ? f.vsEquip : f.vsHistoPerso;
        g.setRows(2);
        g.setTextMatrix(1, c.colonne, s(c.texte));
        // Without databases: the list the editor's BeforeEdit would give, and nothing read.
        g.BeforeEdit.disconnectAll();
        g.ComboList = s(c.liste);
        e.vue->show();
        f.Modifperso();
        ASSERT_FALSE(f.vsPerso.Enabled()) << "editing";
        auto* vue = e.vue->findChild<gui::GrilleVue*>(s(c.grille));
        ASSERT_NE(vue, nullptr);
        g.Select(1, c.colonne);
        ASSERT_TRUE(g.EditCell());
        QLineEdit* champ = vue->findChild<QLineEdit*>();
        ASSERT_NE(champ, nullptr) << "the cell's editor is open";
        champ->setFocus();
        champ->setText(s(u"xyz"));
        QTest::keyClick(champ, Qt::Key_Escape);
        EXPECT_FALSE(g.enEdition());
        EXPECT_EQ(g.TextMatrix(1, c.colonne), s(c.texte)) << "its old text back";
        EXPECT_FALSE(f.vsPerso.Enabled()) << "the edit goes on";
        EXPECT_TRUE(f.btnEnregistrer.Visible());

        QWidget* focus = e.vue->focusWidget();
        QTest::keyClick(focus ? focus : vue, Qt::Key_Escape);
        EXPECT_TRUE(f.vsPerso.Enabled()) << "no cell open: Escape cancels the edit";
    }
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
