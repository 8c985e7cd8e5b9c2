// The editor bound to its widget and shown, driven with the mouse and the keyboard as the user drives it.
#include "editor/FrmLstArticle.h"
#include "editor/Personnages.h"
#include "editor/frmVendre.h"
#include "gui/GrilleVue.h"
#include "gui/HoteMdi.h"
#include "gui/Liaison.h"
#include "gui/VuesEditeur.h"
#include "platform/vb/Conversions.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace testediteur {
namespace {

class EditeurAffiche : public AvecPersonnages {
protected:
    void SetUp() override {
        AvecPersonnages::SetUp();
        perso(s(uR"(INSERT INTO Objets (NomObjet, GroupeObjet, CoutTotal, CHARGE, Description) VALUES
  ('Acide (flasque)', 'Matériel', 10, NULL, NULL), ('Épée', 'Arme', 15, NULL, NULL),
  ('Corde', 'Matériel', 1, NULL, NULL))"));
    }

    // The editor on Bob, bound to its widget and shown.
    editor::frmGestPerso& editeBobVisible() {
        auto& f = editeBob();
        vue_.reset(gui::vueGestPerso());
        liaison_ = std::make_unique<gui::Liaison>(f, vue_.get());
        vue_->resize(1280, 760);
        vue_->show();
        QApplication::processEvents();
        return f;
    }
    void TearDown() override {
        liaison_.reset();
        vue_.reset();
        AvecPersonnages::TearDown();
    }

    editor::frmGestPerso& f() { return *fenetres.trouve<editor::frmGestPerso>(s(u"frmGestPerso")); }
    editor::frmVendre* vente() { return fenetres.trouve<editor::frmVendre>(s(u"frmVendre")); }

    // A plain left click on the name cell of the grid row that holds this item, where the mouse would make it.
    void cliqueObjet(const QString& nom) {
        auto* grille = vue_->findChild<gui::GrilleVue*>(s(u"vsEquip"));
        ASSERT_NE(grille, nullptr);
        QApplication::processEvents();
        const int ligne = f().vsEquip.FindRow(nom, 1, 0);
        ASSERT_GE(ligne, 1) << nom.toStdString();
        const QModelIndex cellule = grille->model()->index(ligne - 1, 0);
        ASSERT_EQ(cellule.data().toString(), nom);
        grille->scrollTo(cellule);
        QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->visualRect(cellule).center());
        QApplication::processEvents();
    }
    // Buys one of this item through the picker, or cancels the picker when `nom` is empty.
    void achete(const QString& nom) {
        f().btnEquipInserer(1).clic();
        auto* p = fenetres.trouve<editor::FrmLstArticle>(s(u"FrmLstArticle"));
        ASSERT_NE(p, nullptr);
        if (nom.isEmpty()) {
            p->BtnAnnuler.clic();
            return;
        }
        p->FGarticle.setRow(p->FGarticle.FindRow(nom, 1, 0));
        p->BtnOK.clic();
    }

