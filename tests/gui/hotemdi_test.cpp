#include "gui/ConversionsQt.h"
#include "gui/HoteMdi.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Formulaire.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMimeData>
#include <QUrl>
#include <QVBoxLayout>
#include <QFontMetrics>
#include <QWindow>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

class HoteMdi : public ::testing::Test {
protected:
    HoteMdi() {
        f.setCaption(q("Fiche de personnage"));
        vue = new QLabel(q("contenu"));
        hote.enregistre(f, vue);
        hote.show();
    }
    gui::HoteMdi hote;
    ui::Formulaire f{QStringLiteral("frmFichePerso")};
    QPointer<QLabel> vue;
};

TEST_F(HoteMdi, EnfantOuvertTitreSuiviEtDechargement) {
    f.Show();
    ASSERT_EQ(hote.zone()->subWindowList().size(), 1);
    QMdiSubWindow* w = hote.fenetreEnfant(f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->widget(), vue.data());
    EXPECT_EQ(w->windowTitle(), q("Fiche de personnage"));
    f.setCaption(q("Fiche de Régis"));
    EXPECT_EQ(w->windowTitle(), q("Fiche de Régis"));

    f.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hote.zone()->subWindowList().isEmpty());
    ASSERT_FALSE(vue.isNull()) << "the host keeps the form's widget";
    f.Show();
    EXPECT_EQ(hote.zone()->subWindowList().size(), 1) << "opened again after an unload";
}

// A window shown again comes to the front over the others, and back to its size when the user had
// minimised it ("Accéder aux fiches des personnages", Ctrl+G).
TEST_F(HoteMdi, UneFenetreMontreeDeNouveauPasseDevant) {
    ui::Formulaire autre{QStringLiteral("frmAcceder")};
    hote.enregistre(autre, new QLabel(q("liste")));
    f.Show();
    autre.Show();
    EXPECT_EQ(hote.zone()->activeSubWindow(), hote.fenetreEnfant(autre));
    f.Show();
    EXPECT_EQ(hote.zone()->activeSubWindow(), hote.fenetreEnfant(f));
    hote.fenetreEnfant(f)->showMinimized();
    autre.Show();
    f.Show();
    EXPECT_FALSE(hote.fenetreEnfant(f)->isMinimized());
    EXPECT_EQ(hote.zone()->activeSubWindow(), hote.fenetreEnfant(f));
}

TEST_F(HoteMdi, QueryUnloadPeutRefuserLaFermeture) {
    int demandes = 0;
    f.QueryUnload.connect([&](int& cancel) {
        ++demandes;
        cancel = demandes == 1;
    });
    f.Show();
    QMdiSubWindow* w = hote.fenetreEnfant(f);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->close());
    EXPECT_EQ(hote.fenetreEnfant(f), w) << "refused";
    EXPECT_TRUE(w->isVisible());
    // A close that happened is no refusal: Qt's own quit stops at a refused one.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(hote.fenetreEnfant(f), nullptr);
    EXPECT_FALSE(f.Visible());
}

TEST_F(HoteMdi, ModalRevientAuDechargement) {
    bool vuModal = false;
    QTimer::singleShot(0, [&] {
        QDialog* d = hote.dialogueModal(f);
        vuModal = d && d->isModal() && d->windowTitle() == q("Fiche de personnage") && vue->parentWidget() == d;
        f.Unload();
    });
    f.Show(true);
    EXPECT_TRUE(vuModal);
    EXPECT_EQ(hote.dialogueModal(f), nullptr);
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(vue.isNull());
    EXPECT_TRUE(hote.zone()->subWindowList().isEmpty());
}

