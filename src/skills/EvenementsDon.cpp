#include "skills/EvenementsDon.h"

#include "platform/ui/Controles.h"
#include "platform/ui/Grille.h"
#include "sheet/frmFichePerso.h"
#include "shell/Fenetres.h"
#include "skills/GrilleDon.h"

namespace skills {

namespace {

// Names the feat, asks for the single-feat mode, then shows the window; it reads both as it activates.
// A window already open without blocking cannot become modal: it comes forward on the new feat instead.
void ouvreDescription(sheet::frmFichePerso& f, const QString& nom, bool modal) {
    const QString fenetre = QStringLiteral("frmDescriptifDon");
    shell::Fenetres* fenetres = f.fenetres();
    if (!fenetres || !fenetres->disponible(fenetre))
        return;
    const shell::Fenetre* ouverte = fenetres->trouve(fenetre);
    const bool dejaVisible = ouverte && ouverte->Visible();
    shell::Fenetre& description = fenetres->charge(fenetre);
    if (auto* lab = dynamic_cast<ui::Label*>(description.controle(QStringLiteral("LabDon"))))
        lab->setCaption(nom);
    fenetres->ecritVariable(fenetre, QStringLiteral("ModeParcours"), vb::Variant(false));
    description.Show(modal && !dejaVisible);
}

} // namespace

void vsDon_BeforeEdit(sheet::frmFichePerso& f, int ligne, int colonne, bool& annule) {
    ui::Grille& g = f.vsDon();
    if (ligne >= 1 && colonne == coldon::Aide) {
        g.ComboList = QStringLiteral("...");
    } else {
        annule = true;
        g.ComboList = QString();
    }
}

void vsDon_CellButtonClick(sheet::frmFichePerso& f, int ligne, int colonne) {
    if (ligne < 1 || colonne != coldon::Aide)
        return;
    ouvreDescription(f, f.vsDon().TextMatrix(ligne, coldon::NomRegle), true);
}

void vsDon_DblClick(sheet::frmFichePerso& f) {
    ui::Grille& g = f.vsDon();
    if (g.SelectedRows() < 1)
        return;
    const int ligne = g.SelectedRow(0);
    if (ligne < 1)
        return;
    ouvreDescription(f, g.TextMatrix(ligne, coldon::NomRegle), false);
}

} // namespace skills
