#pragma once

#include <QString>
#include <cstdint>

namespace db {
class Database;
}
namespace records {
struct InfoRace;
}
namespace rules {
struct ModifDons;
struct InfoObjet;
} // namespace rules

namespace sheet {

class frmFichePerso;

// The expected wealth caption: "Pj : " and the player-character wealth of the effective level, a line
// break, "Pnj : " and the non-player equipment of the challenge rating's leading number ("1/2" reads 1).
// Fails, as a whole, when the rules table has no row for either level.
QString TexteRichesse(db::Database& BaseRegles, int16_t niveauEffectif, const QString& fp);

// The value of one element (0 to 6) of the resistance boxes: acid, electricity, fire, cold, sound, spell
// resistance, damage reduction. The feats and the race add up; the larger of that and the bonus-list total
// is shown. An overflow of the 16-bit sums fails.
int16_t ValeurResistance(int element, const rules::ModifDons& m, const records::InfoRace& race,
                         const rules::InfoObjet& totaux, int16_t niveauTotal);

// The jumping modifier for a walking speed in squares: -3 per square below 6, +2 per square above.
int16_t AjustementSaut(int16_t vitesse);

// The running row of the jumping skill in the two skills grids taken as one list.
constexpr int LigneSaut = 58;

// A cell of the two skills grids taken as one list (the first grid's rows, then the second's), to write.
void EcritCelluleCompetence(frmFichePerso& f, int ligne, int colonne, const QString& texte);

} // namespace sheet
