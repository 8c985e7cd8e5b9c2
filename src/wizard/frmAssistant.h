#pragma once

#include "platform/ui/Controles.h"
#include "platform/ui/TabStrip.h"
#include "shell/Fenetres.h"
#include "wizard/AjustementImage.h"
#include "wizard/CaracteristiquesAssistant.h"
#include "wizard/CrochetsAssistant.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace shell {
class Application;
}
namespace editor {
class frmGestPerso;
}

namespace wizard {

struct ControlesClasse;

// Page numbers of the wizard's tab control.
namespace page {
constexpr int Identite = 0, Caracteristiques = 1, Physique = 2, Classe = 3;
} // namespace page

// The character creation wizard: four pages in a fixed order (identity, ability scores, physique, class),
// each checked by "&Suivant" before its answers go into the character editor. The wizard writes no table:
// the editor saves.
class frmAssistant : public shell::Fenetre {
public:
    frmAssistant(shell::Application& app, shell::Fenetres& fenetres);

    ui::TabStrip& SSTab1;
    ui::CommandButton& btnSuivant;
    ui::CommandButton& Command1;
    // ---- page 0, "Identité"
    ui::TextBox& fldstrnom;
    ui::ComboBox& CmbRace;
    ui::ComboBox& CmbArchétype;
    ui::ComboBox& CmbAlignement;
    ui::ComboBox& CmbSexe;
    ui::ControlArray<ui::ComboBox> CmbProfession; // 0..3
    ui::ControlArray<ui::ComboBox> CmbArtisanat;  // 0..2
    ui::CheckBox& ChkMonstre;
    ui::TextBox& fldnAjustementNiveau;
    ui::TextBox& fldstrDescriptionRacesArch;
    ui::PictureBox& ImageRace;
    ui::PictureBox& ImageInvisible;
    ui::ControlArray<ui::Label> Label1;          // 0..5
    ui::ControlArray<ui::Label> TitreCompetence; // 0..1
    // ---- page 1, "Caractéristiques": (0) base score, (1) modified score, (2) modifier
    ui::ControlArray<ui::TextBox> fldnFor, fldnDex, fldnCon, fldnInt, fldnSag, fldnCha;
    ui::ControlArray<ui::TextBox> fldnPoints; // spent, budget, left
    ui::CheckBox& ModeManuel;
    ui::ControlArray<ui::OptionButton> NombrePoints; // 0..4
    ui::ControlArray<ui::ScrollBar> SpinComp;        // 0..5
    ui::ControlArray<ui::Label> Carac;               // 0..8
    ui::TextBox& fldstrDescriptionCarac;
    ui::Label& TotalPoints;
    ui::Label& Label2;
    ui::Label& Reste;
    // ---- page 2, "Physique"
    ui::TextBox& fldnTaille;
    ui::TextBox& fldnPoids;
    ui::TextBox& fldnAge;
    ui::TextBox& fldnBeaute;
    ui::TextBox& fldstrDate;
    ui::ComboBox& CmbCheveux;
    ui::ComboBox& CmbYeux;
    ui::ComboBox& CmbProfil;
    ui::ComboBox& CmbTitre;
    ui::ComboBox& CmbDieu;
    ui::ComboBox& CmbRoyaume;
    ui::ComboBox& CmbAlignementDieu;
    ui::ComboBox& CmbRaceDieu;
    ui::CommandButton& Generer;
    ui::TextBox& fldstrDescriptionPhysique;
    ui::PictureBox& ImageDieu;
    ui::Frame& Line1;
    ui::ControlArray<ui::Label> TextPhysique; // 0..12
    // ---- page 3, "Classe"
    ui::Label& LabClasse;
    ui::ComboBox& CmbClasse;
    ui::Label& LabNiveau;
    ui::TextBox& fldnNiveau;
    ui::ControlArray<ui::ComboBox> CmbChoix; // 0..2
    ui::TextBox& fldstrDescriptionClasse;

    // The pages' logic that lives beside the frame.
    CrochetsAssistant crochets;
    // The ability-scores page, over the controls above; it connects its own controls' events.
    CaracteristiquesAssistant caracteristiques;

    // The six ability fields in page order, Force to Charisme.
    ui::ControlArray<ui::TextBox>& champsCarac(int abilite);
    int pageCourante() const { return page_; }

    // ---- page flow
    void Form_Load() override;
    void montreFrame(int p);
    void btnSuivant_Click();
    void Command1_Click();
    void Form_KeyDown(int& KeyCode, int Shift);
    // ---- identity page and the physique page's lists
    void ChkMonstre_Click() { Form_Load(); }
    void fldnAjustementNiveau_Change() { Form_Load(); }
    void CmbRace_Click();
    void CmbArchétype_Click();
    void CmbAlignement_Click();
    void CmbRoyaume_Click() { ChoixDieu(); }
    void CmbAlignementDieu_Click() { ChoixDieu(); }
    void CmbRaceDieu_Click() { ChoixDieu(); }
    void CmbDieu_Click();
    void CmbSexe_Click();
    void CmbTitre_Click();
    void ChoixDieu();
    // Adds to the alphabets text the script of every language the languages text names, each once.
    QString AjoutAlphabet(QString& langues, QString& alphabets);
    // ---- layout and pictures
    void Form_Resize();
    void AfficheImageRace();
    void AfficheImageDieu();

    // Whether a class whose allowed alignments are `alignements` is offered to a character of alignment
    // `alignement` on the class page.
    static bool alignementPermis(const QString& alignements, const QString& alignement);

private:
    // Runs an event through the error convention: a failure is reported and the window stays open.
    void evenement(const QString& procedure, const std::function<void()>& corps);
    void relie();
    void place();
    editor::frmGestPerso& editeur();
    ControlesClasse controlesClasse();
    bool refuse(const QString& message, int style, const QString& titre, ui::Control* focus);
    bool verifieIdentite();
    void copieIdentite();
    bool verifieScoresSaisis();
    bool verifieCaracteristiques();
    bool verifiePhysique();
    void copiePhysique();
    void valideClasse();
    void construitListeClasses();
    void optionsClasseDansEditeur();
    void remplitRaces();
    void afficheImage(ui::PictureBox& boite, const QString& nom, const Rectangle& cadre);

    shell::Application& app_;
    shell::Fenetres& fenetres_;
    int page_ = 0;
    bool ouvert_ = false;
};

} // namespace wizard
