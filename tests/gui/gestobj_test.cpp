/*
 * Tests drive the object-catalogue form through its Qt view, over a temporary personal database
 * that holds one item, 'Cape'. The fixture builds an Application from scripted dialogs, a fixed
 * clock and scripted randomness, then creates the catalogue tables and inserts the row. It then
 * builds the form and the view and binds them with Liaison and lieVueGestobj; only after that does
 * it run Form_Load and show the view. Each test sends keys or emits tree signals, then checks the
 * widgets, the form's state or the saved database.
 */
#include "Lisibilite.h"
#include "catalogue/DemandeNom.h"
#include "catalogue/FixtureCatalogue.h"
#include "catalogue/frmGestobj.h"
#include "gui/GrilleVue.h"
#include "gui/Liaison.h"
#include "gui/VueGestobj.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "support/BasesTest.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Answers every request for a new name with an empty string, whatever old and proposed names it is
// given.
class SansRenommage : public catalogue::DemandeNom {
public:
    QString nouveauNom(const QString&, const QString&) override { return QString(); }
};

// The event goes straight to w through sendEvent, not through focus routing, and is handled before
// the call returns. The texte argument is the text the key would insert, so a line edit receiving
// it types that text.
void tape(QWidget* w, Qt::Key k, const QString& texte = QString()) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &e);
}

// The catalogue's widget bound to its model over a one-item catalogue.
class VueCatalogue : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 5, 17), QTime(10, 0))};
    vb::ScriptedRandom rnd;
    SansRenommage renommage;
    ui::HorlogeManuelle minuterie; // the window's timer must not depend on the clock
    std::unique_ptr<shell::Application> app;
    std::unique_ptr<catalogue::frmGestobj> f;
    std::unique_ptr<QWidget> vue;
    gui::Liaison* liaison = nullptr;

    void SetUp() override {
        // The manual timer is installed as the default before the Application and form exist, so
        // that windows created afterwards pick it up. TearDown sets the default back to nullptr
        // before this member is destroyed.
        ui::Horloge::setParDefaut(&minuterie);
        app = std::make_unique<shell::Application>(shell::Emplacements{dossier.path(), dossier.path()},
                                                   dialogues, horloge, rnd);
        app->BasePerso = db::Database::create(dossier.filePath(QStringLiteral("perso.db")));
        testcatalogue::creeTablesCatalogue(*app->BasePerso);
        testsupport::BasesTest::sql(*app->BasePerso, QStringLiteral(R"(
INSERT INTO Objets (NomObjet, CoutTotal, GroupeObjet, taille) VALUES ('Cape', 5, 'Cape', 'Moyenne');
)"));
        f = std::make_unique<catalogue::frmGestobj>(*app, renommage);
        vue.reset(gui::vueGestobj());
        liaison = new gui::Liaison(*f, vue.get(), vue.get());
        gui::lieVueGestobj(*f, vue.get());
        f->Form_Load();
        vue->show();
        // Lets the show and layout events settle before the tests query visibility or focus.
        QApplication::processEvents();
    }
    void TearDown() override {
        // The view is released first, while the form it is bound to still exists.
        vue.reset();
        f.reset();
        ui::Horloge::setParDefaut(nullptr);
    }
    template <class W> W* w(const char* nom) { return vue->findChild<W*>(QString::fromUtf8(nom)); }
};

TEST_F(VueCatalogue, EveryControlButTheTimerAndTheTreeFindsItsWidget) {
    std::vector<QString> sans;
    for (ui::Control* c : liaison->sansWidget())
        sans.push_back(c->Name());
    // Tree1 is the only control in the expected list of controls without a widget.
    EXPECT_EQ(sans, (std::vector<QString>{QStringLiteral("Tree1")}));
    EXPECT_EQ(w<QLineEdit>("fldstrnomObjet")->text(), QStringLiteral("Cape"));
    EXPECT_TRUE(w<QPushButton>("BtnFermer")->isVisible());
    // The form is unchanged after loading, so Close shows and Save is hidden.
    EXPECT_FALSE(w<QPushButton>("btnEnregistrer")->isVisible());
}

