#include "skills/CacherDons.h"

#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "records/LectureChamps.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "skills/GrilleDon.h"
#include "skills/TableDons.h"

namespace skills {

double NumeroEtape(const QString& nom) {
    const int p = nom.indexOf(u'_');
    return p < 0 ? 0 : vb::storedNumber(nom.mid(p + 1));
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
    // From the bottom up: the lowest step of each feature stays, every step above it is hidden.
    for (int i = g.Rows() - 1; i >= 1; --i) {
        if (supplementaire(g.TextMatrix(i, coldon::NomRegle), g.TextMatrix(i, coldon::Parametre))) {
            g.setRowHidden(i, true);
            continue;
        }
        const QString nom = g.TextMatrix(i, coldon::Nom);
        const int p = nom.indexOf(u'_'); // 0-based: the base is nom.left(p)
        if (p < 1 || NumeroEtape(nom) <= 0)
            continue;
        const QString base = nom.left(p);
        for (int j = i - 1; j >= 1; --j) {
            const QString autre = g.TextMatrix(j, coldon::Nom);
            if (autre.left(p) == base && NumeroEtape(autre) > 0)
                g.setRowHidden(j, true);
        }
    }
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
