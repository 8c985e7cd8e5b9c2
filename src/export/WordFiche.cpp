// The print command's Word export: the sheet's sections plugged into the document frame.
#include "export/AppelWord.h"
#include "export/ExportWord.h"
#include "export/SectionsFiche.h"
#include "export/frmImpression.h"
#include "sheet/frmFichePerso.h"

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
    return exports::exporteWord(demande.app, demande.systeme, d, sections);
}

} // namespace impression
