// The level history's commands: appending a level with its rolled hit points, removing a level, and moving
// one up or down. They change the grid only; the save stores it.
#include "editor/DeVie.h"
#include "editor/frmGestPerso.h"

#include "platform/vb/Conversions.h"
#include "shell/Application.h"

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
            // The die the save checks against, so that a roll is never refused (template rules included).
            if (const auto de =
                    DeVieNiveau(*app_.BaseRegles, g.TextMatrix(p, 1), niveau, Cmbarchetype.Text()))
                g.setTextMatrix(n, 2, QString::number(int(vb::intFloor(app_.rnd().next() * *de)) + 1));
        }
        g.setTextMatrix(n, 31, s(u"0"));
        Modifperso();
        ChkDonsAPrendre_Click();
        g.SetFocus();
    });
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
