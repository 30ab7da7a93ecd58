#include "raster.h"

#include <algorithm>

namespace quaddig {

void fillClippedRectangle(const PixelView& view, Rect rect, Rect visible, std::uint32_t pen, std::uint32_t brush)
{
    for (int y = visible.top; y < visible.bottom; ++y) {
        std::uint32_t* row = view.pixels + y * view.stride;
        const bool outlineRow = y == rect.top || y == rect.bottom - 1;
        std::fill(row + visible.left, row + visible.right, outlineRow ? pen : brush);
        if (!outlineRow) {
            if (rect.left == visible.left)
                row[rect.left] = pen;
            if (rect.right == visible.right)
                row[rect.right - 1] = pen;
        }
    }
}

} // namespace quaddig
