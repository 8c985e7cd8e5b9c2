#include "gui/GrilleVue.h"
#include "platform/ui/Grille.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// A one-column grid with these rows below its heading, in that selection mode.
void remplit(ui::Grille& g, std::initializer_list<const char*> lignes, int mode) {
    g.setCols(1);
    g.setRows(1);
    for (const char* n : lignes)
        g.AddItem(q(n));
    g.SelectionMode = mode;
}

// An editable grid in a view, with a log of its edit events.
class GrilleVueEdition : public ::testing::Test {
protected:
    GrilleVueEdition() {
        g.setCols(3);
        g.setRows(1);
        g.setFormatString(q("Classe|Oui/Non|Détail"));
        g.AddItem(q("Barde\tOui\tx"));
        g.AddItem(q("Moine\tNon\ty"));
        g.Editable = ui::flex::EDKbdMouse;
        g.setColComboList(1, q("Oui|Non"));
        g.BeforeEdit.connect([this](int r, int c, bool& cancel) {
            journal.push_back("BeforeEdit " + std::to_string(r) + "," + std::to_string(c));
            g.ComboList = c == 2 ? q("...") : QString();
            cancel = annuleAvant;
        });
        g.ValidateEdit.connect([this](int, int, bool& cancel) {
            journal.push_back("ValidateEdit " + g.EditText.toStdString());
            cancel = annuleValidation;
        });
        g.AfterEdit.connect([this](int r, int c) { journal.push_back("AfterEdit " + g.TextMatrix(r, c).toStdString()); });
        g.CellButtonClick.connect([this](int r, int c) {
            journal.push_back("CellButtonClick " + std::to_string(r) + "," + std::to_string(c));
        });
        vue.setGrille(&g);
        vue.resize(400, 300);
        vue.show();
    }
    QModelIndex cellule(int r, int c) const { return vue.model()->index(r - 1, c); }
    void valide(QWidget* editeur) {
        Q_EMIT vue.itemDelegate()->commitData(editeur);
        Q_EMIT vue.itemDelegate()->closeEditor(editeur, QAbstractItemDelegate::NoHint);
    }

    ui::Grille g{QStringLiteral("vsHistoPerso")};
    gui::GrilleVue vue;
    std::vector<std::string> journal;
    bool annuleAvant = false, annuleValidation = false;
};

TEST_F(GrilleVueEdition, ListeDeChoixPuisEvenementsDansLOrdre) {
    vue.setCurrentIndex(cellule(2, 1));
    vue.edit(cellule(2, 1));
    auto* cb = qobject_cast<QComboBox*>(vue.indexWidget(cellule(2, 1)));
    ASSERT_NE(cb, nullptr) << "the column's list gives a pick list";
    EXPECT_FALSE(cb->isEditable());
    EXPECT_EQ(cb->currentText(), q("Non"));
    cb->setCurrentIndex(0);
    valide(cb);
    EXPECT_EQ(journal, (std::vector<std::string>{"BeforeEdit 2,1", "ValidateEdit Oui", "AfterEdit Oui"}));
    EXPECT_EQ(g.TextMatrix(2, 1), q("Oui"));
    EXPECT_EQ(vue.model()->index(1, 1).data().toString(), q("Oui"));
}

TEST_F(GrilleVueEdition, BeforeEditAnnuleNOuvreAucunEditeur) {
    annuleAvant = true;
    vue.edit(cellule(1, 0));
    EXPECT_EQ(vue.indexWidget(cellule(1, 0)), nullptr);
    EXPECT_FALSE(g.enEdition());
    EXPECT_EQ(journal, std::vector<std::string>{"BeforeEdit 1,0"});
}

TEST_F(GrilleVueEdition, BoutonDeCellule) {
    vue.setCurrentIndex(cellule(1, 2));
    vue.edit(cellule(1, 2));
    QWidget* ed = vue.indexWidget(cellule(1, 2));
    ASSERT_NE(ed, nullptr);
    auto* b = ed->findChild<QToolButton*>(q("boutonCellule"));
    ASSERT_NE(b, nullptr);
    b->click();
    EXPECT_EQ(journal, (std::vector<std::string>{"BeforeEdit 1,2", "CellButtonClick 1,2"}));
}

