#include "ExportWordFiche.h"

#include "export/BlocStatistiques.h"
#include "export/Impression.h"
#include "export/frmImpression.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"
#include "shell/Systeme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace bench {

std::vector<Figure> chronometreExportsWord(const QString& cheminRegles, const QString& cheminPerso,
                                           const QString& dossierModeles, const QStringList& noms, int essais,
                                           double budgetMs, const QString& dossierDocuments) {
    QTemporaryDir dossier;
    const QDir programme(dossier.path());
    programme.mkpath(QStringLiteral("feuille"));
    programme.mkpath(QStringLiteral("Feuille"));
    for (const char* modele : {"PersoVierge.docx", "PersoVierge2.docx"})
        QFile::copy(QDir(dossierModeles).filePath(QString::fromLatin1(modele)),
                    programme.filePath(QStringLiteral("feuille/") + QString::fromLatin1(modele)));
    const QString regles = programme.filePath(QStringLiteral("vesks.db"));
    const QString perso = programme.filePath(QStringLiteral("perso.db"));
    QFile::copy(cheminRegles, regles);
    QFile::copy(cheminPerso, perso);
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2024, 1, 1), QTime(12, 0))};
    vb::Rnd rnd;
    shell::Application app(shell::Emplacements{dossier.path(), dossier.path()}, dialogues, horloge, rnd);
    app.CheminIni = programme.filePath(QStringLiteral("VESK.INI"));
    app.CheminBasePerso = perso;
    app.BaseRegles = db::Database::open(regles);
    app.BasePerso = db::Database::open(perso);
    shell::Fenetres fenetres;
    fenetres.enregistre(QStringLiteral("frmFichePerso"),
                        [&] { return std::make_unique<sheet::frmFichePerso>(app, &fenetres); });
    auto& fiche = fenetres.charge<sheet::frmFichePerso>(QStringLiteral("frmFichePerso"));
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
    if (!dialogues.messages.empty())
        std::fprintf(stderr, "Word export: %d message(s), first: %s\n", int(dialogues.messages.size()),
                     qPrintable(dialogues.messages.front().texte));
    fenetres.decharge(QStringLiteral("frmFichePerso"));
    return figures;
}

} // namespace bench
