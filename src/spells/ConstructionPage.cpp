#include "spells/ConstructionPage.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "sheet/frmFichePerso.h"

namespace spells {

ConstructionPage::ConstructionPage(sheet::frmFichePerso& fiche, db::Database& regles)
    : f(fiche), BaseRegles(regles) {
    ui::Grille& g = f.vsDon();
    const bool colonnes = g.Cols() > 6;
    for (int r = 1; colonnes && r < g.Rows(); ++r)
        dons.push_back({g.TextMatrix(r, 6), g.TextMatrix(r, 4)});
}

ConstructionPage::~ConstructionPage() = default;

QString ConstructionPage::texteCase(int i) const {
    return f.fldstrClasse(i).Text();
}

int16_t ConstructionPage::niveauCase(int i) const {
    return vb::roundToInteger(vb::leadingNumber(f.fldniv(i).Text()));
}

bool ConstructionPage::presente(const QString& classe) const {
    for (int i = 0; i < NombreCases; ++i)
        if (texteCase(i).compare(classe, Qt::CaseInsensitive) == 0) return true;
    return false;
}

int ConstructionPage::compteDon(const QString& nom) const {
    int n = 0;
    for (const LigneDon& d : dons)
        n += d.nom == nom;
    return n;
}

} // namespace spells
