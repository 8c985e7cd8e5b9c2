#pragma once

#include "platform/ui/Controles.h"
#include "platform/ui/Formulaire.h"
#include "platform/ui/Grille.h"
#include "platform/ui/Minuterie.h"
#include "shell/Fenetres.h"
#include "shell/SaisieNotee.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace shell {
class Application;
}

namespace editor {

struct Origine;
struct PlanEnregistrement;

// Run-time key codes the editor reacts to.
namespace touche {
constexpr int Entree = 13, Echap = 27, F5 = 116, F7 = 118, F8 = 119, F9 = 120, F10 = 121;
} // namespace touche

// The character editor: the list of every character, the fields of the one selected, its level history
// and equipment, and the stacked command buttons. Browsing until a field changes, then editing (the list
// locked) until the change is saved or cancelled.
class frmGestPerso : public shell::Fenetre {
public:
    frmGestPerso(shell::Application& app, shell::Fenetres& fenetres);
    ~frmGestPerso() override;

    // ---- identity
    ui::TextBox& fldstrnom;
    ui::ComboBox& CmbRace;
    ui::ComboBox& Cmbarchetype;
    ui::ComboBox& CmbAlignement;
    ui::TextBox& fldstrprofil;
    ui::TextBox& fldstrtitre;
    ui::TextBox& fldstrdieu;
    ui::TextBox& fldnBeaute;
    ui::TextBox& fldstrcheveux;
    ui::TextBox& fldstryeux;
    ui::TextBox& fldstrSexe;
    ui::TextBox& fldnPoids;
    ui::TextBox& fldnTaille;
    ui::TextBox& flddate;
    ui::TextBox& fldnAge;
    ui::TextBox& fldnMalusXP;
    ui::TextBox& fldnTotalXP;
    // ---- class-specific choices
    ui::ComboBox& CmbEcoleSpecialisation;
    ui::ControlArray<ui::ComboBox> CmbEcole_interdite; // 0..3
    ui::ControlArray<ui::ComboBox> cmbDomaine;         // 0..3
    ui::ControlArray<ui::ComboBox> CmbSorcier;         // 0..1
    ui::ControlArray<ui::ComboBox> CmbElu;             // 0..2
    ui::ComboBox& CmbWujen;
    ui::ComboBox& CmbDragonTotem;
    ui::ControlArray<ui::ComboBox> CmbShugenja; // 0 element, 1 order
    // ---- money, languages, crafts, professions, equipment
    ui::Frame& FrameEquipement;
    ui::TextBox& fldnTotalPo;
    ui::TextBox& fldstrLangueConnue;
    ui::TextBox& fldstrAlphabet;
    ui::ControlArray<ui::ComboBox> CmbArtisanat;  // 0..2
    ui::ControlArray<ui::ComboBox> CmbProfession; // 0..3
    ui::Grille& vsEquip;
    ui::ControlArray<ui::CommandButton> btnEquipInserer; // 0 free, 1 bought
    ui::CommandButton& btnEquipEnlever;
    // ---- levels
    ui::Grille& vsHistoPerso;
    ui::CheckBox& ChkDonsAPrendre;
    ui::CheckBox& ChkDonsObtenus;
    ui::CommandButton& btnNivInserer;
    ui::CommandButton& btnNivEnlever;
    ui::CommandButton& btnRemonter;
    ui::CommandButton& btnRedescendre;
    // ---- the character list and the stacked command buttons
    ui::Grille& vsPerso;
    ui::CommandButton& BtnFermer;
    ui::CommandButton& btnAjouter;
    ui::CommandButton& btnEnregistrer;
    ui::CommandButton& btnSupprimer;
    ui::CommandButton& btnAnnuler;
    ui::CommandButton& btnBackground;
    ui::CommandButton& btnRenommer;
    ui::Minuterie& Timer1;

    // ---- public procedures
    void InverseCarac(ui::TextBox& source, ui::TextBox& cible);
    void Modifperso();
    // The user's pick in the character list; unsaved edits are asked about before another is shown.
    void vsPerso_SelChange();
    // Shows the character selected in the list as stored, whatever the fields hold.
    void chargeSelection();
    void ActiveChampsClasse();
    void Fermer();
    void RempHistoPerso(const QString& nom);
    void ChkDonsAPrendre_Click();
    void ChkDonsObtenus_Click() { ChkDonsAPrendre_Click(); }
    // Checks the character on screen and writes it as one unit of work. True once written; false after a
    // refusal (shown, its field focused) or a failed write (reported), the stored character unchanged.
    bool Enregistre();
    // A new character: every field cleared, the level and equipment grids emptied, the editor editing.
    // The creation wizard starts from it too.
    void NouveauPersonnage();

