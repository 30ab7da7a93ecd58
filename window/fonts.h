#pragma once

#include <QFont>

namespace quaddig {

// "MS Sans Serif" where the system has it, else a plain sans-serif face of the same pixel height.
// Never anti-aliased, like the bitmap face it stands in for.
QFont sansSerifFont(int pixelHeight, bool bold);

inline int pixelsOfPoints(int points)
{
    return points * 96 / 72;
}

} // namespace quaddig
