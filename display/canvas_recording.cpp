#include "canvas_recording.h"

#include <algorithm>
#include <stdexcept>

namespace quaddig {

Rect CellGrid::cell(int index) const
{
    const int x = left + pitch * (index / rows);
    const int y = top + pitch * (index % rows);
    return {x, y, x + pitch, y + pitch};
}

namespace {

// For each offset from the grid's edge, the line of cells that starts there, or -1.
std::vector<std::int16_t> linesStartingAt(int pitch, int lineCount)
{
    std::vector<std::int16_t> lines(std::size_t(pitch * lineCount), -1);
    for (int line = 0; line < lineCount; ++line)
        lines[std::size_t(line * pitch)] = std::int16_t(line);
    return lines;
}

} // namespace

CanvasRecording::CanvasRecording(Canvas& target, CellGrid grid)
    : target_(target),
      grid_(grid),
      columnStartingAt_(linesStartingAt(grid.pitch, grid.columns)),
      rowStartingAt_(linesStartingAt(grid.pitch, grid.rows)),
      cellPaints_(std::size_t(grid.cellCount())),
      brush_(target.brush())
{
    recordSettings();
}

void CanvasRecording::setBrush(Colour colour)
{
    if (drawsOnTarget_)
        target_.setBrush(colour);
    brush_ = colour;
    paintNow_.reset();
    operations_.push_back({Kind::brush, colour, 0, {}});
}

void CanvasRecording::setPen(Colour colour)
{
    if (drawsOnTarget_)
        target_.setPen(colour);
    pen_ = colour;
    paintNow_.reset();
    operations_.push_back({Kind::pen, colour, 0, {}});
}

void CanvasRecording::setFontSize(int points)
{
    if (drawsOnTarget_)
        target_.setFontSize(points);
    fontSize_ = points;
    operations_.push_back({Kind::fontSize, {}, points, {}});
}

void CanvasRecording::setBold(bool bold)
{
    if (drawsOnTarget_)
        target_.setBold(bold);
    bold_ = bold;
    operations_.push_back({Kind::bold, {}, bold, {}});
}

inline int CanvasRecording::cellOf(Rect rect) const
{
    const auto x = std::size_t(rect.left - grid_.left);
    const auto y = std::size_t(rect.top - grid_.top);
    if (x >= columnStartingAt_.size() || y >= rowStartingAt_.size() || rect.right - rect.left != grid_.pitch
        || rect.bottom - rect.top != grid_.pitch)
        return -1;
    const int column = columnStartingAt_[x];
    const int row = rowStartingAt_[y];
    return column < 0 || row < 0 ? -1 : column * grid_.rows + row;
}

void CanvasRecording::rectangle(Rect rect)
{
    if (drawsOnTarget_)
        target_.rectangle(rect);
    if (const int cell = cellOf(rect); cell >= 0)
        cellPaints_[std::size_t(cell)] = std::uint16_t(paintNow() + 1);
    else
        operations_.push_back({Kind::rectangle, {}, 0, rect});
}


// The index of the brush and pen now in the table of paints, added to it the first time.
std::uint16_t CanvasRecording::addPaintNow()
{
    const Paint paint{brush_, pen_.value_or(Colour{})};
    const auto found = std::find_if(paints_.begin(), paints_.end(), [&paint](const Paint& known) {
        return known.brush == paint.brush && known.pen == paint.pen;
    });
    const std::size_t index = std::size_t(found - paints_.begin());
    if (index == paints_.size()) {
        if (index + 1 >= 0xffff)
            throw std::length_error("too many colours of cells between two new pictures");
        paints_.push_back(paint);
    }
    paintNow_ = std::uint16_t(index);
    return *paintNow_;
}

void CanvasRecording::text(int x, int y, std::string_view utf8)
{
    if (drawsOnTarget_)
        target_.text(x, y, utf8);
    operations_.push_back({Kind::text, {}, int(texts_.size()), {x, y, x, y}});
    texts_.emplace_back(utf8);
}

void CanvasRecording::startOver()
{
    std::fill(cellPaints_.begin(), cellPaints_.end(), std::uint16_t(0));
    paints_.clear();
    paintNow_.reset();
    operations_.clear();
    texts_.clear();
    recordSettings();
}

// The settings the record starts from, so that a replay on any canvas begins alike.
void CanvasRecording::recordSettings()
{
    operations_.push_back({Kind::brush, brush_, 0, {}});
    if (pen_)
        operations_.push_back({Kind::pen, *pen_, 0, {}});
    if (fontSize_)
        operations_.push_back({Kind::fontSize, {}, *fontSize_, {}});
    if (bold_)
        operations_.push_back({Kind::bold, {}, *bold_, {}});
}

CanvasRecording::Mark CanvasRecording::mark() const
{
    Mark mark;
    mark.cellPaints = cellPaints_;
    mark.operationCount = operations_.size();
    mark.textCount = texts_.size();
    mark.brush = brush_;
    mark.pen = pen_;
    mark.fontSize = fontSize_;
    mark.bold = bold_;
    return mark;
}

void CanvasRecording::goBackTo(const Mark& mark)
{
    cellPaints_ = mark.cellPaints;
    operations_.resize(std::min(mark.operationCount, operations_.size()));
    texts_.resize(std::min(mark.textCount, texts_.size()));
    brush_ = mark.brush;
    pen_ = mark.pen;
    fontSize_ = mark.fontSize;
    bold_ = mark.bold;
    paintNow_.reset();
}

void CanvasRecording::redraw()
{
    replayOnto(target_);
}

void CanvasRecording::replayOnto(Canvas& canvas) const
{
    std::uint16_t paintSet = 0;
    for (int cell = 0; cell < grid_.cellCount(); ++cell) {
        const std::uint16_t paint = cellPaints_[std::size_t(cell)];
        if (paint == 0)
            continue;
        if (paint != paintSet) {
            canvas.setBrush(paints_[paint - 1u].brush);
            canvas.setPen(paints_[paint - 1u].pen);
            paintSet = paint;
        }
        canvas.rectangle(grid_.cell(cell));
    }
    for (const Operation& operation : operations_) {
        switch (operation.kind) {
        case Kind::brush: canvas.setBrush(operation.colour); break;
        case Kind::pen: canvas.setPen(operation.colour); break;
        case Kind::fontSize: canvas.setFontSize(operation.value); break;
        case Kind::bold: canvas.setBold(operation.value != 0); break;
        case Kind::rectangle: canvas.rectangle(operation.rect); break;
        case Kind::text: canvas.text(operation.rect.left, operation.rect.top, texts_[std::size_t(operation.value)]); break;
        }
    }
}

std::vector<PlacedText> CanvasRecording::texts() const
{
    std::vector<PlacedText> placed;
    for (const Operation& operation : operations_)
        if (operation.kind == Kind::text)
            placed.push_back({operation.rect.left, operation.rect.top, texts_[std::size_t(operation.value)]});
    return placed;
}

std::size_t CanvasRecording::memoryBytes() const
{
    std::size_t bytes = cellPaints_.capacity() * sizeof(std::uint16_t) + paints_.capacity() * sizeof(Paint)
        + operations_.capacity() * sizeof(Operation) + texts_.capacity() * sizeof(std::string);
    for (const std::string& text : texts_)
        bytes += text.capacity();
    return bytes;
}

} // namespace quaddig