// A dialog's close box does what its cancelling button does; without one it unloads the form, so that
// the model does not keep its state for the next opening. QueryUnload may still refuse. Escape that reaches the
// dialog from a box that does not take it does the same.
TEST_F(HoteMdi, LaCaseDeFermetureDUnDialogueFaitCeQueFaitAnnuler) {
    struct Cas {
        const char* quoi;
        bool bouton, boutonActif, annulerDecharge, refuse;
        int clicsAttendus, dechargementsAttendus;
        bool resteOuvert;
    } cas[] = {
        {"Annuler qui décharge", true, true, true, false, 1, 1, false},
        {"Annuler qui garde la fenêtre", true, true, false, false, 1, 0, true},
        {"sans bouton d'annulation", false, false, false, false, 0, 1, false},
        {"bouton d'annulation désactivé", true, false, true, false, 0, 1, false},
        {"QueryUnload refuse", true, true, true, true, 0, 0, true},
    };
    for (const bool echap : {false, true})
    for (const Cas& c : cas) {
        SCOPED_TRACE(echap ? "Echap" : "case de fermeture");
        ui::Formulaire g{QStringLiteral("frmAjouter")};
        auto& ok = g.ajoute<ui::CommandButton>(q("btnOk"));
        auto& annuler = g.ajoute<ui::CommandButton>(q("btnAnnuler"));
        annuler.Cancel = c.bouton;
        annuler.setEnabled(c.boutonActif);
        int clicsOk = 0, clics = 0, dechargements = 0;
        ok.Click.connect([&] { ++clicsOk; });
        annuler.Click.connect([&] {
            ++clics;
            if (c.annulerDecharge) g.Unload();
        });
        g.unloadRequested.connect([&] { ++dechargements; });
        g.QueryUnload.connect([&](int& cancel) { cancel = c.refuse; });
        auto* contenu = new QWidget;
        auto* champ = new QLineEdit(contenu);
        hote.enregistre(g, contenu);
        bool ouvertApres = false;
        QTimer::singleShot(0, [&] {
            QDialog* d = hote.dialogueModal(g);
            ASSERT_NE(d, nullptr);
            if (echap) {
                champ->setFocus();
                QTest::keyClick(champ, Qt::Key_Escape);
            } else {
                d->close();
            }
            ouvertApres = hote.dialogueModal(g) != nullptr && d->isVisible();
            if (ouvertApres) d->reject();
        });
        g.Show(true);
        EXPECT_EQ(clics, c.clicsAttendus) << c.quoi;
        EXPECT_EQ(clicsOk, 0) << c.quoi;
        EXPECT_EQ(dechargements, c.dechargementsAttendus) << c.quoi;
        EXPECT_EQ(ouvertApres, c.resteOuvert) << c.quoi;
        hote.oublie(g);
    }
}

