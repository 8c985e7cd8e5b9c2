#pragma once

#include "catalogue/EtatDescriptions.h"
#include "platform/ui/Controles.h"
#include "shell/Fenetres.h"

namespace shell {
class Application;
}

namespace catalogue {

// The rules text of one skill of the rules table Competence: a title line (key ability, training, armour
// penalty) and seven texts. Nothing typed into them is kept.
class frmDescriptifCompetence : public shell::Fenetre {
public:
    frmDescriptifCompetence(shell::Application& app, EtatDescriptions& etat);

    ui::Label& labnom;
    ui::Label& Label2;
    ui::TextBox& fldstrTest;
    ui::Label& Label1;
    ui::TextBox& fldstrAction;
    ui::Label& Label3;
    ui::TextBox& fldstrNouvelle;
    ui::Label& Label4;
    ui::TextBox& fldstrSpecial;
    ui::Label& Label5;
    ui::TextBox& fldstrSynergie;
    ui::Label& Label6;
    ui::TextBox& fldstrRestriction;
    ui::Label& Label7;
    ui::TextBox& fldstrinne;
    ui::CommandButton& BtnFermer;

    void Form_Load() override;
    void BtnFermer_Click() { Unload(); }

private:
    shell::Application& app_;
    EtatDescriptions& etat_;
};

} // namespace catalogue
