#pragma once

#include "platform/ui/Controles.h"
#include "shell/Fenetres.h"

namespace shell {
class Application;
}

namespace editor {

// The background and history texts of the character named in the editor, read and written at once.
class frmBackHist : public shell::Fenetre {
public:
    frmBackHist(shell::Application& app, shell::Fenetres& fenetres);

    ui::Label& lblBackground;
    ui::TextBox& fldstrbackground;
    ui::Label& lblHistorique;
    ui::TextBox& fldstrhistorique;
    ui::CommandButton& btnEnregistrer;
    ui::CommandButton& BtnFermer;

    void Form_Load() override;
    void btnEnregistrer_Click();
    void BtnFermer_Click();

private:
    // The editor's name field; empty when the editor is not open.
    QString nomPersonnage() const;
    bool ligneExiste(const QString& nom) const;
    shell::Application& app_;
    shell::Fenetres& fenetres_;
};

} // namespace editor
