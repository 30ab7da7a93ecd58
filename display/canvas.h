#pragma once

#include <cstdint>
#include <string_view>

namespace quaddig {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    // As a 32-bit pixel, 0xffRRGGBB.
    constexpr std::uint32_t pixel() const { return 0xff000000u | red << 16 | green << 8 | blue; }
    constexpr bool operator==(const Colour&) const = default;
};

// A rectangle of pixels from (left, top) to (right, bottom), right and bottom edges exclusive:
// it covers x = left to right - 1 and y = top to bottom - 1.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    constexpr bool operator==(const Rect&) const = default;
};

// What the board and the log draw on: the window's picture, in client-area pixels, x to the
// right and y downwards. Nothing is anti-aliased.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setBrush(Colour colour) = 0;
    virtual Colour brush() const = 0;
    virtual void setPen(Colour colour) = 0;
    // Size of the text font in points, at 96 pixels per inch: 12 points are 16 pixels.
    virtual void setFontSize(int points) = 0;
    virtual void setBold(bool bold) = 0;

    // Fills `rect` with the brush and draws a one-pixel outline in the pen colour on its outermost
    // pixels: an 8 x 8 square shows a 6 x 6 centre of brush inside a frame of pen.
    virtual void rectangle(Rect rect) = 0;
    // Draws `utf8` with its top-left corner at (x, y) on an opaque box of the brush colour, as
    // wide as the text and as high as the font.
    virtual void text(int x, int y, std::string_view utf8) = 0;
};

} // namespace quaddig
