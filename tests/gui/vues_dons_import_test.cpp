/*
 * Tests the views of the feat-insertion window and the import window. Each test builds an
 * application through testsupport::AppliTest, constructs the model window on it, builds the
 * matching widget tree and binds the two with gui::Liaison. Changes are then made on the model
 * side and checked on the widgets. The later tests show the import view and use the testgui
 * helpers to look for cut captions, cut cells and columns out of view.
 */
#include "Lisibilite.h"
#include "catalogue/frmInsertionDons.h"
#include "gui/Liaison.h"
#include "gui/VueImport.h"
#include "gui/VueInsertionDons.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "support/AppliTest.h"
#include "tools/frmImport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Reads the literal as UTF-8, so accented captions such as "Lié a une arme" compare equal to the
// widget texts.
QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Every control of the two windows has its widget, and the texts reach them.
TEST(VuesDonsImport, EveryControlIsBoundToAWidget) {
    testsupport::AppliTest appli;
    shell::Application& app = appli.cree();
    shell::Fenetres fenetres;

    catalogue::frmInsertionDons dons(app);
    std::unique_ptr<QWidget> vueDons(gui::vueInsertionDons());
    gui::Liaison liaisonDons(dons, vueDons.get());
    // gtest evaluates the streamed message only when the expectation fails, so front() is reached
    // only when the list is non-empty.
    EXPECT_TRUE(liaisonDons.sansWidget().empty()) << liaisonDons.sansWidget().front()->Name().toStdString();
    EXPECT_EQ(vueDons->findChild<QCheckBox*>(q("ChkLiearme"))->text(), q("Lié a une arme"));
    EXPECT_EQ(vueDons->findChild<QPushButton*>(q("btnEnregistrer"))->text(), q("&Enregistrer"));
    // One item added on the model must give exactly one entry in the bound combo box.
    dons.cmbGenre.AddItem(q("Combat"));
    EXPECT_EQ(vueDons->findChild<QComboBox*>(q("cmbGenre"))->count(), 1);

    tools::frmImport import(app, fenetres, nullptr, false);
    std::unique_ptr<QWidget> vueImport(gui::vueImport());
    gui::Liaison liaisonImport(import, vueImport.get());
    EXPECT_TRUE(liaisonImport.sansWidget().empty())
        << liaisonImport.sansWidget().front()->Name().toStdString();
    EXPECT_EQ(vueImport->findChild<QPushButton*>(q("btnTous"))->text(), q("Tous les personnages"));
    import.chkObjet.setValue(1);
    // The model value 1 on chkObjet must reach the bound widget as a ticked box.
    EXPECT_TRUE(vueImport->findChild<QCheckBox*>(q("chkObjet"))->isChecked());
}

// The import window speaks in the font of every other window, its captions whole.
TEST(VuesDonsImport, ImportInTheCommonFontWithWholeCaptions) {
    testsupport::AppliTest appli;
    shell::Application& app = appli.cree();
    shell::Fenetres fenetres;
    tools::frmImport import(app, fenetres, nullptr, false);
    std::unique_ptr<QWidget> vue(gui::vueImport());
    gui::Liaison liaison(import, vue.get());
    vue->show();
    QApplication::processEvents();
    // Takes the application-wide family as the reference, and every child widget of the view is
    // compared with it.
    const QString police = QApplication::font().family();
    EXPECT_EQ(vue->font().family(), police);
    for (QWidget* w : vue->findChildren<QWidget*>())
        EXPECT_EQ(w->font().family(), police) << w->objectName().toStdString();
    const QStringList coupes = testgui::textesCoupes(vue.get());
    EXPECT_TRUE(coupes.isEmpty()) << coupes.join(u", ").toStdString();
}

// Every heading of the import list stands in view, and the long names of a source show whole: the window
// widens to its columns rather than cutting the last one.
TEST(VuesDonsImport, ImportListShowsEveryColumnAndWholeNames) {
    testsupport::AppliTest appli;
    shell::Application& app = appli.cree();
    shell::Fenetres fenetres;
    tools::frmImport import(app, fenetres, nullptr, false);
    std::unique_ptr<QWidget> vue(gui::vueImport());
    gui::Liaison liaison(import, vue.get());
    import.Form_Load();
    // The view is shown and the event queue is drained before any geometry is read, so the layout
    // has already run.
    vue->show();
    QApplication::processEvents();
    auto* grille = vue->findChild<QTableView*>(q("vsPersoImport"));
    ASSERT_NE(grille, nullptr);
    const struct {
        const char *nom, *race, *classe;
    } cas[] = {
        {"Aldric", "Humain", "Guerrier"},
        {"Séléna d'Ombre \"Brume\"", "Demi-elfe", "Lame crépusculaire"},
        {"Thráin l'écu des montagnes du Nord", "Monolithe élémentaire de la terre",
         "Champion de Corellon Larethian"},
    };
    for (const auto& c : cas) {
        // Each case appends one row: r is the row count before the append, so it is also the index
        // of the new row.
        const int r = import.vsPersoImport.Rows();
        import.vsPersoImport.setRows(r + 1);
        // Six cells in column order: the name twice, race, "12", class and "Non", written into
        // columns 0 to 5.
        const QString cellules[] = {q(c.nom), q(c.nom), q(c.race), q("12"), q(c.classe), q("Non")};
        for (int col = 0; col < 6; ++col)
            import.vsPersoImport.setTextMatrix(r, col, cellules[col]);
        QApplication::processEvents();
        // Checked after every appended row, so a failure names the case whose width pushed a
        // column out of view.
        EXPECT_TRUE(testgui::colonnesHorsVue(*grille).isEmpty())
            << c.nom << ": " << testgui::colonnesHorsVue(*grille).join(u", ").toStdString();
        EXPECT_TRUE(testgui::cellulesCoupees(*grille).isEmpty())
            << c.nom << ": " << testgui::cellulesCoupees(*grille).join(u", ").toStdString();
    }
    // Once the longest names are in the list, no caption anywhere in the window may be cut.
    EXPECT_TRUE(testgui::textesCoupes(vue.get()).isEmpty());
}

} // namespace
