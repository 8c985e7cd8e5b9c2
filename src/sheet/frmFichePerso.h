#pragma once

#include "platform/ui/Controles.h"
#include "platform/ui/Formulaire.h"
#include "platform/ui/Grille.h"
#include "platform/ui/Minuterie.h"
#include "platform/ui/TabStrip.h"
#include "records/FicheOuverte.h"
#include "records/InfoArchetype.h"
#include "records/InfoPerso.h"
#include "records/InfoRace.h"
#include "records/PlacesCorps.h"
#include "rules/Bonus.h"
#include "rules/FicheCombat.h"
#include "rules/InfoObjet.h"
#include "rules/ModifDons.h"
#include "sheet/DeclareControle.h"
#include "sheet/FormeAnimale.h"
#include "sheet/ModeSaut.h"
#include "shell/Fenetres.h"
#include "shell/FicheServices.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace shell {
class Application;
}

namespace sheet {

// The character sheet's form model: its controls by family, its window-level records, its events and its
// recomputation. The other sheet subsystems (skills and feats, equipment, spells, export) work on it through
// its public members. A model built without the application (the rules' and records' tests) holds the
// controls only; recomputing it raises "object required".
class frmFichePerso : public shell::Fenetre,
                      public records::FicheOuverte,
                      public rules::FicheCombat,
                      public shell::FicheServices {
public:
    frmFichePerso();
    frmFichePerso(shell::Application& app, shell::Fenetres* fenetres);
    ~frmFichePerso() override;

    // ---- Identity
    FICHE_CONTROLE(TextBox, fldstrnom)
    FICHE_CONTROLE(TextBox, fldstrRace)
    FICHE_TABLEAU(TextBox, fldstrClasse, 0, 8)
    FICHE_TABLEAU(TextBox, fldniv, 0, 8)
    FICHE_CONTROLE(Label, lblDescription)
    FICHE_CONTROLE(PictureBox, ImagePersonnage)

    // ---- Abilities: score, typed-bonus total, the user's modifier, total, modifier
    FICHE_CONTROLE(TextBox, fldnFor)
    FICHE_CONTROLE(TextBox, fldnDiversFor_1)
    FICHE_CONTROLE(TextBox, fldnDiversFor_2)
    FICHE_CONTROLE(TextBox, fldnTotalFor)
    FICHE_CONTROLE(TextBox, FldnBonusFor)
    FICHE_CONTROLE(TextBox, fldnDex)
    FICHE_CONTROLE(TextBox, fldnDiversDex_1)
    FICHE_CONTROLE(TextBox, fldnDiversDex_2)
    FICHE_CONTROLE(TextBox, fldnTotalDex)
    FICHE_CONTROLE(TextBox, FldnBonusDex)
    FICHE_CONTROLE(TextBox, fldnCon)
    FICHE_CONTROLE(TextBox, fldnDiversCon_1)
    FICHE_CONTROLE(TextBox, fldnDiversCon_2)
    FICHE_CONTROLE(TextBox, fldnTotalCon)
    FICHE_CONTROLE(TextBox, FldnBonusCon)
    FICHE_CONTROLE(TextBox, fldnInt)
    FICHE_CONTROLE(TextBox, fldnDiversInt_1)
    FICHE_CONTROLE(TextBox, fldnDiversInt_2)
    FICHE_CONTROLE(TextBox, fldnTotalInt)
    FICHE_CONTROLE(TextBox, FldnBonusInt)
    FICHE_CONTROLE(TextBox, fldnSag)
    FICHE_CONTROLE(TextBox, fldnDiversSag_1)
    FICHE_CONTROLE(TextBox, fldnDiversSag_2)
    FICHE_CONTROLE(TextBox, fldnTotalSag)
    FICHE_CONTROLE(TextBox, FldnBonusSag)
    FICHE_CONTROLE(TextBox, fldnCha)
    FICHE_CONTROLE(TextBox, fldnDiversCha_1)
    FICHE_CONTROLE(TextBox, fldnDiversCha_2)
    FICHE_CONTROLE(TextBox, fldnTotalCha)
    FICHE_CONTROLE(TextBox, FldnBonusCha)

    // ---- Saves: base, feats, ability, race, typed-bonus total, final
    FICHE_CONTROLE(TextBox, fldnBaseReflexe)
    FICHE_CONTROLE(TextBox, fldnDonReflexe)
    FICHE_CONTROLE(TextBox, fldnCaracReflexe)
    FICHE_CONTROLE(TextBox, fldnRaceReflexe)
    FICHE_CONTROLE(TextBox, fldnDiversReflexe_1)
    FICHE_CONTROLE(TextBox, fldnFinalReflexe)
    FICHE_CONTROLE(TextBox, fldnBaseVigueur)
    FICHE_CONTROLE(TextBox, fldnDonVigueur)
    FICHE_CONTROLE(TextBox, fldnCaracVigueur)
    FICHE_CONTROLE(TextBox, fldnRaceVigueur)
    FICHE_CONTROLE(TextBox, fldnDiversVigueur_1)
    FICHE_CONTROLE(TextBox, fldnFinalVigueur)
    FICHE_CONTROLE(TextBox, fldnBaseVolonte)
    FICHE_CONTROLE(TextBox, fldnDonVolonte)
    FICHE_CONTROLE(TextBox, fldnCaracVolonte)
    FICHE_CONTROLE(TextBox, fldnRaceVolonte)
    FICHE_CONTROLE(TextBox, fldnDiversVolonte_1)
    FICHE_CONTROLE(TextBox, fldnFinalVolonte)

    // ---- Combat
    FICHE_CONTROLE(TextBox, fldnCaTotal)
    FICHE_CONTROLE(TextBox, fldnCaDepourvu)
    FICHE_CONTROLE(TextBox, fldnCaContact)
    FICHE_CONTROLE(TextBox, fldnCaDepourvuContact)
    FICHE_CONTROLE(TextBox, fldnCaContactIntangible)
    FICHE_CONTROLE(TextBox, fldnCaDepourvuContactIntangible)
    FICHE_CONTROLE(TextBox, fldnInitiativeTotal)
    FICHE_CONTROLE(TextBox, fldnPointDeVie)
    FICHE_CONTROLE(TextBox, fldstrAttaqueBase)
    FICHE_CONTROLE(TextBox, fldnLutte)
    FICHE_CONTROLE(TextBox, fldnContact)
    FICHE_CONTROLE(TextBox, fldnDistance)
    FICHE_TABLEAU(TextBox, fldStrNomArme, 0, 4)
    FICHE_TABLEAU(TextBox, fldstrAttaque_Melee, 0, 4)
    FICHE_TABLEAU(TextBox, fldstrdegat, 0, 4)
    FICHE_TABLEAU(TextBox, fldstrportee, 0, 4)

    // ---- Texts
    FICHE_CONTROLE(TextBox, fldstrCATexte)
    FICHE_CONTROLE(TextBox, fldstrJSTexte)
    FICHE_CONTROLE(TextBox, fldstrCapaciteClasse)
    FICHE_CONTROLE(TextBox, fldstrEquipement)
    FICHE_CONTROLE(TextBox, fldstrMagie)
    FICHE_CONTROLE(TextBox, fldstrCompetence)

    // ---- Other values: languages, alphabets, senses; size, height, weight; resistances; load and speeds
    FICHE_TABLEAU(TextBox, fldnInfo, 0, 3)
    FICHE_TABLEAU(TextBox, fldnPhysique, 0, 3)
    FICHE_TABLEAU(TextBox, fldnR, 0, 7)
    FICHE_CONTROLE(TextBox, fldstrRDegats)
    FICHE_CONTROLE(TextBox, fldstrFP)
    FICHE_CONTROLE(Label, PrixPNJ_PJ)
    FICHE_TABLEAU(TextBox, fldnTotal, 0, 2)
    FICHE_TABLEAU(TextBox, fldnCharge, 0, 3)
    FICHE_TABLEAU(TextBox, fldnMarche, 0, 3)
    FICHE_TABLEAU(TextBox, fldnFooting, 0, 3)
    FICHE_TABLEAU(TextBox, fldnCourse, 0, 3)
    FICHE_TABLEAU(TextBox, fldnVol, 0, 3)
    FICHE_TABLEAU(TextBox, fldnNage, 0, 3)

    // ---- Grids
    FICHE_CONTROLE(Grille, vsDon)
    FICHE_TABLEAU(Grille, vsComp, 0, 2)
    FICHE_CONTROLE(Grille, vsCapacitePerso)
    FICHE_CONTROLE(Grille, vsCapaciteListe)
    FICHE_CONTROLE(Grille, vsEquip)
    FICHE_CONTROLE(Grille, vsNivSort)
    FICHE_TABLEAU(Grille, vsSortClasse, 0, 2)
    FICHE_TABLEAU(Grille, vsSortListe, 0, 2)
    FICHE_CONTROLE(Grille, vsVadeRetro)
    FICHE_CONTROLE(Frame, frameVadeRetro)
    FICHE_CONTROLE(Label, LabNivRepousseur)
    FICHE_CONTROLE(Label, LabVadeRetronb)
    FICHE_CONTROLE(Label, LabVadeRetroEfficacite)
    FICHE_CONTROLE(Frame, FrameSort)
    FICHE_CONTROLE(Grille, vsPortee)
    FICHE_CONTROLE(Label, labTypeMagicien)
    FICHE_CONTROLE(Label, labSortsManquants)
    FICHE_CONTROLE(TextBox, AideSort)

    // ---- Equipment: one label per body slot, the carried items, the slots that count
    FICHE_TABLEAU(Label, LabPlace, 0, records::NombrePlaces)
    FICHE_CONTROLE(ListBox, List1)
    FICHE_TABLEAU(CheckBox, ValideEquipement, 0, records::NombrePlaces)
    FICHE_CONTROLE(CommandButton, CmdTout)
    FICHE_CONTROLE(CommandButton, CmdRien)

    // ---- Buttons
    FICHE_CONTROLE(CommandButton, btnActualiser)
    FICHE_CONTROLE(CommandButton, btnImprimer)
    FICHE_CONTROLE(CommandButton, BtnFermer)
    FICHE_CONTROLE(CommandButton, btnAjouter)
    FICHE_CONTROLE(CommandButton, btnEnlever)
    FICHE_CONTROLE(CommandButton, btnToutSupprimer)
    FICHE_CONTROLE(CommandButton, btnCacherDon)
    FICHE_CONTROLE(CommandButton, btnMontrer)
    FICHE_CONTROLE(CommandButton, btnAjoutSort)
    FICHE_CONTROLE(CommandButton, btnEnlevSort)
    FICHE_CONTROLE(CommandButton, btnCacherMontrer)
    FICHE_TABLEAU(CommandButton, btnImprimerListe, 0, 2)
    FICHE_CONTROLE(PictureBox, Picture2)

    // ---- Pages and timers
    FICHE_CONTROLE(TabStrip, SSTab1)
    FICHE_CONTROLE(Minuterie, Timer_Equip1)
    FICHE_CONTROLE(Minuterie, Timer_Equip2)

    // ---- Public variables
    QString NomPerso;
    QString MetamagieChoisie;
    int16_t NiveauMetamagie = 0;

    // ---- Window-level records, rebuilt by every recomputation
    records::InfoPerso InfoPerso;
    records::InfoRace InfoRace;
    records::InfoArchetype InfoArchetype;
    rules::ModifDons ModifDons;
    rules::ListeBonus Bonus = rules::nouvelleListeBonus();
    // The running totals of the equipped items; its seven last fields are the resistance totals.
    rules::InfoObjet TotalObjets;
    int16_t OrigineGlisser = 0;
    // The equipment drag: the list entry or slot it began on, and the screen-wide pointer (1 while dragging).
    int16_t IndexGlisser = 0, PointeurEcran = 0;
    // The spells page: the class it shows, its highest spell level and caster level; the racial
    // spellcasting already given to a class box and to an empty box since the last recomputation.
    QString ClasseSortAffichee;
    // The class the page was last built for, as asked (the class box the user double-clicked).
    QString ClasseSortDemandee;
    int16_t NiveauSortMax = 0;
    QString NiveauLanceur;
    bool SortRacialAttribue = false, SortRacialCaseVide = false;
    // Prepared spells of the shown class that the last page build could not put in a slot: saved again with
    // the slots, so that they are kept.
    struct SortListeCache {
        QString NomSort;
        vb::Variant Niveau, Metamagie, EmplacementSort;
    };
    std::vector<SortListeCache> SortsListeCaches;
    QString ClasseSortsListeCaches;
    // Asks the view to print a grid under a document name, through the printer dialog.
    ui::Signal<ui::Grille&, const QString&> impressionGrille;
    // The feat-effect record as the recomputation left it, before the spells page added its powers to it.
    std::optional<rules::ModifDons> ModifDonsAvantPage;
    // The load value handed to the speeds at the end of the recomputation.
    int16_t ChargeDeplacement = 0;
    // An animal form's Constitution less the character's own, 0 without a form; read by the hit points.
    int16_t EcartConstitution = 0;
    // The attack bonus that applies to every attack.
    int16_t BonusAttaqueGeneral = 0;
    // The special-abilities text being built (steps 30 to 41), written whole at step 42.
    QString TexteCapacites;
    // The equipment text being built (step 43), written at step 44.
    QString TexteEquipement;
    // The skip mode of the recomputation and its error state.
    ModeSaut Saut;
    // Set when the character is missing: the recomputation ends there.
    bool ArretRecalcul = false;

    // The Equipement rows an animal form added: removed again on every unload path, and when their form is
    // no longer active. Rows the character owned before are never in this list.
    std::vector<ObjetForme> ObjetsFormeAjoutes;
    // Deletes the remembered rows for which garde answers true (all of them without one), and forgets them.
    void RetireObjetsForme(const std::function<bool(const ObjetForme&)>& garde = {});

    // ---- Procedures
    void RetrouveFiche() override;
    void VerrouilleChamps(bool& valeur);
    void SoulignModifCarac();

    // Procedures of the other sheet subsystems that the recomputation calls (filled by their subsystems).
    void ListeEquip();
    void AnalyseEquip(int16_t mode);
    void ListeDon();
    void ListeCompetence();
    // The skills grid pair as one list of running rows 0 to 60; reglage is a cell setting number.
    void vs_num(int16_t i, int16_t& grille, int16_t& ligne);
    vb::Variant vs_get(int16_t i, int16_t colonne, int16_t reglage = 0);
    void vs_set(int16_t i, int16_t colonne, int16_t reglage, const vb::Variant& valeur);
    int16_t modifCompetence(const QString& caracteristique);
    void rempNbSort(const QString& classe);
    // Known spells (spells/): the class-list toggle, the store, the two arrows, the imposed-spells check
    // and the events of the two grids.
    void btnMontrer_Click();
    void EnregSort();
    void btnEnlevSort_Click();
    void btnAjoutSort_Click();
    QString VerifSortConnusPlus(const QString& classe, int16_t niveau);
    void vsSortClasse_BeforeEdit(int Index, int Row, int Col, bool& Cancel);
    void vsSortClasse_CellButtonClick(int Index, int Row, int Col);
    void vsSortClasse_DblClick(int Index);
    void vsSortClasse_KeyDown(int Index, int& KeyCode, int Shift);
    void ListeCapacite();
    int16_t ImprimeWord();
    bool Valide2Armes();
    bool ValideBouclier(const ui::Grille& grilleDons);
    void ValideEquipementTous(int16_t& valeur) override;
    void EnregPlaceEquip();
    static void DetermineBonusDexMax(const vb::Variant& nouveau, vb::Variant& courant);

    // ---- Events
    void Form_Load() override;
    void Form_Unload(int& annule) override;
    void Form_KeyDown(int& KeyCode, int Shift);
    void Form_MouseUp() {}
    void btnActualiser_Click() { RetrouveFiche(); }
    void btnImprimer_Click() { ImprimeWord(); }
    void BtnFermer_Click();
    void ImagePersonnage_Click();
    void fldstrRace_DblClick();
    void fldstrClasse_DblClick(int Index);

    void setNomPerso(const QString& nom) override { NomPerso = nom; }
    QString nomPerso() const override { return NomPerso; }

    // Raised as each step of the recomputation starts, with its number (1 to 47).
    ui::Signal<int> etapeCommencee;

    // One ability's row of boxes, with its working value in InfoPerso and its racial adjustment.
    struct LigneCarac {
        ui::TextBox &score, &divers1, &divers2, &total, &bonus;
        int16_t& valeur;
        int16_t race;
    };
    std::array<LigneCarac, 6> lignesCarac();

    bool detache() const { return app_ == nullptr; }
    shell::Application& app();
    shell::Fenetres* fenetres() const { return fenetres_; }

private:
    void prepare();
    void prepareEquipement();
    void prepareSortsConnus();

    shell::Application* app_ = nullptr;
    shell::Fenetres* fenetres_ = nullptr;
};

// The module name under which the sheet's procedures report their errors.
inline QString moduleFiche() {
    return QStringLiteral("frmFichePerso");
}

} // namespace sheet
