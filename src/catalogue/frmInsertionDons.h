#pragma once

#include "platform/ui/Controles.h"
#include "shell/Fenetres.h"
#include "shell/SaisieNotee.h"

#include <cstdint>

namespace shell {
class Application;
}

namespace catalogue {

// The user's own feats (table Donsperso of the characters database): one shown at a time, new ones,
// saving; "&Fermer" merges them into the rules feats.
class frmInsertionDons : public shell::Fenetre {
public:
    explicit frmInsertionDons(shell::Application& app);

    // Control order is the tab order.
    ui::Label& lblNom;
    ui::ComboBox& cmbNom;
    ui::Label& lblVersion;
    ui::TextBox& fldnVersion;
    ui::Label& lblGenre;
    ui::ComboBox& cmbGenre;
    ui::Label& lblSource;
    ui::ComboBox& cmbSource;
    ui::Label& lblPage;
    ui::TextBox& fldnPage;
    ui::Label& lblCaracteristique;
    ui::ComboBox& cmbCaracteristique;
    ui::CheckBox &ChkPrive, &ChkLiearme, &ChkMultiple, &ChkEpique, &ChkPouvoir, &ChkTare, &ChkTrait;
    ui::Label& lblResume;
    ui::TextBox& fldstrResume;
    ui::Label& lblExplication;
    ui::TextBox& fldstrExplication;
    ui::CommandButton &btnPrecedent, &btnSuivant, &btnNouveau, &btnEnregistrer, &BtnFermer;

    void Form_Load() override;
    void AfficheDon(int16_t& index);
    void NouveauDon();
    void cmbNom_Click();
    void btnNouveau_Click() { NouveauDon(); }
    void btnPrecedent_Click();
    void btnSuivant_Click();
    void ChkPouvoir_Click();
    void btnEnregistrer_Click();
    void BtnFermer_Click();
    bool accepteFermeture() override;

    // Longest texts the fields hold.
    static constexpr int TailleNom = 50, TailleGenre = 255, TailleSource = 50, TailleCaracteristique = 50;

private:
    // Merges the feats saved here into the rules and unloads, the closing question answered.
    void quitte();
    void remplitNoms();
    void remplitListe(ui::ComboBox& liste, const QString& table);
    bool verifie();
    void montre(int16_t index);

    shell::Application& app_;
    bool affichage_ = false; // a programmatic pick in cmbNom must not show the feat a second time
    shell::SaisieNotee saisie_{{&cmbNom, &fldnVersion, &cmbGenre, &cmbSource, &fldnPage, &cmbCaracteristique,
                                &ChkPrive, &ChkLiearme, &ChkMultiple, &ChkEpique, &ChkPouvoir, &ChkTare, &ChkTrait,
                                &fldstrResume, &fldstrExplication}};
};

// The version as shown: a text that the save's number reading turns back into the same value.
QString texteVersion(double version);
// A stored source split into book and page, so that saving an unchanged feat writes the same text.
struct SourceDon {
    QString livre, page;
};
SourceDon decoupeSource(const QString& source);
QString joinsSource(const QString& livre, const QString& page);

} // namespace catalogue
