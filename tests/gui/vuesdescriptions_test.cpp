/*
 * Tests the views of the four description windows (feat, spell, skill and race) and the MDI host's
 * placement of windows. Contexte builds an application on a temporary folder, with scripted
 * dialogs, a fixed clock and scripted random numbers, and holds the Fenetres and EtatDescriptions
 * that the windows share. The tests get a view factory by window name, bind it to the model, and
 * check that every control is bound and that all widgets use the common font. They also check that
 * the feat window and the tip of the day open as top-level windows, and that rows follow model
 * coordinates through gui::versPixels.
 */
#include "catalogue/EtatDescriptions.h"
#include "catalogue/frmDescriptifCompetence.h"
#include "catalogue/frmDescriptifDon.h"
#include "catalogue/frmDescriptifSort.h"
#include "catalogue/frmDescriptionRaces.h"
#include "gui/ConversionsQt.h"
#include "gui/HoteMdi.h"
#include "gui/Liaison.h"
#include "gui/VuesDescriptions.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"
#include "shell/frmAstuce.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Members are initialised in declaration order, so dossier, dialogues, horloge and rnd all exist
// before app is built from them; reordering the fields would hand app unbuilt objects.
struct Contexte {
    QTemporaryDir dossier;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 5, 17), QTime(10, 0))};
    vb::ScriptedRandom rnd;
    // Both locations point at the temporary folder, which is removed when the Contexte goes out of
    // scope.
    shell::Application app{shell::Emplacements{dossier.path(), dossier.path()}, dialogues, horloge, rnd};
    shell::Fenetres fenetres;
    catalogue::EtatDescriptions etat;
};

} // namespace

// Every control of the four windows has its widget, so nothing the models show is lost on screen.
TEST(VuesDescriptions, EveryControlHasItsWidget) {
    Contexte c;
    std::vector<std::unique_ptr<shell::Fenetre>> fenetres;
    fenetres.push_back(std::make_unique<catalogue::frmDescriptifDon>(c.app, c.fenetres, c.etat));
    fenetres.push_back(std::make_unique<catalogue::frmDescriptifSort>(c.app, c.fenetres, c.etat));
    fenetres.push_back(std::make_unique<catalogue::frmDescriptifCompetence>(c.app, c.etat));
    fenetres.push_back(std::make_unique<catalogue::frmDescriptionRaces>(c.app, c.etat));
    for (auto& f : fenetres) {
        SCOPED_TRACE(f->Name().toStdString());
        // The factory is looked up by window name; it is empty for a name without a view, as the
        // frmMain check below expects.
        const gui::FabriqueVue fabrique = gui::vueDescription(f->Name());
        ASSERT_TRUE(fabrique);
        std::unique_ptr<QWidget> vue(fabrique());
        gui::Liaison liaison(*f, vue.get());
        // Each unbound control is reported as a separate failure under the window name from
        // SCOPED_TRACE.
        for (ui::Control* sans : liaison.sansWidget())
            ADD_FAILURE() << sans->nomComplet().toStdString();
        // The view's title must match the model's Caption once the two are bound.
        EXPECT_EQ(vue->windowTitle(), f->Caption());
    }
    EXPECT_FALSE(gui::vueDescription(QStringLiteral("frmMain")));
}

// The feat window and the tip of the day stand on their own, not inside the main window's area.
// The description windows speak in the font of every other window, none in a serif of its own.
TEST(VuesDescriptions, DescriptionsInTheCommonFont) {
    const QString police = QApplication::font().family();
    for (const char* nom : {"frmDescriptifCompetence", "frmDescriptifDon", "frmDescriptifSort",
                            "frmDescriptionRaces"}) {
        // These views are built without a model, so the test checks the fonts the factory itself
        // gives.
        std::unique_ptr<QWidget> vue(gui::vueDescription(QString::fromLatin1(nom))());
        for (QWidget* w : vue->findChildren<QWidget*>())
            EXPECT_EQ(w->font().family(), police) << nom << " " << w->objectName().toStdString();
    }
}

TEST(VuesDescriptions, FeatWindowAndTipOfTheDayAreTopLevelWindows) {
    Contexte c;
    gui::HoteMdi hote;
    hote.show();
    c.etat.ModeParcours = false; // one feat, none named: nothing to read from the rules
    catalogue::frmDescriptifDon don(c.app, c.fenetres, c.etat);
    shell::frmAstuce astuce(c.app);
    // Both pointers are cast to the base class so that the braced list has one element type to
    // iterate.
    for (shell::Fenetre* f : {static_cast<shell::Fenetre*>(&don), static_cast<shell::Fenetre*>(&astuce)}) {
        SCOPED_TRACE(f->Name().toStdString());
        // QPointer becomes null if the host deletes the label, which is why isNull is checked
        // before vue is dereferenced.
        QPointer<QLabel> vue = new QLabel(f->Name());
        // The window is registered with its widget before Show, so the host has a widget to place
        // when Show is called.
        hote.enregistre(*f, vue);
        f->Show();
        // A window shown on its own gets no MDI child and leaves the host's area without
        // sub-windows.
        EXPECT_EQ(hote.fenetreEnfant(*f), nullptr);
        EXPECT_TRUE(hote.zone()->subWindowList().isEmpty());
        ASSERT_FALSE(vue.isNull());
        EXPECT_TRUE(vue->isWindow());
        EXPECT_TRUE(vue->isVisible());
        // Unregisters the window so the next iteration starts with the host holding nothing from
        // this one.
        hote.oublie(*f);
    }
}

// The feat window's rows sit in its frame, where the model places them, and follow its layout.
TEST(VuesDescriptions, FeatRowsFollowTheModelsLayout) {
    Contexte c;
    catalogue::frmDescriptifDon f(c.app, c.fenetres, c.etat);
    std::unique_ptr<QWidget> vue(gui::vueDescriptifDon());
    gui::Liaison liaison(f, vue.get());
    auto* cadre = vue->findChild<QGroupBox*>(QStringLiteral("Frame1"));
    auto* normal = vue->findChild<QPlainTextEdit*>(QStringLiteral("fldstrNormal"));
    ASSERT_TRUE(cadre && normal);
    EXPECT_EQ(normal->parentWidget(), cadre);
    // Before any resize, the box sits at the model's design position of 5800 units, converted to
    // pixels.
    EXPECT_EQ(normal->y(), gui::versPixels(5800));
    // A smaller Height followed by Form_Resize moves fldstrNormal's Top on the model; the widget
    // must follow, ending above its design position.
    f.Height = 6695;
    f.Form_Resize();
    EXPECT_EQ(normal->y(), gui::versPixels(f.fldstrNormal.Top()));
    EXPECT_LT(normal->y(), gui::versPixels(5800));
    // A caption changed on the model after binding must reach the bound label.
    f.LabDon.setCaption(QStringLiteral("Arme de prédilection"));
    EXPECT_EQ(vue->findChild<QLabel*>(QStringLiteral("LabDon"))->text(),
              QStringLiteral("Arme de prédilection"));
}
