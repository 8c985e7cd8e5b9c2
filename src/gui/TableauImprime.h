#pragma once

#include <QColor>
#include <QString>

#include <utility>
#include <vector>

class QPaintDevice;
class QPainter;
class QPrinter;

namespace ui {
class Grille;
}

namespace gui {

// One cell of a printed table.
struct CelluleImprimee {
    QString texte;
    bool gras = false, italique = false;
    int alignement = 0; // Qt::Alignment across the cell
    QColor couleur;     // invalid: black
};

// A grid's content as it prints: its heading rows, then its data rows, of the rows and columns it shows.
struct TableImprimee {
    std::vector<std::vector<CelluleImprimee>> entetes, lignes;
    int colonnes() const;
};
TableImprimee tableDeGrille(const ui::Grille& g);

// How a cell's text measures at a type size in points, in the page's units.
class MesureTexte {
public:
    virtual ~MesureTexte() = default;
    // The widest line of the text.
    virtual double largeur(const CelluleImprimee& cellule, double taille) const = 0;
    // The height of the text wrapped within `largeurMax`, a word longer than that broken where it must be.
    virtual double hauteur(const CelluleImprimee& cellule, double taille, double largeurMax) const = 0;
    virtual double interligne(double taille) const = 0;
};

// The table laid out on pages: one type size, the column widths, the height of the heading and of each data
// row, and the data rows of each page; the headings are repeated on top of every page.
struct MiseEnPageTable {
    double taille = 0;
    double marge = 0; // blank inside a cell, on each side
    std::vector<double> largeurs;
    double hauteurEntete = 0;
    std::vector<double> hauteurs;
    std::vector<std::pair<int, int>> pages; // first data row, one past the last
    bool coupe = false; // even the smallest type was too wide: the widest columns wrap their texts
    double largeurTotale() const;
    // The room for the text of column `c`: its width less the margins, never nothing, so that a column
    // squeezed below its margins still wraps its text rather than letting it run on.
    double largeurTexte(std::size_t c) const;
};

// The type goes from `tailleMax` down to `tailleMin` points until every column holds its widest text on one
// line within `largeurPage`; when even `tailleMin` is too wide, the widest columns share the room left and
// their texts wrap, so that no text is cut. A row never splits across pages.
MiseEnPageTable metEnPage(const TableImprimee& t, double largeurPage, double hauteurPage,
                          const MesureTexte& m, double tailleMax = 9, double tailleMin = 6);

// Measures with the program's font on a paint device (a printer: its own resolution).
class MesureQt : public MesureTexte {
public:
    explicit MesureQt(QPaintDevice* appareil) : appareil_(appareil) {}
    double largeur(const CelluleImprimee& cellule, double taille) const override;
    double hauteur(const CelluleImprimee& cellule, double taille, double largeurMax) const override;
    double interligne(double taille) const override;

private:
    QPaintDevice* appareil_;
};

// Draws page `page` of the laid-out table from the top left of the painter's device (which the texts are
// measured on): the headings, then that page's rows. Nothing goes below `basCorps`, where the page number
// sits, nor out of its cell: a row taller than the page is cut at its foot.
void dessinePage(QPainter& peintre, const TableImprimee& t, const MiseEnPageTable& p, const MesureTexte& m,
                 int page, double basCorps);

// Whether the table needs a landscape page to hold its columns without wrapping, on the printer as set up.
bool demandePaysage(const TableImprimee& t, QPrinter& printer);
// Prints the table on the printer as the user set it up; false when the job could not start.
bool imprimeTable(const TableImprimee& t, QPrinter& printer);

} // namespace gui
