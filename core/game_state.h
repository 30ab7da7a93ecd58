#pragma once

#include "codes.h"
#include "short_text.h"

#include <array>
#include <string>

namespace quaddig {

class GuessPicker;

// The secret of a game until the user gives one, and the entry field's text while only the user
// knows the secret: every guess scores 0:0 against it.
inline constexpr std::u32string_view placeholderSecret = U"XXXX";

// Everything a game keeps between two events of the window.
struct GameState {
    explicit GameState(int listCapacity) : candidateList(listCapacity), survivorList(listCapacity) {}

    Code guess;
    // What guesses are scored against: any text of up to four characters the user typed, or
    // placeholderSecret while the program does not know the secret.
    ShortText secret{placeholderSecret};
    int respBulls = 0;
    int respCows = 0;
    int scoreBulls = 0;
    int scoreCows = 0;
    // 0-based number of the current guess in the game; it stands in log line turnIndex + 1.
    int turnIndex = 0;
    // On while the secret is only in the user's head: the log shows the user's answers.
    bool customMode = false;
    // Custom mode's end of the previous log line: the answers given since it was last written,
    // newest first, before the number of codes from which that line's guess was drawn.
    std::string pendingNote;
    // What picks this game's guesses in place of the random pick, if anything: chosen before the
    // game starts and kept to its end.
    const GuessPicker* guessPicker = nullptr;
    // Quaddig's guess split into its four digits for the response filters.
    std::array<int, 4> guessDigits{};

    // The codes still in play; until a game's first answer the counts stand for the whole code
    // set, which no list holds.
    CodeList candidateList;
    int candidateCount = 0;
    CodeList survivorList;
    int survivorCount = 0;

    bool operator==(const GameState&) const = default;
};

} // namespace quaddig
