#pragma once

#include <QString>
#include <cstdint>

namespace sheet {
class frmFichePerso;
}
namespace vb {
class Variant;
}

namespace skills {

class ReglesCompetences;

// The skills grid pair: 33 rows on the left, 28 on the right, one list of running rows 0 to 60.
constexpr int LignesCompetences = 61;
constexpr int LignesGrilleGauche = 33;

// Colours of the skills grid.
constexpr int32_t CouleurUtilisable = 0xFFFFFF;
constexpr int32_t CouleurFermee = int32_t(0x8000000B);
constexpr int32_t CouleurClasse = 0x40C0;
constexpr int32_t CouleurDerniereClasse = 0x8000;

// The grids' format string: no heading texts, the columns' widths as runs of blanks.
QString FormatCompetences();
// Sets the two grids to their design and connects their selection to the skill's description.
void PrepareCompetences(sheet::frmFichePerso& f);
// The selection of grid `Index` changed: the current row's skill, when selected, opens its description,
// modal; a craft or profession row opens the first craft's or profession's.
void vsComp_SelChange(sheet::frmFichePerso& f, int16_t Index);

// The text of running row i's cell in column c (vs_get's text, without a copy); valid until the cell is
// written.
const QString& TexteCompetence(sheet::frmFichePerso& f, int16_t i, int16_t c);
// Running row i's cells from column c1 to c2 take the value, in one write.
void EcritPlage(sheet::frmFichePerso& f, int16_t i, int16_t c1, int16_t c2, int16_t reglage,
                const vb::Variant& valeur);
// The cells from column c1 to c2 of every running row take the value, in one write per grid.
void EcritColonnes(sheet::frmFichePerso& f, int16_t c1, int16_t c2, int16_t reglage,
                   const vb::Variant& valeur);

// The craft or profession slot ("Artisanat 1" … "Profession 4") whose text equals nom, else nom itself.
QString CleCompetence(const sheet::frmFichePerso& f, const QString& nom);

// The steps of ListeCompetence after the skill rows.
void RangsCompetences(sheet::frmFichePerso& f, const ReglesCompetences& regles);
void ModificateursRaciaux(sheet::frmFichePerso& f, const ReglesCompetences& regles);
void ModificateursArchetype(sheet::frmFichePerso& f, const ReglesCompetences& regles);
// The synergy bonus of r ranks (r at least 5).
int ValeurSynergie(int rangs);

} // namespace skills