TEST_F(GrilleVueEdition, ValidationRefuseeGardeLEditeurOuvert) {
    annuleValidation = true;
    vue.setCurrentIndex(cellule(1, 0));
    vue.edit(cellule(1, 0));
    auto* le = qobject_cast<QLineEdit*>(vue.indexWidget(cellule(1, 0)));
    ASSERT_NE(le, nullptr);
    le->setText(q("Mage"));
    valide(le);
    EXPECT_EQ(vue.indexWidget(cellule(1, 0)), le) << "still editing";
    EXPECT_EQ(g.TextMatrix(1, 0), q("Barde"));
    annuleValidation = false;
    valide(le);
    EXPECT_EQ(g.TextMatrix(1, 0), q("Mage"));
    EXPECT_EQ(journal.back(), "AfterEdit Mage");
}

TEST_F(GrilleVueEdition, EditCellDepuisLeCode) {
    g.Select(2, 0);
    ASSERT_TRUE(g.EditCell());
    auto* le = qobject_cast<QLineEdit*>(vue.indexWidget(cellule(2, 0)));
    ASSERT_NE(le, nullptr) << "the view opens the editor the grid asked for";
    EXPECT_EQ(journal, std::vector<std::string>{"BeforeEdit 2,0"}) << "BeforeEdit once";
}

TEST_F(GrilleVueEdition, LignesCacheesEtRedraw) {
    g.setRedraw(false);
    for (int i = 0; i < 5; ++i)
        g.AddItem(q("Rôdeur\tOui\tz"));
    g.setRowHidden(3, true);
    EXPECT_EQ(vue.model()->rowCount(), 2) << "the view waits for Redraw";
    g.setRedraw(true);
    EXPECT_EQ(vue.model()->rowCount(), 7);
    EXPECT_TRUE(vue.isRowHidden(2));
    EXPECT_FALSE(vue.isRowHidden(1));
}

