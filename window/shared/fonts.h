#pragma once

#include <QFont>

namespace quaddig {

// The canvas's font, for the board and the log: "MS Sans Serif" where the system has it, else a
// plain sans-serif face of the same pixel height. Never anti-aliased, like the bitmap face it
// stands in for, so that the picture's pixels are exact.
QFont sansSerifFont(int pixelHeight, bool bold);

// The same face for the captions of the controls and the entry field, anti-aliased and fully
// hinted: at 11 to 16 pixels that keeps bold captions legible ("Б=" apart, "0" round), where
// the canvas's font pinches them.
QFont controlFont(int pixelHeight, bool bold);

inline int pixelsOfPoints(int points)
{
    return points * 96 / 72;
}

} // namespace quaddig
