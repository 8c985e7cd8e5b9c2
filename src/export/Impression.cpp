#include "export/Impression.h"

#include "export/AppelWord.h"
#include "export/FichierLignes.h"
#include "export/GardeEffetsDons.h"
#include "export/NomFichierSortie.h"
#include "export/PageHtml.h"
#include "export/SortieSautee.h"
#include "export/frmImpression.h"
#include "platform/ui/Dialogues.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/Systeme.h"

#include <QScopeGuard>
#include <memory>

namespace impression {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// One file of lines: created, written by `contenu`, closed, then opened on the desktop.
QString ecritFichier(sheet::frmFichePerso& fiche, shell::Application& app, shell::Systeme& systeme,
                     const QString& extension, const std::function<void(SortieSautee&)>& contenu) {
    QString chemin;
    std::unique_ptr<FichierLignes> fichier;
    // A file that cannot be created ends the export without a word.
    if (!shell::essaie(app, [&] {
            chemin = cheminSortie(app.dossierDonnees(), fiche.InfoPerso.Nom, extension);
            fichier = std::make_unique<FichierLignes>(chemin);
        }))
        return {};
    SortieSautee sortie(*fichier, app);
    contenu(sortie);
    // The desktop gets only a complete file.
    if (!shell::essaie(app, [&] { fichier->ferme(); })) return {};
    shell::ouvreFichier(systeme, app.dialogues(), app.TitreApplication, chemin);
    return chemin;
}

ResultatImpression exporteFichier(sheet::frmFichePerso& fiche, shell::Application& app,
                                  ContexteImpression& contexte, const RempNbSort& rempNbSort) {
    ResultatImpression r{contexte.choix.TypeImpression, {}};
    if (r.type == 0) return r;
    if (contexte.sablier) contexte.sablier(true);
    auto pointeur = qScopeGuard([&] {
        if (contexte.sablier) contexte.sablier(false);
    });
    if (r.type == 2) {
        r.chemin = ecritFichier(fiche, app, contexte.systeme, s(u".html"),
                                [&](SortieSautee& sortie) { ecritPageHtml(sortie, fiche); });
    } else if (r.type == 4) {
        r.chemin = ecritFichier(fiche, app, contexte.systeme, s(u".txt"), [&](SortieSautee& sortie) {
            ecritBlocStatistiques(sortie, fiche, *app.BaseRegles);
            ecritListesStatistiques(sortie, fiche, *app.BaseRegles, rempNbSort);
        });
    } else {
        QString chemin;
        if (!shell::essaie(
                app, [&] { chemin = cheminSortie(app.dossierDonnees(), fiche.InfoPerso.Nom, s(u".docx")); }))
            return r;
        // The Word export reports its own failures.
        if (exporteWord({fiche, app, contexte.systeme, contexte.choix, chemin, rempNbSort}))
            r.chemin = chemin;
    }
    return r;
}

} // namespace

ResultatImpression exporte(sheet::frmFichePerso& fiche, shell::Application& app, ContexteImpression& contexte,
                           const RempNbSort& rempNbSort) {
    // The exports rebuild the spells page once per class: the user gets it back as it was, with the
    // sheet's own feat effects, whether the export went through or not.
    bool pageRefaite = false;
    const RempNbSort refait = [&](const QString& classe) {
        pageRefaite = true;
        if (rempNbSort) rempNbSort(classe);
    };
    const QString classePage = fiche.ClasseSortDemandee;
    const ResultatImpression r = exporteFichier(fiche, app, contexte, refait);
    if (pageRefaite && rempNbSort)
        shell::essaie(app, [&] {
            const exports::GardeEffetsDons garde(fiche);
            rempNbSort(classePage);
        });
    return r;
}

ResultatImpression ImprimeFiche(sheet::frmFichePerso& fiche, shell::Application& app,
                                shell::Fenetres& fenetres, const RempNbSort& rempNbSort) {
    const QString nom = s(u"frmImpression");
    if (!fenetres.disponible(nom)) return {};
    auto& dialogue = fenetres.charge<frmImpression>(nom);
    // The answers outlive the dialog, which unloads itself as it closes.
    ContexteImpression& contexte = dialogue.contexte();
    dialogue.Show(true);
    return exporte(fiche, app, contexte, rempNbSort);
}

} // namespace impression

int16_t sheet::frmFichePerso::ImprimeWord() {
    if (detache() || !fenetres()) return 0;
    return impression::ImprimeFiche(*this, app(), *fenetres(),
                                    [this](const QString& classe) { rempNbSort(classe); })
        .type;
}
