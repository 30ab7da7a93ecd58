#pragma once

#include "canvas.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quaddig {

// A text as a canvas drew it: the top-left corner of its box and the text.
struct PlacedText {
    int x = 0;
    int y = 0;
    std::string text;
};

// Draws on a target canvas and keeps a record of every operation since it last started over, so
// that the picture can be drawn again from the record: on a fresh canvas of another pixel density,
// or cut back to an earlier length to take a move back. The new-game sequence repaints everything
// that a game draws, so a record that starts with it holds the whole picture.
class CanvasRecording final : public Canvas {
public:
    // One call on the canvas. A text keeps the index of its characters in the texts beside it, and
    // its top-left corner in `rect`.
    struct Operation {
        enum class Kind : std::uint8_t { brush, pen, fontSize, bold, rectangle, text };

        Kind kind;
        Colour colour;
        // The font size, the bold flag, or the index of a text.
        int value = 0;
        Rect rect;
    };

    // The operations from one length of the record to a later one: what a move drew.
    struct Operations {
        std::vector<Operation> operations;
        std::vector<std::string> texts;

        std::size_t memoryBytes() const;
    };

    explicit CanvasRecording(Canvas& target);

    void setBrush(Colour colour) override;
    Colour brush() const override { return target_.brush(); }
    void setPen(Colour colour) override;
    void setFontSize(int points) override;
    void setBold(bool bold) override;
    void rectangle(Rect rect) override;
    void text(int x, int y, std::string_view utf8) override;

    // Forgets the record; it goes on from the canvas's present settings.
    void startOver();
    // How far the record reaches: a mark to cut back to.
    std::size_t length() const;
    // Cuts the record back to `mark` and gives what was cut off. Draws nothing.
    Operations cutBack(std::size_t mark);
    // Puts operations cut off before back at the end of the record. Draws nothing.
    void append(const Operations& operations);
    // Draws the whole record again on the target, from the settings it started with.
    void redraw();
    // Draws the whole record on another canvas.
    void replayOnto(Canvas& canvas) const;

    // Every text drawn since the record started over, in order.
    std::vector<PlacedText> texts() const;
    std::size_t memoryBytes() const { return record_.memoryBytes(); }

private:
    void recordSettings();

    Canvas& target_;
    Operations record_;
    // The settings as last set: a record starts from them.
    std::optional<Colour> pen_;
    std::optional<int> fontSize_;
    std::optional<bool> bold_;
};

} // namespace quaddig
