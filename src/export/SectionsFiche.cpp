#include "export/SectionsFiche.h"

#include "export/ExportWord.h"
#include "platform/word/Document.h"

namespace exports {

void ecritSignet(word::Document& d, const QString& signet, const QString& texte) {
    d.bookmark(signet).insertAfter(texte);
}

void brancheSectionsFiche(SectionsWord& sections, sheet::frmFichePerso& f) {
    sections.identite = [&f](word::Document& d) { ecritIdentite(f, d); };
    sections.sauvegardes = [&f](word::Document& d) { ecritSauvegardes(f, d); };
    sections.armure = [&f](word::Document& d) { ecritArmure(f, d); };
    sections.resistances = [&f](word::Document& d) { ecritResistances(f, d); };
    sections.armes = [&f](word::Document& d) { ecritArmes(f, d); };
    sections.competences = [&f](word::Document& d) { ecritCompetences(f, d); };
    sections.sortsParJour = [&f](word::Document& d) { ecritSortsParJour(f, d); };
    sections.renvoiCharge = [&f](word::Document& d) { ecritRenvoiCharge(f, d); };
}

} // namespace exports
