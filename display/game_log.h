#pragma once

#include "canvas.h"
#include "canvas_recording.h"

#include "core/game.h"

#include <optional>
#include <string>
#include <vector>

namespace quaddig {

// The log: a silver area right of the board, reaching past the window's right and bottom edges.
inline constexpr Rect logArea{810, 590, 1100, 1100};
inline constexpr int canvasFontSize = 12;
inline constexpr std::string_view victoryText = "  Victory!  ";

// The number of the log line at (x, y), counted from 1; none outside the log's lines.
std::optional<int> logLineAt(int x, int y);

// Wipes every log line and the victory text.
void clearLog(Canvas& canvas);
// writeLogLine: line turnIndex + 1 of the entry at (820, 630 + 20 * turnIndex); in custom mode
// first writePendingNote: the note at x 880 of the line above.
void writeLogLine(Canvas& canvas, const LogEntry& entry);
// The victory text in bold at (840, 830), then the font regular again.
void writeVictory(Canvas& canvas);

// The lines that `texts`, drawn in this order since the log was wiped, make in the log: one per
// guess, top down, each with the note written at its end in custom mode. The victory text is no
// line of its own.
std::vector<std::string> logLinesAsShown(const std::vector<PlacedText>& texts);
// The game as plain text, as Copy game gives it: the log's lines as shown, each without the
// spaces at its end, and a last line "Victory!" once the victory text stands in the log. Every
// line ends in a newline.
std::string gameAsText(const std::vector<PlacedText>& texts);

} // namespace quaddig
