#pragma once

#include <cstdint>

namespace sheet {

class frmFichePerso;

// The save DC of the special attack on a row of the feats grid flagged as a power.
int16_t DDAttaqueSpeciale(frmFichePerso& f, int ligne);

// The lines that follow a special attack's DC line: its uses, disease or poison, breath or presence, or
// body attack, by its name; nothing for the other attacks.
void LignesDetailAttaque(frmFichePerso& f, int ligne);

} // namespace sheet
