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
    const Rect outer = deviceRect(logical, ratio);
    const Rect visible = clipToView(view, outer);
    if (visible.isEmpty())
        return;
    const Rect inner = clipToView(view, deviceRect({logical.left + 1, logical.top + 1, logical.right - 1, logical.bottom - 1}, ratio));
    const bool hasInside = inner.left < inner.right && inner.top < inner.bottom;
    for (int y = visible.top; y < visible.bottom; ++y) {
        std::uint32_t* row = view.pixels + y * view.stride;
        if (!hasInside || y < inner.top || y >= inner.bottom) {
            std::fill(row + visible.left, row + visible.right, pen);
            continue;
        }
        std::fill(row + visible.left, row + inner.left, pen);
        std::fill(row + inner.left, row + inner.right, brush);
        std::fill(row + inner.right, row + visible.right, pen);
    }
}

} // namespace quaddig
