#pragma once

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "shell/JournalErreurs.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>

namespace shell {

// Where the program finds its files and settings; tests point these at temporary folders.
struct Emplacements {
    Emplacements(QString programme = {}, QString configuration = {}, QString donneesUtilisateur = {})
        : dossierProgramme(std::move(programme)), dossierConfiguration(std::move(configuration)),
          dossierDonneesUtilisateur(std::move(donneesUtilisateur)) {}
    QString dossierProgramme;     // the folder that holds the executable and the shipped data
    QString dossierConfiguration; // stands for the Windows folder: the user's configuration folder
    // Where the files the program writes go when the program folder is not writable (an installed
    // program): the user's data folder.
    QString dossierDonneesUtilisateur;
};

// The process-wide values, one instance for the whole run, handed to every form model.
class Application {
public:
    Application(Emplacements emplacements, ui::Dialogues& dialogues, vb::Clock& horloge, vb::RandomSource& rnd);

    QString TitreApplication = QStringLiteral("Tavrek Gestion de personnages pour Donjons et Dragons 3.5");
    int16_t ModeDebug = 0;
    bool MiseEnFormeWord = false;
    bool MarquerProgressionDon = false;
    QString CheminIni;
    QString CheminBasePerso;
    int16_t SeparateurDecimal = '.';
    QString ObjetPreselectionne;
    std::unique_ptr<db::Database> BaseRegles;
    std::unique_ptr<db::Database> BasePerso;
    JournalErreurs FichierLog;

    const Emplacements& emplacements() const { return emplacements_; }
    QString dossierProgramme() const { return emplacements_.dossierProgramme; }
    // The folder of the files the program writes (error log, databases, sheets): the program folder, or
    // the user's data folder standing for it when the program folder is not writable.
    QString dossierDonnees() const {
        return dossierDonnees_.isEmpty() ? emplacements_.dossierProgramme : dossierDonnees_;
    }
    void setDossierDonnees(const QString& dossier) { dossierDonnees_ = dossier; }
    // A relative path names a file of the data folder, wherever the program was started from.
    QString resoutChemin(const QString& chemin) const;
    ui::Dialogues& dialogues() { return dialogues_; }
    vb::Clock& horloge() { return horloge_; }
    vb::RandomSource& rnd() { return rnd_; }
    // True the first time a key is given in this run: for what the error log notes once only.
    bool premiereFois(const QString& cle) {
        if (notes_.contains(cle)) return false;
        notes_.insert(cle);
        return true;
    }

private:
    QSet<QString> notes_;
    Emplacements emplacements_;
    QString dossierDonnees_;
    ui::Dialogues& dialogues_;
    vb::Clock& horloge_;
    vb::RandomSource& rnd_;
};

} // namespace shell
