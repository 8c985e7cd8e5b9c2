// The skills grid pair addressed as one list of running rows.
#include "skills/GrilleCompetences.h"

#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "sheet/frmFichePerso.h"

#include <cmath>

namespace skills {

void PrepareCompetences(sheet::frmFichePerso& f) {
    for (int g = 0; g < 2; ++g) {
        ui::Grille& grille = f.vsComp(g);
        grille.setCols(10);
        grille.setFixedRows(0);
        grille.setFixedCols(0);
        grille.setRows(g == 0 ? LignesGrilleGauche : LignesCompetences - LignesGrilleGauche);
    }
}

QString CleCompetence(const sheet::frmFichePerso& f, const QString& nom) {
    for (int k = 1; k <= 3; ++k)
        if (nom == f.InfoPerso.Artisanat(k)) return QStringLiteral("Artisanat %1").arg(k);
    for (int k = 1; k <= 4; ++k)
        if (nom == f.InfoPerso.Profession(k)) return QStringLiteral("Profession %1").arg(k);
    return nom;
}

} // namespace skills

namespace sheet {

void frmFichePerso::vs_num(int16_t i, int16_t& grille, int16_t& ligne) {
    const int r = vsComp(0).Rows();
    if (r == 0) vb::raise(vb::err::DivisionByZero);
    grille = int16_t(std::min(std::floor(double(i) / r), 1.0));
    ligne = vb::checked16(int64_t(i) - int64_t(grille) * r);
}

vb::Variant frmFichePerso::vs_get(int16_t i, int16_t colonne, int16_t reglage) {
    int16_t grille = 0, ligne = 0;
    vs_num(i, grille, ligne);
    return vsComp(grille).Cell(reglage, ligne, colonne);
}

void frmFichePerso::vs_set(int16_t i, int16_t colonne, int16_t reglage, const vb::Variant& valeur) {
    int16_t grille = 0, ligne = 0;
    vs_num(i, grille, ligne);
    vsComp(grille).setCell(reglage, ligne, colonne, valeur);
}

} // namespace sheet
