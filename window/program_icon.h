#pragma once

#include "display/canvas.h"

#include <QIcon>

namespace quaddig {

// Each program's icon: a corner of the board, four by four cells in the program's colour with the
// diagonal left black. 32 x 32 pixels.
QIcon programIcon(Colour colour);

} // namespace quaddig
