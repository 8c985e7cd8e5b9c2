#pragma once

#include "platform/ui/Controles.h"
#include "shell/Fenetres.h"

#include <cstdint>

namespace shell {
class Application;
}
namespace ui {
class Imprimante;
}

namespace tools {

// Writes a random description of a community from its population and kind, and prints it.
class frmGenerateurVille : public shell::Fenetre {
public:
    frmGenerateurVille(shell::Application& app, ui::Imprimante& imprimante);

    // The largest population (either way) whose figures the report holds: its cash is 5,000 gp a head.
    static constexpr int32_t PopulationMaximum = 429496;

    // Controls, in keyboard order.
    ui::TextBox& fldnPopulation;
    ui::ComboBox& CmbType;
    ui::TextBox& fldstrnom;
    ui::TextBox& fldnImpot;
    ui::TextBox& fldnDime;
    ui::TextBox& fldstrSortie;
    ui::CommandButton& cmdGenerer;
    ui::CommandButton& cmbPrint;
    ui::ControlArray<ui::Label> lbl;

    void Form_Load() override;
    void cmdGenerer_Click();
    void cmbPrint_Click();
    void Form_Resize();

    QString TypeVille(int32_t population) const;
    int32_t LimiteFinanciere(int32_t population) const;
    int32_t LiquiditeDisponible(int32_t population) const;
    int32_t Revenu(int32_t population) const;
    int32_t RevenuOr(int32_t population) const;
    int32_t RevenuPremiere(int32_t population) const;
    QString Instances(int32_t population);
    int16_t des(int16_t nombre, int16_t faces, int16_t bonus);
    QString Alignement();
    QString PNJ(int32_t population);
    QString RACE(const QString& type, int32_t population) const;

private:
    bool verifie();
    int32_t population() const; // the field's text, afresh
    void message(const QString& texte, ui::Control& champ);

    shell::Application& app_;
    ui::Imprimante& imprimante_;
};

} // namespace tools
