#include "export/ModeleWord.h"
#include "export/SectionsFiche.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "platform/word/Document.h"
#include "sheet/frmFichePerso.h"

#include <cmath>

namespace exports {

namespace {

// The group code marks the weapon's name: 1 bold, 2 italic, whatever its sign.
void ecritNom(word::Document& d, word::Table& table, int ligne, const QString& nom, double code) {
    word::Cell cellule = table.cell(ligne, 1);
    if (code == 1 || code == 2) {
        cellule.select();
        word::FontChange police;
        if (code == 1)
            police.bold = true;
        else
            police.italic = true;
        d.selection().setFont(police);
    }
    cellule.range().insertAfter(nom);
}

// Melee attacks show their reach in squares between brackets; ranged ones the first two digits of their
// range increment.
QString portee(const QString& increment, const QString& allonge) {
    const double v = vb::writtenNumber(increment.left(2));
    if (v == 0) return QLatin1Char('(') + vb::numberToText(vb::writtenNumber(allonge)) + QLatin1Char(')');
    return vb::numberToText(v);
}

QString degats(const QString& des, const QString& bonus) {
    const double b = vb::toNumberLocale(bonus);
    return des + (b > 0 ? QStringLiteral("+") : QString()) + (b != 0 ? bonus : QString());
}

} // namespace

void ecritArmes(sheet::frmFichePerso& f, word::Document& d) {
    const ui::Grille& g = f.vsEquip();
    word::Table table = d.table(TableArmes);
    int ligne = 2;
    for (int r = 1; r < g.Rows(); ++r) {
        if (vb::toNumberLocale(g.TextMatrix(r, 10)) != 1) continue;
        const auto cellule = [&](int colonne, const QString& texte) {
            table.cell(ligne, colonne).range().insertAfter(texte);
        };
        ecritNom(d, table, ligne, g.TextMatrix(r, 0), std::fabs(vb::writtenNumber(g.TextMatrix(r, 21))));
        cellule(2, portee(g.TextMatrix(r, 16), g.TextMatrix(r, 22)));
        cellule(3, g.TextMatrix(r, 3).left(1));
        cellule(4, g.TextMatrix(r, 2).left(1));
        cellule(5, g.TextMatrix(r, 4));
        cellule(6, g.TextMatrix(r, 5));
        cellule(7, degats(g.TextMatrix(r, 9), g.TextMatrix(r, 7)));
        cellule(8, g.TextMatrix(r, 8));
        cellule(9, g.TextMatrix(r, 11));
        ++ligne;
        table.addRowBefore(table.row(ligne));
    }
    // The spare row below, then the empty row the last attack left.
    table.row(ligne + 1).remove();
    table.row(ligne).remove();
}

} // namespace exports
