#pragma once

#include "platform/ui/Controles.h"
#include "platform/ui/Formulaire.h"
#include "platform/ui/Grille.h"
#include "shell/Fenetres.h"

#include <QString>
#include <map>

namespace shell {
class Application;
}

namespace tools {

// Shares out the experience of an encounter among the characters who took part, and adds the shares to
// their stored experience.
class frmExperience : public shell::Fenetre {
public:
    explicit frmExperience(shell::Application& app);

    // Grid columns.
    enum Colonne { ColNom, ColNiv, ColNGE, ColExperience, ColNiveauSuivant, ColGain, ColPart, NbColonnes };

    // Controls, in tab order.
    ui::Grille& vspersonnage;
    ui::CommandButton& btnEnregistrer;
    ui::TextBox& fldstrExperience;
    ui::CommandButton& BtnFermer;
    ui::TextBox& fldnFP;
    ui::CommandButton& btnAdd;
    ui::TextBox& fldnIdee;
    ui::Label& Label1;
    ui::ControlArray<ui::Label> fldstrTexteIdee;
    ui::Label& fldnTotalIdee;

    void Form_Load() override;
    void RempPerso();
    void btnAdd_Click();
    void btnEnregistrer_Click();
    void BtnFermer_Click() { Unload(); }
    void vspersonnage_BeforeEdit(int row, int col, bool& cancel);
    void Form_Resize();
    void Form_MouseDown(int button, int shift, int x, int y);

private:
    void message(const QString& texte);
    void ajouteAuRapport(const QString& texte);

    shell::Application& app_;
    // The Expérience text the window last wrote for each character: a different cell text is the user's
    // own correction, which the save keeps.
    std::map<QString, QString> experienceEcrite_;
};

} // namespace tools
