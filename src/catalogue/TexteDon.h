#pragma once

#include <QString>
#include <optional>

namespace catalogue {

// The five texts of a feat description. A section the pasted text does not hold stays unset, so the box
// keeps what it showed.
struct DecoupageDon {
    std::optional<QString> resume, condition, explication, normal, special;
};

// Cuts a feat description pasted from a rulebook at its headings "Conditions." (or "Condition."),
// "Avantage.", "Normal." and "Spécial.". Nothing is cut without "Avantage.". Each section runs from the
// character after its heading's following blank to the next heading; the last one drops its final
// character, as the pasted text's trailing line feed. Headings in any order are cut the same way.
DecoupageDon DecoupeExplication(QString texte);

// Cleans a text pasted from a rulebook: headings removed, line breaks kept only after a full stop or a
// colon, other breaks turned into blanks, double blanks halved, no final line break.
QString MiseEnFormeTexte(const QString& texte);

} // namespace catalogue