// A form that is no child of the main window opens as a window of its own over it; its close box unloads
// it, and it opens again the same way.
TEST_F(HoteMdi, FenetreIndependanteHorsDeLaZone) {
    ui::Formulaire g{QStringLiteral("frmAstuce")};
    g.MDIChild = false;
    g.setCaption(q("Astuce du jour"));
    g.Width = 6000;
    g.Height = 3000;
    QPointer<QLabel> propre = new QLabel(q("astuce"));
    hote.enregistre(g, propre);
    int dechargements = 0, redimensionnements = 0;
    g.unloadRequested.connect([&] { ++dechargements; });
    g.Resize.connect([&] { ++redimensionnements; });
    for (int fois = 0; fois < 2; ++fois) {
        g.Show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(hote.zone()->subWindowList().isEmpty()) << fois;
        EXPECT_EQ(hote.fenetreEnfant(g), nullptr);
        ASSERT_FALSE(propre.isNull());
        EXPECT_TRUE(propre->isWindow());
        EXPECT_TRUE(propre->isVisible());
        EXPECT_EQ(propre->parentWidget(), &hote);
        // What the window manager keeps above the main window: a window of the dialog type. Qt makes any
        // window child transient for the main window; the type is what keeps it above.
        EXPECT_EQ(propre->windowType(), Qt::Dialog);
        ASSERT_NE(propre->windowHandle(), nullptr);
        EXPECT_EQ(propre->windowHandle()->transientParent(), hote.windowHandle());
        EXPECT_TRUE(propre->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
        EXPECT_EQ(propre->windowTitle(), q("Astuce du jour"));
        g.setCaption(q("Astuce"));
        EXPECT_EQ(propre->windowTitle(), q("Astuce"));
        g.setCaption(q("Astuce du jour"));
        propre->resize(500, 300);
        EXPECT_EQ(g.Width, gui::versTwips(500));
        EXPECT_GT(redimensionnements, 0);
        EXPECT_TRUE(propre->close());
        EXPECT_EQ(dechargements, fois + 1);
        EXPECT_FALSE(propre->isVisible());
        EXPECT_FALSE(g.Visible());
    }
}

// A window of its own shown modal while open (a feat named from a modal dialog) runs in the dialog, then
// opens again as a window of its own over the main window.
TEST_F(HoteMdi, FenetreIndependanteMontreeModaleRedevientIndependante) {
    ui::Formulaire g{QStringLiteral("frmDescriptifDon")};
    g.MDIChild = false;
    QPointer<QLabel> propre = new QLabel(q("don"));
    hote.enregistre(g, propre);
    g.Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(propre->parentWidget(), &hote);
    bool dansLeDialogue = false;
    QTimer::singleShot(0, [&] {
        QDialog* d = hote.dialogueModal(g);
        ASSERT_NE(d, nullptr);
        dansLeDialogue = propre->parentWidget() == d;
        d->reject();
    });
    g.Show(true);
    EXPECT_TRUE(dansLeDialogue);
    g.Show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(propre.isNull());
    EXPECT_TRUE(propre->isWindow());
    EXPECT_TRUE(propre->isVisible());
    EXPECT_EQ(propre->parentWidget(), &hote);
    EXPECT_EQ(hote.fenetreEnfant(g), nullptr);
    hote.oublie(g);
}

// A dialog whose content is narrower than its title is widened to show the whole title.
TEST_F(HoteMdi, ModalAssezLargePourSonTitre) {
    ui::Formulaire g{QStringLiteral("frmAjouter")};
    g.setCaption(q("Choix de la méthode"));
    auto* etroite = new QWidget;
    (new QVBoxLayout(etroite))->addWidget(new QLabel(q("Oui")));
    hote.enregistre(g, etroite);
    int largeur = 0, titre = 0;
    QTimer::singleShot(0, [&] {
        if (QDialog* d = hote.dialogueModal(g)) {
            largeur = d->width();
            QFont gras = d->font();
            gras.setBold(true);
            titre = QFontMetrics(gras).horizontalAdvance(g.Caption());
            d->reject();
        }
    });
    g.Show(true);
    EXPECT_GT(largeur, titre + 100) << "room for the title bar's icon and buttons too";
}

// A view laid out to a large preferred size ("Liste des objets", nine rows of its list) opens modally at least at
// that size, each time, whether its title needs more width or not.
TEST_F(HoteMdi, ModalALaTailleDeSaMiseEnPage) {
    struct Contenu : QWidget {
        QSize voulue;
        QSize sizeHint() const override { return voulue; }
    };
    // Sizes under two thirds of the test screen (800 × 600), beyond which Qt itself would shrink the dialog; a
    // dialog whose content can grow sideways gets at least 200 pixels from Qt ("Renommer").
    const struct {
        const char* titre;
        QSize voulue;
    } cas[] = {{"Liste des objets", {520, 380}},
               {"Choix de la méthode pour les caractéristiques", {60, 380}},
               {"Renommer", {120, 60}}};
    for (const auto& c : cas) {
        ui::Formulaire g{QStringLiteral("FrmLstArticle")};
        g.setCaption(q(c.titre));
        auto* vueListe = new QWidget;
        auto* contenu = new Contenu;
        contenu->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        contenu->voulue = c.voulue;
        (new QVBoxLayout(vueListe))->addWidget(contenu);
        hote.enregistre(g, vueListe);
        for (int fois = 0; fois < 2; ++fois) {
            QSize taille;
            int titre = 0;
            QTimer::singleShot(0, [&] {
                if (QDialog* d = hote.dialogueModal(g)) {
                    taille = d->size();
                    QFont gras = d->font();
                    gras.setBold(true);
                    titre = QFontMetrics(gras).horizontalAdvance(g.Caption());
                    d->reject();
                }
            });
            g.Show(true);
            EXPECT_GE(taille.width(), std::max({c.voulue.width(), titre, 200})) << c.titre << ", " << fois;
            EXPECT_GE(taille.height(), c.voulue.height()) << c.titre << ", " << fois;
        }
        hote.oublie(g);
    }
}

// A view without a layout (controls at fixed places) opens modally at its own size, each time.
TEST_F(HoteMdi, ModalSansMiseEnPageGardeLaTailleDeLaVue) {
    ui::Formulaire g{QStringLiteral("frmDescriptifDon")};
    auto* libre = new QWidget;
    (new QLabel(q("Esquive"), libre))->move(8, 8);
    libre->resize(561, 566);
    hote.enregistre(g, libre);
    std::vector<QSize> tailles;
    for (int i = 0; i < 2; ++i) {
        QTimer::singleShot(0, [&] {
            if (QDialog* d = hote.dialogueModal(g)) {
                tailles.push_back(d->size());
                d->reject();
            }
        });
        g.Show(true);
    }
    EXPECT_EQ(tailles, (std::vector<QSize>{QSize(561, 566), QSize(561, 566)}));
}

TEST_F(HoteMdi, PositionDeLaFenetreEnTwips) {
    f.Left = 1500;
    f.Top = 750;
    f.Width = 6000;
    f.Height = 4500;
    int redimensionnements = 0;
    f.Resize.connect([&] { ++redimensionnements; });
    f.Show();
    QMdiSubWindow* w = hote.fenetreEnfant(f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), QRect(100, 50, 400, 300));
    w->move(20, 30);
    w->resize(410, 300);
    EXPECT_EQ(f.Left, 300);
    EXPECT_EQ(f.Top, 450);
    EXPECT_EQ(f.Width, 6150);
    EXPECT_GE(redimensionnements, 1);
}

