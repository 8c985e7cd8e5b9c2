#include "ExportWordFiche.h"
#include "SessionFiche.h"

#include "export/BlocStatistiques.h"
#include "export/Impression.h"
#include "export/frmImpression.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/Systeme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace bench {

std::vector<Figure> chronometreExportsWord(const QString& cheminRegles, const QString& cheminPerso,
                                           const QString& dossierModeles, const QStringList& noms, int essais,
                                           double budgetMs, const QString& dossierDocuments) {
    SessionFiche session(cheminRegles, cheminPerso);
    const QDir programme(session.dossier());
    programme.mkpath(QStringLiteral("feuille"));
    programme.mkpath(QStringLiteral("Feuille"));
    for (const char* modele : {"PersoVierge.docx", "PersoVierge2.docx"})
        QFile::copy(QDir(dossierModeles).filePath(QString::fromLatin1(modele)),
                    programme.filePath(QStringLiteral("feuille/") + QString::fromLatin1(modele)));
    shell::Application& app = session.app();
    sheet::frmFichePerso& fiche = session.fiche();
    shell::SystemeEnregistre systeme;
    impression::ContexteImpression contexte(systeme);
    impression::ChoixImpression& choix = contexte.choix;
    choix.TypeImpression = 1;
    choix.ImpBackground = choix.ImpHistoire = choix.ImpDons = choix.ImpSorts = -1;
    const impression::RempNbSort remp = [&](const QString& classe) { fiche.rempNbSort(classe); };

    std::vector<Figure> figures;
    for (const QString& nom : noms) {
        fiche.NomPerso = nom;
        fiche.RetrouveFiche();
        QString document;
        figures.push_back(chronometre(QStringLiteral("Word export ") + nom, essais, budgetMs, nullptr, [&] {
            document = impression::exporte(fiche, app, contexte, remp).chemin;
        }));
        if (document.isEmpty())
            std::fprintf(stderr, "Word export %s: no document\n", qPrintable(nom));
        else if (!dossierDocuments.isEmpty()) {
            const QString copie = QDir(dossierDocuments).filePath(QFileInfo(document).fileName());
            QFile::remove(copie);
            QFile::copy(document, copie);
        }
    }
    session.rapporteMessages("Word export");
    return figures;
}

} // namespace bench
