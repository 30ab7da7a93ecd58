#pragma once

#include "code_breaking_game.h"

#include "core/codes.h"
#include "core/day_hash.h"
#include "core/scoring.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quaddig {

// The code that every player of the program gets on `date`, the same on every machine and with
// every compiler (docs/today-code.md): the text "Quaddig 2026-12-16", the program's title, a space
// and the date, is hashed byte by byte with 64-bit FNV-1a; SplitMix64's finaliser mixes the hash;
// the mixed hash modulo the number of the program's codes is the index of the code among them,
// lowest first.
Code todaysCode(CodeSet set, std::chrono::year_month_day date);

// A score as four symbols, bulls first: "●" for a bull, "○" for a cow and "·" for a digit that is
// neither. 1 bull and 2 cows is "●○○·".
std::string scoreSymbols(Score score);

// What a copied result tells beside the game itself.
struct SharedGameNotes {
    // A game of today's code after the day's first, which the statistics do not count.
    bool practice = false;
    // The coach named the code, which helps as a hint does.
    bool coachNamedCode = false;
};

// What "Copy result" copies of a game that is over, to share without giving the code away: the
// program, with the date when the code is the day's, and the guesses taken, with the hints taken,
// the coach's help or the game given up, then one line of symbols for each guess. Empty while the
// game goes on. The same in every language.
//   Quaddig 2026-12-16: 4 guesses
//   ○···
//   ●○○·
//   ●●○○
//   ●●●●
// A game of a code drawn at random starts "Quaddig: 4 guesses", and the day's code played again
// "Quaddig 2026-12-16, practice: 4 guesses".
std::string copiedResult(const CodeBreakingGame& game, std::optional<std::chrono::year_month_day> todaysCodeOf,
                         const SharedGameNotes& notes = {});

} // namespace quaddig
