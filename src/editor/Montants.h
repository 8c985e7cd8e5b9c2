#pragma once

#include <QString>

namespace editor {

// Gold amounts of the editor and its dialogs, read and written one way so that a fraction survives: read
// in the system's number format, else by the leading number (a text shown with "." by a list still
// reads whole); written in the system's format.
double LitMontant(const QString& texte);
QString EcritMontant(double montant);

} // namespace editor
