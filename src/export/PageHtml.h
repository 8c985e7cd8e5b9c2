#pragma once

#include <QString>

namespace sheet {
class frmFichePerso;
}

namespace impression {

class SortieSautee;

// The text with & < > " written as HTML character references, so that a sheet's text shows as typed.
QString echappeHtml(const QString& texte);

// The short web page of the sheet: the name as title, the six abilities with their modifiers, the
// class-abilities text.
void ecritPageHtml(SortieSautee& sortie, sheet::frmFichePerso& fiche);

} // namespace impression
