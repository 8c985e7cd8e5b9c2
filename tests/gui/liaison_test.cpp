#include "gui/GrilleVue.h"
#include "gui/Liaison.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Formulaire.h"
#include "platform/ui/Glisser.h"
#include "platform/ui/Grille.h"
#include "platform/ui/Minuterie.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/VuesRetenues.h"
#include "platform/vb/Error.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// A form with one control of every kind, and counters of the events it raises.
struct FormeTest : ui::Formulaire {
    FormeTest() : ui::Formulaire(QStringLiteral("frmTest")) {
        fldstrnom.Change.connect(compte("fldstrnom.Change"));
        fldstrnom.DblClick.connect(compte("fldstrnom.DblClick"));
        lblNom.Change.connect(compte("lblNom.Change"));
        lblNom.Click.connect(compte("lblNom.Click"));
        btnOK.Click.connect(compte("btnOK.Click"));
        chkMagique.Click.connect(compte("chkMagique.Click"));
        for (auto* o : optSexe)
            o->Click.connect(compte("optSexe.Click"));
        CmbRace.Click.connect(compte("CmbRace.Click"));
        CmbRace.Change.connect(compte("CmbRace.Change"));
        List1.Click.connect(compte("List1.Click"));
        VScroll1.Change.connect(compte("VScroll1.Change"));
        SSTab1.Click.connect([this](int) { ++n["SSTab1.Click"]; });
        TreeView1.NodeClick.connect([this](ui::Node&) { ++n["TreeView1.NodeClick"]; });
        vsDon.SelChange.connect(compte("vsDon.SelChange"));
        LabPlace(1).MouseDown.connect([this](int b, int, int x, int y) { souris.push_back({b, x, y}); });
        LabPlace(1).MouseUp.connect([this](int b, int, int x, int y) { souris.push_back({b, x, y}); });
    }
    std::function<void()> compte(const char* nom) {
        return [this, nom] { ++n[nom]; };
    }
    ui::TextBox& fldstrnom = ajoute<ui::TextBox>(QStringLiteral("fldstrnom"));
    ui::Label& lblNom = ajoute<ui::Label>(QStringLiteral("lblNom"));
    ui::CommandButton& btnOK = ajoute<ui::CommandButton>(QStringLiteral("btnOK"));
    ui::CheckBox& chkMagique = ajoute<ui::CheckBox>(QStringLiteral("chkMagique"));
    ui::ControlArray<ui::OptionButton> optSexe = tableau<ui::OptionButton>(QStringLiteral("optSexe"), 0, 2);
    ui::ComboBox& CmbRace = ajoute<ui::ComboBox>(QStringLiteral("CmbRace"));
    ui::ListBox& List1 = ajoute<ui::ListBox>(QStringLiteral("List1"));
    ui::Frame& Frame1 = ajoute<ui::Frame>(QStringLiteral("Frame1"));
    ui::PictureBox& imgPortrait = ajoute<ui::PictureBox>(QStringLiteral("imgPortrait"));
    ui::ScrollBar& VScroll1 = ajoute<ui::ScrollBar>(QStringLiteral("VScroll1"));
    ui::TabStrip& SSTab1 = ajoute<ui::TabStrip>(QStringLiteral("SSTab1"), -1, 3);
    ui::TreeView& TreeView1 = ajoute<ui::TreeView>(QStringLiteral("TreeView1"));
    ui::StatusBar& StatusBar1 = ajoute<ui::StatusBar>(QStringLiteral("StatusBar1"), -1, 2);
    ui::Grille& vsDon = ajoute<ui::Grille>(QStringLiteral("vsDon"));
    ui::ControlArray<ui::Label> LabPlace = tableau<ui::Label>(QStringLiteral("LabPlace"), 0, 2);
    ui::TextBox& fldSansWidget = ajoute<ui::TextBox>(QStringLiteral("fldSansWidget"));
    ui::Minuterie& Timer1 = ajoute<ui::Minuterie>(QStringLiteral("Timer1")); // nothing on screen

    std::map<std::string, int> n;
    struct Souris {
        int b, x, y;
        bool operator==(const Souris&) const = default;
    };
    std::vector<Souris> souris;
};

template <class W>
W* cree(QWidget* racine, const char* nom, QRect g = {}) {
    auto* w = new W(racine);
    w->setObjectName(QString::fromLatin1(nom));
    if (!g.isNull())
        w->setGeometry(g);
    return w;
}

