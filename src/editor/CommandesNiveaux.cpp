// The level history's commands: appending a level with its rolled hit points, removing a level, and moving
// one up or down. They change the grid only; the save stores it.
#include "editor/DeVie.h"
#include "editor/frmGestPerso.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "shell/Application.h"

#include <algorithm>

namespace editor {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
} // namespace

int frmGestPerso::niveauSelectionne() const {
    for (int r = 1; r < vsHistoPerso.Rows(); ++r)
        if (vsHistoPerso.IsSelected(r)) return r;
    return -1;
}

void frmGestPerso::btnNivInserer_Click() {
    rapporte(s(u"btnnivInserer_Click"), [&] {
        ui::Grille& g = vsHistoPerso;
        g.setRows(g.Rows() + 1);
        const int n = g.Rows() - 1, p = n - 1;
        if (p >= 1) {
            g.setTextMatrix(n, 1, g.TextMatrix(p, 1));
            // A level cell that is not a number stops here: the user fills it in first.
            const double precedent = vb::toNumberLocale(g.TextMatrix(p, 0));
            const int16_t niveau = vb::checked16(int64_t(vb::roundToInteger(precedent)) + 1);
            g.setTextMatrix(n, 0, QString::number(niveau));
            tirePointsDeVie(n, g.TextMatrix(p, 1), niveau);
        }
        g.setTextMatrix(n, 31, s(u"0"));
        Modifperso();
        ChkDonsAPrendre_Click();
        g.SetFocus();
    });
}

void frmGestPerso::tirePointsDeVie(int ligne, const QString& classe, int16_t niveau, bool deEntier) {
    // The die the save checks against, so that a roll is never refused (template rules included). Without
    // a die the row keeps what it held: the user may still fix the class.
    const auto de = DeVieNiveau(*app_.BaseRegles, classe, niveau, Cmbarchetype.Text());
    if (!de) return;
    vsHistoPerso.setTextMatrix(
        ligne, 2, QString::number(deEntier ? int(*de) : int(vb::intFloor(app_.rnd().next() * *de)) + 1));
}

void frmGestPerso::changeClasseNiveau(int ligne, const QString& classe) {
    ui::Grille& g = vsHistoPerso;
    const QString ancienne = g.TextMatrix(ligne, 1);
    if (db::jetCompare(ancienne, classe) == 0) return;
    // The cell still holds the class it leaves while the edit is validated.
    auto classeDe = [&](int r) { return r == ligne ? classe : g.TextMatrix(r, 1); };
    auto niveauSuivant = [&](int r, const QString& c) {
        int plusHaut = 0;
        for (int k = 1; k < r; ++k) {
            const QString texte = g.TextMatrix(k, 0);
            if (db::jetCompare(classeDe(k), c) != 0 || !vb::isNumericLocale(texte)) continue;
            const double x = vb::toNumberLocale(texte);
            if (x > 0 && x < 32766.5) plusHaut = std::max(plusHaut, int(vb::roundToInteger(x)));
        }
        return int16_t(plusHaut + 1);
    };
    // Taking another class at this level starts or continues that class: the level and the hit points the
    // row held belonged to the class it leaves, and the save would refuse them. A cleared cell keeps both.
    if (!classe.trimmed().isEmpty()) {
        const int16_t niveau = niveauSuivant(ligne, classe);
        g.setTextMatrix(ligne, 0, QString::number(niveau));
        // The character's first level has the whole die, as the creation wizard gives it; racial levels roll.
        tirePointsDeVie(ligne, classe, niveau, ligne == 1 && !records::EstTypeCreature(classe));
    }
    // The later rows of both classes follow: the class left lost a level before them, the class taken gained
    // one. Their rolls stay, within the die of their new level.
    for (int r = ligne + 1; r < g.Rows(); ++r) {
        const QString c = g.TextMatrix(r, 1);
        if (c.trimmed().isEmpty() || (db::jetCompare(c, ancienne) != 0 && db::jetCompare(c, classe) != 0))
            continue;
        const int16_t niveau = niveauSuivant(r, c);
        g.setTextMatrix(r, 0, QString::number(niveau));
        const auto de = DeVieNiveau(*app_.BaseRegles, c, niveau, Cmbarchetype.Text());
        const QString pv = g.TextMatrix(r, 2);
        if (de && vb::isNumericLocale(pv) && vb::toNumberLocale(pv) > *de)
            g.setTextMatrix(r, 2, QString::number(*de));
    }
}

void frmGestPerso::btnNivEnlever_Click() {
    rapporte(s(u"btnnivEnlever_Click"), [&] {
        if (const int r = niveauSelectionne(); r >= 1) {
            vsHistoPerso.RemoveItem(r);
            ChkDonsAPrendre_Click();
        }
        Modifperso();
    });
}

void frmGestPerso::deplaceNiveau(int sens, const QString& procedure) {
    rapporte(procedure, [&] {
        ui::Grille& g = vsHistoPerso;
        const int i = niveauSelectionne();
        if (i < 1) return;
        const int autre = i + sens;
        if (autre < 1 || autre >= g.Rows()) return;
        for (int c = 0; c < g.Cols(); ++c) {
            const QString t = g.TextMatrix(i, c);
            g.setTextMatrix(i, c, g.TextMatrix(autre, c));
            g.setTextMatrix(autre, c, t);
        }
        g.setIsSelected(i, false);
        g.setIsSelected(autre, true);
        Modifperso();
    });
}

} // namespace editor
