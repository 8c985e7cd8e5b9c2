#pragma once

#include "catalogue/EtatDescriptions.h"
#include "platform/ui/Controles.h"
#include "shell/Fenetres.h"
#include "shell/SaisieNotee.h"

namespace shell {
class Application;
}

namespace catalogue {

// The descriptive text of a race of the rules table Race, picked from the list of races, and its rewrite.
class frmDescriptionRaces : public shell::Fenetre {
public:
    frmDescriptionRaces(shell::Application& app, EtatDescriptions& etat);

    ui::ComboBox& CmbRace;
    ui::CommandButton& btnEnregistrer;
    ui::TextBox& fldstrDescriptionRaces;

    void Form_Load() override;
    void CmbRace_Click();
    void btnEnregistrer_Click() { enregistre(); }
    // Writes the text shown to its race; false when nothing was written (and the user told why).
    bool enregistre();
    void Form_Resize();
    bool accepteFermeture() override;

    // The stored name of the race whose text is on screen ("" when none), the only one a save writes.
    const QString& raceAffichee() const { return raceAffichee_; }

private:
    bool affiche(const QString& race);
    QString nomRace() const; // the name a user reads for the race shown

    shell::Application& app_;
    EtatDescriptions& etat_;
    QString raceAffichee_;
    bool retourListe_ = false; // the list put back by the window itself, no other race asked for
    shell::SaisieNotee saisie_{{&fldstrDescriptionRaces}};
};

} // namespace catalogue
