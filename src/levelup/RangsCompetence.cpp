#include "levelup/RangsCompetence.h"

#include "platform/ui/Grille.h"
#include "skills/GrilleDon.h"

#include <algorithm>

namespace levelup {

int PointDouble(const ui::Grille& vsDon) {
    for (int r = 1; r < vsDon.Rows(); ++r)
        if (vsDon.TextMatrix(r, skills::coldon::NomRegle) == QStringLiteral("Able learner")) return 1;
    return 2;
}

int rangsMaximum(uint32_t couleur, int ligne) {
    if (couleur == marque::Classe || couleur == marque::Autre) return ligne + 3;
    return (ligne + 3) / 2;
}

int coutRang(uint32_t couleur, int cout) {
    return couleur == marque::Classe ? 1 : cout;
}

int pointsDepenses(const std::vector<Emplacement>& e, int cout) {
    int s = 0;
    for (const Emplacement& x : e)
        if (x.ajoutes > 0) s += x.ajoutes * coutRang(x.couleur, cout);
    return s;
}

bool CanUp(const std::vector<Emplacement>& e, size_t i, int ligne, int aRepartir, int cout) {
    if (i >= e.size()) return false;
    const Emplacement& x = e[i];
    // An unused slot has no skill number: a rank there would be stored without one.
    if (!x.actif || x.numero <= 0) return false;
    if (x.tenus + x.ajoutes + 1 > rangsMaximum(x.couleur, ligne)) return false;
    return coutRang(x.couleur, cout) + pointsDepenses(e, cout) <= aRepartir;
}

QString texteRangs(const std::vector<Emplacement>& e, int cout) {
    QString t;
    for (const Emplacement& x : e)
        if (x.ajoutes > 0)
            t += QStringLiteral("%1-%2-%3|")
                     .arg(x.numero)
                     .arg(x.ajoutes * coutRang(x.couleur, cout))
                     .arg(x.ajoutes);
    return t;
}

bool EditionRangs::monte(size_t i) {
    if (!CanUp(e_, i, ligne_, aRepartir_, cout_)) return false;
    ++e_[i].ajoutes;
    return true;
}

bool EditionRangs::descend(size_t i) {
    if (i >= e_.size() || e_[i].ajoutes <= 0) return false;
    --e_[i].ajoutes;
    return true;
}

std::vector<EntreeRangs> lisRangs(const QString& texte) {
    std::vector<EntreeRangs> res;
    for (const QString& entree : texte.split(u'|', Qt::SkipEmptyParts)) {
        const QStringList p = entree.split(u'-');
        if (p.size() != 3) continue;
        bool ok1 = false, ok2 = false, ok3 = false;
        EntreeRangs r{p[0].trimmed().toInt(&ok1), p[1].trimmed().toInt(&ok2), p[2].trimmed().toInt(&ok3)};
        if (ok1 && ok2 && ok3) res.push_back(r);
    }
    return res;
}

int lisNiveaux(std::vector<Emplacement>& e, const ui::Grille& vsHistoPerso, int ligne) {
    constexpr int ColonneRangs = 10;
    int avant = 0;
    for (int r = 1; r <= ligne && r < vsHistoPerso.Rows(); ++r)
        for (const EntreeRangs& x : lisRangs(vsHistoPerso.TextMatrix(r, ColonneRangs))) {
            auto it =
                std::find_if(e.begin(), e.end(), [&](const Emplacement& s) { return s.numero == x.numero; });
            if (x.numero <= 0 || it == e.end()) continue;
            if (r < ligne) {
                it->tenus += x.rangs;
                avant += x.points;
            } else {
                it->ajoutes = x.rangs;
            }
        }
    return avant;
}

} // namespace levelup
