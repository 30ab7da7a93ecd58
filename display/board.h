#pragma once

#include "canvas.h"
#include "canvas_recording.h"

#include "core/codes.h"

#include <optional>

namespace quaddig {

// The mosaic: one 8 x 8 cell for each code number n, in column n / 100 and row n % 100, at a pitch
// of 8 pixels from (10, 10); the board covers pixels 10 to 809 both ways.
Rect boardCell(int codeNumber);
inline constexpr Rect boardArea{10, 10, 810, 810};
inline constexpr CellGrid boardGrid{10, 10, 8, 100, 100};
// The code number of the cell that holds the point (x, y), if any does.
std::optional<int> codeAt(int x, int y);

// mozz1: the black grid, column by column, each from top to bottom. Leaves the brush black.
void mozz1(Canvas& canvas);
// The cell of `codeNumber` in the brush colour.
void paintCell(Canvas& canvas, int codeNumber);
// The cells of slots 1 to `count` of `list` in the brush colour.
void paintCells(Canvas& canvas, const CodeList& list, int count);
// turnColour: the brush takes the colour of the codes kept after the answer to guess
// `turnIndex`. From the ninth guess on it keeps the colour it has.
void turnColour(Canvas& canvas, int turnIndex);
// Every code of the set in sky blue, in the order of its walk. Leaves the brush sky blue.
void paintCodeSet(Canvas& canvas, CodeSet set);

} // namespace quaddig
