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

// A grid of `columns` x `rows` squares of `pitch` pixels from (left, top), numbered column by
// column, each column from the top: cell c * rows + r is in column c and row r.
struct CellGrid {
    int left = 0;
    int top = 0;
    int pitch = 1;
    int columns = 0;
    int rows = 0;

    int cellCount() const { return columns * rows; }
    Rect area() const { return {left, top, left + pitch * columns, top + pitch * rows}; }
    Rect cell(int index) const;
};

// Draws on a target canvas and keeps a record of the picture since it last started over, so that
// the picture can be drawn again from the record: on a fresh canvas of another pixel density, or
// as it stood at an earlier mark to take a move back. The new-game sequence repaints everything
// that a game draws, so a record that starts with it holds the whole picture.
//
// A rectangle that is exactly a cell of the grid covers all the cell's pixels, so the record keeps
// only each cell's last paint, not every rectangle ever drawn there: a record of thousands of
// moves stays the size of its grid and its texts. Everything else is kept in order. Nothing but
// the grid's cells may be drawn on the grid's area, and the pen is set before the first cell.
class CanvasRecording final : public Canvas {
public:
    // Where the record stood: the paint of every cell, how many other operations and texts it held
    // and the settings then.
    class Mark {
        friend class CanvasRecording;
        std::vector<std::uint16_t> cellPaints;
        std::size_t operationCount = 0;
        std::size_t textCount = 0;
        Colour brush;
        std::optional<Colour> pen;
        std::optional<int> fontSize;
        std::optional<bool> bold;

    public:
        std::size_t memoryBytes() const { return sizeof(Mark) + cellPaints.capacity() * sizeof(std::uint16_t); }
    };

    CanvasRecording(Canvas& target, CellGrid grid);

    void setBrush(Colour colour) override;
    Colour brush() const override { return brush_; }
    void setPen(Colour colour) override;
    void setFontSize(int points) override;
    void setBold(bool bold) override;
    void rectangle(Rect rect) override;
    void text(int x, int y, std::string_view utf8) override;

    // Forgets the record; it goes on from the present settings.
    void startOver();
    // While off, what is drawn is recorded and not drawn on the target: for playing many moves
    // again and drawing their picture once at the end.
    void drawOnTarget(bool on) { drawsOnTarget_ = on; }
    bool drawsOnTarget() const { return drawsOnTarget_; }
    Mark mark() const;
    // Takes the record back to `mark`, made earlier since it last started over. Draws nothing.
    void goBackTo(const Mark& mark);
    // Draws the whole record again on the target, from the settings it started with.
    void redraw();
    // Draws the whole record on another canvas: the cells, then everything else in order.
    void replayOnto(Canvas& canvas) const;

    // Every text drawn since the record started over, in order.
    std::vector<PlacedText> texts() const;
    std::size_t memoryBytes() const;

private:
    // One call on the canvas other than a cell's rectangle. A text keeps the index of its
    // characters in the texts beside it, and its top-left corner in `rect`.
    struct Operation {
        enum class Kind : std::uint8_t { brush, pen, fontSize, bold, rectangle, text };

        Kind kind;
        Colour colour;
        // The font size, the bold flag, or the index of a text.
        int value = 0;
        Rect rect;
    };
    using Kind = Operation::Kind;
    // The colours of a cell's rectangle.
    struct Paint {
        Colour brush;
        Colour pen;
    };

    void recordSettings();
    // The cell that `rect` is exactly, or -1: looked up rather than divided out, as a turn paints
    // thousands of cells.
    int cellOf(Rect rect) const;
    std::uint16_t paintNow() { return paintNow_ ? *paintNow_ : addPaintNow(); }
    std::uint16_t addPaintNow();

    Canvas& target_;
    CellGrid grid_;
    // The column whose cells start at x = grid_.left + i, or -1; the same for the rows and y.
    std::vector<std::int16_t> columnStartingAt_;
    std::vector<std::int16_t> rowStartingAt_;
    bool drawsOnTarget_ = true;
    // For each cell, 0 while not painted since the record started over, else 1 + its paint's index.
    std::vector<std::uint16_t> cellPaints_;
    std::vector<Paint> paints_;
    std::vector<Operation> operations_;
    std::vector<std::string> texts_;
    // The settings as last set: a record starts from them.
    Colour brush_;
    std::optional<Colour> pen_;
    std::optional<int> fontSize_;
    std::optional<bool> bold_;
    // The index in paints_ of the brush and pen now, once a cell has been painted with them.
    std::optional<std::uint16_t> paintNow_;
};

} // namespace quaddig
