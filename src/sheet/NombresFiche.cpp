#include "sheet/NombresFiche.h"

#include "platform/vb/Conversions.h"

namespace sheet {

double nombreFiche(const QString& texte) {
    return vb::toNumberLocale(texte);
}

QString texteFiche(double x) {
    return vb::numberToText(x);
}

} // namespace sheet
