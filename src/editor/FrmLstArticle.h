#pragma once

#include "platform/ui/Controles.h"
#include "platform/ui/Grille.h"
#include "shell/Fenetres.h"

#include <cstdint>

namespace shell {
class Application;
}

namespace editor {

class frmGestPerso;

// The item picker: the catalogue of the characters database; OK writes the chosen item into the editor's
// current equipment row and, when buying, takes its price from the editor's gold.
class FrmLstArticle : public shell::Fenetre {
public:
    FrmLstArticle(shell::Application& app, shell::Fenetres& fenetres);

    // 0 adds for free, 1 buys. Kept for the whole run, as the window's public variable was: the type cell
    // button shows the picker without setting it.
    static inline int16_t MultPrix = 0;

    ui::Grille& FGarticle;
    ui::TextBox& fldnNombre;
    ui::TextBox& fldnPrixUnitaire;
    ui::TextBox& fldstrdescription;
    ui::CommandButton& BtnOK;
    ui::CommandButton& BtnAnnuler;

    void Form_Load() override;
    void remp();
    void FGarticle_SelChange();
    void FGarticle_DblClick() { BtnOK_Click(); }
    void FGarticle_AfterDataRefresh();
    void BtnOK_Click();
    void btnAnnuler_Click();
    void Form_Resize();

private:
    void refuse(const QString& message, ui::TextBox& champ);
    shell::Application& app_;
    shell::Fenetres& fenetres_;
};

} // namespace editor
