#pragma once

#include "platform/ui/Controles.h"
#include "shell/ElementMenu.h"
#include "shell/Fenetres.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace shell {

class Application;
class Systeme;

// The main window: its menu opens every other window, its caption names the characters database in
// use, and it switches that database (menu, command line, dropped file).
class frmMain : public Fenetre {
public:
    frmMain(Application& app, Fenetres& fenetres, Systeme& systeme, QString ligneDeCommande);
    ~frmMain() override;

    // The menu, in menu order.
    ElementMenu &IDM_FICHIER, &IDM_ASSISTANT_PERSO, &IDM_GESTION_PERSO, &IDM_ACCEDER, &IDM_GEST_OBJETS, &IDM_SEP_3,
        &IMD_IMPORT, &IDM_SEP_1, &IDM_OUVRIR, &IDM_SEP2, &IDM_QUITTER, &IDM_OUTILS, &IDM_XP_PERSONNAGES,
        &IDM_GENERATEUR_VILLE, &IDM_LANCEUR_DES, &IDM_REGLES, &IDM_DESCRIPTION_SORT, &IDM_DESCRIPTION_RACE,
        &IDM_DESCRIPTION_DON, &IDM_PERSONNEL, &IDM_INSERTION_DONS, &IDM_INSERTION_RACES, &IDM_INSERTION_CLASSES,
        &IDM_OPTIONS, &IDM_AIDE, &IDM_ASTUCE, &IDM_LIENSITE, &IDM_MISES_JOUR, &IDM_APROPOS;
    // The background: its picture and its colour.
    ui::PictureBox& Picture;
    // The status bar at the bottom, which no procedure writes.
    ui::Label& StatusBar1;

    std::vector<ElementMenu*> menu() const;

    int16_t TrouveChild(const QString& nom) const;
    void OuvreBase(const QString& chemin);

    void MDIForm_Load();
    void Form_Load() override { MDIForm_Load(); }
    void MDIForm_OLEDragDrop(const QStringList& fichiers);
    void MDIForm_Unload();
    void Form_Unload(int& annule) override;

    void IDM_FICHIER_Click() {}
    void IDM_ASSISTANT_PERSO_Click();
    void IDM_GESTION_PERSO_Click();
    void IDM_ACCEDER_Click();
    void IDM_GEST_OBJETS_Click();
    void IMD_IMPORT_Click();
    void IDM_OUVRIR_Click();
    void IDM_QUITTER_Click();
    void IDM_XP_PERSONNAGES_Click() { montre(QStringLiteral("frmExperience"), false); }
    void IDM_GENERATEUR_VILLE_Click() { montre(QStringLiteral("frmGenerateurVille"), false); }
    void IDM_LANCEUR_DES_Click() { montre(QStringLiteral("frmLanceurDes"), false); }
    void IDM_DESCRIPTION_SORT_Click();
    void IDM_DESCRIPTION_RACE_Click() { montre(QStringLiteral("frmDescriptionRaces"), false); }
    void IDM_DESCRIPTION_DON_Click();
    void IDM_INSERTION_DONS_Click() { montre(QStringLiteral("frmInsertionDons"), false); }
    void IDM_ASTUCE_Click() { montre(QStringLiteral("frmAstuce"), false); }
    void IDM_LIENSITE_Click();
    void IDM_MISES_JOUR_Click();
    void IDM_APROPOS_Click() { montre(QStringLiteral("frmApropos"), true); }

    // Raised when the program must end (after the unload).
    ui::Signal<> finDuProgramme;
    // The import's menu procedure, which lives with the import window; the program hands it over.
    std::function<void()> importePersonnage;

private:
    ElementMenu& item(const QString& nom, const QString& caption, const QString& parent,
                      const QString& raccourci = QString());
    void montre(const QString& nom, bool modal);
    // A web address in the browser, or a message saying it could not be opened.
    void ouvreAdresse(const QString& adresse);
    void metLaLegende(const QString& chemin);
    void activeLesMenus();

    Application& app_;
    Fenetres& fenetres_;
    Systeme& systeme_;
    QString ligneDeCommande_;
    int idEnregistree_ = 0;
};

} // namespace shell
