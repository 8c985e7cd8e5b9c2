#include "skills/GrilleDon.h"

#include "platform/ui/Grille.h"
#include "sheet/frmFichePerso.h"
#include "skills/CacherDons.h"
#include "skills/EvenementsDon.h"

namespace skills {

void FormatGrilleDon(ui::Grille& g) {
    g.setCols(coldon::Nombre);
    g.setRows(1);
    const QString titres[] = {QStringLiteral("Dons"), QStringLiteral("Classe / Niveau"),
                              QStringLiteral("Explication"), QStringLiteral("Aide")};
    const int largeurs[] = {3900, 1800, 10500, 700};
    for (int c = 0; c < 4; ++c) {
        g.setTextMatrix(0, c, titres[c]);
        g.setColWidth(c, largeurs[c]);
    }
    for (int c = coldon::Parametre; c < coldon::Nombre; ++c)
        g.setColHidden(c, true);
    g.setColAlignment(coldon::Origine, ui::flex::AlignCenterCenter);
    g.Editable = ui::flex::EDKbdMouse;
}

void PrepareDons(sheet::frmFichePerso& f) {
    FormatGrilleDon(f.vsDon());
    f.btnCacherDon().setCaption(CaptionCacherDon());
    ui::Grille& g = f.vsDon();
    g.BeforeEdit.connect([&f](int ligne, int colonne, bool& annule) { vsDon_BeforeEdit(f, ligne, colonne, annule); });
    g.CellButtonClick.connect([&f](int ligne, int colonne) { vsDon_CellButtonClick(f, ligne, colonne); });
    g.DblClick.connect([&f] { vsDon_DblClick(f); });
    f.btnCacherDon().Click.connect([&f] { btnCacherDon_Click(f); });
}

} // namespace skills
