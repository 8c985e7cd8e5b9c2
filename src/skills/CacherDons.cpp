#include "skills/CacherDons.h"

#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "records/LectureChamps.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "skills/GrilleDon.h"
#include "skills/TableDons.h"

#include <QHash>

namespace skills {

double NumeroEtape(const QString& nom) {
    const int p = nom.indexOf(u'_');
    return p < 0 ? 0 : vb::storedNumber(nom.mid(p + 1));
}

std::vector<bool> EtapesDepassees(const ui::Grille& dons, const std::function<bool(int)>& compte) {
    std::vector<bool> depassees(std::size_t(dons.Rows()), false);
    if (dons.Cols() <= coldon::NomRegle) return depassees;
    struct Etape {
        double rang, niveau;
        int ligne;
    };
    QHash<QString, Etape> gardees; // by base: the step shown so far
    for (int r = 1; r < dons.Rows(); ++r) {
        if (compte && !compte(r)) continue;
        const QString cle = dons.TextMatrix(r, coldon::NomRegle);
        const qsizetype p = cle.indexOf(u'_');
        const double numero = NumeroEtape(cle);
        if (p < 1 || numero <= 0) continue;
        // A "+n" step adds to the ones before it (slow fall's "_+6", then "_+3" every other level): the one
        // gained last goes furthest.
        const double niveau = dons.valeur(r, coldon::Ordre);
        const bool ajout = cle.mid(p + 1).trimmed().startsWith(u'+');
        const Etape etape{ajout ? niveau : numero, niveau, r};
        const auto it = gardees.find(cle.left(p));
        if (it == gardees.end()) {
            gardees.insert(cle.left(p), etape);
        } else if (std::pair(etape.rang, etape.niveau) >= std::pair(it->rang, it->niveau)) {
            depassees[std::size_t(it->ligne)] = true;
            *it = etape;
        } else {
            depassees[std::size_t(r)] = true;
        }
    }
    return depassees;
}

namespace {

// Flagged class features. A feat the rules do not hold counts as not flagged.
class Supplementaires {
public:
    explicit Supplementaires(db::Database& regles) : dons_(tableDons(regles)) {}
    bool operator()(const QString& nom, const QString& choix) const {
        if (nom.isEmpty() || !choix.isEmpty())
            return false;
        const DonRegle* don = dons_->trouve(vb::Variant(nom));
        return don && don->booleen(DonSupplementaire);
    }

private:
    std::shared_ptr<const TableDons> dons_;
};

void cache(ui::Grille& g, db::Database& regles) {
    const Supplementaires supplementaire(regles);
    std::vector<bool> signales(std::size_t(g.Rows()), false);
    for (int r = 1; r < g.Rows(); ++r)
        signales[std::size_t(r)] =
            supplementaire(g.TextMatrix(r, coldon::NomRegle), g.TextMatrix(r, coldon::Parametre));
    // A flagged row hides whatever its name and hides no other row. Steps are told by the rule name: the
    // display name is French by the time the user clicks, and the grid sorted on keys ("_18" before "_9").
    const std::vector<bool> depassees = EtapesDepassees(g, [&](int r) { return !signales[std::size_t(r)]; });
    for (int r = 1; r < g.Rows(); ++r)
        if (signales[std::size_t(r)] || depassees[std::size_t(r)]) g.setRowHidden(r, true);
}

} // namespace

void btnCacherDon_Click(sheet::frmFichePerso& f) {
    ui::Grille& g = f.vsDon();
    ui::CommandButton& bouton = f.btnCacherDon();
    if (bouton.Caption() == CaptionCacherDon()) {
        cache(g, *f.app().BaseRegles);
        bouton.setCaption(CaptionMontrerDon());
    } else {
        for (int i = 1; i < g.Rows(); ++i)
            g.setRowHidden(i, false);
        bouton.setCaption(CaptionCacherDon());
    }
    g.Refresh();
}

} // namespace skills
