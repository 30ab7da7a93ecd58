#include "display/board.h"

#include "display/palette.h"
#include "display/raster_canvas.h"

#include <gtest/gtest.h>

namespace quaddig {
namespace {

class Board : public ::testing::Test {
protected:
    Board() { canvas.setPen(palette::gray); }

    // The colour of the 6 x 6 centre of a code's cell, checked to be one colour throughout.
    Colour centreOf(int codeNumber) const
    {
        const Rect cell = boardCell(codeNumber);
        const Colour centre = canvas.pixel(cell.left + 1, cell.top + 1);
        for (int y = cell.top + 1; y < cell.bottom - 1; ++y)
            for (int x = cell.left + 1; x < cell.right - 1; ++x)
                EXPECT_EQ(canvas.pixel(x, y), centre) << codeNumber << " at " << x << ',' << y;
        return centre;
    }

    void expectGrayFrame(Rect cell) const
    {
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(canvas.pixel(cell.left + i, cell.top), palette::gray);
            EXPECT_EQ(canvas.pixel(cell.left + i, cell.bottom - 1), palette::gray);
            EXPECT_EQ(canvas.pixel(cell.left, cell.top + i), palette::gray);
            EXPECT_EQ(canvas.pixel(cell.right - 1, cell.top + i), palette::gray);
        }
    }

    int cellsOfColour(Colour colour) const
    {
        int cells = 0;
        for (int number = 0; number < 10000; ++number)
            cells += centreOf(number) == colour;
        return cells;
    }

    RasterCanvas canvas{1100, 1100, palette::silver};
};

TEST_F(Board, CellsAreEightPixelSquaresWithAGrayFrameAndASixPixelCentre)
{
    const std::pair<int, Rect> cells[] = {
        {0, {10, 10, 18, 18}}, {123, {18, 194, 26, 202}}, {9999, {802, 802, 810, 810}}};
    mozz1(canvas);
    canvas.setBrush(palette::skyBlue);
    for (const auto& [number, rect] : cells) {
        EXPECT_EQ(boardCell(number), rect);
        paintCell(canvas, number);
        expectGrayFrame(rect);
        EXPECT_EQ(centreOf(number), palette::skyBlue);
    }
    EXPECT_EQ(centreOf(1), palette::black);
    EXPECT_EQ(canvas.pixel(9, 9), palette::silver);
    EXPECT_EQ(canvas.pixel(810, 810), palette::silver);
    EXPECT_EQ(canvas.pixel(809, 809), palette::gray);
}

TEST_F(Board, GridIsBlackAndLeavesTheBrushBlack)
{
    canvas.setBrush(palette::red);
    mozz1(canvas);
    EXPECT_EQ(canvas.brush(), palette::black);
    EXPECT_EQ(cellsOfColour(palette::black), 10000);
    expectGrayFrame(boardCell(5555));
}

TEST_F(Board, QuaddigsCodeSetLeavesTheRepeatedDigitCellsBlack)
{
    mozz1(canvas);
    paintCodeSet(canvas, CodeSet::distinctDigits);
    EXPECT_EQ(canvas.brush(), palette::skyBlue);
    EXPECT_EQ(cellsOfColour(palette::skyBlue), 5040);
    EXPECT_EQ(cellsOfColour(palette::black), 4960);
    for (int repeated : {0, 1111, 1233, 9900})
        EXPECT_EQ(centreOf(repeated), palette::black) << repeated;
    EXPECT_EQ(centreOf(1234), palette::skyBlue);
}

TEST_F(Board, Quaddig2sCodeSetFillsTheBoard)
{
    mozz1(canvas);
    paintCodeSet(canvas, CodeSet::anyDigits);
    EXPECT_EQ(cellsOfColour(palette::skyBlue), 10000);
}

TEST_F(Board, PaintsTheCellsOfTheListedSlotsOnly)
{
    mozz1(canvas);
    CodeList list(10);
    int count = 0;
    for (int number : {456, 789, 4560})
        list.append(count, Code(number));
    canvas.setBrush(palette::aqua);
    paintCells(canvas, list, 0);
    EXPECT_EQ(cellsOfColour(palette::aqua), 0);
    paintCells(canvas, list, 2);
    EXPECT_EQ(cellsOfColour(palette::aqua), 2);
    EXPECT_EQ(centreOf(789), palette::aqua);
    EXPECT_EQ(centreOf(4560), palette::black);
}

TEST_F(Board, EachOfTheFirstEightTurnsHasItsColourAndLaterTurnsKeepTheBrush)
{
    const Colour expected[] = {palette::aqua,    palette::white, palette::yellow, palette::red,
                               palette::fuchsia, palette::lime,  palette::teal,   palette::green};
    EXPECT_EQ(palette::aqua, (Colour{0, 255, 255}));
    EXPECT_EQ(palette::skyBlue, (Colour{166, 202, 240}));
    EXPECT_EQ(palette::teal, (Colour{0, 128, 128}));
    for (int turn = 0; turn < 8; ++turn) {
        turnColour(canvas, turn);
        EXPECT_EQ(canvas.brush(), expected[turn]) << turn;
    }
    canvas.setBrush(palette::skyBlue);
    turnColour(canvas, 8);
    turnColour(canvas, 25);
    EXPECT_EQ(canvas.brush(), palette::skyBlue);
}

} // namespace
} // namespace quaddig