TEST(GrilleVue, ModeListeSelectionDansLesDeuxSens) {
    ui::Grille g(QStringLiteral("vsPerso"));
    remplit(g, {"a", "b", "c"}, ui::flex::SelectionListBox);
    gui::GrilleVue vue;
    vue.setGrille(&g);
    int changements = 0;
    g.SelChange.connect([&] { ++changements; });
    g.setIsSelected(3, true);
    EXPECT_TRUE(vue.selectionModel()->isRowSelected(2, {}));
    EXPECT_EQ(changements, 1);
    vue.selectionModel()->select(vue.model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(g.SelectedRows(), 2);
    EXPECT_EQ(g.SelectedRow(0), 1);
    EXPECT_EQ(changements, 2);
}

// A user's move of a grid's selection raises SelChange once, when the grid already holds the rows the user
// picked: a handler that opens the picked row (a skill's description) must not open the one picked before.
// A drag tells at the press and at each move, each time with what Qt then shows.
TEST(GrilleVue, UnChoixDeLUtilisateurEstAnnonceUneFoisAvecLesLignesChoisies) {
    struct Vu {
        int ligne;
        std::vector<int> choisies;
        bool operator==(const Vu&) const = default;
    };
    enum Geste { Clic, ClicMaj, ClicCtrl, Bas, Glisse }; // Glisse: from the row, two rows down
    constexpr int Liste = ui::flex::SelectionListBox, ParLigne = ui::flex::SelectionByRow,
                  Libre = ui::flex::SelectionFree;
    const struct {
        const char* nom;
        std::vector<std::pair<Geste, int>> avant; // what the user did first, unrecorded
        Geste geste;
        int ligne;
        std::vector<Vu> attendus;
        int mode = Liste;
    } cas[] = {
        {"a press on another row", {{Clic, 1}}, Clic, 3, {{3, {3}}}},
        {"the down arrow", {{Clic, 1}}, Bas, 0, {{2, {2}}}},
        {"a shift-click", {{Clic, 1}}, ClicMaj, 3, {{3, {1, 2, 3}}}},
        {"a ctrl-click", {{Clic, 1}}, ClicCtrl, 3, {{3, {1, 3}}}},
        {"a press on one of two selected rows", {{Clic, 1}, {ClicCtrl, 3}}, Clic, 1, {{1, {1}}}},
        {"a drag from a selected row", {{Clic, 1}, {ClicCtrl, 3}}, Glisse, 3, {{3, {3}}, {5, {3, 4, 5}}}},
        {"by row: a press inside the range", {{Clic, 1}, {ClicMaj, 4}}, Clic, 2, {{2, {2}}}, ParLigne},
        {"free: a press inside the range", {{Clic, 1}, {ClicMaj, 4}}, Clic, 2, {{2, {2}}}, Libre},
    };
    for (const auto& c : cas) {
        ui::Grille g(QStringLiteral("vsComp"));
        remplit(g, {"Bluff", "Concentration", "Diplomatie", "Discrétion", "Escalade"}, c.mode);
        gui::GrilleVue vue;
        vue.setGrille(&g);
        vue.resize(300, 300);
        vue.show();
        std::vector<Vu> vus;
        g.SelChange.connect([&] {
            Vu v{g.Row(), {}};
            for (int i = 0; i < g.SelectedRows(); ++i)
                v.choisies.push_back(g.SelectedRow(i));
            vus.push_back(v);
        });
        const auto centre = [&](int l) { return vue.visualRect(vue.model()->index(l - 1, 0)).center(); };
        const auto fait = [&](Geste geste, int ligne) {
            if (geste == Bas) {
                QTest::keyClick(&vue, Qt::Key_Down);
                return;
            }
            if (geste == Glisse) {
                QTest::mousePress(vue.viewport(), Qt::LeftButton, {}, centre(ligne));
                QTest::mouseMove(vue.viewport(), centre(ligne + 2));
                QTest::mouseRelease(vue.viewport(), Qt::LeftButton, {}, centre(ligne + 2));
                return;
            }
            const Qt::KeyboardModifiers touches = geste == ClicMaj    ? Qt::ShiftModifier
                                                  : geste == ClicCtrl ? Qt::ControlModifier
                                                                      : Qt::NoModifier;
            QTest::mouseClick(vue.viewport(), Qt::LeftButton, touches, centre(ligne));
        };
        for (const auto& [geste, ligne] : c.avant)
            fait(geste, ligne);
        vus.clear();
        fait(c.geste, c.ligne);
        EXPECT_EQ(vus.size(), c.attendus.size()) << c.nom;
        for (std::size_t i = 0; i < vus.size() && i < c.attendus.size(); ++i) {
            EXPECT_EQ(vus[i].ligne, c.attendus[i].ligne) << c.nom << ", run " << i;
            EXPECT_EQ(vus[i].choisies, c.attendus[i].choisies) << c.nom << ", run " << i;
        }
        EXPECT_EQ(g.SelectedRow(0), c.attendus.back().choisies.front()) << c.nom;
    }
}

// A handler that fails inside a user action (F2 runs BeforeEdit while Qt handles the key) leaves the view
// telling the grid of the user's later selections.
TEST(GrilleVue, UneActionQuiEchoueNeRendPasLaVueSourde) {
    struct Vue : gui::GrilleVue {
        using gui::GrilleVue::keyPressEvent;
    };
    ui::Grille g(QStringLiteral("vsHistoPerso"));
    remplit(g, {"Barde", "Moine", "Rôdeur"}, ui::flex::SelectionByRow);
    g.Editable = ui::flex::EDKbdMouse;
    g.BeforeEdit.connect([](int, int, bool&) { throw std::runtime_error("BeforeEdit"); });
    Vue vue;
    vue.setGrille(&g);
    vue.resize(300, 300);
    vue.show();
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    EXPECT_THROW(vue.keyPressEvent(&f2), std::runtime_error);
    int changements = 0;
    g.SelChange.connect([&] { ++changements; });
    QTest::mouseClick(vue.viewport(), Qt::LeftButton, {}, vue.visualRect(vue.model()->index(2, 0)).center());
    EXPECT_EQ(changements, 1);
    EXPECT_EQ(g.Row(), 3);
}

TEST(GrilleVue, TopRowDansLesDeuxSens) {
    ui::Grille g(QStringLiteral("vsObjets"));
    g.setCols(2);
    g.setRows(1);
    for (int i = 1; i <= 100; ++i)
        g.AddItem(QString::number(i));
    gui::GrilleVue vue;
    vue.setGrille(&g);
    vue.resize(200, 150);
    vue.show();
    g.setTopRow(60);
    EXPECT_EQ(vue.rowAt(0), 59) << "grid row 60 is Qt row 59 below the heading";
    vue.scrollToTop();
    EXPECT_EQ(g.TopRow(), 1);
}

} // namespace

