#include "catalogue/OuvertureDescriptions.h"

#include "catalogue/frmDescriptifDon.h"
#include "shell/Fenetres.h"
#include "shell/frmMain.h"

namespace catalogue {

namespace {
const QString Don = QStringLiteral("frmDescriptifDon");
}

void ouvreDonsParcours(shell::Fenetres& fenetres, EtatDescriptions& etat) {
    if (!fenetres.disponible(Don)) return;
    etat.ModeParcours = true;
    fenetres.charge(Don).Show(false);
}

void ouvreDon(shell::Fenetres& fenetres, EtatDescriptions& etat, const QString& nom, bool modal) {
    if (!fenetres.disponible(Don)) return;
    const bool dejaOuverte = fenetres.trouve(Don) && fenetres.trouve(Don)->Visible();
    auto& f = fenetres.charge<frmDescriptifDon>(Don);
    f.LabDon.setCaption(nom);
    etat.ModeParcours = false;
    f.Show(modal && !dejaOuverte);
}

AppelGrilleSorts appelSortsClasse(int16_t indexGrille, int16_t ligne) {
    return {QStringLiteral("vsSortClasse"), indexGrille, ligne, 5, 2, 4, 8};
}

AppelGrilleSorts appelSortsListe(int16_t indexGrille, int16_t ligne) {
    return {QStringLiteral("vsSortListe"), indexGrille, ligne, 0, 1, 0, 2};
}

void ouvreSorts(shell::Fenetres& fenetres, EtatDescriptions& etat, const AppelGrilleSorts& a) {
    const QString nom = QStringLiteral("frmDescriptifSort");
    if (!fenetres.disponible(nom)) return;
    etat.Origine = a.origine;
    etat.IndexGrille = a.indexGrille;
    etat.LigneSort = a.ligne;
    etat.ColonneClasse = a.colonneClasse;
    etat.ColonneNiveau = a.colonneNiveau;
    etat.ColonneObjet = a.colonneObjet;
    etat.ColonneDD = a.colonneDD;
    fenetres.charge(nom).Show(true);
    etat.Origine.clear();
}

void ouvreRace(shell::Fenetres& fenetres, EtatDescriptions& etat, const QString& race) {
    const QString nom = QStringLiteral("frmDescriptionRaces");
    if (!fenetres.disponible(nom)) return;
    etat.NomRace = race;
    fenetres.charge(nom).Show(false);
}

void ouvreCompetence(shell::Fenetres& fenetres, EtatDescriptions& etat, const QString& competence) {
    const QString nom = QStringLiteral("frmDescriptifCompetence");
    if (!fenetres.disponible(nom)) return;
    etat.NomCompetence = competence;
    fenetres.charge(nom).Show(true);
}

// Runs after the main window's own handler has shown the window: the mode switch then re-activates it.
void lieMenuDescriptions(shell::frmMain& principale, shell::Fenetres& fenetres, EtatDescriptions& etat) {
    principale.IDM_DESCRIPTION_DON.Click.connect([&fenetres, &etat] {
        etat.ModeParcours = true;
        if (auto* f = fenetres.trouve<frmDescriptifDon>(Don)) f->Form_Activate();
    });
}

} // namespace catalogue
