#include "Lisibilite.h"
#include "editor/frmGestPerso.h"
#include "gui/GrilleVue.h"
#include "gui/HoteMdi.h"
#include "gui/Liaison.h"
#include "gui/VuesEditeur.h"
#include "shell/Aides.h"
#include "support/AppliTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <gtest/gtest.h>

#include <memory>

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The editor opened in the main window as it stands on a 1280x800 screen (its design size, a menu and a
// status bar): its window stays inside the main window's area and every control shows whole, so that no
// button, label, list or grid heading is cut at the right or bottom edge.
TEST(TailleEditeur, ToutTientDansLaFenetrePrincipaleA1280x800) {
    testsupport::AppliTest appli;
    shell::Application& app = appli.cree();
    shell::Fenetres fenetres;
    editor::frmGestPerso f(app, fenetres);
    // Long items in the lists must not widen the window past the screen.
    const QString longue = s(u"Demi-dragon (dragon d’argent) des terres lointaines de l’Ouest");
    for (ui::Control* c : f.parPrefixe(s(u"cmb")))
        if (auto* cb = dynamic_cast<ui::ComboBox*>(c)) cb->AddItem(longue);
    QWidget* vue = gui::vueGestPerso();
    gui::Liaison liaison(f, vue);
    // The widest set of stacked buttons, as the model lines them up.
    f.vsEquip.setColHidden(2, true); // as the window's loading hides it
    shell::AligneElements(f, {s(u"BtnFermer"), s(u"btnAjouter"), s(u"btnEnregistrer"), s(u"btnSupprimer"),
                              s(u"btnAnnuler"), s(u"btnBackground"), s(u"btnRenommer"), QString()});

    gui::HoteMdi hote;
    hote.menuBar()->addMenu(s(u"&Fichier"));
    hote.statusBar()->show();
    hote.resize(1216, 722);
    hote.show();
    // The window opens through a stand-in form with the editor's design size: the editor's own Show would
    // load from the databases.
    ui::Formulaire forme(s(u"frmGestPerso"));
    forme.Width = f.Width;
    forme.Height = f.Height;
    hote.enregistre(forme, vue);
    forme.Show();
    QMdiSubWindow* fenetre = hote.fenetreEnfant(forme);
    ASSERT_NE(fenetre, nullptr);
    const QRect zone(QPoint(0, 0), hote.zone()->viewport()->size());
    EXPECT_TRUE(zone.contains(fenetre->geometry()))
        << "window " << fenetre->geometry().width() << 'x' << fenetre->geometry().height() << " in "
        << zone.width() << 'x' << zone.height();

    QStringList coupes;
    for (QWidget* w : vue->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(vue) || (w->objectName().isEmpty() && !qobject_cast<QLabel*>(w))) continue;
        if (qobject_cast<QAbstractScrollArea*>(w->parentWidget()) || !w->parentWidget()->isVisibleTo(vue))
            continue;
        const QRect r(w->mapTo(vue, QPoint(0, 0)), w->size());
        QString nom = w->objectName().isEmpty() ? qobject_cast<QLabel*>(w)->text() : w->objectName();
        if (!vue->rect().contains(r)) coupes << nom + s(u" (hors de la fenêtre)");
        const bool texte = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w);
        if (texte && w->width() < w->sizeHint().width()) coupes << nom + s(u" (texte coupé)");
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->width() < g->fontMetrics().horizontalAdvance(g->title()) + 20) coupes << nom;
        }
    }
    // Every heading whole, and every column of the equipment and levels within their grid.
    for (const char16_t* nom : {u"vsEquip", u"vsHistoPerso"}) {
        auto* g = vue->findChild<gui::GrilleVue*>(s(nom));
        ASSERT_NE(g, nullptr);
        int largeur = 0;
        for (int c = 0; c < g->horizontalHeader()->count(); ++c) {
            if (g->isColumnHidden(c)) continue;
            largeur += g->columnWidth(c);
            if (g->columnWidth(c) < g->horizontalHeader()->sectionSizeHint(c))
                coupes << s(nom) + u'/' + QString::number(c) + s(u" (en-tête coupé)");
        }
        if (largeur > g->viewport()->width())
            coupes << s(nom) + s(u" (colonnes %1 > %2)").arg(largeur).arg(g->viewport()->width());
    }
    EXPECT_TRUE(coupes.isEmpty()) << coupes.join(u", ").toStdString();
    const QStringList illisibles = testgui::textesCoupes(vue);
    EXPECT_TRUE(illisibles.isEmpty()) << illisibles.join(u", ").toStdString();
    hote.oublie(forme);
}

