#pragma once

#include <QString>

namespace editor {

// Gold amounts of the editor and its dialogs, written in the system's format so that vb::writtenNumber
// reads a fraction back whole.
QString EcritMontant(double montant);

} // namespace editor
