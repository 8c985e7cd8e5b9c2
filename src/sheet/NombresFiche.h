#pragma once

#include <QString>

namespace sheet {

// The value of a box: its leading number, 0 when none ("-" and "" count 0). A box the sheet wrote itself may
// hold a fraction with the system decimal separator, which is read as well.
double valeurFiche(const QString& texte);
// The number of a box: its whole text converted; a text that is no number fails (type mismatch).
double nombreFiche(const QString& texte);
// A number as the sheet writes it: plain decimal, no sign when positive, decimals only when not whole.
QString texteFiche(double x);

} // namespace sheet
