#pragma once

#include <QString>
#include <cstdint>

namespace sheet {

class frmFichePerso;

// The working values of the natural-attack lines: they carry over from one entry to the next during one
// pass, as a line that does not set them reuses what an earlier one left.
struct TravailAttaques {
    QString des;
    // The attack name of a constriction, the extra damage of a swallow.
    QString nom;
    int16_t F = 0; // feat damage modifier
    int16_t B = 0; // typed damage bonus
};

// The line of a natural attack for one row of the feats grid; false when the row names none.
bool LigneAttaqueNaturelle(frmFichePerso& f, int ligne, TravailAttaques& t);

// A dice text with its number of dice doubled ("2d6" gives "4d6"); fails on a text with no count.
QString DesDoubles(const QString& des);

} // namespace sheet
