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

void fillSolid(const PixelView& view, Rect rect, std::uint32_t colour)
{
    const Rect visible = clipToView(view, rect);
    if (visible.isEmpty())
        return;
    for (int y = visible.top; y < visible.bottom; ++y) {
        std::uint32_t* row = view.pixels + y * view.stride;
        std::fill(row + visible.left, row + visible.right, colour);
    }
}

void fillScaledRectangle(const PixelView& view, Rect logical, double ratio, std::uint32_t pen, std::uint32_t brush)
{
    fillSolid(view, deviceRect(logical, ratio), pen);
    const Rect inside{logical.left + 1, logical.top + 1, logical.right - 1, logical.bottom - 1};
    if (!inside.isEmpty())
        fillSolid(view, deviceRect(inside, ratio), brush);
}

} // namespace quaddig
