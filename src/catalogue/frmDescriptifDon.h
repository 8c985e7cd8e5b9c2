#pragma once

#include "catalogue/EtatDescriptions.h"
#include "catalogue/TexteDon.h"
#include "platform/ui/Controles.h"
#include "shell/Fenetres.h"
#include "shell/SaisieNotee.h"

#include <QStringList>
#include <optional>

namespace shell {
class Application;
}

namespace catalogue {

// The description of a feat of the rules table Dons, browsed through the list or shown alone for the feat
// whose key its caller writes into LabDon; the five texts can be corrected (a pasted rulebook text is cut at
// its headings and cleaned) and stored back. Feats are listed and named by their French names.
class frmDescriptifDon : public shell::Fenetre {
public:
    frmDescriptifDon(shell::Application& app, shell::Fenetres& fenetres, EtatDescriptions& etat);

    ui::Label &LabDon, &LabGenre, &LabCategorie, &LabType, &LabSource;
    ui::Frame& Frame1;
    ui::ControlArray<ui::Label> Label1;
    ui::TextBox &fldstrResume, &fldstrCondition, &fldstrExplication, &fldstrNormal, &fldstrSpecial;
    ui::ComboBox& CmbNomDon;
    ui::CommandButton &btnPrecedent, &btnSuivant, &btnEnregistrer, &BtnFermer;

    // Set by the view: a maximised window keeps its height.
    bool Maximisee = false;
    // Raised when the layout changed the window's Height; the view applies it.
    ui::Signal<> hauteurDemandee;

    void Form_Activate();
    void Affiche();
    void DecoupeExplication(const QString& texte);
    static QString MiseEnFormeTexte(const QString& texte) { return catalogue::MiseEnFormeTexte(texte); }
    void CmbNomDon_Click();
    void btnPrecedent_Click();
    void btnSuivant_Click();
    void btnEnregistrer_Click() { enregistre(); }
    // Writes the texts shown to their feat; false when nothing was written (and the user told why).
    bool enregistre();
    // Unsaved edits are asked about first.
    void BtnFermer_Click() { ferme(); }
    void Form_Resize();
    bool accepteFermeture() override;
    // Closes the window once the question about unsaved edits lets it go; false when the user stays.
    // The close box does the same, asking once whichever way the host closes the window.
    bool ferme();

private:
    QStringList nomsDesDons() const;
    std::optional<QStringList> litDon(const QString& nom) const;
    QString nomDon(const QString& cle) const; // the name a user reads

    shell::Application& app_;
    shell::Fenetres& fenetres_;
    EtatDescriptions& etat_;
    // What the last activation set up, so that coming back to the window keeps unsaved edits.
    bool active_ = false;
    bool modeActif_ = true;
    QStringList listeLue_;
    QString cleDon_;          // the key of the feat shown; LabDon shows its name
    QStringList valeursLues_; // what the display read of the feat shown
    shell::SaisieNotee saisie_{
        {&fldstrResume, &fldstrCondition, &fldstrExplication, &fldstrNormal, &fldstrSpecial}};
    bool enMiseEnPage_ = false;
    bool retourListe_ = false; // the list going back to the feat shown, no other one asked for
};

} // namespace catalogue
