#pragma once

#include "platform/ui/Controles.h"
#include "shell/Fenetres.h"

#include <cstdint>

namespace shell {
class Application;
}

namespace spells {

// Offers the character's metamagic feats for a spell moved into a slot, shows the level they give, refuses
// one above the class's highest spell level, and hands the chosen feats and level to the sheet. The caller
// sets the four variables, then shows it modally.
class frmMetamagie : public shell::Fenetre {
public:
    frmMetamagie(shell::Application& app, shell::Fenetres& fenetres);

    static constexpr int NombreCases = 16;

    static inline QString m_NomDuSort;
    static inline int16_t m_NiveauDuSort = 0;
    static inline int16_t m_NiveauMaxDuSort = 0;
    // Each "Science de la métamagie" lowers a non-zero adjustment by one, to no less than 1.
    static inline int16_t m_NiveauMetamagie = 0;
    // Set by OK only: a dialog closed any other way is a cancel.
    static inline bool m_Confirme = false;

    ui::Label &lblNomSort, &lblNiveau, &lblNiveauMetamagie, &lblNiveauMax;
    ui::ControlArray<ui::CheckBox> chkMetamagie;
    ui::CommandButton& btnOk;

    void Form_Load() override;
    void chkMetamagie_Click(int Index);
    void btnOk_Click();

private:
    // The modified level the ticked boxes give.
    int sommeCochee() const;
    void place(int i, int k);

    shell::Application& app_;
    shell::Fenetres& fenetres_;
};

} // namespace spells
