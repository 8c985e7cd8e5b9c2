#pragma once

#include "catalogue/EtatDescriptions.h"
#include "platform/ui/Controles.h"
#include "shell/Fenetres.h"
#include "shell/SaisieNotee.h"

#include <utility>
#include <vector>

namespace shell {
class Application;
}
namespace ui {
class Grille;
}

namespace catalogue {

class GrillesSortsFiche;

// The description of a spell of the rules table sort, one at a time: the list holds every spell (from the
// menu) or the rows of the sheet's spell grid it was opened from; the texts can be corrected and saved.
class frmDescriptifSort : public shell::Fenetre {
public:
    frmDescriptifSort(shell::Application& app, shell::Fenetres& fenetres, EtatDescriptions& etat);

    ui::Label& labnom;
    ui::TextBox &fldstrClasseNiveau, &fldstrSource;
    ui::ControlArray<ui::Label> Label1;
    ui::TextBox &fldstrDomaine, &fldstrNiveau, &fldstrComposante, &fldstrtempincantation, &fldstrportee,
        &fldstrcible, &fldstrEffet, &fldstrzoneeffet, &fldstrdurée, &fldstrjetsauvegarde, &fldnDD,
        &fldstrresistancemagie;
    ui::Frame& FrameTexte;
    ui::Label& LabDD;
    ui::TextBox& fldDDDifficultee;
    ui::Label& LabDevellopper;
    ui::TextBox& fldPourDevellopper;
    ui::Label& LabExplication;
    ui::TextBox& fldstrExplication;
    ui::TextBox& fldstrobjet;
    ui::ComboBox& CmbSort;
    ui::CommandButton &btnPrecedent, &btnSuivant, &btnEnregistrer, &BtnFermer;

    void Form_Load() override;
    void Affiche();
    void CmbSort_Click();
    void btnPrecedent_Click() { parcourt(-1); }
    void btnSuivant_Click() { parcourt(1); }
    void btnEnregistrer_Click() { enregistre(); }
    // Writes the texts shown to their spell; false when nothing was written (and the user told why).
    bool enregistre();
    // Unsaved edits are asked about first.
    void BtnFermer_Click() { ferme(); }
    bool accepteFermeture() override;
    // Closes the window once the question about unsaved edits lets it go; false when the user stays.
    // The close box does the same, asking once whichever way the host closes the window.
    bool ferme();

    // The stored name of the spell shown ("" before the first one), the key of the save.
    const QString& sortAffiche() const { return nomSort_; }

private:
    enum class Origine { Menu, Classe, Liste };
    Origine origine() const;
    ui::Grille* grille(bool liste, int index) const;
    std::vector<std::pair<QString, ui::TextBox*>> colonnesTexte();
    void remplitListe();
    void parcourt(int sens);
    // Leaving the spell shown for entry `cible` of the list, its edits asked about first: false when the
    // user stays (the list back on the spell shown).
    bool quitteSortAffiche(int cible);
    bool estUnSort(const QString& nom) const;
    void miseEnPage();

    shell::Application& app_;
    shell::Fenetres& fenetres_;
    EtatDescriptions& etat_;
    // The caller's parameters as the window loaded, so that the reload after a save sees them again.
    EtatDescriptions parametres_;
    QString nomSort_;
    int indexAffiche_ = -1;    // the list entry of the spell shown
    bool listeMuette_ = false; // the list moved by the window itself: nothing to show or ask
    bool enParcours_ = false;  // stepping through the list, already asked
    shell::SaisieNotee saisie_{{&fldstrDomaine, &fldstrNiveau, &fldstrComposante, &fldstrtempincantation,
                                &fldstrportee, &fldstrcible, &fldstrdurée, &fldstrEffet, &fldstrjetsauvegarde,
                                &fldstrresistancemagie, &fldstrExplication, &fldstrSource, &fldstrzoneeffet,
                                &fldDDDifficultee, &fldPourDevellopper}};
};

} // namespace catalogue
