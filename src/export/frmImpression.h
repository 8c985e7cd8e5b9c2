#pragma once

#include "platform/ui/Controles.h"
#include "shell/Fenetres.h"

#include <cstdint>
#include <functional>

namespace shell {
class Systeme;
}

namespace impression {

// The dialog's public variables. They outlive the dialog, which is loaded anew at each showing: the
// export reads them once it has closed. Flags hold -1 (ticked) or 0.
struct ChoixImpression {
    int16_t ImpBackground = 0;
    int16_t ImpHistoire = 0;
    int16_t ImpDons = 0;
    int16_t ImpSorts = 0;
    int16_t TypeImpression = 0; // 0 none, 1 Word, 2 HTML, 3 WordPerso, 4 Txt
    int16_t ImpSortsJour = 0;
};

// What the export needs beside the sheet: the dialog's answers, the desktop that opens the result, and
// the busy pointer (shown while true).
struct ContexteImpression {
    explicit ContexteImpression(shell::Systeme& s) : systeme(s) {}
    ChoixImpression choix;
    shell::Systeme& systeme;
    std::function<void(bool)> sablier;
};

// The print options dialog: the kind of export, and the optional sections of a Word document.
class frmImpression : public shell::Fenetre {
public:
    explicit frmImpression(ContexteImpression& contexte);

    // In tab order.
    ui::OptionButton& Option1;
    ui::OptionButton& Option2;
    ui::CommandButton& btnOk;
    ui::CommandButton& btnAnnuler;
    ui::OptionButton& Option3;
    ui::OptionButton& Option4;
    ui::ControlArray<ui::CheckBox> ChkImprim;

    ContexteImpression& contexte() { return contexte_; }

    void Form_Load() override;
    void ChkImprim_Click(int Index);
    void btnOk_Click();
    void btnAnnuler_Click();

private:
    ContexteImpression& contexte_;
};

} // namespace impression
