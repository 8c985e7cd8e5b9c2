#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Libelles.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Variant.h"

#include <QStringList>
#include <utility>
#include <memory>
#include <vector>

namespace ui {

// Constants of the grid, as the control numbers them.
namespace flex {
// Cell settings.
constexpr int cpText = 0, cpAlignment = 2, cpBackColor = 6, cpForeColor = 7, cpFontBold = 13,
              cpFontItalic = 14, cpValue = 18;
// Sorts.
constexpr int SortNone = 0, SortGenericAscending = 1, SortGenericDescending = 2, SortNumericAscending = 3,
              SortNumericDescending = 4, SortStringNoCaseAscending = 5, SortStringNoCaseDescending = 6,
              SortStringAscending = 7, SortStringDescending = 8;
// Selection modes.
constexpr int SelectionFree = 0, SelectionByRow = 1, SelectionByColumn = 2, SelectionListBox = 3;
// Alignments.
constexpr int AlignLeftCenter = 1, AlignCenterCenter = 4, AlignRightCenter = 7, AlignGeneral = 9;
// Editable.
constexpr int EDNone = 0, EDKbd = 1, EDKbdMouse = 2;
} // namespace flex

// The list a cell offers while it is edited: "a|b" picks an item, "|a|b" also accepts typing, "..."
// shows a button beside the text.
struct ListeCombo {
    enum Genre { Aucune, Choix, Saisie, Bouton };
    Genre genre = Aucune;
    QStringList elements;
    static ListeCombo lit(const QString& texte);
};

// The grid of every list: cells kept as text, fixed rows and columns, per-cell colours and fonts,
// hidden rows and columns, combo lists and cell buttons, selection, find and sort, and the events.
class Grille : public Control {
public:
    explicit Grille(QString name, int index = -1);

    // ---- size (a new grid: 1 fixed row, no fixed column, 1 row, 10 columns)
    int Rows() const { return int(rows_.size()); }
    void setRows(int n); // grows with empty rows or cuts
    int Cols() const { return int(cols_.size()); }
    void setCols(int n);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int n);

    // ---- cells; outside Rows x Cols raises 381
    const QString& TextMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString& t);
    void setTextMatrix(int r, int c, const vb::Variant& v) { setTextMatrix(r, c, vb::writtenText(v)); }
    QString Text() const; // current cell
    void setText(const QString& t);
    vb::Variant Cell(int setting, int r, int c) const;
    vb::Variant Cell(int setting) const { return Cell(setting, row_, col_); }
    // Writes a setting over a range of cells (r2, c2 of -1: a single cell).
    void setCell(int setting, int r1, int c1, int r2, int c2, const vb::Variant& v);
    void setCell(int setting, int r, int c, const vb::Variant& v) { setCell(setting, r, c, -1, -1, v); }
    double valeur(int r, int c) const { return vb::writtenNumber(TextMatrix(r, c)); }
    // What the view shows: the cell's own setting, or the grid's.
    Couleur couleurFond(int r, int c) const;
    Couleur couleurTexte(int r, int c) const;
    bool gras(int r, int c) const;
    bool italique(int r, int c) const;
    int alignement(int r, int c) const;

    void AddItem(const QString& item, int index = -1); // cells separated by tabs, from column 0
    void RemoveItem(int r);
    void Clear(); // every cell's text and settings; sizes stay

    // ---- rows and columns
    bool RowHidden(int r) const;
    void setRowHidden(int r, bool v);
    bool ColHidden(int c) const;
    void setColHidden(int c, bool v);
    int ColWidth(int c) const; // twips; -1 for the default width
    void setColWidth(int c, int twips);
    int ColAlignment(int c) const;
    void setColAlignment(int c, int a);
    // "<Nom|>Niveau|^Classe   ": one field per column (the column count follows), "<", "^" or ">"
    // for the alignment, blanks widen the column; the texts go to row 0. After ";", row headings.
    const QString& FormatString() const { return formatString_; }
    void setFormatString(const QString& f);
    void AutoSize(int c1, int c2 = -1); // widths from the longest text of each column
    static int largeurTexte(const QString& t);

    // ---- cursor and selection. SelChange follows every change of the selection made by code or by
    // the user, not the cursor being kept inside the grid when rows come and go. In list-box mode the
    // cursor's row joins the selection.
    int Row() const { return row_; }
    void setRow(int r);
    int Col() const { return col_; }
    void setCol(int c);
    int RowSel() const { return rowSel_; }
    void setRowSel(int r);
    int ColSel() const { return colSel_; }
    void setColSel(int c);
    void Select(int row, int col, int rowSel = -1, int colSel = -1);
    int TopRow() const { return topRow_; }
    void setTopRow(int r);
    int topRowDemande() { return std::exchange(topRowDemande_, -1); } // the view scrolls there once
    void noteTopRow(int r) { topRow_ = r; }                           // the view scrolled
    void ShowCell(int r, int c);
    int SelectionMode = flex::SelectionFree;
    bool IsSelected(int r) const;
    void setIsSelected(int r, bool v);
    int SelectedRows() const;
    int SelectedRow(int i) const; // i-th selected row from the top

    // First row from `start` (-1: the first non-fixed row) whose cell in `col` (-1: Col) matches.
    int FindRow(const QString& value, int start = -1, int col = -1, bool caseSensitive = false,
                bool fullMatch = true) const;
    // Sorts rows Row..RowSel, or every non-fixed row when they are the same, on columns Col..ColSel;
    // stable; row data (hidden flag, selection, colours, fonts) moves with the row.
    void setSort(int sort);

    bool Redraw() const { return redraw_; }
    void setRedraw(bool v);
    // A hold over the view, above Redraw: while a hold lasts the grid tells its view nothing, whatever Redraw
    // says; when the last one ends the control's own properties go first, then a grid whose Redraw is on
    // sends one refresh. Holds nest.
    // The refresh that ends a silence (a hold, Redraw off) tells only what differs from before it: the
    // structure when the shape changed (rows, columns, widths, hidden rows or columns, fixed parts), else
    // the block of cells that changed, else nothing.
    void retientVue() override;
    void relacheVue() override;

    // ---- editing
    int Editable = flex::EDNone;
    int ExplorerBar = 0; // 1 or more: a click on a heading sorts
    bool ExtendLastCol = false;
    QString ComboList; // the list for the next edit, usually set in BeforeEdit
    const QString& ColComboList(int c) const;
    void setColComboList(int c, const QString& l);
    ListeCombo listeEdition() const; // ComboList, else the column's
    // A column whose cells hold keys the view shows under their labels; an edit is read back as the key.
    void setColLibelles(int c, LibellesPartages l);
    const LibellesPartages& ColLibelles(int c) const;
    QString TexteAffiche(int r, int c) const;
    bool EditCell();                 // edits the current cell: BeforeEdit, then the editor opens
    bool enEdition() const { return editing_; }
    int EditRow() const { return editRow_; }
    int EditCol() const { return editCol_; }
    QString EditText;

    // ---- the view's input
    bool commenceEdition(int r, int c);        // a user edit; false when refused or cancelled
    bool termineEdition(const QString& texte); // ValidateEdit, write, AfterEdit; false when cancelled
    void annuleEdition();
    void clicBoutonCellule();
    void selectionUtilisateur(int row, int col, int rowSel, int colSel);
    void lignesUtilisateur(const std::vector<int>& lignes, int courante); // list-box selection
    void clicEntete(int c);
    void clic() { Click(); }
    void dblClic() { DblClick(); }
    void finChargement() { AfterDataRefresh(); } // rows loaded from a query
    void Refresh() { structure(); }
    // What a data-bound grid shows of a query: the headings in row 0, one row per record, then
    // AfterDataRefresh.
    void remplit(const QStringList& entetes, const std::vector<QStringList>& lignes);

    // ---- events
    Signal<int, int, bool&> BeforeEdit, ValidateEdit;
    Signal<int, int> AfterEdit, CellButtonClick;
    Signal<> Click, DblClick, SelChange, AfterDataRefresh;
    Signal<int&, int> KeyDown;
    Signal<int&> KeyPress;

    // ---- for the view (not raised while Redraw is off; switching it on sends one refresh)
    Signal<> structureChanged;
    Signal<int, int, int, int> cellsChanged;
    Signal<> editRequested;

