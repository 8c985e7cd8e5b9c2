#pragma once

#include "platform/ui/Controles.h"
#include "shell/Fenetres.h"
#include "shell/SaisieNotee.h"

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
    // Unsaved texts are asked about first; the close box and Escape do the same.
    void BtnFermer_Click() { saisie_.ferme(*this); }
    bool accepteFermeture() override;

private:
    // The editor's name field; empty when the editor is not open.
    QString nomPersonnage() const;
    bool ligneExiste(const QString& nom) const;
    // Writes both texts to the character's row; false when it has none (said).
    bool enregistre();
    shell::Application& app_;
    shell::Fenetres& fenetres_;
    shell::SaisieNotee saisie_{{&fldstrbackground, &fldstrhistorique}};
};

} // namespace editor
