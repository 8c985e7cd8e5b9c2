#pragma once

// The sheet document's spell parts: the known-spells table, the spell descriptions and the daily list
// of prepared spells. Each raises at its first failing step.

#include <QString>
#include <functional>

namespace sheet {
class frmFichePerso;
}
namespace word {
class Document;
}
namespace db {
class Database;
}

namespace exports {

// The print dialog's answers and the setting the spell descriptions read.
struct ChoixSorts {
    bool quotidiensSeuls = false; // ordinary spells only when a prepared list holds them
    bool miseEnForme = false;     // headings marked "NIV: " for the formatting pass
};

// At "ListeSortsConnus": a table of the known spells grouped by level (the grid is left sorted on its
// level), each with its school marker, duration, range category and save DC.
void ecritSortsConnus(sheet::frmFichePerso& f, word::Document& d, db::Database& regles);

// At "SortsConnus": each known spell once, with its heading, school, filled fields and explanation.
void ecritDescriptionSorts(sheet::frmFichePerso& f, word::Document& d, db::Database& regles,
                           db::Database& perso, const ChoixSorts& choix);

// The sheet's spell page rebuilt for one class.
using ReconstruitSorts = std::function<void(const QString& classe)>;

// At "SortsListe": the prepared spells of each casting class, once per class. Rebuilds the spell page
// for each class box; the feat effects the rebuilds add are taken back, so a later export computes the
// same values.
void ecritListeJournaliere(sheet::frmFichePerso& f, word::Document& d, const ReconstruitSorts& rempNbSort);

} // namespace exports
