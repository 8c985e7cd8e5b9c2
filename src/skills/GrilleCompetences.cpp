// The skills grid pair addressed as one list of running rows.
#include "skills/GrilleCompetences.h"

#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "sheet/frmFichePerso.h"
#include "shell/Fenetres.h"

#include <algorithm>
#include <cmath>

namespace skills {

QString FormatCompetences() {
    // No heading texts: each column's width is a run of blanks.
    QStringList champs;
    for (int blancs : {50, 5, 5, 5, 8, 2, 5, 5, 5, 5})
        champs << QString(blancs, u' ');
    return champs.join(u'|');
}

void PrepareCompetences(sheet::frmFichePerso& f) {
    for (int16_t g = 0; g < 2; ++g) {
        ui::Grille& grille = f.vsComp(g);
        grille.setFixedRows(0);
        grille.setFixedCols(0);
        grille.setFormatString(FormatCompetences());
        grille.setRows(g == 0 ? LignesGrilleGauche : LignesCompetences - LignesGrilleGauche);
        grille.SelectionMode = ui::flex::SelectionListBox;
        grille.ExtendLastCol = true;
        grille.SelChange.connect([&f, g] { vsComp_SelChange(f, g); });
    }
}

void vsComp_SelChange(sheet::frmFichePerso& f, int16_t Index) {
    const ui::Grille& grille = f.vsComp(Index);
    // The row the user just clicked or moved to, not the first selected one: a ctrl- or shift-click keeps
    // other rows selected. A row that the click took out of the selection opens nothing.
    const int ligne = grille.Row();
    if (ligne < 0 || !grille.IsSelected(ligne)) return;
    QString nom = grille.TextMatrix(ligne, 0);
    const auto egal = [&nom](const auto& textes) {
        return std::find(textes.elements.begin(), textes.elements.end(), nom) != textes.elements.end();
    };
    // An unnamed slot shows its bare kind.
    if (egal(f.InfoPerso.Artisanat) || nom == u"Artisanat") nom = QStringLiteral("Artisanat 1");
    if (egal(f.InfoPerso.Profession) || nom == u"Profession") nom = QStringLiteral("Profession 1");
    const QString fenetre = QStringLiteral("frmDescriptifCompetence");
    shell::Fenetres* fenetres = f.fenetres();
    if (!fenetres || !fenetres->disponible(fenetre)) return;
    fenetres->ecritVariable(fenetre, QStringLiteral("NomCompetence"), vb::Variant(nom));
    fenetres->charge(fenetre).Show(true);
}

const QString& TexteCompetence(sheet::frmFichePerso& f, int16_t i, int16_t c) {
    int16_t grille = 0, ligne = 0;
    f.vs_num(i, grille, ligne);
    return f.vsComp(grille).TextMatrix(ligne, c);
}

void EcritPlage(sheet::frmFichePerso& f, int16_t i, int16_t c1, int16_t c2, int16_t reglage,
                const vb::Variant& valeur) {
    int16_t grille = 0, ligne = 0;
    f.vs_num(i, grille, ligne);
    f.vsComp(grille).setCell(reglage, ligne, c1, ligne, c2, valeur);
}

void EcritColonnes(sheet::frmFichePerso& f, int16_t c1, int16_t c2, int16_t reglage,
                   const vb::Variant& valeur) {
    // The rows the running rows reach: the left grid's from the top, then the right grid's up to the last.
    int16_t grille = 0, ligne = 0;
    f.vs_num(LignesCompetences - 1, grille, ligne);
    if (grille == 1) f.vsComp(0).setCell(reglage, 0, c1, f.vsComp(0).Rows() - 1, c2, valeur);
    f.vsComp(grille).setCell(reglage, 0, c1, ligne, c2, valeur);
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
    if (i >= 0 && r > 0) { // every running row the grids use: no rounding to do
        grille = i >= r ? 1 : 0;
        ligne = int16_t(i - grille * r);
        return;
    }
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
