#include "levelup/PointsCompetence.h"

#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "records/InfoClasse.h"
#include "skills/GrilleDon.h"

#include <algorithm>
#include <cmath>

namespace levelup {

namespace {

// The working values are 16-bit: each sum is checked as it is made, as the run-time does (error 6).
int ajoute(int a, int b) {
    return vb::add16(vb::checked16(a), vb::checked16(b));
}

int modifCarac(int score) {
    return int(std::floor(ajoute(score, -10) / 2.0));
}

int pointsBase(const QString& archetype, const LigneNiveau& l, int m, int e, int r) {
    const int c = l.competenceClasse;
    const auto points = [&](int base) { return std::max(1, ajoute(ajoute(ajoute(base, m), e), r)); };
    if (archetype == QStringLiteral("Squelette") || archetype == QStringLiteral("Zombi")) return 0;
    if (l.typeCreature) {
        if (archetype == QStringLiteral("Demi-céleste") || archetype == QStringLiteral("Demi-fiélon"))
            return points(8);
        if (records::EstDemiDragon(archetype) || archetype == QStringLiteral("Demi-fée"))
            return points(std::max(6, c));
    }
    return points(c);
}

} // namespace

ResultatPoints calculePoints(const EntreesPoints& e) {
    ResultatPoints res;
    const bool supp = std::any_of(e.dons.begin(), e.dons.end(), [](const DonFiche& d) {
        return d.nom == QStringLiteral("Point de compétence supplémentaire");
    });
    const int ePts = supp ? 1 : 0;
    int intel = e.intelligenceRace;
    int bonus = 0;
    for (size_t i = 0; i < e.lignes.size(); ++i) {
        const LigneNiveau& l = e.lignes[i];
        const int r = int(i) + 1;
        if (l.classe.isEmpty()) {
            res.message = QStringLiteral("Saisi obligatoire de la classe de ce personnage");
            return res;
        }
        if (l.niveau < 1) {
            res.message = QStringLiteral("Saisie d'un niveau obligatoire");
            return res;
        }
        if (!l.classeConnue) {
            res.message = QStringLiteral("Saisi obligatoire d'une classe existante");
            return res;
        }
        int x = 0;
        for (const DonFiche& d : e.dons) {
            if (d.nom == QStringLiteral("Ouvert d'esprit") && d.niveau == r)
                x = ajoute(x, 5);
            else if (d.nom == QStringLiteral("Skill tricks") && d.niveau == r)
                x = ajoute(x, -2);
            else if (d.nom == QStringLiteral("Baiser de la nymphe") && d.niveau <= r)
                x = ajoute(x, 1);
        }
        bonus = std::max(bonus, l.bonusIntelligence);
        intel = ajoute(intel, l.intelligence);
        const int m = modifCarac(ajoute(ajoute(intel, bonus), l.modifInt));
        int p = pointsBase(e.archetype, l, m, ePts, e.competenceRace);
        if (e.totalInt == QStringLiteral("-") || l.competenceClasse == 0) p = 0;
        res.total = ajoute(ajoute(res.total, r == 1 ? vb::mul16(4, vb::checked16(p)) : p), x);
        if (l.lanceurSort && !res.lanceurs.contains(l.classe, Qt::CaseInsensitive))
            res.lanceurs.append(l.classe);
    }
    res.intelligence = intel;
    if (intel == 0) res.message = QStringLiteral("Saisie obligatoire de l'intelligence pour ce personnage");
    return res;
}

std::vector<LigneNiveau> lignesNiveau(const ui::Grille& vsHistoPerso, int ligne,
                                      const RechercheClasse& regles) {
    std::vector<LigneNiveau> lignes;
    // Rounded half to even, as the editor stores and reads them.
    auto nombre = [&](int r, int c) {
        return int(vb::roundToInteger(vb::writtenNumber(vsHistoPerso.TextMatrix(r, c))));
    };
    for (int r = 1; r <= ligne && r < vsHistoPerso.Rows(); ++r) {
        LigneNiveau l;
        l.classe = vsHistoPerso.TextMatrix(r, 1);
        l.niveau = nombre(r, 0);
        l.intelligence = nombre(r, 6);
        l.modifInt = nombre(r, 31);
        if (!l.classe.isEmpty() && l.niveau >= 1) {
            const auto c = regles ? regles(l.classe, l.niveau) : std::nullopt;
            l.classeConnue = c.has_value();
            if (c) {
                l.competenceClasse = c->competenceClasse;
                l.bonusIntelligence = c->bonusIntelligence;
                l.typeCreature = c->typeCreature;
                l.lanceurSort = c->lanceurSort;
            }
        }
        lignes.push_back(l);
    }
    return lignes;
}

std::vector<DonFiche> donsFiche(const ui::Grille& vsDon) {
    std::vector<DonFiche> dons;
    for (int r = 1; r < vsDon.Rows(); ++r)
        dons.push_back({vsDon.TextMatrix(r, skills::coldon::NomRegle),
                        int(vb::writtenNumber(vsDon.TextMatrix(r, skills::coldon::Ordre)))});
    return dons;
}

} // namespace levelup