class Liaison : public ::testing::Test {
protected:
    Liaison() {
        le = cree<QLineEdit>(&racine, "FLDSTRNOM"); // names match without regard to case
        lab = cree<QLabel>(&racine, "lblNom");
        bouton = cree<QPushButton>(&racine, "btnOK");
        coche = cree<QCheckBox>(&racine, "chkMagique");
        opt0 = cree<QRadioButton>(&racine, "optSexe_0");
        opt1 = cree<QRadioButton>(&racine, "optSexe");
        opt1->setProperty("indice", 1);
        combo = cree<QComboBox>(&racine, "CmbRace");
        liste = cree<QListWidget>(&racine, "List1", QRect(0, 0, 100, 200));
        cadre = cree<QGroupBox>(&racine, "Frame1");
        image = cree<QLabel>(&racine, "imgPortrait");
        barre = cree<QScrollBar>(&racine, "VScroll1");
        onglets = cree<QTabWidget>(&racine, "SSTab1");
        for (int i = 0; i < 3; ++i)
            onglets->addTab(new QWidget, QString::number(i));
        arbre = cree<QTreeWidget>(&racine, "TreeView1");
        etat = cree<QStatusBar>(&racine, "StatusBar1");
        grille = cree<gui::GrilleVue>(&racine, "vsDon", QRect(0, 0, 300, 300));
        place0 = cree<QLabel>(&racine, "LabPlace_0", QRect(200, 10, 60, 20));
        place1 = cree<QLabel>(&racine, "LabPlace_1", QRect(200, 40, 60, 20));
        f.List1.AddItem(q("Épée"));
        f.List1.AddItem(q("Arc"));
        liaison = std::make_unique<gui::Liaison>(f, &racine);
        racine.resize(600, 400);
        racine.show();
        f.n.clear();
    }
    QWidget racine;
    FormeTest f;
    QLineEdit* le;
    QLabel *lab, *image, *place0, *place1;
    QPushButton* bouton;
    QCheckBox* coche;
    QRadioButton *opt0, *opt1;
    QComboBox* combo;
    QListWidget* liste;
    QGroupBox* cadre;
    QScrollBar* barre;
    QTabWidget* onglets;
    QTreeWidget* arbre;
    QStatusBar* etat;
    gui::GrilleVue* grille;
    std::unique_ptr<gui::Liaison> liaison;
};

void tape(QWidget* w, Qt::Key k, const QString& texte = QString(), Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, k, m, texte);
    QApplication::sendEvent(w, &e);
}

TEST_F(Liaison, TousLesControlesTrouventLeurWidget) {
    ASSERT_EQ(liaison->sansWidget().size(), 1u);
    EXPECT_EQ(liaison->sansWidget()[0], &f.fldSansWidget);
    EXPECT_EQ(liaison->widget(f.optSexe(1)), opt1);
    EXPECT_EQ(liaison->widget(f.LabPlace(1)), place1);
    EXPECT_EQ(f.LabPlace(1).Top(), 40 * 15) << "the widget's geometry, in twips, when the model has none";
}

