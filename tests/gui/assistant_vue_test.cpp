#include "Lisibilite.h"
#include "gui/ConversionsQt.h"
#include "gui/Liaison.h"
#include "gui/VuesCoquille.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"
#include "wizard/frmAssistant.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Contexte {
    QTemporaryDir dossier;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 5, 17), QTime(10, 0))};
    vb::ScriptedRandom rnd;
    shell::Application app{shell::Emplacements{dossier.path(), dossier.path()}, dialogues, horloge, rnd};
    shell::Fenetres fenetres;
};

} // namespace

// Every control but the separating line has its widget; a page's controls sit where the model places them,
// relative to the tab control, and only the current page's tab can be chosen.
TEST(VueAssistant, ControlesPlacesCommeLeModele) {
    Contexte c;
    wizard::frmAssistant a(c.app, c.fenetres);
    const auto& vues = gui::vuesCoquille();
    auto it = vues.find(QStringLiteral("frmAssistant"));
    ASSERT_NE(it, vues.end());
    std::unique_ptr<QWidget> vue(it->second());
    gui::Liaison liaison(a, vue.get());
    QStringList sans;
    for (ui::Control* x : liaison.sansWidget())
        sans << x->nomComplet();
    EXPECT_EQ(sans, QStringList{QStringLiteral("Line1")});

    vue->resize(gui::versPixels(12480), gui::versPixels(7395));
    vue->show();
    QApplication::processEvents();
    auto* onglets = vue->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_TRUE(onglets);
    EXPECT_EQ(onglets->tabText(3), QStringLiteral("Classe"));
    auto* nom = vue->findChild<QLineEdit*>(QStringLiteral("fldstrnom"));
    ASSERT_TRUE(nom);
    const QPoint place = nom->mapTo(onglets, QPoint(0, 0));
    EXPECT_EQ(place, QPoint(gui::versPixels(a.fldstrnom.Left()), gui::versPixels(a.fldstrnom.Top())));

    a.montreFrame(wizard::page::Physique);
    QApplication::processEvents();
    EXPECT_EQ(onglets->currentIndex(), 2);
    EXPECT_FALSE(onglets->tabBar()->isTabEnabled(0));
    EXPECT_TRUE(onglets->tabBar()->isTabEnabled(2));
    auto* age = vue->findChild<QLineEdit*>(QStringLiteral("fldnAge"));
    ASSERT_TRUE(age);
    // The page on view is the one of the chosen tab.
    EXPECT_TRUE(age->isVisible());
    EXPECT_FALSE(nom->isVisible());
    EXPECT_EQ(age->mapTo(onglets, QPoint(0, 0)),
              QPoint(gui::versPixels(a.fldnAge.Left()), gui::versPixels(a.fldnAge.Top())));
}

// On each page, every caption shows whole in its box and its text runs into no other control (the level
// adjustment label once ran under the description).
TEST(VueAssistant, LegendesEntieresSurChaquePage) {
    Contexte c;
    wizard::frmAssistant a(c.app, c.fenetres);
    std::unique_ptr<QWidget> vue(gui::vuesCoquille().at(QStringLiteral("frmAssistant"))());
    gui::Liaison liaison(a, vue.get());
    vue->resize(gui::versPixels(12480), gui::versPixels(7395));
    vue->show();
    auto* onglets = vue->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_TRUE(onglets);
    for (int page : {wizard::page::Identite, wizard::page::Caracteristiques, wizard::page::Physique,
                     wizard::page::Classe}) {
        // The page straight on the tab control: the model's page flow reads the rules database.
        onglets->setCurrentIndex(page);
        QApplication::processEvents();
        QWidget* surface =
            onglets->currentWidget()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(surface);
        const QList<QWidget*> controles = surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QStringList fautes;
        for (QWidget* w : controles) {
            QString texte;
            if (auto* l = qobject_cast<QLabel*>(w))
                texte = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                texte = b->text();
            if (!w->isVisible() || texte.isEmpty()) continue;
            const auto* l = qobject_cast<QLabel*>(w);
            const bool entier = l && l->wordWrap() ? l->heightForWidth(w->width()) <= w->height()
                                                   : w->sizeHint().width() <= w->width();
            if (!entier) fautes << w->objectName() + QStringLiteral(" coupé");
            // The line through the middle of the text, as long as the text.
            const QRect ligne(w->x(), w->y() + w->height() / 2, std::min(w->width(), w->sizeHint().width()),
                              1);
            for (QWidget* autre : controles)
                if (autre != w && autre->isVisible() && autre->geometry().intersects(ligne))
                    fautes << w->objectName() + QStringLiteral(" sur ") + autre->objectName();
        }
        EXPECT_TRUE(fautes.isEmpty())
            << "page " << page << ": " << fautes.join(QStringLiteral(", ")).toStdString();
        const QStringList coupes = testgui::textesCoupes(vue.get());
        EXPECT_TRUE(coupes.isEmpty()) << "page " << page << ": " << coupes.join(u", ").toStdString();
    }
}
