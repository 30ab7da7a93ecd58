#pragma once

#include "canvas.h"
#include "raster.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quaddig {

// A canvas in memory that draws rectangles as the window does and keeps a record of texts in
// place of drawing glyphs: for tests, benchmarks and play without a window.
class RasterCanvas final : public Canvas {
public:
    struct DrawnText {
        int x = 0;
        int y = 0;
        std::string text;
        Colour box;
        int fontSize = 0;
        bool bold = false;
    };

    RasterCanvas(int width, int height, Colour background);

    void setBrush(Colour colour) override { brush_ = colour; }
    Colour brush() const override { return brush_; }
    void setPen(Colour colour) override { pen_ = colour; }
    void setFontSize(int points) override { fontSize_ = points; }
    void setBold(bool bold) override { bold_ = bold; }
    void rectangle(Rect rect) override;
    void text(int x, int y, std::string_view utf8) override;

    Colour pixel(int x, int y) const;
    PixelView view() { return {pixels_.data(), width_, height_, width_}; }
    const std::vector<DrawnText>& texts() const { return texts_; }
    int fontSize() const { return fontSize_; }
    bool bold() const { return bold_; }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::vector<DrawnText> texts_;
    Colour brush_;
    Colour pen_;
    int fontSize_ = 0;
    bool bold_ = false;
};

} // namespace quaddig
