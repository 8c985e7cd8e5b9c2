#include "Lisibilite.h"
#include "gui/ConversionsQt.h"
#include "gui/HoteMdi.h"
#include "gui/Liaison.h"
#include "gui/PlacementEcran.h"
#include "gui/Programme.h"
#include "gui/VuesCoquille.h"
#include "platform/ini/ProfileFile.h"
#include "platform/ui/Dialogues.h"
#include "platform/ui/Formulaire.h"
#include "platform/ui/Grille.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "shell/Demarrage.h"
#include "shell/Systeme.h"
#include "shell/frmAstuce.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

void traite() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

TEST(PlacementEcran, SavedPlacesBroughtBackOnScreen) {
    const QList<QRect> deux = {QRect(0, 0, 1280, 800), QRect(1280, 0, 1920, 1080)};
    const struct {
        QRect fenetre;
        QPoint attendu;
    } cas[] = {
        {QRect(100, 50, 600, 400), QPoint(100, 50)},     // on the first screen: kept
        {QRect(2000, 300, 600, 400), QPoint(2000, 300)}, // on the second screen: kept
        {QRect(5000, 300, 600, 400), QPoint(680, 300)},  // a screen that is gone: inside the first
        {QRect(-900, 40, 600, 400), QPoint(0, 40)},      // left of every screen
        {QRect(100, -300, 600, 400), QPoint(100, 0)},    // title bar above the top
        {QRect(700, 790, 600, 400), QPoint(680, 400)},   // only a sliver of the title bar shows
        {QRect(1240, 100, 600, 400), QPoint(1240, 100)}, // title bar across both screens: grip enough
    };
    for (const auto& c : cas)
        EXPECT_EQ(gui::rameneSurEcran(c.fenetre, deux), c.attendu) << c.fenetre.x() << "," << c.fenetre.y();
    // Larger than the zone: its top-left corner stays inside.
    EXPECT_EQ(gui::dansZone(QRect(-50, -50, 2000, 2000), QRect(0, 0, 800, 600)), QPoint(0, 0));
}

TEST(TraductionsQt, DialogButtonsInFrench) {
    QTranslator* traduction = gui::chargeTraductionsQt(*QCoreApplication::instance());
    ASSERT_NE(traduction, nullptr) << "qt6-translations-l10n installed?";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Voir dans :"));
    QCoreApplication::removeTranslator(traduction); // the other tests keep Qt's own texts
    delete traduction;
}

// The background picture, drawn once in the middle of the area at every size, whole.
TEST(HoteFond, PictureCentredAndWholeAtEverySize) {
    QTemporaryDir dossier;
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString chemin = dossier.filePath(QStringLiteral("back.png"));
    ASSERT_TRUE(image.save(chemin));
    gui::HoteMdi hote;
    hote.setCouleurFond(Qt::blue);
    hote.setFond(chemin);
    hote.resize(600, 400);
    hote.show();
    for (const QSize taille : {QSize(600, 400), QSize(900, 700), QSize(150, 200)}) {
        hote.resize(taille);
        traite();
        const QSize zone = hote.zone()->viewport()->size();
        const QImage fond = hote.zone()->background().textureImage();
        ASSERT_EQ(fond.size(), zone) << taille.width();
        EXPECT_EQ(QColor(fond.pixel(zone.width() / 2, zone.height() / 2)), QColor(Qt::red));
        EXPECT_EQ(QColor(fond.pixel(0, 0)), QColor(Qt::blue)) << taille.width(); // around it, the colour
        // Whole: the picture reaches the same distance on both sides.
        int gauche = 0;
        while (gauche < zone.width() && QColor(fond.pixel(gauche, zone.height() / 2)) != QColor(Qt::red))
            ++gauche;
        int droite = zone.width() - 1;
        while (droite > 0 && QColor(fond.pixel(droite, zone.height() / 2)) != QColor(Qt::red))
            --droite;
        EXPECT_LE(std::abs(gauche - (zone.width() - 1 - droite)), 1) << taille.width();
        EXPECT_LE(droite - gauche + 1, std::min(200, zone.width()));
    }
}

