#pragma once

#include "platform/vb/Variant.h"
#include "rules/Bonus.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace db {
class Database;
}
namespace vb {
class RandomSource;
}
namespace shell {
class Application;
}

namespace records {

// The larger (smaller) of two tagged values under the run-time's comparison; a tie gives a. The value
// taken becomes an integer: half to even, a text through the locale conversion (13 when not a number).
int16_t Maximum(const vb::Variant& a, const vb::Variant& b);
int16_t Minimum(const vb::Variant& a, const vb::Variant& b);

// Ability modifier of a score; "-" (no such ability) gives 0.
int16_t ModifCarac(const QString& score);
int32_t XPNiveau(int16_t niveau);
int32_t RichesseNiveau(db::Database& BaseRegles, int16_t niveau, int16_t pj);

// A dice text with a "+" is returned unchanged; a number gives itself; "NdF" is rolled.
vb::Variant LanceDes(vb::RandomSource& rnd, const QString& texte);
QString CategoriePortee(const QString& portee);

// Parses a skill-ranks text ("12-2-1|30-4-4|") into liste's numbers; returns the entries parsed.
int16_t DecoupeListe(const vb::Variant& texte, std::vector<rules::Bonus>& liste);

// Whether a feat is an extra one. A feat missing from the rules is not; it is noted once in the error log
// of `journal` (none for a sheet detached from the program).
bool DonSupplementaire(db::Database& BaseRegles, const QString& nom, const QString& complement,
                       shell::Application* journal);
// Whether a class feature asks the player to record a choice at the level it is granted (a bonus feat, a
// combat style...): one feat due there. A feat missing from the rules asks none, and is noted as above.
bool DonChoixANoter(db::Database& BaseRegles, const QString& nom, shell::Application* journal);
bool EstNain(const QString& race);
bool EstDonGenre(db::Database& BaseRegles, const QString& nom);
bool EstDonDeProgression(db::Database& BaseRegles, const QString& don, const QString& classe, int16_t niveau);

} // namespace records
