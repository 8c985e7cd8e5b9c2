#pragma once

#include "catalogue/LignePropriete.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Grille.h"
#include "platform/ui/Minuterie.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TreeView.h"
#include "shell/Fenetres.h"
#include "shell/SaisieNotee.h"

#include <unordered_map>
#include <vector>

namespace shell {
class Application;
}

namespace catalogue {

class DemandeNom;

// The item catalogue: the items of the characters database with their nineteen characteristics and their
// magic properties, browsed, edited, saved, renamed and deleted; opened on one item when the sheet has
// preselected it.
class frmGestobj : public shell::Fenetre {
public:
    frmGestobj(shell::Application& app, DemandeNom& demandeNom);

    // The button bar, in layout order.
    ui::CommandButton &BtnFermer, &btnAjouter, &btnEnregistrer, &btnSupprimer, &btnAnnuler, &btnRenommer;
    ui::Grille& vsObjets;
    ui::TextBox& fldstrnomObjet;
    ui::TabStrip& SSTab1;
    ui::TextBox &fldnCoutTotal, &fldnPoidsBase, &fldnEchecSorts, &fldnPenaliteArmure, &fldnBonusDexMax,
        &fldnPortee, &fldnsolidite, &fldnresistance, &fldnCharge, &fldstrdescription;
    // In control order, the order the save checks them.
    ui::ComboBox &CmbTailles, &CmbType, &CmbDegatsDes, &CmbZoneCrit, &CmbMultipCrit, &CmbGroupe,
        &cmbClasseArmure, &CmbTypeCa;
    ui::TreeView& Tree1;
    ui::CommandButton &btnAjout, &btnEnlever;
    ui::Grille& vsPropri;
    ui::StatusBar& StatusBar1;
    ui::Minuterie& Timer1;

    std::vector<QString> Boutons;
    bool Chargement = false;
    // Edits not saved yet: a field or a property row changed since the item was loaded or saved.
    bool Modifie() const { return saisie_.modifiee(); }

    // Browsing.
    void Form_Load() override;
    void Form_Unload(int& annule) override;
    void RemplieLst();
    void vsObjets_SelChange();
    void vsObjets_Click() { vsObjets_SelChange(); }
    void Timer1_Timer();
    void Form_KeyDown(int& code, int shift);
    void Form_KeyPress(int& ascii);

    // Editing.
    void Modification();
    bool Enregistre();
    bool DemandeEnregistrement();
    bool accepteFermeture() override { return DemandeEnregistrement(); }
    void AnnuleOuFerme();
    void SupprimeObjet();
    void btnAjouter_Click();
    void btnEnregistrer_Click() { Enregistre(); }
    void btnRenommer_Click();

    // The property picker.
    void rempTree();
    void Tree1_NodeClick(ui::Node& noeud);
    void btnAjout_Click();
    void btnEnlever_Click();

    // The nineteen fields in the list's column order.
    std::vector<ui::Control*> champsObjet() const;
    // The caption written beside a field of the first page ("Zone de critique"), empty for a field without.
    static QString Libelle(const QString& champ);
    // The name of the item whose row the fields were last loaded from (after a rename, its new name).
    const QString& nomCharge() const { return nomCharge_; }

private:
    void connecteChamps();
    void metBoutons(bool objetCharge);
    void disposeBoutons();
    // Selects the row of that name: an exact match (case ignored) first, else the first row it begins.
    void selectionneObjet(const QString& nom);
    int premiereLigneChoisie() const;
    void afficheProprietes(const QString& nom);
    bool verifieSaisie();
    bool nomPrisParUnAutre(const QString& nom);
    void ecritObjet(const QString& nom);
    void refuse(const QString& message, ui::Control& champ, bool pagePrincipale);
    // Property tree: a node below its parent (none: a category), with its parts.
    ui::Node& ajouteNoeud(ui::Node* parent, const QString& marqueur, const QString& nom,
                          const QString& texte);
    void brancheCategorie(ui::Node& categorie);
    void brancheValeurs(ui::Node& parent, int n); // +1 to +n
    std::vector<ui::Node*> brancheListe(ui::Node& parent, const QString& marqueur, const QStringList& noms,
                                        bool plus);
    std::vector<ui::Node*> brancheTable(ui::Node& parent, const QString& requete, bool plus);
    QStringList lisNoms(const QString& requete);

    shell::Application& app_;
    DemandeNom& demandeNom_;
    QString nomCharge_;
    // What the save tells the user once written: typed numbers that looked like thousands ("1.000") and
    // were read with a decimal point.
    QStringList avisDecimales_;
    // The parts a tree node stands for, kept beside the node rather than read back from its key, whose
    // names may hold the "_" that separates its segments.
    std::unordered_map<const ui::Node*, LignePropriete> partiesNoeud_;
    // The French names of the misspelt categories, targets and bonus types, shown in the picker and the
    // property rows.
    ui::LibellesPartages typesBonus_;
    shell::SaisieNotee saisie_{champsNotes()};
    std::vector<const ui::Control*> champsNotes() const;
};

} // namespace catalogue
