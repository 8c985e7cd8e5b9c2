#pragma once

namespace wizard {

// A rectangle in twips: left, top, width, height.
struct Rectangle {
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool operator==(const Rectangle&) const = default;
};

// Where a picture of natural size pw x ph goes in a box: unscaled and centred when it fits, else scaled to
// the box's height (a narrower picture) or width (a wider one or the same shape), its proportions kept and
// centred on the other axis. Odd differences put the extra twip below or to the right.
Rectangle ajusteImage(const Rectangle& boite, int pw, int ph);

} // namespace wizard
