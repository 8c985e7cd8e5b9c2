#pragma once

namespace sheet {
class frmFichePerso;
}

namespace skills {

// Switching special abilities on and off between the offered list and the active list, and the level
// edit of an active ability, which recomputes the value of every row of that ability and owner.
void btnAjouter_Click(sheet::frmFichePerso& f);
void btnEnlever_Click(sheet::frmFichePerso& f);
// Refuses a level that is not a whole number from 0 to 32767 once rounded (message, cell unchanged).
void vsCapacitePerso_ValidateEdit(sheet::frmFichePerso& f, int ligne, int colonne, bool& annule);
void vsCapacitePerso_AfterEdit(sheet::frmFichePerso& f, int ligne, int colonne);

// The design of the special-abilities page and its events.
void PrepareCapacites(sheet::frmFichePerso& f);

} // namespace skills
