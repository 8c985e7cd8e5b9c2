#include "editor/Montants.h"

#include "platform/vb/Conversions.h"

namespace editor {

double LitMontant(const QString& texte) {
    if (vb::isNumericLocale(texte)) return vb::toNumberLocale(texte);
    return vb::leadingNumber(texte);
}

QString EcritMontant(double montant) {
    return vb::numberToText(montant);
}

} // namespace editor
