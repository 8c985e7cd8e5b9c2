#include "editor/Montants.h"

#include "platform/vb/Conversions.h"

namespace editor {

QString EcritMontant(double montant) {
    return vb::numberToText(montant);
}

} // namespace editor
