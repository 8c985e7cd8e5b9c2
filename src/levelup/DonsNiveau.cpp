#include "levelup/DonsNiveau.h"

#include "platform/ui/Grille.h"

namespace levelup {

namespace {
constexpr uint32_t Vert = 0xFF00, Blanc = 0xFFFFFF;

void trieSurAffiche(ui::Grille& vs1) {
    if (vs1.Rows() < 2) return;
    vs1.setCol(col1::Affiche);
    vs1.setColSel(col1::Affiche);
    vs1.setRow(1);
    vs1.setRowSel(1);
    vs1.setSort(ui::flex::SortStringAscending);
}
} // namespace

QString nomAffiche(const QString& nom, const QString& choix) {
    return choix.isEmpty() ? nom : nom + QStringLiteral(" [") + choix + QStringLiteral("]");
}

void prepareGrilles(ui::Grille& vs1, ui::Grille& vs2) {
    vs1.setCols(col1::Nombre);
    vs1.setRows(1);
    vs1.setFixedRows(1);
    vs1.setFixedCols(0);
    vs1.setTextMatrix(0, col1::Affiche, QStringLiteral("Don du personnage"));
    for (int c : {col1::Genre, col1::Source, col1::Bouton, col1::Nom, col1::Choix})
        vs1.setColHidden(c, true);
    vs2.setCols(col2::Nombre);
    vs2.setRows(1);
    vs2.setFixedRows(1);
    vs2.setFixedCols(0);
    vs2.setTextMatrix(0, col2::Affiche, QStringLiteral("Nom"));
    vs2.setTextMatrix(0, col2::Genre, QStringLiteral("Genre"));
    vs2.setTextMatrix(0, col2::Source, QStringLiteral("Source"));
    for (int c : {col2::Bouton, col2::Nom, col2::Choix})
        vs2.setColHidden(c, true);
}

void remplisDons(ui::Grille& vs1, const ui::Grille& vsHistoPerso, int ligne, const GenreSource& regles) {
    for (int r = 1; r <= ligne && r < vsHistoPerso.Rows(); ++r)
        for (int k = 0; k < DonsParNiveau; ++k) {
            const QString nom = vsHistoPerso.TextMatrix(r, colniv::PremierDon + k);
            if (nom.isEmpty()) continue;
            const QString choix = vsHistoPerso.TextMatrix(r, colniv::PremierChoix + k);
            const int n = vs1.Rows();
            vs1.setRows(n + 1);
            vs1.setTextMatrix(n, col1::Affiche, nomAffiche(nom, choix));
            vs1.setTextMatrix(n, col1::Niveau, QString::number(r));
            vs1.setTextMatrix(n, col1::Nom, nom);
            vs1.setTextMatrix(n, col1::Choix, choix);
            if (regles)
                if (auto gs = regles(nom)) {
                    vs1.setTextMatrix(n, col1::Genre, gs->first);
                    vs1.setTextMatrix(n, col1::Source, gs->second);
                }
        }
    trieSurAffiche(vs1);
}

bool ExistInDon(const QString& nom, const QString& choix, ui::Grille& grille, int colNom, int colChoix) {
    if (grille.Rows() < 2) return false;
    grille.setCol(0);
    grille.setColSel(0);
    grille.setRow(1);
    grille.setRowSel(1);
    grille.setSort(ui::flex::SortStringAscending);
    // The sort counts case and the comparison does not, so a halving search could miss: every row is read.
    if (colNom >= 0) {
        for (int r = 1; r < grille.Rows(); ++r)
            if (grille.TextMatrix(r, colNom).compare(nom, Qt::CaseInsensitive) == 0 &&
                grille.TextMatrix(r, colChoix).compare(choix, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    const QString cle = nomAffiche(nom, choix);
    for (int r = 1; r < grille.Rows(); ++r)
        if (grille.TextMatrix(r, 0).compare(cle, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void affichePropre(ui::Grille& vs1, const std::function<QString(const QString& nom)>& libelle) {
    for (int r = 1; r < vs1.Rows(); ++r) {
        const QString francais = libelle(vs1.TextMatrix(r, col1::Nom));
        if (!francais.isEmpty())
            vs1.setTextMatrix(r, col1::Affiche, nomAffiche(francais, vs1.TextMatrix(r, col1::Choix)));
    }
    trieSurAffiche(vs1);
}

void vsDerNiveau(ui::Grille& vs1, int ligne) {
    for (int r = 1; r < vs1.Rows(); ++r) {
        const bool courant = int(vb::writtenNumber(vs1.TextMatrix(r, col1::Niveau))) == ligne;
        vs1.setCell(ui::flex::cpBackColor, r, 0, r, vs1.Cols() - 1,
                    vb::Variant(double(courant ? Vert : Blanc)));
    }
}

int donsDuNiveau(const ui::Grille& vs1, int ligne) {
    int n = 0;
    for (int r = 1; r < vs1.Rows(); ++r)
        if (int(vb::writtenNumber(vs1.TextMatrix(r, col1::Niveau))) == ligne) ++n;
    return n;
}

QString ajouteDon(ui::Grille& vs1, ui::Grille& vs2, int r2, bool multiple, int ligne) {
    if (r2 < 1 || r2 >= vs2.Rows()) return {};
    const QString nom = vs2.TextMatrix(r2, col2::Nom);
    const QString choix = vs2.TextMatrix(r2, col2::Choix);
    if (!multiple)
        for (int r = 1; r < vs1.Rows(); ++r)
            if (vs1.TextMatrix(r, col1::Nom).toUpper() == nom.toUpper() &&
                vs1.TextMatrix(r, col1::Choix).toUpper() == choix.toUpper())
                return {};
    // The level row stores ten feats: an eleventh would be lost on OK.
    if (donsDuNiveau(vs1, ligne) >= DonsParNiveau)
        return QStringLiteral("Un niveau ne peut recevoir que %1 dons.").arg(DonsParNiveau);
    const int n = vs1.Rows();
    vs1.setRows(n + 1);
    vs1.setTextMatrix(n, col1::Affiche, vs2.TextMatrix(r2, col2::Affiche));
    vs1.setTextMatrix(n, col1::Genre, vs2.TextMatrix(r2, col2::Genre));
    vs1.setTextMatrix(n, col1::Source, vs2.TextMatrix(r2, col2::Source));
    vs1.setTextMatrix(n, col1::Niveau, QString::number(ligne));
    vs1.setTextMatrix(n, col1::Nom, nom);
    vs1.setTextMatrix(n, col1::Choix, choix);
    if (!multiple) vs2.RemoveItem(r2);
    vsDerNiveau(vs1, ligne);
    return {};
}

bool enleveDon(ui::Grille& vs1, ui::Grille& vs2, int r1, int ligne) {
    if (r1 < 1 || r1 >= vs1.Rows() || int(vb::writtenNumber(vs1.TextMatrix(r1, col1::Niveau))) != ligne)
        return false;
    const int n = vs2.Rows();
    vs2.setRows(n + 1);
    vs2.setTextMatrix(n, col2::Affiche, vs1.TextMatrix(r1, col1::Affiche));
    vs2.setTextMatrix(n, col2::Genre, vs1.TextMatrix(r1, col1::Genre));
    vs2.setTextMatrix(n, col2::Source, vs1.TextMatrix(r1, col1::Source));
    vs2.setTextMatrix(n, col2::Nom, vs1.TextMatrix(r1, col1::Nom));
    vs2.setTextMatrix(n, col2::Choix, vs1.TextMatrix(r1, col1::Choix));
    vs1.RemoveItem(r1);
    return true;
}

void ecrisNiveau(ui::Grille& vsHistoPerso, int ligne, const QString& rangs, const ui::Grille& vs1) {
    vsHistoPerso.setTextMatrix(ligne, colniv::Rangs, rangs);
    int k = 0;
    for (int r = 1; r < vs1.Rows() && k < DonsParNiveau; ++r)
        if (int(vb::writtenNumber(vs1.TextMatrix(r, col1::Niveau))) == ligne) {
            vsHistoPerso.setTextMatrix(ligne, colniv::PremierDon + k, vs1.TextMatrix(r, col1::Nom));
            vsHistoPerso.setTextMatrix(ligne, colniv::PremierChoix + k, vs1.TextMatrix(r, col1::Choix));
            ++k;
        }
    for (; k < DonsParNiveau; ++k) {
        vsHistoPerso.setTextMatrix(ligne, colniv::PremierDon + k, QString());
        vsHistoPerso.setTextMatrix(ligne, colniv::PremierChoix + k, QString());
    }
}

} // namespace levelup
