/*
 * Maps a code number to a square of the board and back, and paints such squares through the
 * canvas. Painting uses the brush as it stands, so the colour must be set before a cell is
 * painted.
 */
#include "board.h"

#include "palette.h"

namespace quaddig {
namespace {

constexpr int boardOrigin = 10;
constexpr int cellPitch = 8;

} // namespace

Rect boardCell(int codeNumber)
{
    // Code 1234 lies in column 12, row 34: left is 10 + 8 * 12 = 106 and top is 10 + 8 * 34 = 282.
    const int left = boardOrigin + cellPitch * (codeNumber / 100);
    const int top = boardOrigin + cellPitch * (codeNumber % 100);
    return {left, top, left + cellPitch, top + cellPitch};
}

std::optional<int> codeAt(int x, int y)
{
    // Tested before dividing, because integer division rounds towards zero: x = 5 would otherwise
    // land in column 0.
    if (!boardArea.contains(x, y))
        return std::nullopt;
    return (x - boardOrigin) / cellPitch * 100 + (y - boardOrigin) / cellPitch;
}

void mozz1(Canvas& canvas)
{
    canvas.setBrush(palette::black);
    for (int column = 0; column < 100; ++column)
        for (int row = 0; row < 100; ++row)
            canvas.rectangle(boardCell(column * 100 + row));
}

void paintCell(Canvas& canvas, int codeNumber)
{
    canvas.rectangle(boardCell(codeNumber));
}

void paintCells(Canvas& canvas, const CodeList& list, int count)
{
    for (Code code : list.firstSlots(count))
        paintCell(canvas, code.number());
}

void turnColour(Canvas& canvas, int turnIndex)
{
    if (const auto colour = turnColourOf(turnIndex))
        canvas.setBrush(*colour);
}

void paintCodeSet(Canvas& canvas, CodeSet set)
{
    canvas.setBrush(palette::skyBlue);
    for (Code code : codesOf(set))
        paintCell(canvas, code.number());
}

} // namespace quaddig
