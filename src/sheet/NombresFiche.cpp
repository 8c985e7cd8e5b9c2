#include "sheet/NombresFiche.h"

#include "platform/vb/Conversions.h"

namespace sheet {

double valeurFiche(const QString& texte) {
    const QChar separateur = vb::decimalSeparator();
    if (separateur == u'.' || !texte.contains(separateur)) return vb::leadingNumber(texte);
    QString t = texte;
    t[t.indexOf(separateur)] = u'.';
    return vb::leadingNumber(t);
}

double nombreFiche(const QString& texte) {
    return vb::toNumberLocale(texte);
}

QString texteFiche(double x) {
    return vb::numberToText(x);
}

} // namespace sheet
