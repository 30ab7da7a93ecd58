#include "raster.h"

#include <algorithm>

namespace quaddig {

Rect clipToView(PixelView view, Rect rect)
{
    return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, view.width),
            std::min(rect.bottom, view.height)};
}

void fillRectangle(PixelView view, Rect rect, std::uint32_t pen, std::uint32_t brush)
{
    const Rect visible = clipToView(view, rect);
    if (visible.isEmpty())
        return;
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
