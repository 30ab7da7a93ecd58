#pragma once

#include "duel_strength.h"

#include "codebreaking/session_services.h"
#include "core/codes.h"
#include "record/game_record.h"

#include <optional>
#include <string>

namespace quaddig {

enum class DuelSide { player, program };

enum class DuelOutcome {
    playing,
    // Both codes are settled, and the player has still to type the secret kept in mind.
    awaitingSecret,
    playerWins,
    programWins,
    draw,
    // The secret kept in mind disagrees with an answer: no win for the player, whoever broke first.
    wrongAnswer,
};

// An answer of the player's to the program that the secret typed at the end disagrees with.
struct WrongAnswer {
    // The program's guess it answered, from 1.
    int guessNumber = 0;
    Code guess;
    Response given;
    Response right;

    bool operator==(const WrongAnswer&) const = default;
};

// How a duel stands, for the window to word: "You win: 5 guesses against 6".
struct DuelResult {
    DuelOutcome outcome = DuelOutcome::playing;
    int playerGuesses = 0;
    int programGuesses = 0;
    std::optional<WrongAnswer> wrongAnswer;

    bool operator==(const DuelResult&) const = default;
};

// A duel as it is kept: enough to bring it back exactly where it stood.
struct DuelRecord {
    CodeSet set = CodeSet::distinctDigits;
    DuelSide starter = DuelSide::player;
    DuelStrength strength = DuelStrength::beginner;
    // How the program picks its guesses in this duel.
    DuelPlay programPlay = DuelPlay::beginner;
    bool secretInMind = false;
    // The player's secret, once typed.
    std::optional<Code> playerSecret;
    // The program's code and the player's guesses at it.
    CodeBreakingRecord playerSide;
    // The program's guesses at the player's code and the player's answers.
    GameRecord programSide;

    bool operator==(const DuelRecord&) const = default;
};

// What keeps `record` from being a duel that was played so: sides that did not take their turns,
// a side that guessed on after the duel was over, answers that the typed secret does not give, a
// strength that does not play so. None for a duel that can be brought back.
std::optional<std::string> duelRecordFault(const DuelRecord& record);

} // namespace quaddig
