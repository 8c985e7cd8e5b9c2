#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace ui {
class Grille;
}

namespace gui {

class GrilleVue;

// Runs a handler of the grid's events for a user action (a click, an edit, a key): the binder's guard reports
// a vb::Error as for every other control. Empty, the handler runs bare.
using GardeGrille = std::function<void(const std::function<void()>&)>;

// Where a cell's text sits across the cell: the cell's or column's alignment, numbers right and texts left
// by default.
Qt::Alignment alignementAffiche(const ui::Grille& g, int r, int c);

// A Qt table model over a grid model. The first fixed row becomes the horizontal header; the other
// rows keep their order (Qt row i is grid row i + 1 when the grid has a fixed row).
class ModeleGrille : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeleGrille(ui::Grille& grille, GardeGrille garde = {}, QObject* parent = nullptr);
    ~ModeleGrille() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    int ligneGrille(int qtRow) const { return qtRow + decalage_; }
    int ligneQt(int gridRow) const { return gridRow - decalage_; }
    ui::Grille& grille() const { return g_; }
    bool derniereValidationRefusee() const { return refusee_; }
    // Runs a grid's handler under the guard the model was made with.
    void protege(const std::function<void()>& f) const;
    void oublieRefus() { refusee_ = false; }
    void reinitialise();

private:
    ui::Grille& g_;
    const GardeGrille garde_;
    int rows_ = 0, cols_ = 0, decalage_ = 0;
    bool refusee_ = false;
    std::vector<int> ids_;
};

// Editors for a cell: a pick list, an editable list, a text with a "..." button, or a plain text.
class DelegueGrille : public QStyledItemDelegate {
    Q_OBJECT
public:
    DelegueGrille(ui::Grille& g, GrilleVue* vue);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    void setEditorData(QWidget* editor, const QModelIndex& i) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override;

private:
    ui::Grille& g_;
    GrilleVue* vue_;
};

// The grid's view: selection both ways, the edit events, clicks, keys and heading clicks.
class GrilleVue : public QTableView {
    Q_OBJECT
public:
    explicit GrilleVue(QWidget* parent = nullptr);
    ~GrilleVue() override;

    // The guard goes with the grid: a grid is never shown unguarded after another binding. nullptr unbinds.
    void setGrille(ui::Grille* g, GardeGrille garde = {});
    ui::Grille* grille() const { return g_; }
    ModeleGrille* modele() const { return modele_; }
    using QTableView::edit; // edit(index) goes through the grid's BeforeEdit as well
    // Runs after the view takes the grid's structure (sizes, widths, hidden rows and columns), for a page that
    // lays some columns out its own way.
    std::function<void()> apresStructure;
    // Runs after cells of columns c1..c2 changed without a change of structure.
    std::function<void(int c1, int c2)> apresCellules;
    // Widens each shown column to its longest text on one line (never narrows one), and returns the width the
    // grid needs to show every column without a horizontal scroll bar.
    int elargitAuContenu();
    // Runs `ajuste` once after a run of changes of structure or cells (when control returns to the event
    // loop): a list filled row by row is measured once, not at every row or cell.
    void suitContenu(std::function<void()> ajuste);
    // Runs a handler of the grid's events for a user action under the guard given with the grid.
    void protege(const std::function<void()>& f) const;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void showEvent(QShowEvent* e) override;

private:
    void appliqueStructure();
    void appliqueSelection();
    void elargitAuxEntetes(int c1, int c2);
    int largeurTextes(int c); // the width column c needs for its longest texts
    int largeurEntete(int c);
    void selectionVue();
    // Runs one user action of Qt's view (a press, a drag, a key) and tells the grid of its selection once, when
    // the action is over: a press moves the current cell before it selects, and a handler reading the
    // selection in between would see the old one.
    void uneSelection(const std::function<void()>& action);
    void montreCurseur();
    bool montreHaut(int ligne); // false: no such row
    void detache();

    ui::Grille* g_ = nullptr;
    ModeleGrille* modele_ = nullptr;
    DelegueGrille* delegue_ = nullptr;
    std::vector<int> ids_;
    bool maj_ = false;
    int actions_ = 0; // user actions under way (uneSelection)
    bool selectionEnAttente_ = false;
    std::pair<int, int> courantMontre_{-2, -2}; // the grid's cursor when the view last showed it
    // Scrolls asked while the view was out of sight, done when it shows: scrolling places every row first,
    // which a grid whose rows fit their text does by measuring them all. A top row puts its row in place
    // whatever came before it, and the cursor is shown where it is then: only the last top row asked and
    // whether the cursor moved after it matter (before it too, when that row is gone by then).
    int hautEnAttente_ = -1;
    bool curseurEnAttente_ = false, curseurApresHaut_ = false;
    // The width each heading text asks for, with the header's font and limits it was measured with.
    std::map<QString, int> largeursEntetes_;
    QFont policeEntetes_;
    std::pair<int, int> limitesEntetes_{-1, -1};
};

} // namespace gui
