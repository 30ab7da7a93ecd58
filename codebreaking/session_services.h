#pragma once

#include "coach.h"

#include "core/codes.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quaddig {

class CodeBreakingGame;

// What the code-breaking session asks of the program around it: the player's choices kept between
// runs, today's date, the statistics and the game kept between runs. The session decides when each
// is asked; these only read, write and tell.

// Where the coach's parts are remembered between runs.
class CoachPreferences {
public:
    virtual ~CoachPreferences() = default;

    // Whether the player last left `part` on; none before the player first chose.
    virtual std::optional<bool> remembered(CoachPart part) const = 0;
    virtual void remember(CoachPart part, bool on) = 0;
};

// The player's own calendar.
class Clock {
public:
    virtual ~Clock() = default;

    // The date where the player is, which today's code follows.
    virtual std::chrono::year_month_day today() const = 0;
};

// A game that ended, found or given up, as the statistics take it.
struct EndedGame {
    const CodeBreakingGame& game;
    // The day on which it ended.
    std::chrono::year_month_day day;
    // The game was of today's code, on the day it ended, and its first game that day.
    bool todaysCode = false;
    // The coach named the code, which helps as a hint does.
    bool coachNamedCode = false;
};

// Where the games played to their end are recorded.
class CodeBreakingStatistics {
public:
    virtual ~CodeBreakingStatistics() = default;

    // Records `ended`, which the session hands over once. Why not, in words, when it cannot.
    virtual std::optional<std::string> record(const EndedGame& ended) = 0;
    // A game of `day`'s code is on record already, so that another is practice.
    virtual bool todaysCodeRecorded(std::chrono::year_month_day day) const = 0;
};

// A game of guessing the program's code in progress, as it is kept between runs: enough to bring
// it back where the player left it.
struct CodeBreakingRecord {
    CodeSet set = CodeSet::distinctDigits;
    Code code;
    // The player's guesses, the first first.
    std::vector<Code> guesses;
    int hintsTaken = 0;
    // The last hint was taken after the last guess, and still shows.
    bool hintShown = false;
    // The day whose code it is, when it is today's code.
    std::optional<std::chrono::year_month_day> todaysCodeOf;
    DigitNotes digitNotes;
    // The coach named the code to the player, who is then helped as by a hint.
    bool coachNamedCode = false;

    bool operator==(const CodeBreakingRecord&) const = default;
};

// Where the game in progress is kept between runs. The session keeps it after every command that
// changes it, and forgets it once it ends or gives way to a new game.
class CodeBreakingKeeper {
public:
    virtual ~CodeBreakingKeeper() = default;

    // Keeps `record` in place of the game kept before. Why not, in words, when it cannot.
    virtual std::optional<std::string> keepGame(const CodeBreakingRecord& record) = 0;
    virtual void forgetGame() = 0;
};

} // namespace quaddig
