#pragma once

#include "export/BlocStatistiques.h"

#include <QString>
#include <cstdint>

namespace shell {
class Application;
class Fenetres;
} // namespace shell
namespace sheet {
class frmFichePerso;
}

namespace impression {

struct ContexteImpression;

// What one print command did.
struct ResultatImpression {
    int16_t type = 0; // the dialog's kind; 0 when cancelled or when the dialog is missing
    QString chemin;   // the file written, empty when none
};

// Writes the HTML page (kind 2) or the text stat block (kind 4) of the sheet into the sheets folder and
// opens it; an export that cannot create its file ends silently (ModeDebug 0). Kinds 1, 3 and any other
// go to the Word export.
ResultatImpression exporte(sheet::frmFichePerso& fiche, shell::Application& app, ContexteImpression& contexte,
                           const RempNbSort& rempNbSort);

// The print command: the options dialog, then the export it asks for.
ResultatImpression ImprimeFiche(sheet::frmFichePerso& fiche, shell::Application& app,
                                shell::Fenetres& fenetres, const RempNbSort& rempNbSort);

} // namespace impression
