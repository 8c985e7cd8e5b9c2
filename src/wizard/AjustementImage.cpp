#include "wizard/AjustementImage.h"

#include "platform/vb/Conversions.h"

#include <cmath>

namespace wizard {

Rectangle ajusteImage(const Rectangle& boite, int pw, int ph) {
    const int L = boite.gauche, T = boite.haut, Wb = boite.largeur, Hb = boite.hauteur;
    if (pw <= 0 || ph <= 0) return boite;
    if (ph <= Hb && pw <= Wb)
        return {L + int(std::floor((Wb - pw) / 2.0)), T + int(std::floor((Hb - ph) / 2.0)), pw, ph};
    const double r = double(pw) / double(ph);
    // The two shapes are compared in single precision, so a picture of the box's own shape counts as wider.
    if (float(r) < float(double(Wb) / double(Hb))) {
        const double largeur = Hb * r;
        return {L + int(std::floor((Wb - largeur) / 2.0)), T, int(vb::roundToLong(largeur)), Hb};
    }
    const double hauteur = Wb / r;
    return {L, T + int(std::floor((Hb - hauteur) / 2.0)), Wb, int(vb::roundToLong(hauteur))};
}

} // namespace wizard
