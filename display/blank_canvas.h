#pragma once

#include "canvas.h"

namespace quaddig {

// A canvas that draws nothing, for a game played where no one looks at its picture (a fuzzer, a
// benchmark of whole games): it keeps only the brush, which the drawing reads back.
class BlankCanvas final : public Canvas {
public:
    void setBrush(Colour colour) override { brush_ = colour; }
    Colour brush() const override { return brush_; }
    void setPen(Colour) override {}
    void setFontSize(int) override {}
    void setBold(bool) override {}
    void rectangle(Rect) override {}
    void text(int, int, std::string_view) override {}

private:
    Colour brush_;
};

} // namespace quaddig
