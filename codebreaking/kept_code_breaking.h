#pragma once

#include "session_services.h"

#include <string>
#include <string_view>
#include <variant>

namespace quaddig {

// Why a text is not a kept game of Guess my code: its line (from 1) and what is wrong there.
struct KeptCodeBreakingError {
    int line = 0;
    std::string what;

    // "line 4: "guess 12a4" is not a guess of four digits"
    std::string text() const;

    bool operator==(const KeptCodeBreakingError&) const = default;
};

using KeptCodeBreakingReading = std::variant<CodeBreakingRecord, KeptCodeBreakingError>;

// The text form of a game of Guess my code in progress: a first line naming the format and its
// version, the program's codes and the code, then the guesses in the order played, and what else
// the game holds where there is any:
//   quaddig-guess-my-code 1
//   codes four-different-digits
//   code 5071
//   guess 1234
//   guess 5017
//   hints 1
//   hint-shown
//   todays-code 2026-12-16
//   note 7 in-code
//   note 2 not-in-code
//   coach-named-the-code
// "codes any-digits" for Quaddig2's. The code and the guesses are codes of the program, no guess
// is played twice and none is the code (a game is kept while it goes on), today's code is the
// code of its date, and a game cannot take more hints than it has turns; "hint-shown" says that
// the last hint was taken after the last guess, and shows.
std::string writeKeptCodeBreaking(const CodeBreakingRecord& record);

// The game of a text that writeKeptCodeBreaking gave, and nothing else: blank lines and the
// spaces at a line's end aside, every line is one that the writer writes, in its order, and
// anything else is refused at its line.
KeptCodeBreakingReading readKeptCodeBreaking(std::string_view text);

} // namespace quaddig
