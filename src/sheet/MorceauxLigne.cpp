#include "sheet/MorceauxLigne.h"

#include "sheet/frmFichePerso.h"

namespace sheet {

LigneEnCours::LigneEnCours(frmFichePerso& f) : f_(f), debut_(f.TexteCapacites.size()) {}

LigneEnCours::~LigneEnCours() {
    const QString finLigne = QStringLiteral("\r\n");
    if (f_.TexteCapacites.size() > debut_ && !f_.TexteCapacites.endsWith(finLigne))
        f_.TexteCapacites += finLigne;
}

bool LigneEnCours::ajoute(const std::function<QString()>& morceau) {
    return f_.Saut.fait([&] { f_.TexteCapacites += morceau(); });
}

bool LigneEnCours::fait(const std::function<void()>& instruction) {
    return f_.Saut.fait(instruction);
}

void AjouteMorceaux(frmFichePerso& f, std::initializer_list<std::function<QString()>> morceaux) {
    LigneEnCours ligne(f);
    for (const auto& morceau : morceaux)
        ligne.ajoute(morceau);
}

void AjouteLigneEntiere(frmFichePerso& f, const QString& label, const std::function<QString()>& valeur,
                        const QString& suite) {
    AjouteMorceaux(f, {[&] { return label + valeur() + suite; }});
}

} // namespace sheet
