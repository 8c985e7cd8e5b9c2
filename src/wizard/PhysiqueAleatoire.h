#pragma once

#include <QString>
#include <array>
#include <optional>

namespace db {
class Database;
}
namespace shell {
class Application;
}
namespace ui {
class ComboBox;
class TextBox;
} // namespace ui
namespace vb {
class RandomSource;
}

namespace wizard {

// What the random physique reads of a race: dice faces, base heights in inches, base weights in pounds.
// `poidsdes` 0 means no weight dice, 1 the height roll itself, any other number the faces of a weight die.
struct RacePhysique {
    double tailledes = 0, taillehomme = 0, taillefemme = 0;
    double poidsdes = 0, poidshomme = 0, poidsfemme = 0;
};

// The race's row of the rules table Race (an empty column reads as 0); none when the race has no row.
std::optional<RacePhysique> RetrouveRacePhysique(db::Database& BaseRegles, const QString& race);

// The lists a physique picks from, in drawing order: hair, eyes, deity, title, profile.
constexpr int NombreListesPhysique = 5;

struct TiragePhysique {
    int taille = 0; // centimetres
    int poids = 0;  // kilograms
    // The rest is drawn only for a creature of modified Intelligence above 2.
    bool details = false;
    int beaute = 0;
    int jour = 0, mois = 0;
    // The entry picked in each list (never its empty first entry), -1 for a list left as it was.
    std::array<int, NombreListesPhysique> choix{-1, -1, -1, -1, -1};

    QString date() const; // "17/3": day and month, no leading zeros, no year
};

// Draws a physique in the fixed order: two height dice, two weight dice (unless `poidsdes` is 0 or 1),
// then, above Intelligence 2, three beauty dice, the month, the day, and one value per list that holds a
// real entry besides its empty first one (`nombreEntrees` counts the empty entry too).
TiragePhysique TirePhysique(vb::RandomSource& rnd, const RacePhysique& race, bool masculin,
                            double intelligenceModifiee,
                            const std::array<int, NombreListesPhysique>& nombreEntrees);

// The wizard's controls the button reads and writes. The race, sex and modified Intelligence come from
// the identity and ability pages.
struct ControlesPhysique {
    const ui::ComboBox& CmbRace;
    const ui::ComboBox& CmbSexe;
    const ui::TextBox& fldnIntModifie; // fldnInt(1)
    ui::TextBox& fldnTaille;
    ui::TextBox& fldnPoids;
    ui::TextBox& fldnBeaute;
    ui::TextBox& fldstrDate;
    ui::ComboBox& CmbCheveux;
    ui::ComboBox& CmbYeux;
    ui::ComboBox& CmbDieu;
    ui::ComboBox& CmbTitre;
    ui::ComboBox& CmbProfil;
};

// The click of "&Générer": draws a physique for the chosen race and sex and writes it into the page; the
// picks select their entries by index, which runs the lists' click handlers. A race without its row in
// the rules is reported and changes nothing; any other failure goes through the error convention.
// Returns true when the page was written.
bool Generer_Click(shell::Application& app, ControlesPhysique& c);

} // namespace wizard