// The class options show the longest school name, and the crafts their longest names, whole while the window
// keeps its size; the level grid keeps
// its figures readable on a dark row and its current row marked while another control has the focus.
TEST(TailleEditeur, OptionsEntieresEtNiveauxLisibles) {
    testsupport::AppliTest appli;
    shell::Application& app = appli.cree();
    shell::Fenetres fenetres;
    editor::frmGestPerso f(app, fenetres);
    const QStringList ecoles{QString(), s(u"Enchantement"), s(u"Transmutation"), s(u"Nécromancie")};
    for (const char16_t* nom : {u"CmbEcole_interdite", u"cmbDomaine"})
        for (int i = 0; i < 4; ++i) {
            auto* cb = dynamic_cast<ui::ComboBox*>(f.controle(s(nom), i));
            ASSERT_NE(cb, nullptr);
            for (const QString& e : ecoles)
                cb->AddItem(e);
            cb->setListIndex(2);
        }
    const QStringList artisanats{s(u"Taille de pierre"), s(u"Construction navale"), s(u"Fabrication de pièges"),
                                 s(u"Fabrication d'armes")};
    for (int i = 0; i < 3; ++i)
        for (const QString& a : artisanats)
            f.CmbArtisanat(i).AddItem(a);
    std::unique_ptr<QWidget> vue(gui::vueGestPerso());
    gui::Liaison liaison(f, vue.get());
    vue->resize(1216, 690);
    vue->show();
    QApplication::processEvents();
    EXPECT_LE(vue->minimumSizeHint().width(), 1216);
    int artisanatsVus = 0;
    for (QComboBox* cb : vue->findChildren<QComboBox*>()) {
        QStringList textes;
        if (cb->objectName().startsWith(s(u"CmbEcole_interdite")) || cb->objectName().startsWith(s(u"cmbDomaine")))
            textes = {s(u"Transmutation")};
        else if (cb->objectName().startsWith(s(u"CmbArtisanat"))) {
            textes = artisanats;
            ++artisanatsVus;
        }
        QStyleOptionComboBox o;
        o.initFrom(cb);
        const QRect texte = cb->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, cb);
        for (const QString& t : textes)
            EXPECT_GE(texte.width(), cb->fontMetrics().horizontalAdvance(t))
                << cb->objectName().toStdString() << ' ' << t.toStdString();
    }
    EXPECT_EQ(artisanatsVus, 3);

    ui::Grille& niveaux = f.vsHistoPerso;
    niveaux.setRows(4);
    niveaux.setTextMatrix(1, 0, s(u"1"));
    niveaux.setTextMatrix(2, 0, s(u"2"));
    for (const auto& [r, couleur] : {std::pair{1, ui::couleur::rgb(0, 0, 255)}, {2, ui::couleur::rgb(64, 0, 64)},
                                      {3, ui::couleur::rgb(255, 255, 255)}})
        niveaux.setCell(ui::flex::cpBackColor, r, 0, r, 9, vb::Variant(int32_t(couleur)));
    auto* grille = vue->findChild<gui::GrilleVue*>(s(u"vsHistoPerso"));
    ASSERT_NE(grille, nullptr);
    for (int r = 0; r < 3; ++r) {
        const QModelIndex i = grille->model()->index(r, 0);
        const QColor fond = i.data(Qt::BackgroundRole).value<QColor>();
        QColor texte = i.data(Qt::ForegroundRole).value<QColor>();
        if (!texte.isValid()) texte = grille->palette().color(QPalette::Text);
        // Figures and background far apart in lightness.
        EXPECT_GT(std::abs(qGray(fond.rgb()) - qGray(texte.rgb())), 100) << r;
    }
    const QPalette p = grille->palette();
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight), p.color(QPalette::Active, QPalette::Highlight));

    // The longest French class names show whole in the level grid, and every column stays in view.
    niveaux.setTextMatrix(1, 1, s(u"Lame étincelante d'Héronéus"));
    niveaux.setTextMatrix(2, 1, s(u"Champion de Corellon Larethian"));
    QApplication::processEvents();
    EXPECT_TRUE(testgui::cellulesCoupees(*grille).isEmpty())
        << testgui::cellulesCoupees(*grille).join(u", ").toStdString();
    EXPECT_TRUE(testgui::colonnesHorsVue(*grille).isEmpty())
        << testgui::colonnesHorsVue(*grille).join(u", ").toStdString();
}

} // namespace