// A child window placed beyond the main window's area comes back inside it; one larger than the area can
// be scrolled to.
TEST(HoteEnfants, PlacedInsideAndScrollable) {
    gui::HoteMdi hote;
    hote.resize(500, 400);
    hote.show();
    traite();
    ui::Formulaire liste{QStringLiteral("frmAcceder")};
    hote.enregistre(liste, new QLabel(QStringLiteral("liste")));
    liste.Left = 30000; // 2000 pixels: far right of the area
    liste.Top = 1500;
    liste.Width = 4500;
    liste.Height = 3000;
    liste.Show();
    traite();
    QMdiSubWindow* w = hote.fenetreEnfant(liste);
    ASSERT_NE(w, nullptr);
    const QRect zone(QPoint(0, 0), hote.zone()->viewport()->size());
    EXPECT_TRUE(zone.contains(w->geometry())) << w->x() << "," << w->y();
    EXPECT_EQ(w->y(), 100);

    hote.resize(200, 150); // smaller than the list
    traite();
    EXPECT_TRUE(hote.zone()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(hote.zone()->verticalScrollBar()->isVisible());
}

// The character list shows long races and classes whole: its columns as wide as their texts, the window as
// wide as the columns and still inside the main window, also when a longer one comes once it is shown.
TEST(HoteEnfants, CharacterListShowsWholeNames) {
    gui::HoteMdi hote;
    hote.resize(1200, 700);
    hote.show();
    traite();
    ui::Formulaire liste{QStringLiteral("frmAcceder")};
    ui::Grille& noms = liste.ajoute<ui::Grille>(QStringLiteral("vsnom"));
    noms.setFormatString(QStringLiteral(
        "Nom                           |Race                                  |Niv|Classe       "));
    QWidget* vue = gui::vueAcceder();
    gui::Liaison liaison(liste, vue);
    hote.enregistre(liste, vue);
    const char16_t* lignes[] = {u"Aldric\tHumain\t1\tGuerrier", u"Elarwen\tElfe\t5\tLame crépusculaire",
                                u"Grom\tMonolithe élémentaire de la terre\t9\tLame étincelante d'Héronéus"};
    noms.AddItem(QString::fromUtf16(lignes[0]));
    liste.Left = 10000; // beside the right edge, as the program places it
    liste.Top = 3000;
    liste.Width = 6600;
    liste.Height = 4320;
    liste.Show();
    traite();
    auto* grille = vue->findChild<QTableView*>(QStringLiteral("vsnom"));
    ASSERT_NE(grille, nullptr);
    QMdiSubWindow* fenetre = hote.fenetreEnfant(liste);
    ASSERT_NE(fenetre, nullptr);
    const int largeurDessin = fenetre->width();
    for (const char16_t* ligne : {lignes[1], lignes[2]}) {
        noms.AddItem(QString::fromUtf16(ligne));
        traite();
        const std::string trace = QString::fromUtf16(ligne).toStdString();
        EXPECT_TRUE(testgui::cellulesCoupees(*grille).isEmpty())
            << trace << ": " << testgui::cellulesCoupees(*grille).join(u", ").toStdString();
        EXPECT_TRUE(testgui::colonnesHorsVue(*grille).isEmpty())
            << trace << ": " << testgui::colonnesHorsVue(*grille).join(u", ").toStdString();
        const QRect zone(QPoint(0, 0), hote.zone()->viewport()->size());
        EXPECT_TRUE(zone.contains(fenetre->geometry())) << trace;
    }
    EXPECT_GT(fenetre->width(), largeurDessin);
}

// The main window as the program binds it: status bar, background colour, the position followed, and
// "&Quitter" storing the place the window has, as the close box does.
class FenetrePrincipale : public ::testing::Test {
protected:
    QTemporaryDir programme, config;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 3, 7), QTime(0, 0))};
    vb::Rnd rnd;
    shell::SystemeEnregistre systeme;
    shell::Application app{shell::Emplacements{programme.path(), config.path()}, dialogues, horloge, rnd};
    shell::Fenetres fenetres;
    gui::HoteMdi hote;
    shell::frmMain* principale = nullptr;

    void SetUp() override {
        app.CheminIni = QDir(config.path()).filePath(QStringLiteral("VESK.INI"));
        fenetres.enregistre(QStringLiteral("frmMain"), [this] {
            return std::make_unique<shell::frmMain>(app, fenetres, systeme, QString());
        });
        fenetres.chargee.connect([this](shell::Fenetre& f) {
            if (auto* p = dynamic_cast<shell::frmMain*>(&f)) gui::lieFenetrePrincipale(hote, *p);
        });
        principale = &fenetres.charge<shell::frmMain>(QStringLiteral("frmMain")); // no picture here: reported
        dialogues.messages.clear();
    }
};

