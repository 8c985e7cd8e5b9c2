// The print command's Word export: the sheet's sections plugged into the document frame.
#include "export/AppelWord.h"
#include "export/ExportWord.h"
#include "export/SectionDons.h"
#include "export/SectionSorts.h"
#include "export/SectionsFiche.h"
#include "export/frmImpression.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"

namespace impression {

bool exporteWord(const DemandeWord& demande) {
    exports::DemandeWord d;
    d.TypeImpression = demande.choix.TypeImpression;
    d.ImpSorts = demande.choix.ImpSorts != 0;
    // Only a caster's spells-per-day grid has rows below its heading.
    d.avecSorts = demande.fiche.vsNivSort().Rows() > 1;
    d.cheminResultat = demande.chemin;
    exports::SectionsWord sections;
    exports::brancheSectionsFiche(sections, demande.fiche);
    const exports::ChoixDons choix{demande.choix.ImpBackground != 0, demande.choix.ImpHistoire != 0};
    sections.dons = [&](word::Document& doc) {
        exports::ecritSectionDons(demande.fiche, doc, *demande.app.BaseRegles, demande.app.BasePerso.get(),
                                  choix);
    };
    if (demande.choix.ImpDons != 0)
        sections.descriptionDons = [&](word::Document& doc) {
            exports::ecritDescriptionDons(demande.fiche, doc, *demande.app.BaseRegles);
        };
    sections.sortsConnus = [&](word::Document& doc) {
        exports::ecritSortsConnus(demande.fiche, doc, *demande.app.BaseRegles);
    };
    if (d.ImpSorts) {
        const exports::ChoixSorts choixSorts{demande.choix.ImpSortsJour != 0, demande.app.MiseEnFormeWord};
        sections.descriptionSorts = [&, choixSorts](word::Document& doc) {
            exports::ecritDescriptionSorts(demande.fiche, doc, *demande.app.BaseRegles,
                                           *demande.app.BasePerso, choixSorts);
        };
    }
    sections.listeJournaliere = [&](word::Document& doc) {
        exports::ecritListeJournaliere(demande.fiche, doc, demande.rempNbSort);
    };
    return exports::exporteWord(demande.app, demande.systeme, d, sections);
}

} // namespace impression
