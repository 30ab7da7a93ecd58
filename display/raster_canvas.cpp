#include "raster_canvas.h"

namespace quaddig {

RasterCanvas::RasterCanvas(int width, int height, Colour background)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height), background.pixel())
{
}

void RasterCanvas::rectangle(Rect rect)
{
    fillRectangle(view(), rect, pen_.pixel(), brush_.pixel());
}

void RasterCanvas::text(int x, int y, std::string_view utf8)
{
    texts_.push_back({x, y, std::string(utf8), brush_, fontSize_, bold_});
}

Colour RasterCanvas::pixel(int x, int y) const
{
    const std::uint32_t value = pixels_.at(std::size_t(y) * std::size_t(width_) + std::size_t(x));
    return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

} // namespace quaddig