TEST_F(VueCatalogue, AnItemIsEditedAndSavedWithTheKeyboard) {
    auto* nom = w<QLineEdit>("fldstrnomObjet");
    nom->setFocus();
    tape(nom, Qt::Key_Return);
    // Enter walks on past the editable combos, whose line edits give the focus back to them.
    auto* groupe = w<QComboBox>("CmbGroupe");
    ASSERT_EQ(vue->focusWidget(), groupe);
    tape(groupe, Qt::Key_Return);
    ASSERT_EQ(vue->focusWidget(), w<QComboBox>("CmbTailles"));
    tape(vue->focusWidget(), Qt::Key_Return);
    auto* cout = w<QLineEdit>("fldnCoutTotal");
    ASSERT_EQ(vue->focusWidget(), cout);
    // Focus lands with the whole text selected, so the keys 1 and 2 replace "5" with "12".
    EXPECT_EQ(cout->selectedText(), QStringLiteral("5")); // typing replaces the whole text
    tape(cout, Qt::Key_1, QStringLiteral("1"));
    tape(cout, Qt::Key_2, QStringLiteral("2"));
    EXPECT_TRUE(f->Modifie());
    EXPECT_TRUE(w<QPushButton>("btnEnregistrer")->isVisible());
    EXPECT_FALSE(w<QPushButton>("BtnFermer")->isVisible());
    // F2 saves: the form is no longer modified, Close comes back, and the database holds 12 with
    // no message shown.
    tape(cout, Qt::Key_F2);
    EXPECT_FALSE(f->Modifie());
    EXPECT_TRUE(w<QPushButton>("BtnFermer")->isVisible());
    auto rs = app->BasePerso->openRecordset(QStringLiteral("select CoutTotal from objets"));
    EXPECT_EQ(rs->field(0).toDouble(), 12.0);
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(VueCatalogue, TheTreeShowsItsCategoriesAndGrowsABranchAtOnce) {
    auto* arbre = w<QTreeWidget>("arbreProprietes");
    // The tree starts with 23 top-level categories, and the initiative bonus is the one at index
    // 21.
    ASSERT_EQ(arbre->topLevelItemCount(), 23);
    QTreeWidgetItem* initiative = arbre->topLevelItem(21);
    EXPECT_EQ(initiative->text(0), QStringLiteral("Bonus à l'initiative"));
    // The click fills the branch right away: it then has ten children, and the third of them reads
    // "+3".
    Q_EMIT arbre->itemClicked(initiative, 0);
    ASSERT_EQ(initiative->childCount(), 10);
    EXPECT_EQ(initiative->child(2)->text(0), QStringLiteral("+3"));
    Q_EMIT arbre->itemClicked(initiative->child(2), 0);
    w<QPushButton>("btnAjout")->click();
    ASSERT_EQ(f->vsPropri.Rows(), 1);
    // The added row joins the category and the value with three spaces.
    EXPECT_EQ(f->vsPropri.TextMatrix(0, 0), QStringLiteral("Bonus à l'initiative   +3"));
}

// The property picker at its size on a 1280x800 screen: a bare category adds no row, and every added
// property reads whole in the list, its value at the end included; no caption of the window is cut.
TEST_F(VueCatalogue, ThePropertyListShowsEachPropertyWholeAndRefusesABareCategory) {
    // 1216x690 is the window's size on a 1280x800 screen; the second tab holds the property
    // picker.
    vue->resize(1216, 690);
    auto* onglets = w<QTabWidget>("SSTab1");
    onglets->setCurrentIndex(1);
    QApplication::processEvents();
    auto* arbre = w<QTreeWidget>("arbreProprietes");
    QTreeWidgetItem* caracteristique = arbre->topLevelItem(0);
    ASSERT_EQ(caracteristique->text(0), QStringLiteral("Bonus Caracteristique"));
    Q_EMIT arbre->itemClicked(caracteristique, 0);
    w<QPushButton>("btnAjout")->click();
    // Adding with only a top-level category selected leaves the list empty.
    EXPECT_EQ(f->vsPropri.Rows(), 0) << "a bare category";
    // Force, +Alteration, +10: the longest row of its branch.
    QTreeWidgetItem* valeur = caracteristique->child(0)->child(0)->child(9);
    ASSERT_EQ(valeur->text(0), QStringLiteral("+10"));
    Q_EMIT arbre->itemClicked(valeur, 0);
    w<QPushButton>("btnAjout")->click();
    ASSERT_EQ(f->vsPropri.Rows(), 1);
    EXPECT_EQ(f->vsPropri.TextMatrix(0, 0), QStringLiteral("Bonus Caracteristique Force Alteration +10"));
    QApplication::processEvents();
    auto* liste = w<gui::GrilleVue>("vsPropri");
    ASSERT_NE(liste, nullptr);
    // The single column fills the viewport, so a long row has the whole width available before it
    // counts as cut.
    EXPECT_EQ(liste->columnWidth(0), liste->viewport()->width());
    EXPECT_TRUE(testgui::lignesCoupees(*liste).isEmpty()) << testgui::lignesCoupees(*liste).join(u", ").toStdString();
    const QStringList coupes = testgui::textesCoupes(vue.get());
    EXPECT_TRUE(coupes.isEmpty()) << coupes.join(u", ").toStdString();
}

} // namespace
