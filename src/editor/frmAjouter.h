#pragma once

#include "platform/ui/Controles.h"
#include "shell/Fenetres.h"

#include <cstdint>

namespace editor {

// How a new character is made: by hand in the editor, or through the creation wizard.
class frmAjouter : public shell::Fenetre {
public:
    frmAjouter();

    // 0 cancelled or nothing chosen, 1 by hand ("Manuelle"), 2 the wizard ("Assistant"); kept after closing.
    static inline int16_t m_type = 0;

    ui::OptionButton& Option1;
    ui::OptionButton& Option2;
    ui::CommandButton& btnOk;
    ui::CommandButton& btnAnnuler;

    void Form_Load() override;
    void btnOk_Click();
    void btnAnnuler_Click();
};

} // namespace editor
