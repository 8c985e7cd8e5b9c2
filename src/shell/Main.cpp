#include "shell/Main.h"

#include "shell/Application.h"
#include "shell/Demarrage.h"
#include "shell/Fenetres.h"

#include <QDir>

namespace shell {

bool Main(Application& app, Fenetres& fenetres, const ServicesDemarrage& services) {
    const std::function<bool(const QString&)> inscriptible =
        services.inscriptible ? services.inscriptible
                              : std::function<bool(const QString&)>(dossierInscriptible);
    const QString donnees = prepareDossierDonnees(app.emplacements(), inscriptible(app.dossierProgramme()));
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
        ouvreBases(app);
        fenetres.charge(QStringLiteral("frmMain")).Show(false);
        if (litAstuceAuDemarrage(app) == 1) fenetres.charge(QStringLiteral("frmAstuce")).Show(false);
    } catch (const vb::Error& e) {
        services.rapportFinal(e);
        return false;
    }
    return true;
}

} // namespace shell
