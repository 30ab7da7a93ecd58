#pragma once

#include "canvas.h"

#include <cstddef>
#include <cstdint>

namespace quaddig {

// 32-bit pixels in rows, `stride` pixels from the start of one row to the next.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

// The canvas's rectangle on raw pixels, clipped to the view: outline in `pen` on the outermost
// pixels, inside in `brush`.
void fillRectangle(PixelView view, Rect rect, std::uint32_t pen, std::uint32_t brush);

// The part of `rect` that lies inside the view.
Rect clipToView(PixelView view, Rect rect);

} // namespace quaddig
