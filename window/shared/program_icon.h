#pragma once

#include "display/canvas.h"

#include <QIcon>
#include <QImage>

#include <vector>

namespace quaddig {

// Each program's icon is one design: a corner of the board, four by four cells in the program's
// colour with the diagonal left black, each cell framed in gray. It is kept as boxes on a grid of
// programIconGrid x programIconGrid units, filled in order, so that the window icon, the PNG icons
// and the SVG icon of the icon theme all come from it.
inline constexpr int programIconGrid = 32;

struct IconBox {
    Rect rect;
    Colour colour;
};

std::vector<IconBox> programIconDesign(Colour colour);

// The design drawn at `size` x `size` pixels, every edge on the nearest pixel line.
QImage programIconImage(Colour colour, int size);

// The window icon: the design at one pixel a unit, 32 x 32 pixels.
QIcon programIcon(Colour colour);

} // namespace quaddig
