#pragma once

#include "puzzle_services.h"

#include "record/text_lines.h"

#include <string>
#include <string_view>
#include <variant>

namespace quaddig {

using KeptPuzzleReading = std::variant<PuzzleRecord, TextError>;

// The text form of a puzzle in progress: a first line naming the format and its version, the
// program's codes, the puzzle's kind, grade and number, the day whose puzzle it is when it is the
// day's, then the answers judged, in their order:
//   quaddig-puzzle 1
//   codes four-different-digits
//   kind name-the-code
//   grade hard
//   number 623974
//   todays-puzzle 2027-01-02
//   try 1234
//   try 5071
// The kinds are name-the-code, find-the-wrong-answer, win-in-2 and win-in-3; "codes any-digits"
// for Quaddig2's. A try of Find the wrong answer is its line and the answer it should have had,
// bulls then cows: "try 3 1 2". A puzzle is kept once it has an answer.
std::string writeKeptPuzzle(const PuzzleRecord& record);

// The puzzle of a text that writeKeptPuzzle gave, and nothing else: blank lines and the spaces at
// a line's end aside, every line is one that the writer writes, in its order, and anything else
// is refused at its line.
KeptPuzzleReading readKeptPuzzle(std::string_view text);

} // namespace quaddig