private:
    // Compared whole by the refresh that ends a silence: a field added here is seen there.
    struct Cellule {
        QString text;
        Couleur back = kAucune, fore = kAucune;
        signed char bold = -1, italic = -1;
        int alignment = -1;
        bool operator==(const Cellule&) const = default;
    };
    struct Ligne {
        std::vector<Cellule> cells;
        bool hidden = false, selected = false;
    };
    struct Colonne {
        int width = -1;
        bool hidden = false;
        int alignment = flex::AlignGeneral;
        QString comboList;
        LibellesPartages libelles;
        bool operator==(const Colonne&) const = default;
    };
    static constexpr Couleur kAucune = 0xFFFFFFFFu;

    void verifie(int r, int c) const;
    void verifieLigne(int r) const;
    void verifieColonne(int c) const;
    const Cellule& cellule(int r, int c) const;
    Cellule& cellule(int r, int c);
    Ligne nouvelleLigne() const;
    void recadre(); // keeps the cursor inside the grid, silently
    void structure();
    void cellules(int r1, int c1, int r2, int c2);
    void selectionNotee(bool changed);
    void seTait();
    void reprend();

    std::vector<Ligne> rows_;
    std::vector<Colonne> cols_;
    int fixedRows_ = 1, fixedCols_ = 0;
    int row_ = -1, col_ = -1, rowSel_ = -1, colSel_ = -1, topRow_ = -1;
    bool redraw_ = true;
    int retenues_ = 0;
    bool dessine() const { return redraw_ && retenues_ == 0; }
    bool editing_ = false;
    int editRow_ = -1, editCol_ = -1;
    QString formatString_;
    int dernierTriEntete_ = 0;
    int topRowDemande_ = -1;
    // The grid as its view last knew it, kept while the grid is silent; `touchee_` once anything was written.
    struct Apercu {
        std::vector<Ligne> rows;
        std::vector<Colonne> cols;
        int fixedRows = 0, fixedCols = 0, selectionMode = 0;
        bool extendLastCol = false;
    };
    std::unique_ptr<Apercu> avant_;
    bool touchee_ = false;
};

} // namespace ui
