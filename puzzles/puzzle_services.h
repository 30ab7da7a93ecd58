#pragma once

#include "todays_puzzle.h"

#include "core/codes.h"
#include "core/game.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quaddig {

// What the puzzle session asks of the program around it besides the statistics
// (PuzzleStatisticsRecorder): the puzzle kept between runs. The session decides when it is asked;
// the keeper only writes and forgets.

// One answer of the player's to a puzzle: a code named or picked, or a line with the answer it
// should have had.
struct PuzzleTry {
    Code code;
    // From 1, for Find the wrong answer; 0 for the other kinds.
    int line = 0;
    Response response;

    static PuzzleTry named(Code code) { return {code, 0, {}}; }
    static PuzzleTry mended(int line, Response response) { return {Code(), line, response}; }
    bool operator==(const PuzzleTry&) const = default;
};

// A puzzle in progress, as it is kept between runs: enough to make it again and judge the same
// answers, so that the player goes on where they left it.
struct PuzzleRecord {
    CodeSet set = CodeSet::distinctDigits;
    PuzzleChoice choice;
    // The day whose puzzle it is, when it is the day's.
    std::optional<std::chrono::year_month_day> todaysPuzzleOf;
    // The answers judged, the first first.
    std::vector<PuzzleTry> tries;

    bool operator==(const PuzzleRecord&) const = default;
};

// Where the puzzle in progress is kept between runs. The session keeps it after every answer
// judged while it goes on, and forgets it once it ends or gives way to another.
class PuzzleKeeper {
public:
    virtual ~PuzzleKeeper() = default;

    // Keeps `record` in place of the puzzle kept before. Why not, in words, when it cannot.
    virtual std::optional<std::string> keepPuzzle(const PuzzleRecord& record) = 0;
    virtual void forgetPuzzle() = 0;
};

} // namespace quaddig
