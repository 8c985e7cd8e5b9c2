#pragma once

#include "platform/ui/Controles.h"
#include "platform/ui/Formulaire.h"
#include "shell/Fenetres.h"

#include <cstdint>

namespace shell {
class Application;
}

namespace editor {

// The sale dialog: how many of the selected equipment line to sell and for how much; selling lowers the
// line's count (or removes the line when all go) and adds the total to the editor's gold.
class frmVendre : public shell::Fenetre {
public:
    frmVendre(shell::Application& app, shell::Fenetres& fenetres);

    // Set by the editor before the dialog loads, and kept afterwards as the window's public variables were.
    static inline double m_PrixUnitaire = 0;
    static inline int16_t m_NombreObjet = 0;
    static inline QString m_NomObjet;
    // The equipment row being sold, fixed when the sale begins.
    int LigneVente = -1;

    ui::Frame& frmObjet;
    ui::ControlArray<ui::Label> LblObjet;
    ui::TextBox& fldnNombreObjet;
    ui::TextBox& fldnPrixUnitaire;
    ui::TextBox& fldnPrixTotal;
    ui::CommandButton& btnVendre;
    ui::CommandButton& btnSupprimer;
    ui::CommandButton& btnAnnuler;

    void Form_Load() override;
    void fldnNombreObjet_Change();
    void fldnPrixUnitaire_Change();
    void fldnPrixTotal_Change();
    void btnVendre_Click();
    void btnSupprimer_Click();
    void btnAnnuler_Click();

private:
    void CalculPrixTotal();
    void refuse(const QString& message, ui::TextBox& champ, const QString& valeur);
    static double nombre(const QString& texte);
    shell::Application& app_;
    shell::Fenetres& fenetres_;
};

} // namespace editor