namespace {

// A grid refilled with redrawing off shows its new cells and stays scrolled where the user left it; a cursor
// moved by code is brought into view.
TEST(GrilleVueRedessin, ARefreshKeepsTheScrollingAndAMovedCursorIsShown) {
    ui::Grille g{QStringLiteral("vsComp")};
    g.setFixedRows(0);
    g.setCols(2);
    g.setRows(60);
    gui::GrilleVue vue;
    vue.setGrille(&g);
    vue.resize(300, 200);
    vue.show();
    QApplication::processEvents();
    vue.verticalScrollBar()->setValue(30);
    const int haut = vue.rowAt(0);
    ASSERT_GT(haut, 0);

    g.setRedraw(false);
    for (int r = 0; r < g.Rows(); ++r)
        g.setTextMatrix(r, 0, QString::number(r));
    g.setRedraw(true);
    QApplication::processEvents();
    EXPECT_EQ(vue.rowAt(0), haut);
    EXPECT_EQ(vue.model()->index(haut, 0).data().toString(), QString::number(haut));

    g.Select(59, 0);
    QApplication::processEvents();
    EXPECT_GE(vue.rowAt(vue.viewport()->height() - 2), 59);
}

} // namespace

namespace {

// A grid of spells wider and taller than its view.
struct GrilleLarge {
    GrilleLarge() {
        g.setCols(8);
        g.setRows(1);
        for (int c = 0; c < 8; ++c) {
            g.setTextMatrix(0, c, QStringLiteral("Colonne %1").arg(c));
            g.setColWidth(c, 2400);
        }
        for (int r = 1; r <= 80; ++r)
            g.AddItem(QStringLiteral("Sort %1\t1\t2\t3\t4\t5\t6\t7").arg(r));
        vue.setGrille(&g);
        vue.resize(400, 300);
        vue.show();
        QApplication::processEvents();
    }
    ui::Grille g{QStringLiteral("vsSortClasse")};
    gui::GrilleVue vue;
};

// The program moving the cursor (a refill that puts it on a row far down, in a far column) brings the row into
// view and leaves the columns where they were, the names in view; the user's own sideways scrolling stays.
TEST(GrilleVueDefilement, LeCurseurDuProgrammeGardeLesColonnes) {
    struct Cas {
        int depart; // columns scrolled out of view on the left before the move
        int ligne, colonne;
    } cas[] = {{0, 70, 7}, {0, 3, 6}, {2, 60, 7}, {2, 2, 0}};
    for (const Cas& c : cas) {
        GrilleLarge l;
        l.vue.horizontalScrollBar()->setValue(c.depart);
        l.g.Select(c.ligne, c.colonne);
        QApplication::processEvents();
        EXPECT_EQ(l.vue.horizontalScrollBar()->value(), c.depart) << c.ligne << ',' << c.colonne;
        const int haut = l.vue.rowViewportPosition(c.ligne - 1);
        EXPECT_GE(haut, 0) << c.ligne;
        EXPECT_LE(haut + l.vue.rowHeight(c.ligne - 1), l.vue.viewport()->height()) << c.ligne;
    }
}

// A view out of sight (a page of tabs not shown) scrolls to the cursor the program moved, and to the top row it
// asked for, when it shows: the last top row asked, then the cursor when it moved after it.
TEST(GrilleVueDefilement, UneVueCacheeDefileQuandElleSeMontre) {
    struct Demande {
        bool haut; // a top row, else a move of the cursor
        int ligne;
    };
    struct Cas {
        std::vector<Demande> demandes;
        int attendueEnHaut; // the grid row at the top once shown (-1: the cursor's row in view)
    } cas[] = {
        {{{false, 70}}, -1},
        {{{true, 40}}, 40},
        {{{true, 40}, {false, 75}}, -1},
        {{{false, 70}, {true, 40}}, 40},
        {{{true, 40}, {true, 20}}, 20},
        {{{true, 40}, {false, 75}, {true, 10}}, 10},
        {{{false, 70}, {false, 5}, {false, 60}}, -1},
        {{{true, 10}, {false, 75}, {false, 30}}, -1},
    };
    for (const Cas& c : cas) {
        QTabWidget onglets; // goes last: it deletes the page the view sits in
        GrilleLarge l;
        auto* page = new QWidget;
        onglets.addTab(new QWidget, QStringLiteral("a"));
        onglets.addTab(page, QStringLiteral("b"));
        l.vue.setParent(page);
        l.vue.setGeometry(0, 0, 400, 300);
        onglets.resize(500, 400);
        onglets.show();
        QApplication::processEvents();
        ASSERT_FALSE(l.vue.isVisible());
        std::string quoi;
        for (const Demande& d : c.demandes) {
            d.haut ? l.g.setTopRow(d.ligne) : l.g.Select(d.ligne, 7);
            quoi += (d.haut ? " top " : " cursor ") + std::to_string(d.ligne);
        }
        onglets.setCurrentIndex(1);
        QApplication::processEvents();
        ASSERT_TRUE(l.vue.isVisible());
        if (c.attendueEnHaut >= 0) {
            EXPECT_EQ(l.vue.rowAt(0), c.attendueEnHaut - 1) << quoi;
        } else {
            const int ligne = l.g.Row();
            const int haut = l.vue.rowViewportPosition(ligne - 1);
            EXPECT_GE(haut, 0) << quoi;
            EXPECT_LE(haut + l.vue.rowHeight(ligne - 1), l.vue.viewport()->height()) << quoi;
        }
    }
}

} // namespace

