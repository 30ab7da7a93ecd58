#pragma once

#include "record/game_file.h"

#include <span>
#include <string>
#include <string_view>

namespace quaddig {

// A strategy by the name that a game file gives it and by a title that Copy game may give it on
// its last line, "Guessing: Fewest guesses on average".
struct StrategyTitle {
    std::string name;
    std::string title;
};

// The game whose log Copy game gave as plain text (gameAsText: the log's lines, then "Victory!"
// once it was written, then "Guessing: <title>" when a strategy picked the guesses), as a record
// that plays again to the same log; or the first thing that keeps it from being read, at its line.
//
// The log leaves out what it never shows. An answer outside custom mode is the one that leaves
// the count on the next line, the guess's own score first. The secret is the lowest code that
// gets every score shown; it is placeholderSecret, a game's secret until one is given, when the
// log shows no score, or shows 0:0 alone and no code gets that. A victory belongs to the last
// guess, and a strategy of a title not among `strategyTitles` is left out.
GameFileReading readLogText(std::string_view text, const GameFileProgram& program,
                            std::span<const StrategyTitle> strategyTitles);

// The line that ends the game Copy game gives when a strategy picked its guesses, by the strategy's
// title: "Guessing: Fewest guesses on average".
std::string guessingLine(std::string_view strategyTitle);

// Whether `text` begins as a game file: its first line that holds anything begins "quaddig-game".
bool looksLikeGameFile(std::string_view text);

// The game in pasted text: a game file, else the log of a game. When it is neither, what keeps it
// from being a game file if it begins as one, else what keeps it from being a log.
GameFileReading readPastedGame(std::string_view text, const GameFileProgram& program,
                               std::span<const StrategyTitle> strategyTitles);

} // namespace quaddig
