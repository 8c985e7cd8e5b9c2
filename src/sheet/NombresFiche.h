#pragma once

#include <QString>

namespace sheet {

// The number of a box: its whole text converted; a text that is no number fails (type mismatch).
double nombreFiche(const QString& texte);
// A number as the sheet writes it: plain decimal, no sign when positive, decimals only when not whole.
QString texteFiche(double x);

} // namespace sheet
