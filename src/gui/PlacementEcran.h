#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace gui {

// The top-left corner that puts the rectangle inside the zone, as far as its size allows (its top-left
// corner stays inside when it is larger).
QPoint dansZone(const QRect& fenetre, const QRect& zone);

// A saved window position brought back on screen: kept when a grip of the title bar (its top strip) shows
// on one of the screens; otherwise the window is put inside the first screen.
QPoint rameneSurEcran(const QRect& fenetre, const QList<QRect>& ecrans);

} // namespace gui