// A design size larger than the main window's area shrinks to the area, no further than the view's layout
// allows; a smaller one is kept.
TEST_F(HoteMdi, FenetrePlusGrandeQueLaZoneRamenee) {
    hote.resize(640, 480);
    QApplication::processEvents();
    const QSize zone = hote.zone()->viewport()->size();
    struct Cas {
        int largeur, hauteur; // pixels
        QSize attendue;
    } cas[] = {{300, 200, QSize(300, 200)}, {2000, 1500, zone}, {2000, 150, QSize(zone.width(), 150)}};
    for (const Cas& c : cas) {
        f.Left = 0;
        f.Top = 0;
        f.Width = c.largeur * 15;
        f.Height = c.hauteur * 15;
        f.Show();
        QMdiSubWindow* w = hote.fenetreEnfant(f);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->size(), c.attendue) << c.largeur << "x" << c.hauteur;
        f.Unload();
    }
    // A view that needs more than the area keeps its minimum width.
    vue->setMinimumWidth(zone.width() + 40);
    f.Width = 2000 * 15;
    f.Show();
    EXPECT_EQ(vue->width(), zone.width() + 40);
    f.Unload();
}

// Controls at fixed places give no minimum: such a window keeps its design size, and the area scrolls.
TEST_F(HoteMdi, FenetreSansMiseEnPageGardeSaTaille) {
    auto* libre = new QWidget;
    new QLabel(q("en bas à droite"), libre);
    ui::Formulaire g{QStringLiteral("frmLibre")};
    hote.enregistre(g, libre);
    hote.resize(640, 480);
    QApplication::processEvents();
    g.Width = 1000 * 15;
    g.Height = 900 * 15;
    g.Show();
    QMdiSubWindow* w = hote.fenetreEnfant(g);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->size(), QSize(1000, 900));
    hote.oublie(g);
}

TEST_F(HoteMdi, FichierDepose) {
    QString recu;
    hote.fichierDepose = [&](const QString& p) { recu = p; };
    QMimeData donnees;
    donnees.setUrls({QUrl(q("https://exemple.org/x")), QUrl::fromLocalFile(q("/tmp/perso.db")),
                     QUrl::fromLocalFile(q("/tmp/autre.db"))});
    EXPECT_TRUE(hote.depose(donnees));
    EXPECT_EQ(recu, q("/tmp/perso.db")) << "the first local file";
    QMimeData texte;
    texte.setText(q("pas un fichier"));
    EXPECT_FALSE(hote.depose(texte));
}

} // namespace
