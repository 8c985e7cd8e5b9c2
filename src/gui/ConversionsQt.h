#pragma once

#include "platform/ui/Couleurs.h"

#include <QColor>
#include <QKeyEvent>
#include <QMouseEvent>

namespace gui {

// An invalid colour for a system colour: the widget keeps its palette's.
QColor versQColor(ui::Couleur c);
// A text colour on a cell's white: the pure green that marks a granted feat or a level from another list is
// hard to read there, and is drawn in the darker green the level-up dialog's skill marks use.
QColor versQColorTexte(ui::Couleur c);

// Key codes as the run-time numbers them (F5 = 116, Escape = 27, Enter = 13...), 0 for keys it has no
// code for; shift flags 1 Shift, 2 Ctrl, 4 Alt.
int codeTouche(const QKeyEvent& e);
int etatMaj(Qt::KeyboardModifiers m);
int boutonSouris(Qt::MouseButtons b);

inline int versTwips(int px) { return px * ui::TwipsParPixel; }
inline int versPixels(int twips) { return (twips + ui::TwipsParPixel / 2) / ui::TwipsParPixel; }

} // namespace gui