namespace {

// A heading that grows while the grid is silent (a hold, Redraw off) widens its column when the view hears
// of it, as a heading set at a refresh of the structure does.
TEST(GrilleVueRedessin, UneEnteteQuiGranditElargitSaColonne) {
    for (const bool retenue : {true, false}) {
        ui::Grille g{QStringLiteral("vsDon")};
        g.setCols(2);
        g.setRows(3);
        g.setTextMatrix(0, 0, QStringLiteral("Nom"));
        g.setColWidth(0, 300);
        gui::GrilleVue vue;
        vue.setGrille(&g);
        vue.resize(400, 300);
        vue.show();
        QApplication::processEvents();
        retenue ? g.retientVue() : g.setRedraw(false);
        g.setTextMatrix(0, 0, QStringLiteral("Don du personnage ou de sa race"));
        retenue ? g.relacheVue() : g.setRedraw(true);
        QApplication::processEvents();
        EXPECT_GE(vue.columnWidth(0), vue.horizontalHeader()->sectionSizeHint(0)) << (retenue ? "hold" : "Redraw");
        EXPECT_EQ(vue.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Don du personnage ou de sa race"));
    }
}

} // namespace

namespace {

// A cell's text in the run-time's pure green (a granted feat, a level from another list) is drawn in a darker
// green readable on white; the other colours, and a green background, are drawn as the model gives them.
TEST(GrilleVueCouleurs, PureGreenTextIsDrawnDarker) {
    using namespace ui::couleur;
    const struct {
        const char* quoi;
        ui::Couleur texte, fond;
        QColor vuTexte, vuFond; // invalid: the palette's
    } cas[] = {
        {"green text", Vert, Blanc, QColor(0, 128, 0), QColor(Qt::white)},
        {"red text", Rouge, Blanc, QColor(Qt::red), QColor(Qt::white)},
        {"blue text", Bleu, Blanc, QColor(Qt::blue), QColor(Qt::white)},
        {"black text on a green row", Noir, Vert, QColor(Qt::black), QColor(Qt::green)},
        {"the window's text colour", TexteFenetre, FondFenetre, QColor(), QColor()},
    };
    ui::Grille g(QStringLiteral("vsDon"));
    g.setCols(1);
    g.setRows(1 + int(std::size(cas)));
    for (std::size_t k = 0; k < std::size(cas); ++k) {
        g.setTextMatrix(int(k) + 1, 0, QStringLiteral("Nain"));
        g.setCell(ui::flex::cpForeColor, int(k) + 1, 0, vb::Variant(int32_t(cas[k].texte)));
        g.setCell(ui::flex::cpBackColor, int(k) + 1, 0, vb::Variant(int32_t(cas[k].fond)));
    }
    gui::ModeleGrille modele(g);
    for (std::size_t k = 0; k < std::size(cas); ++k) {
        SCOPED_TRACE(cas[k].quoi);
        const QModelIndex i = modele.index(int(k), 0);
        EXPECT_EQ(modele.data(i, Qt::ForegroundRole).value<QColor>(), cas[k].vuTexte);
        EXPECT_EQ(modele.data(i, Qt::BackgroundRole).value<QColor>(), cas[k].vuFond);
    }
}

} // namespace

namespace {

// A list widened to its texts shows each whole, from a few rows to many, whatever the letters' shapes and the
// cells' bold: among many long texts of narrow letters, a short text of wide letters is the widest.
TEST(GrilleVueLargeur, ChaqueTexteEntier) {
    struct Cas {
        const char* nom;
        int nombre;        // rows of the filler text
        const char* remplissage;
        const char* large; // the text that needs the most room
        bool gras;
    } cas[] = {
        {"few rows", 3, "Aldric", "Champion de Corellon Larethian", false},
        {"narrow letters", 30, "iiiiiiiiii", "WWWWWW", false},
        {"bold", 30, "abcdefghijklmn", "ABCDEFGHIJKLM", true},
        {"many rows", 2000, "Personnage 1234", "Lame étincelante d'Héronéus", false},
    };
    for (const Cas& c : cas) {
        ui::Grille g(QStringLiteral("vsnom"));
        g.setCols(1);
        g.setRows(1);
        g.setFormatString(q("Nom"));
        for (int i = 0; i < c.nombre; ++i)
            g.AddItem(q(c.remplissage));
        g.AddItem(q(c.large));
        const int r = g.Rows() - 1;
        if (c.gras) g.setCell(ui::flex::cpFontBold, r, 0, r, 0, vb::Variant(true));
        gui::GrilleVue vue;
        vue.setGrille(&g);
        vue.resize(300, 200);
        vue.show();
        vue.elargitAuContenu();
        const int attendu = vue.sizeHintForIndex(vue.model()->index(r - 1, 0)).width();
        EXPECT_GE(vue.columnWidth(0), attendu) << c.nom;
    }
}

// An adjustment still waiting when its view lets go of its grid does nothing.
TEST(GrilleVueLargeur, VueDetacheeAvantLAjustement) {
    ui::Grille g(QStringLiteral("vsnom"));
    g.setCols(1);
    g.setRows(1);
    g.AddItem(q("Aldric"));
    gui::GrilleVue vue;
    vue.setGrille(&g);
    int ajustements = 0;
    vue.suitContenu([&] {
        ++ajustements;
        vue.elargitAuContenu();
    });
    g.setTextMatrix(1, 0, q("Borin Piedferme"));
    vue.setGrille(nullptr);
    QApplication::processEvents();
    EXPECT_EQ(ajustements, 0);
    g.setTextMatrix(1, 0, q("Elarwen"));
    vue.setGrille(&g);
    QApplication::processEvents();
    EXPECT_EQ(ajustements, 1);
}

} // namespace
