#pragma once

#include "platform/ui/Controles.h"
#include "shell/Fenetres.h"

namespace shell {
class Application;
}

namespace tools {

// Rolls a number of dice of one size and shows each roll and their total.
class frmLanceurDes : public shell::Fenetre {
public:
    explicit frmLanceurDes(shell::Application& app);

    // The most dice one roll takes, and the largest size (either way) whose roll fits the shown numbers.
    static constexpr int NombreMaximum = 32766;
    static constexpr int FacesMaximum = 32767;

    // Controls, in focus order.
    ui::TextBox& fldnNombreDes;
    ui::ComboBox& CmbTypeDes;
    ui::CommandButton& btnGenerer;
    ui::TextBox& fldstrDetailResultat;
    ui::TextBox& fldnResultat;
    ui::Label& Label1;
    ui::Label& Label2;
    ui::Label& Label3;

    void btnGenerer_Click();
    void Form_KeyDown(int& KeyCode, int Shift);

private:
    shell::Application& app_;
};

} // namespace tools
