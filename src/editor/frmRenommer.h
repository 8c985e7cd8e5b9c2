#pragma once

#include "platform/ui/Controles.h"
#include "shell/Fenetres.h"

namespace shell {
class Application;
}

namespace editor {

// Asks for a new name. The caller sets the field's text (the current name) after loading it, shows it
// modally, then reads m_strnouveaunom: empty when cancelled.
class frmRenommer : public shell::Fenetre {
public:
    explicit frmRenommer(shell::Application& app);

    static inline QString m_strnouveaunom;

    ui::Label& lblNouveauNom;
    ui::TextBox& fldstrNouveauNom;
    ui::CommandButton& btnOk;
    ui::CommandButton& btnAnnuler;

    void Form_Load() override;
    void fldstrNouveauNom_Change();
    void fldstrNouveauNom_GotFocus();
    void btnOk_Click();
    void btnAnnuler_Click();

private:
    shell::Application& app_;
};

} // namespace editor
