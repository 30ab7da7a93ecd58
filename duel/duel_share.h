#pragma once

#include "duel_record.h"

#include "core/scoring.h"
#include "core/text_pattern.h"

#include <span>
#include <string>
#include <tuple>

namespace quaddig {

// The words of a duel's shared result, English unless the window gives them in the player's
// language. Patterns fill in "%1", "%2"... (core/text_pattern.h).
struct DuelShareTexts {
    static constexpr char translationContext[] = "DuelShareTexts";
    //: the program's title
    std::string title = playerText("DuelShareTexts", "%1 duel");
    // "You win: 5 guesses against 6".
    //: the player's guesses, then the program's
    std::string playerWins = playerText("DuelShareTexts", "You win: %1 against %2");
    //: the player's guesses, then the program's
    std::string programWins = playerText("DuelShareTexts", "You lose: %1 against %2");
    //: the guesses of each side
    std::string draw = playerText("DuelShareTexts", "A draw: %1 each");
    //: the number of the program's guess whose answer the secret disagrees with
    std::string wrongAnswer = playerText("DuelShareTexts", "No win: the answer to guess %1 was wrong");
    // Above the rounds: the player's scores on the left, the program's on the right.
    //: the program's title
    std::string sides = playerText("DuelShareTexts", "You | %1");
    CountedPhrase guesses = englishCount("guess", "guesses");

    // Each text above given by playerText, for the window to give in the player's language.
    auto all() { return std::tie(title, playerWins, programWins, draw, wrongAnswer, sides); }
};

// Copy result as symbols of a duel of `set` whose result is settled: "Quaddig duel: You win: 5
// guesses against 6", then the sides, then a line for each round, the player's score of it and the
// answer the program's guess had, as Guess my code shares a game (scoreSymbols: ● a bull, ○ a cow,
// · neither). No code and no secret shows. Empty for a duel that goes on or awaits the secret.
std::string sharedDuelResult(CodeSet set, const DuelResult& result, std::span<const Score> playerScores,
                             std::span<const Response> programAnswers, const DuelShareTexts& texts = {});

} // namespace quaddig
