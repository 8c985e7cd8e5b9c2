#include "gui/PlacementEcran.h"

#include <algorithm>

namespace gui {

QPoint dansZone(const QRect& fenetre, const QRect& zone) {
    const int x = std::max(zone.left(), std::min(fenetre.left(), zone.right() + 1 - fenetre.width()));
    const int y = std::max(zone.top(), std::min(fenetre.top(), zone.bottom() + 1 - fenetre.height()));
    return {x, y};
}

QPoint rameneSurEcran(const QRect& fenetre, const QList<QRect>& ecrans) {
    if (ecrans.isEmpty()) return fenetre.topLeft();
    // Enough of the title bar to take it with the mouse.
    const QRect titre(fenetre.left(), fenetre.top(), std::max(1, fenetre.width()), 24);
    for (const QRect& e : ecrans) {
        const QRect vu = titre.intersected(e);
        if (vu.width() >= std::min(80, titre.width()) && vu.height() >= 16 && fenetre.top() >= e.top())
            return fenetre.topLeft();
    }
    return dansZone(fenetre, ecrans.first());
}

} // namespace gui