    // ---- window events
    void Form_Load() override;
    void Form_Unload(int& annule) override;
    // With unsaved edits, asks whether to save the character first.
    bool accepteFermeture() override;
    // Edits not saved yet: a field, a combo box, the level or equipment grid changed since the character
    // was loaded or saved, or the editor switched to editing.
    bool modifie() const { return saisie_.modifiee(); }
    void Form_KeyDown(int& KeyCode, int Shift);
    void Form_KeyPress(int& KeyAscii);
    void Timer1_Timer();
    void RempPerso();
    void Supprimer();
    void BtnFermer_Click() { Fermer(); }
    void btnAnnuler_Click() { Fermer(); }
    void btnSupprimer_Click() { Supprimer(); }
    void btnEnregistrer_Click();
    void btnAjouter_Click();
    void btnRenommer_Click();
    void btnBackground_Click();
    void btnNivInserer_Click();
    void btnNivEnlever_Click();
    void btnRedescendre_Click() { deplaceNiveau(1, QStringLiteral("btnRedescendre_Click")); }
    void btnRemonter_Click() { deplaceNiveau(-1, QStringLiteral("btnRemonter_Click")); }
    void vsPerso_Click() { vsPerso_SelChange(); }
    void vsEquip_BeforeEdit(int Row, int Col, bool& Cancel);
    void vsEquip_CellButtonClick(int Row, int Col);
    void vsEquip_Click();
    void btnEquipInserer_Click(int Index);
    void btnEquipEnlever_Click();
    void vsHistoPerso_BeforeEdit(int Row, int Col, bool& Cancel);
    void vsHistoPerso_CellButtonClick(int Row, int Col);
    void vsHistoPerso_Click() { ActiveChampsClasse(); }
    void vsHistoPerso_SelChange();
    void vsHistoPerso_ValidateEdit(int Row, int Col, bool& Cancel);

    // State the other windows and the tests read.
    bool ListeChargee = false;
    bool RemplissageEnCours = false;
    const std::vector<QString>& ListeBoutons() const { return listeBoutons_; }
    // True once the window has loaded a character (the browsing set of buttons then includes the three
    // commands on it).
    bool personnageCharge() const { return personnageCharge_; }
    // The stored name of the character in the fields, empty for a new one: a save may not take the name
    // of another character.
    const QString& nomCharge() const { return nomCharge_; }

    // The list's query: its field names, in order, are the columns of vsPerso.
    static const QString& RequeteListe();

private:
    void connecteEvenements();
    void remplitListesChoix();
    void remplitCombo(ui::ComboBox& combo, const QString& sql, const QString& champ, bool blanc);
    void preselectionne();
    void chargeEquipement(const QString& nom);
    void modeParcours(bool charge);
    void empile();
    // The save's checks, in order: fills the plan, or shows the first refusal and returns false.
    bool verifiePerso(PlanEnregistrement& plan);
    // The first selected level row, or -1.
    int niveauSelectionne() const;
    // The hit points of a level row, rolled on the die of that class level (or that whole die); left as they
    // are for a class the rules lack.
    void tirePointsDeVie(int ligne, const QString& classe, int16_t niveau, bool deEntier = false);
    // A level row changing to another class: it becomes that class's next level, its hit points rolled anew;
    // the later rows of the class it leaves and of the class it takes are numbered again.
    void changeClasseNiveau(int ligne, const QString& classe);
    // Exchanges the selected level with the next (1) or previous (-1) one; the selection follows it.
    void deplaceNiveau(int sens, const QString& procedure);
    bool refuse(const QString& message, const Origine& origine, const QString& titre = QString());
    void ecritPerso(const PlanEnregistrement& plan);
    // The save, then the character list and the sheet read the character again.
    bool enregistreEtRafraichit();
    // Runs a handler of this window through the error convention.
    bool rapporte(const QString& procedure, const std::function<void()>& corps);
    std::vector<const ui::Control*> champsSaisis() const;
    // The first selected row of the character list, or -1.
    int ligneChoisie() const;
    // Selects that character's row alone, loading nothing.
    void choisitLigne(const QString& nom);

    shell::Application& app_;
    shell::Fenetres& fenetres_;
    std::vector<QString> listeBoutons_;
    bool personnageCharge_ = false;
    QString nomCharge_;
    bool retourListe_ = false; // the list's selection set by the window itself
    shell::SaisieNotee saisie_{champsSaisis()};
};

} // namespace editor