    std::unique_ptr<QWidget> vue_;
    std::unique_ptr<gui::Liaison> liaison_;
};

// The sale sells the row the user clicked in the equipment grid, whatever a buy, a save, a load or a cancelled
// sale left selected before the click.
TEST_F(EditeurAffiche, TheSaleNamesTheClickedItemAndItsPrice) {
    struct Cas {
        const char* chemin;
        std::function<void()> avant; // what the user did before the click
        const char16_t* clique;
        const char16_t* prix;
    };
    const Cas cas[] = {
        {"load then click", [] {}, u"Corde", u"1"},
        {"buy, save, then click the bought row",
         [this] {
             achete(s(u"Acide (flasque)"));
             ASSERT_TRUE(f().Enregistre());
         },
         u"Acide (flasque)", u"10"},
        {"buy, save, then click the first row",
         [this] {
             achete(s(u"Acide (flasque)"));
             ASSERT_TRUE(f().Enregistre());
         },
         u"Épée", u"15"},
        {"buy without saving, then click", [this] { achete(s(u"Acide (flasque)")); }, u"Épée",
         u"15"},
        {"a buy cancelled in the picker, then click", [this] { achete(QString()); }, u"Corde",
         u"1"},
        {"a cancelled sale, then click another row",
         [this] {
             cliqueObjet(s(u"Épée"));
             f().btnEquipEnlever.clic();
             ASSERT_NE(vente(), nullptr);
             vente()->btnAnnuler.clic();
             ASSERT_EQ(vente(), nullptr);
         },
         u"Corde", u"1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        editeBobVisible();
        c.avant();
        cliqueObjet(s(c.clique));
        f().btnEquipEnlever.clic();
        ASSERT_NE(vente(), nullptr);
        EXPECT_EQ(vente()->frmObjet.Caption(), s(c.clique));
        EXPECT_EQ(vente()->LblObjet(0).Caption(), s(u"Prix neuf de l'objet : ") + s(c.prix) + s(u" Po"));
        vente()->btnAnnuler.clic();
        fenetres.decharge(s(u"frmGestPerso"));
        fenetres.ramasse();
        liaison_.reset();
        vue_.reset();
    }
    EXPECT_TRUE(dialogues.messages.empty());
}

// Sold right after a buy and a save: the bought row goes and half its price comes back.
TEST_F(EditeurAffiche, SellingTheJustBoughtItemPaysHalfItsPrice) {
    auto& f = editeBobVisible();
    achete(s(u"Acide (flasque)"));
    ASSERT_TRUE(f.Enregistre());
    ASSERT_EQ(vb::writtenNumber(f.fldnTotalPo.Text()), 2.5);
    cliqueObjet(s(u"Acide (flasque)"));
    f.btnEquipEnlever.clic();
    ASSERT_NE(vente(), nullptr);
    vente()->btnVendre.clic();
    EXPECT_EQ(vb::writtenNumber(f.fldnTotalPo.Text()), 7.5);
    EXPECT_EQ(f.vsEquip.FindRow(s(u"Acide (flasque)"), 1, 0), -1);
    EXPECT_EQ(f.vsEquip.FindRow(s(u"Épée"), 1, 0), 1);
}

// The sale dialog in its own modal window: Escape in its quantity box closes it, and the next sale, of another
// row, names that row and its price, not the ones before.
TEST_F(EditeurAffiche, AfterASaleClosedWithEscapeTheNextNamesItsOwnRow) {
    gui::HoteMdi hote;
    const int lien = fenetres.chargee.connect([&](shell::Fenetre& fenetre) {
        if (fenetre.Name() != s(u"frmVendre")) return;
        QWidget* v = gui::vueVendre();
        new gui::Liaison(fenetre, v, v);
        hote.enregistre(fenetre, v);
    });
    hote.show();
    auto& f = editeBobVisible();
    QStringList vues;
    for (const auto& [nom, echap] : {std::pair{s(u"Épée"), true}, std::pair{s(u"Corde"), false}}) {
        cliqueObjet(nom);
        QTimer::singleShot(0, [&, echap] {
            editor::frmVendre* v = vente();
            ASSERT_NE(v, nullptr);
            vues << v->frmObjet.Caption() + u'|' + v->LblObjet(0).Caption();
            QDialog* d = hote.dialogueModal(*v);
            ASSERT_NE(d, nullptr);
            if (echap) {
                QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
            } else {
                v->btnAnnuler.clic();
            }
        });
        f.btnEquipEnlever.clic();
        EXPECT_EQ(vente(), nullptr) << nom.toStdString();
        fenetres.ramasse();
    }
    EXPECT_EQ(vues, (QStringList{s(u"Épée|Prix neuf de l'objet : 15 Po"), s(u"Corde|Prix neuf de l'objet : 1 Po")}));
    fenetres.chargee.disconnect(lien);
}

// F5 typed in an open cell of the level grid saves; a refused save shows its message in a box whose own loop
// deletes the cell's editor, the widget the key came to: the key goes no further, and the editor is left
// with a live focus.
TEST_F(EditeurAffiche, ARefusedSaveFromAnOpenCellKeepsTheEditorWhole) {
    auto& f = editeBobVisible();
    f.Modifperso();
    f.vsHistoPerso.setTextMatrix(1, 2, s(u"99")); // more hit points than a fighter's die
    auto* grille = vue_->findChild<gui::GrilleVue*>(s(u"vsHistoPerso"));
    ASSERT_NE(grille, nullptr);
    f.vsHistoPerso.Select(1, 8);
    ASSERT_TRUE(f.vsHistoPerso.EditCell());
    QPointer<QLineEdit> champ = grille->findChild<QLineEdit*>();
    ASSERT_FALSE(champ.isNull());
    champ->setFocus();
    // A message box runs an event loop of its own until the user answers; there it takes the focus, which
    // closes the cell's editor.
    dialogues.pendantMessage = [](const ui::DialoguesScriptes::Message&) {
        QEventLoop boucle;
        QTimer::singleShot(0, &boucle, [] {
            if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        });
        QTimer::singleShot(0, &boucle, [&boucle] { QTimer::singleShot(0, &boucle, &QEventLoop::quit); });
        boucle.exec();
    };
    QTest::keyClick(champ, Qt::Key_F5);
    QApplication::processEvents();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, s(u"Saisie d'un nombre de point de vie compris entre 1 et 10"));
    EXPECT_TRUE(champ.isNull()) << "the box closed the cell's editor";
    EXPECT_EQ(f.vsHistoPerso.TextMatrix(1, 8), s(u"10")) << "and kept its text";
    // The refused cell is edited; the editor keeps the keyboard, on a widget of its own.
    EXPECT_TRUE(f.vsHistoPerso.enEdition());
    EXPECT_EQ(f.vsHistoPerso.EditRow(), 1);
    EXPECT_TRUE(f.btnEnregistrer.Visible()) << "still editing";
    QWidget* focus = vue_->focusWidget();
    EXPECT_TRUE(!focus || focus == vue_.get() || vue_->findChildren<QWidget*>().contains(focus));
    dialogues.messages.clear();
}

// A command key typed in an open cell of the level grid runs its command once. The command takes the focus
// from the cell to the grid, the key's next receiver on its way up: the grid must not run it again.
TEST_F(EditeurAffiche, ACommandKeyFromAnOpenCellActsOnce) {
    struct Cas {
        Qt::Key touche;
        int code;
        int colonne; // the open cell: Niv, PV or For
        int lignes;  // level rows added
        int objets;  // item rows added
    };
    const Cas cas[] = {
        {Qt::Key_F7, 0x76, 0, 1, 0}, {Qt::Key_F7, 0x76, 2, 1, 0}, {Qt::Key_F7, 0x76, 3, 1, 0},
        {Qt::Key_F8, 0x77, 0, 0, 1}, {Qt::Key_F5, 0x74, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "key " << c.code << ", column " << c.colonne);
        auto& f = editeBobVisible();
        f.Modifperso();
        for (int k = 0; k < 4; ++k)
            rnd.push(0.5); // hit points for as many levels as the key might insert
        int recues = 0, pickers = 0;
        const int lienTouche = f.KeyDown.connect([&](int& code, int) { recues += code == c.code; });
        const int lienPicker =
            fenetres.chargee.connect([&](shell::Fenetre& w) { pickers += w.Name() == s(u"FrmLstArticle"); });
        const int lignes = f.vsHistoPerso.Rows(), objets = f.vsEquip.Rows();
        auto* grille = vue_->findChild<gui::GrilleVue*>(s(u"vsHistoPerso"));
        ASSERT_NE(grille, nullptr);
        f.vsHistoPerso.Select(1, c.colonne);
        ASSERT_TRUE(f.vsHistoPerso.EditCell());
        QPointer<QLineEdit> champ = grille->findChild<QLineEdit*>();
        ASSERT_FALSE(champ.isNull());
        vue_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(vue_.get()));
        champ->setFocus();
        QTest::keyClick(champ, c.touche);
        QApplication::processEvents();
        EXPECT_EQ(recues, 1);
        EXPECT_EQ(f.vsHistoPerso.Rows() - lignes, c.lignes);
        EXPECT_EQ(f.vsEquip.Rows() - objets, c.objets);
        EXPECT_EQ(pickers, c.touche == Qt::Key_F8 ? 1 : 0);
        for (const auto& m : dialogues.messages)
            ADD_FAILURE() << m.texte.toStdString();
        dialogues.messages.clear();
        f.KeyDown.disconnect(lienTouche);
        fenetres.chargee.disconnect(lienPicker);
        for (shell::Fenetre* w : fenetres.chargees())
            fenetres.decharge(w->Name());
        fenetres.ramasse();
        liaison_.reset();
        vue_.reset();
    }
}

} // namespace
} // namespace testediteur