TEST_F(FenetrePrincipale, StatusBarColourAndQuitStoresThePlace) {
    principale->Left = 3000;
    principale->Top = 1500;
    principale->Show();
    traite();
    ASSERT_TRUE(hote.isVisible());
    EXPECT_EQ(hote.pos(), QPoint(200, 100));
    ASSERT_NE(hote.findChild<QStatusBar*>(QStringLiteral("StatusBar1")), nullptr);
    EXPECT_TRUE(hote.statusBar()->isVisible());

    principale->Picture.setBackColor(ui::couleur::FondFenetre);
    traite();
    EXPECT_EQ(hote.zone()->background().color(), hote.palette().color(QPalette::Base));

    hote.move(330, 120);
    hote.resize(700, 500);
    traite();
    EXPECT_EQ(principale->Left, gui::versTwips(330));
    EXPECT_EQ(principale->Width, gui::versTwips(700));
    principale->IDM_QUITTER.clic();
    EXPECT_EQ(ini::readKey(app.CheminIni, QStringLiteral("frmMain"), QStringLiteral("POS_X"), QString()),
              QString::number(gui::versTwips(330)));
    EXPECT_EQ(ini::readKey(app.CheminIni, QStringLiteral("frmMain"), QStringLiteral("POS_Y"), QString()),
              QString::number(gui::versTwips(120)));
}

TEST_F(FenetrePrincipale, PositionOnNoScreenComesBack) {
    principale->Left = 200000; // a second monitor that is gone
    principale->Top = -30000;
    principale->Show();
    traite();
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(ecran.contains(hote.pos())) << hote.x() << "," << hote.y();
}

} // namespace

namespace {

// The tip window as the user meets it: the first tip of the file at each opening, the next one on the
// button, and the start-up setting written in the user's settings file when the box is unticked, and set
// back when the window opens again.
TEST(Astuce, TipsInOrderAndTheStartUpSettingWrittenFromTheWindow) {
    QTemporaryDir programme, config;
    QFile f(QDir(programme.path()).filePath(QStringLiteral("ASTUCE.TXT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Première astuce\r\nDeuxième astuce\r\n");
    f.close();
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 5, 17), QTime(10, 0))};
    vb::ScriptedRandom rnd;
    shell::Application app{shell::Emplacements{programme.path(), config.path()}, dialogues, horloge, rnd};
    const QString reglages = QDir(config.path()).filePath(QStringLiteral("tavrek.conf"));
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
        shell::frmAstuce astuce(app);
        std::unique_ptr<QWidget> vue(gui::vueAstuce());
        gui::Liaison liaison(astuce, vue.get());
        astuce.Form_Load();
        vue->show();
        auto* texte = vue->findChild<QLabel*>(QStringLiteral("lblTipText"));
        auto* suivante = vue->findChild<QPushButton*>(QStringLiteral("cmdNextTip"));
        auto* coche = vue->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"));
        ASSERT_TRUE(texte && suivante && coche);
        EXPECT_EQ(texte->text(), QStringLiteral("Première astuce")) << ouverture;
        EXPECT_TRUE(coche->isChecked());
        EXPECT_EQ(QSettings(reglages, QSettings::IniFormat).value(QStringLiteral("Options/Show Tips at Startup")),
                  QStringLiteral("1"));
        suivante->click();
        EXPECT_EQ(texte->text(), QStringLiteral("Deuxième astuce"));
        coche->click();
        EXPECT_EQ(QSettings(reglages, QSettings::IniFormat).value(QStringLiteral("Options/Show Tips at Startup")),
                  QStringLiteral("0"));
        EXPECT_EQ(shell::litAstuceAuDemarrage(app), 0);
    }
}

} // namespace
