#pragma once

#include <QString>
#include <cstdint>

namespace catalogue {

// The public variables of the description windows that callers set before showing them. They outlive
// the windows (a window is destroyed when it unloads), so one instance lives as long as the program.
struct EtatDescriptions {
    // Feat descriptions: true to browse every feat, false for the one feat its caller names.
    bool ModeParcours = true;
    // Race descriptions: the race shown first; set by the sheet, kept after the window closes.
    QString NomRace;
    // Skill description: the skill to show, read when the window loads.
    QString NomCompetence;
    // Spell descriptions: the calling grid ("vsSortClasse", "vsSortListe", or "" for the menu), its
    // index among the sheet's two grids, the row to show first and the columns read from it.
    QString Origine;
    int16_t IndexGrille = 0;
    int16_t LigneSort = 0;
    int16_t ColonneClasse = 0;
    int16_t ColonneNiveau = 0;
    int16_t ColonneObjet = 0;
    int16_t ColonneDD = 0;
};

} // namespace catalogue
