#include "shell/Main.h"

#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/CopieRegles.h"
#include "shell/Demarrage.h"
#include "shell/Fenetres.h"

#include <QDir>

namespace shell {

bool Main(Application& app, Fenetres& fenetres, const ServicesDemarrage& services) {
    const std::function<bool(const QString&)> inscriptible =
        services.inscriptible ? services.inscriptible
                              : std::function<bool(const QString&)>(dossierInscriptible);
    const bool programmeInscriptible = inscriptible(app.dossierProgramme());
    const QString donnees = prepareDossierDonnees(app.emplacements(), programmeInscriptible);
    app.setDossierDonnees(donnees);
    if (donnees.isEmpty() || !app.FichierLog.ouvre(QDir(donnees).filePath(QString::fromUtf16(NomJournal)))) {
        services.rapportFinal(vb::Error(75, QStringLiteral("Erreur d'accès au chemin/fichier")));
        return false;
    }
    app.CheminIni = choisitCheminIni(app.emplacements().dossierConfiguration, app.dossierProgramme());
    // From here any failure gets the last-resort report and ends the program.
    try {
        litReglages(app);
        app.TitreApplication = QStringLiteral("Tavrek Gestion de personnages pour Donjons et Dragons 3.5");
        if (services.autreCopie && services.autreCopie()) return false;
        // Not before: a copy of the program already running has the rules open.
        const SuiteDonnees suite = actualiseRegles(app.emplacements(), programmeInscriptible);
        // 58: the file exists already, and is kept.
        for (const QString& r : suite.remarques)
            app.FichierLog.ajouteLigne(ligneJournal(app.horloge().now(), vb::Error(58, r),
                                                    QStringLiteral("Main"), QStringLiteral("Module1")));
        ouvreBases(app);
        // The user-defined feats just merged into the rules are the program's writes, not the user's.
        if (!suite.copieSuivie.isEmpty()) noteEtatCopie(suite.copieSuivie);
        fenetres.charge(QStringLiteral("frmMain")).Show(false);
        if (litAstuceAuDemarrage(app) == 1) fenetres.charge(QStringLiteral("frmAstuce")).Show(false);
    } catch (const vb::Error& e) {
        services.rapportFinal(e);
        return false;
    }
    return true;
}

} // namespace shell