TEST_F(Liaison, ChangementDuModeleDansLeWidgetSansEvenementDeTrop) {
    f.fldstrnom.setText(q("Régis"));
    f.lblNom.setCaption(q("Nom :"));
    f.chkMagique.setValue(1);
    f.optSexe(1).setValue(true);
    f.CmbRace.AddItem(q("Elfe"));
    f.CmbRace.AddItem(q("Nain"));
    f.CmbRace.setListIndex(1);
    f.List1.setListIndex(1);
    f.Frame1.setCaption(q("Identité"));
    f.VScroll1.setMax(10);
    f.VScroll1.setValue(4);
    f.SSTab1.setTabEnabled(2, false);
    f.SSTab1.setTab(1);
    f.StatusBar1.setPanel(1, q("Prêt"));
    f.btnOK.setCaption(q("OK"));
    f.fldstrnom.setEnabled(false);
    f.lblNom.setToolTipText(q("Le nom"));
    f.lblNom.setVisible(false);
    f.fldstrnom.setForeColor(ui::couleur::Rouge);

    EXPECT_EQ(le->text(), q("Régis"));
    EXPECT_EQ(lab->text(), q("Nom :"));
    EXPECT_TRUE(coche->isChecked());
    EXPECT_TRUE(opt1->isChecked());
    EXPECT_EQ(combo->currentText(), q("Nain"));
    EXPECT_EQ(liste->currentRow(), 1);
    EXPECT_TRUE(liste->item(1)->isSelected());
    EXPECT_EQ(cadre->title(), q("Identité"));
    EXPECT_EQ(barre->maximum(), 10);
    EXPECT_EQ(barre->value(), 4);
    EXPECT_FALSE(onglets->isTabEnabled(2));
    EXPECT_EQ(onglets->currentIndex(), 1);
    EXPECT_EQ(onglets->currentWidget(), onglets->widget(1)) << "the page shown follows the model's tab";
    ASSERT_NE(etat->findChild<QLabel*>(q("StatusBar1_panneau1")), nullptr);
    EXPECT_EQ(etat->findChild<QLabel*>(q("StatusBar1_panneau1"))->text(), q("Prêt"));
    EXPECT_EQ(bouton->text(), q("OK"));
    EXPECT_FALSE(le->isEnabled());
    EXPECT_EQ(lab->toolTip(), q("Le nom"));
    EXPECT_FALSE(lab->isVisible());
    EXPECT_EQ(le->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
    // Disabled, the box keeps the platform's greyed text.
    EXPECT_EQ(le->palette().color(QPalette::Disabled, QPalette::Text),
              QApplication::palette(le).color(QPalette::Disabled, QPalette::Text));

    // Each event once: raised by the model, not again by the widget it updated.
    const std::map<std::string, int> attendu{
        {"fldstrnom.Change", 1}, {"lblNom.Change", 1}, {"chkMagique.Click", 1}, {"optSexe.Click", 1},
        {"CmbRace.Click", 1},    {"List1.Click", 1},   {"VScroll1.Change", 1},  {"SSTab1.Click", 1},
    };
    EXPECT_EQ(f.n, attendu);
}

TEST_F(Liaison, SaisieUtilisateurDansLeModeleUneFois) {
    le->setFocus();
    tape(le, Qt::Key_A, q("a"));
    tape(le, Qt::Key_B, q("b"));
    EXPECT_EQ(f.fldstrnom.Text(), q("ab"));
    EXPECT_EQ(f.n["fldstrnom.Change"], 2);

    coche->click();
    EXPECT_EQ(f.chkMagique.Value(), 1);
    opt0->click();
    opt1->click();
    EXPECT_FALSE(f.optSexe(0).Value());
    EXPECT_FALSE(opt0->isChecked()) << "the model's group unticks the other button";
    bouton->click();

    f.CmbRace.AddItem(q("Elfe"));
    f.CmbRace.AddItem(q("Nain"));
    combo->setCurrentIndex(1);
    Q_EMIT combo->activated(1); // a pick in the list
    EXPECT_EQ(f.CmbRace.ListIndex(), 1);
    combo->lineEdit()->setFocus();
    tape(combo->lineEdit(), Qt::Key_X, q("x"));
    EXPECT_EQ(f.CmbRace.Text(), q("Nainx"));

    barre->setMaximum(10);
    barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(f.VScroll1.Value(), 1);

    onglets->setCurrentIndex(2);
    EXPECT_EQ(f.SSTab1.Tab(), 2);

    const std::map<std::string, int> attendu{
        {"fldstrnom.Change", 2}, {"chkMagique.Click", 1}, {"optSexe.Click", 2}, {"btnOK.Click", 1},
        {"CmbRace.Click", 1},    {"CmbRace.Change", 1},   {"VScroll1.Change", 1}, {"SSTab1.Click", 1},
    };
    EXPECT_EQ(f.n, attendu);
}

// A text the program writes is read from its start, in the focused box as well; a box the user types in keeps
// the cursor where the user left it, even when the program rewrites what was typed.
TEST_F(Liaison, CurseurDuTexteEcritEtDuTexteSaisi) {
    le->setFocus();
    f.fldstrnom.setText(q("Thráin « Marteau » l’écu des montagnes du Nord lointain"));
    EXPECT_EQ(le->cursorPosition(), 0);
    f.fldstrnom.setMaxLength(60);
    f.fldstrnom.setText(q("Elarwen des bois d’argent, nommée très longuement"));
    EXPECT_EQ(le->cursorPosition(), 0);

    f.fldstrnom.setText(q("abcd"));
    f.fldstrnom.Change.connect([this] { f.fldstrnom.setText(f.fldstrnom.Text().toUpper()); });
    le->setCursorPosition(2);
    tape(le, Qt::Key_Z, q("z"));
    EXPECT_EQ(le->text(), q("ABZCD"));
    EXPECT_EQ(le->cursorPosition(), 3);
}

// A box the user leaves reads from its start again, unless the focus only went to a message box, a popup or
// another window: the user comes back to the same place.
TEST_F(Liaison, UneCaseQuitteeSeLitDepuisSonDebut) {
    const struct {
        Qt::FocusReason raison;
        bool debut;
    } cas[] = {
        {Qt::TabFocusReason, true},   {Qt::BacktabFocusReason, true},       {Qt::MouseFocusReason, true},
        {Qt::OtherFocusReason, true}, {Qt::ActiveWindowFocusReason, false}, {Qt::PopupFocusReason, false},
    };
    f.fldstrnom.setText(q("Aldric Marteau-de-Fer dit le Grand Brise-Tempête des marches du Nord"));
    const int fin = int(le->text().size());
    for (const auto& c : cas) {
        le->end(false);
        ASSERT_EQ(le->cursorPosition(), fin);
        QFocusEvent sortie(QEvent::FocusOut, c.raison);
        QApplication::sendEvent(le, &sortie);
        EXPECT_EQ(le->cursorPosition(), c.debut ? 0 : fin) << int(c.raison);
        EXPECT_EQ(f.fldstrnom.Text(), le->text()) << "the text itself is not touched";
    }
}

TEST_F(Liaison, OngletIndisponibleRefuse) {
    f.SSTab1.setTabEnabled(1, false);
    onglets->tabBar()->setTabEnabled(1, true); // as if the user could still reach it
    onglets->setCurrentIndex(1);
    EXPECT_EQ(f.SSTab1.Tab(), 0);
    EXPECT_EQ(onglets->currentIndex(), 0) << "the widget goes back to the model's tab";
}

TEST_F(Liaison, ListeLePointPresseEstChoisiAvantMouseDown) {
    int indexAuMouseDown = -2;
    f.List1.MouseDown.connect([&](int, int, int, int) { indexAuMouseDown = f.List1.ListIndex(); });
    const QRect r = liste->visualItemRect(liste->item(1));
    QMouseEvent press(QEvent::MouseButtonPress, r.center(), liste->viewport()->mapToGlobal(r.center()),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(liste->viewport(), &press);
    EXPECT_EQ(indexAuMouseDown, 1);
    EXPECT_EQ(f.n["List1.Click"], 1);
}

TEST_F(Liaison, SourisSurUnLabelEnTwips) {
    const QPoint p(5, 7);
    QMouseEvent press(QEvent::MouseButtonPress, p, place1->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(place1, &press);
    // Released over another label: still reported to the pressed one, relative to it.
    const QPoint loin(30, -25);
    QMouseEvent release(QEvent::MouseButtonRelease, loin, place1->mapToGlobal(loin), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(place1, &release);
    EXPECT_EQ(f.souris, (std::vector<FormeTest::Souris>{{1, 75, 105}, {1, 450, -375}}));

    QApplication::sendEvent(lab, &press);
    QMouseEvent dedans(QEvent::MouseButtonRelease, p, lab->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(lab, &dedans);
    EXPECT_EQ(f.n["lblNom.Click"], 1);
}

TEST_F(Liaison, DoubleClicSurUneZoneDeTexte) {
    const QPoint p(5, 5);
    QMouseEvent simple(QEvent::MouseButtonPress, p, le->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(le, &simple);
    EXPECT_EQ(f.n["fldstrnom.DblClick"], 0);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, p, le->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(le, &dbl);
    EXPECT_EQ(f.n["fldstrnom.DblClick"], 1);
}

TEST_F(Liaison, GlisserDUneListeSurUnLabel) {
    // What the sheet does: the item pressed in the list, dropped on the slot under the mouse-up.
    ui::Control* cible = nullptr;
    int objet = -1;
    std::vector<ui::Control*> places{&f.LabPlace(0), &f.LabPlace(1)};
    f.List1.MouseDown.connect([&](int, int, int, int) { objet = f.List1.ListIndex(); });
    f.List1.MouseUp.connect([&](int, int, int x, int y) { cible = ui::cibleSous(f.List1, x, y, places); });

    const QPoint depart = liste->visualItemRect(liste->item(1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, depart, liste->viewport()->mapToGlobal(depart), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(liste->viewport(), &press);
    const QPoint arrivee = liste->viewport()->mapFrom(&racine, place1->geometry().center());
    QMouseEvent release(QEvent::MouseButtonRelease, arrivee, liste->viewport()->mapToGlobal(arrivee), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(liste->viewport(), &release);
    EXPECT_EQ(objet, 1);
    EXPECT_EQ(cible, &f.LabPlace(1));
}

TEST_F(Liaison, ArbreEtImage) {
    f.TreeView1.Add(q("a"), q("Armes"));
    f.TreeView1.Add(q("a"), ui::tvw::Child, q("f"), q("Feu"));
    ASSERT_EQ(arbre->topLevelItemCount(), 1);
    QTreeWidgetItem* feu = arbre->topLevelItem(0)->child(0);
    ASSERT_NE(feu, nullptr);
    EXPECT_EQ(feu->text(0), q("Feu"));
    Q_EMIT arbre->itemClicked(feu, 0);
    EXPECT_EQ(f.TreeView1.SelectedItem(), &f.TreeView1.Item(q("f")));
    EXPECT_EQ(f.n["TreeView1.NodeClick"], 1);
    f.TreeView1.setSelectedItem(&f.TreeView1.Item(q("a")));
    EXPECT_EQ(arbre->currentItem(), arbre->topLevelItem(0));

    QTemporaryDir dir;
    const QString chemin = dir.filePath(q("d20.bmp"));
    QImage img(12, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(chemin, "BMP"));
    f.imgPortrait.setPicture(chemin);
    ASSERT_FALSE(image->pixmap().isNull());
    EXPECT_EQ(image->pixmap().size(), QSize(12, 8));
    EXPECT_EQ(image->size(), QSize(12, 8)) << "the control took the picture's natural size";
}

TEST_F(Liaison, GrilleAfficheeEtSelectionneeDansLesDeuxSens) {
    f.vsDon.setCols(3);
    f.vsDon.setRows(1);
    f.vsDon.setFormatString(q("Nom|Niveau|Id"));
    f.vsDon.AddItem(q("Attaque en puissance\t1\t10"));
    f.vsDon.AddItem(q("Esquive\t3\t11"));
    f.vsDon.setColHidden(2, true);
    f.n.clear();
    QAbstractItemModel* m = grille->model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), q("Niveau"));
    EXPECT_EQ(m->index(1, 0).data().toString(), q("Esquive"));
    EXPECT_TRUE(grille->isColumnHidden(2));

    f.vsDon.setTextMatrix(2, 1, q("4"));
    EXPECT_EQ(m->index(1, 1).data().toString(), q("4"));
    f.vsDon.Select(2, 1);
    EXPECT_EQ(grille->currentIndex(), m->index(1, 1));
    EXPECT_EQ(f.n["vsDon.SelChange"], 1);
    grille->setCurrentIndex(m->index(0, 1));
    EXPECT_EQ(f.vsDon.Row(), 1);
    EXPECT_EQ(f.n["vsDon.SelChange"], 2);
}

TEST_F(Liaison, ApercuDesTouchesParLaFenetre) {
    f.KeyPreview = true;
    std::vector<int> codes;
    f.KeyDown.connect([&](int& code, int) {
        codes.push_back(code);
        if (code == 114) // F3 swallowed
            code = 0;
    });
    f.KeyPress.connect([&](int& ascii) {
        if (ascii == 13)
            ascii = 0;
    });
    le->setFocus();
    tape(le, Qt::Key_F5);
    tape(le, Qt::Key_F3);
    tape(le, Qt::Key_Return);
    tape(le, Qt::Key_Z, q("z"));
    EXPECT_EQ(codes, (std::vector<int>{116, 114, 13, 90}));
    EXPECT_EQ(le->text(), q("z"));
}

TEST_F(Liaison, BoutonsParDefautEtAnnulerEtTabulation) {
    auto& annuler = f.ajoute<ui::CommandButton>(QStringLiteral("btnAnnuler"));
    auto* q2 = cree<QPushButton>(&racine, "btnAnnuler");
    liaison->ajoute(annuler, q2);
    annuler.Cancel = true;
    f.btnOK.Default = true;
    int annulations = 0;
    annuler.Click.connect([&] { ++annulations; });
    le->setFocus();
    tape(le, Qt::Key_Escape);
    tape(le, Qt::Key_Return);
    EXPECT_EQ(annulations, 1);
    EXPECT_EQ(f.n["btnOK.Click"], 1);
    annuler.setEnabled(false);
    tape(le, Qt::Key_Escape);
    EXPECT_EQ(annulations, 1) << "a disabled button is not pressed";

    racine.activateWindow();
    le->setFocus();
    ASSERT_EQ(racine.focusWidget(), le);
    f.SendTab();
    ASSERT_NE(racine.focusWidget(), nullptr);
    EXPECT_NE(racine.focusWidget(), le) << "the focus moved on";
}

TEST_F(Liaison, CaseACocherCreeeALExecution) {
    auto& k = f.ajoute<ui::CheckBox>(QStringLiteral("chkDon"), 4);
    k.setCaption(q("Attaque en finesse"));
    k.Tag = q("Attaque en finesse");
    auto* w = new QCheckBox(&racine);
    liaison->ajoute(k, w);
    EXPECT_EQ(w->text(), q("Attaque en finesse"));
    int clics = 0;
    k.Click.connect([&] { ++clics; });
    w->click();
    EXPECT_EQ(k.Value(), 1);
    EXPECT_EQ(clics, 1);
    k.setValue(0);
    EXPECT_FALSE(w->isChecked());
}

TEST_F(Liaison, ApercuDesTouchesDansUnEditeurDeCellule) {
    f.KeyPreview = true;
    std::vector<int> codes;
    f.KeyDown.connect([&](int& code, int) { codes.push_back(code); });
    f.vsDon.setRows(2);
    f.vsDon.Editable = ui::flex::EDKbdMouse;
    const QModelIndex i = grille->model()->index(0, 0);
    grille->setCurrentIndex(i);
    grille->edit(i);
    QWidget* editeur = grille->indexWidget(i);
    ASSERT_NE(editeur, nullptr) << "made after the binding";
    editeur->setFocus();
    tape(editeur, Qt::Key_F7);
    EXPECT_EQ(codes, std::vector<int>{118});
}

TEST_F(Liaison, LeModeleSurvitAuxWidgets) {
    liaison.reset();
    delete le;
    f.fldstrnom.setText(q("après")); // no widget to update, nothing to crash
    EXPECT_EQ(f.fldstrnom.Text(), q("après"));
}

} // namespace

namespace {

TEST(LiaisonDuree, LaFormeDisparaitAvantLesWidgets) {
    QWidget racine;
    auto* le = new QLineEdit(&racine);
    le->setObjectName(QStringLiteral("fldstrnom"));
    auto f = std::make_unique<ui::Formulaire>(QStringLiteral("frmTest"));
    f->ajoute<ui::TextBox>(QStringLiteral("fldstrnom"));
    gui::Liaison liaison(*f, &racine);
    f.reset();
    le->setFocus();
    QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(le, &e); // reaches no dead control
    EXPECT_EQ(le->text(), QStringLiteral("a"));
}

} // namespace

// The widgets' items follow the lists item by item, whatever the change: an item added at the end, in the
// middle or twice in a row, a text changed, an item removed, the list cleared.
TEST_F(Liaison, LesListesSuiventChaqueChangement) {
    auto textes = [](auto* w, auto texte) {
        QStringList t;
        for (int i = 0; i < w->count(); ++i)
            t << texte(w, i);
        return t;
    };
    auto deCombo = [&] { return textes(combo, [](QComboBox* c, int i) { return c->itemText(i); }); };
    auto deListe = [&] { return textes(liste, [](QListWidget* l, int i) { return l->item(i)->text(); }); };
    auto duModele = [](const auto& c) {
        QStringList t;
        for (int i = 0; i < c.ListCount(); ++i)
            t << c.List(i);
        return t;
    };
    const std::vector<std::function<void()>> etapes = {
        [&] { f.CmbRace.AddItem(q("Nain")); },
        [&] { f.CmbRace.AddItem(q("Elfe")); },
        [&] { f.CmbRace.AddItem(q("Nain")); },
        [&] { f.CmbRace.AddItem(q("Humain"), 1); },
        [&] { f.CmbRace.AddItem(q("Nain"), 0); },
        [&] { f.CmbRace.setList(2, q("Gnome")); },
        [&] { f.CmbRace.RemoveItem(1); },
        [&] { f.List1.AddItem(q("Arc"), 1); },
        [&] { f.List1.AddItem(q("Dague"), 0); },
        [&] { f.List1.RemoveItem(2); },
        [&] { f.CmbRace.Clear(); },
        [&] { f.CmbRace.AddItem(q("Orque")); },
    };
    for (std::size_t k = 0; k < etapes.size(); ++k) {
        etapes[k]();
        EXPECT_EQ(deCombo(), duModele(f.CmbRace)) << "step " << k;
        EXPECT_EQ(deListe(), duModele(f.List1)) << "step " << k;
    }
}

// The list's current item follows ListIndex, "none" included: an item added after the choice was undone
// brings no current item back.
TEST_F(Liaison, LaListeSansChoixNaPasDElementCourant) {
    f.List1.Clear();
    f.List1.AddItem(q("Arc"));
    f.List1.AddItem(q("Dague"));
    f.List1.setListIndex(1);
    EXPECT_EQ(liste->currentRow(), 1);
    f.List1.setListIndex(-1);
    EXPECT_EQ(liste->currentRow(), -1) << "choice undone";
    f.List1.AddItem(q("Épée"), 0);
    EXPECT_EQ(liste->currentRow(), -1) << "item added";
    f.List1.setListIndex(2);
    EXPECT_EQ(liste->currentRow(), 2);
    EXPECT_EQ(liste->currentItem()->text(), f.List1.List(2));
}

// Held, the controls take every value and raise their events at once, and their widgets get only the last
// value of each when the hold ends; a value written away and back leaves the widget alone (the caret stays).
TEST_F(Liaison, UneRetenueEcritLaDerniereValeurUneFois) {
    f.fldstrnom.setText(q("Lia"));
    le->setCursorPosition(2);
    f.lblNom.setCaption(q("Nom"));
    f.n.clear();
    auto retenues = std::make_optional<ui::VuesRetenues>(f);
    f.fldstrnom.setText(QString());
    f.fldstrnom.setText(q("Lia"));
    f.lblNom.setCaption(QString());
    f.lblNom.setCaption(q("Nom :"));
    f.chkMagique.setValue(1);
    f.List1.Clear();
    f.List1.AddItem(q("Dague"));
    f.List1.setListIndex(0);
    f.lblNom.setVisible(false);
    EXPECT_EQ(f.lblNom.Caption(), q("Nom :"));
    EXPECT_EQ(f.n["fldstrnom.Change"], 2);
    EXPECT_EQ(f.n["lblNom.Change"], 2);
    EXPECT_EQ(f.n["chkMagique.Click"], 1);
    EXPECT_EQ(lab->text(), q("Nom")) << "the widget waits for the end of the hold";
    EXPECT_FALSE(coche->isChecked());
    EXPECT_EQ(liste->count(), 2);

    f.fldstrnom.retientVue(); // holds nest
    retenues.reset();
    EXPECT_EQ(lab->text(), q("Nom :"));
    EXPECT_TRUE(coche->isChecked());
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->item(0)->text(), q("Dague"));
    EXPECT_TRUE(liste->item(0)->isSelected());
    EXPECT_FALSE(lab->isVisible());
    f.fldstrnom.setText(q("Liam"));
    EXPECT_EQ(le->text(), q("Lia")) << "still held once";
    f.fldstrnom.relacheVue();
    EXPECT_EQ(le->text(), q("Liam"));
    f.fldstrnom.relacheVue(); // one release too many changes nothing
    EXPECT_EQ(le->text(), q("Liam"));

    le->setCursorPosition(2);
    f.fldstrnom.retientVue();
    f.fldstrnom.setText(QString());
    f.fldstrnom.setText(q("Liam"));
    f.fldstrnom.relacheVue();
    EXPECT_EQ(le->cursorPosition(), 2) << "the same text is not written again";
}

namespace {

// What a handler that opens a window does: a form bound to widgets of its own, shown modal. A key typed in
// it must not reach the window behind; then it is closed.
void ouvreUneFenetreModale() {
    ui::Formulaire autre(QStringLiteral("frmAutre"));
    autre.KeyPreview = true;
    autre.ajoute<ui::TextBox>(QStringLiteral("fldTexte"));
    QDialog dlg;
    auto* texte = new QLineEdit(&dlg);
    texte->setObjectName(QStringLiteral("fldTexte"));
    gui::Liaison liaison(autre, &dlg);
    QTimer::singleShot(0, &dlg, [&] {
        texte->setFocus();
        tape(texte, Qt::Key_F9);
        dlg.reject();
    });
    dlg.exec();
}

// Each user action reaches its handler once, whatever the handler opens: a window bound while the event
// still travels must not send it round the binders again.
TEST_F(Liaison, UnGestionnaireQuiOuvreUneFenetreNeSExecuteQuUneFois) {
    f.vsDon.setCols(2);
    f.vsDon.setRows(1);
    f.vsDon.setFormatString(q("Nom|Niveau"));
    f.vsDon.AddItem(q("Esquive\t3"));
    f.KeyPreview = true;
    const QPoint dansLaCellule = grille->visualRect(grille->model()->index(0, 0)).center();
    struct Cas {
        const char* nom;
        ui::Signal<>* evenement;
        std::function<void()> action;
    };
    ui::Signal<> toucheF9; // the form's KeyDown for F9, as the other events
    f.KeyDown.connect([&](int& code, int) {
        if (code == 120)
            toucheF9();
    });
    const std::vector<Cas> cas = {
        {"label click", &f.lblNom.Click, [&] { QTest::mouseClick(lab, Qt::LeftButton); }},
        {"label double-click", &f.lblNom.DblClick, [&] { QTest::mouseDClick(lab, Qt::LeftButton); }},
        {"text box double-click", &f.fldstrnom.DblClick, [&] { QTest::mouseDClick(le, Qt::LeftButton); }},
        {"grid double-click", &f.vsDon.DblClick,
         [&] {
             // As a user's: the first click, then the second one that makes it double.
             QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, dansLaCellule);
             QTest::mouseDClick(grille->viewport(), Qt::LeftButton, {}, dansLaCellule);
         }},
        {"button", &f.btnOK.Click, [&] { QTest::mouseClick(bouton, Qt::LeftButton); }},
        {"key seen first by the form", &toucheF9, [&] {
             le->setFocus();
             tape(le, Qt::Key_F9);
         }},
    };
    for (const Cas& c : cas) {
        // Each in a window newly bound, as the first click in a sheet just opened.
        liaison.reset();
        liaison = std::make_unique<gui::Liaison>(f, &racine);
        int fois = 0;
        const int id = c.evenement->connect([&] {
            ++fois;
            ouvreUneFenetreModale();
        });
        c.action();
        EXPECT_EQ(fois, 1) << c.nom;
        c.evenement->disconnect(id);
    }
}

// A failure in a grid's handler is reported as any control's is, and does not leave the Qt slot that ran it.
TEST_F(Liaison, UneErreurDansUnGestionnaireDeGrilleEstRapportee) {
    f.vsDon.setCols(2);
    f.vsDon.setRows(1);
    f.vsDon.setFormatString(q("Nom|Niveau"));
    f.vsDon.AddItem(q("Esquive\t3"));
    f.vsDon.AddItem(q("Vigilance\t1"));
    f.vsDon.Editable = ui::flex::EDKbdMouse;
    std::vector<std::string> erreurs;
    liaison->surErreur = [&](const vb::Error& e) { erreurs.push_back(e.what()); };
    auto echoue = [](const char* quoi) { vb::raise(5, QString::fromLatin1(quoi)); };
    f.vsDon.Click.connect([&] { echoue("Click"); });
    f.vsDon.DblClick.connect([&] { echoue("DblClick"); });
    f.vsDon.KeyDown.connect([&](int&, int) { echoue("KeyDown"); });
    f.vsDon.SelChange.connect([&] { echoue("SelChange"); });
    f.vsDon.BeforeEdit.connect([&](int, int, bool&) { echoue("BeforeEdit"); });
    const QModelIndex vigilance = grille->model()->index(1, 0);
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->visualRect(vigilance).center());
    QTest::mouseDClick(grille->viewport(), Qt::LeftButton, {}, grille->visualRect(vigilance).center());
    grille->setFocus();
    tape(grille, Qt::Key_F2);
    std::string tout;
    for (const std::string& e : erreurs)
        tout += e + '|';
    for (const char* quoi : {"Click", "DblClick", "KeyDown", "SelChange", "BeforeEdit"})
        EXPECT_NE(tout.find(quoi), std::string::npos) << quoi << " in " << tout;
    EXPECT_FALSE(f.vsDon.enEdition()) << "an edit whose BeforeEdit failed is not opened";
}

} // namespace
