#pragma once

#include <QString>

namespace sheet {
class frmFichePerso;
}

namespace spells {

// The magic summary of the spells page: specialist and forbidden schools, elements and order, domains,
// then the metamagic feats with their spell-level adjustments. Raises when a metamagic feat of the
// character is missing from the rules; the box then keeps its text.
QString ResumeMagie(sheet::frmFichePerso& f);

} // namespace spells
