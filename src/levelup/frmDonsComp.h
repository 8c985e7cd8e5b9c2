#pragma once

#include "editor/DonsCompServices.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Grille.h"
#include "platform/ui/Minuterie.h"
#include "records/InfoArchetype.h"
#include "records/InfoClasse.h"
#include "records/InfoPerso.h"
#include "records/InfoRace.h"
#include "shell/Fenetres.h"

#include <QStringList>
#include <cstdint>
#include <vector>

namespace shell {
class Application;
}
namespace editor {
class frmGestPerso;
}

namespace levelup {

struct Emplacement;

// The level-up dialog: the skill ranks and feats of the editor's current level row. It reads the editor's
// fields as they stand and the character's sheet as last saved, and on OK writes the level row and puts
// the editor in its modified state; the editor saves.
class frmDonsComp : public shell::Fenetre, public editor::DonsCompServices {
public:
    frmDonsComp(shell::Application& app, shell::Fenetres& fenetres);

    // Set by the caller before the window loads; kept from one opening to the next.
    static inline int16_t NiveauDansClasse = 0;
    static inline int16_t LigneNiveau = 0;
    static inline int16_t ModeAssistant = 0;
    void setEntrees(int16_t Niveau, int16_t NiveauGlobal, int16_t bCreation) override;

    static constexpr int Emplacements = 69;
    ui::ControlArray<ui::Label> LabCompetence;
    ui::ControlArray<ui::Label> LabPtsAttrib;
    ui::ControlArray<ui::Label> labnModif;
    ui::ControlArray<ui::Label> labnFinal;
    ui::ControlArray<ui::ScrollBar> SpinComp;
    ui::Label& LabnArepartir;
    ui::Label& LabnRestant;
    ui::Frame& FrameDons;
    ui::Grille& vs1;
    ui::Grille& vs2;
    ui::CommandButton& btnAjouter;
    ui::CommandButton& btnEnlever;
    ui::CommandButton& btnOk;
    ui::CommandButton& btnAnnuler;
    ui::Minuterie& Timer1;

    // Records held while the window is open.
    records::InfoRace InfoRace;
    records::InfoArchetype InfoArchetype;
    records::InfoClasse InfoClasse;
    records::InfoPerso InfoPerso;
    bool ChargementEnCours = false;
    QStringList ClassesLanceurs; // spell-casting classes of the rows up to this one

    bool CanUp(int index);
    int16_t PointDouble();
    void vsDerNiveau();

    void Form_Load() override;
    void Timer1_Timer();
    void BtnOK_Click();
    void btnAnnuler_Click();
    void btnAjouter_Click();
    void btnEnlever_Click();
    void LabCompetence_Click(int index);
    void labnModif_Change(int index);
    void SpinComp_Change(int index);
    void SpinComp_SpinUp(int index);
    void SpinComp_SpinDown(int index);
    void vs1_DblClick();
    void vs2_DblClick();
    void vs1_BeforeEdit(int Row, int Col, bool& Cancel);
    void vs2_BeforeEdit(int Row, int Col, bool& Cancel);
    void vs1_CellButtonClick(int Row, int Col);
    void vs2_CellButtonClick(int Row, int Col);

    // The editor this dialog works for, and the row being chosen (0 when none).
    editor::frmGestPerso* editeur() const;
    int ligneCourante() const;

private:
    // The set-up's steps; each returns false when a check closed the window.
    bool prepare();
    bool rangsCompetences(editor::frmGestPerso& ed, int ligne);
    void listeDonsDisponibles(editor::frmGestPerso& ed);
    bool refuse(const QString& message, int icone);
    std::vector<Emplacement> emplacements() const;
    void ouvreDescriptionDon(const QString& nom);
    ui::Grille* grilleFiche(const char* nom) const;

    shell::Application& app_;
    shell::Fenetres& fenetres_;
    int totalPoints_ = 0;
};

} // namespace levelup
