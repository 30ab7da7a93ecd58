#pragma once

#include "core/codes.h"
#include "core/game.h"
#include "core/short_text.h"

#include <optional>
#include <string>
#include <vector>

namespace quaddig {

// One move of a game after its new-game sequence, in the order the player made them.
struct GameMove {
    enum class Kind {
        answer,       // one of the thirteen answers to `guess`
        victory,      // four bulls for `guess`: the victory text, no turn
        randomSecret, // "Random": `secret` was drawn, and custom mode is off
        toggleCustom, // the custom toggle
    };

    Kind kind = Kind::answer;
    // The guess on screen when the move was made.
    Code guess;
    // For an answer.
    Response response;
    // For "Random".
    ShortText secret;

    bool operator==(const GameMove&) const = default;
};

// Everything needed to play a game again exactly: how it started, every move since, and the guess
// on screen now. Each guess after the first is the one on screen at the next move, or openGuess
// after the last; replaying the moves with these guesses set gives the same log and picture.
struct GameRecord {
    // What the guesses were scored against when the game started, and whether the secret was only
    // in the player's head.
    ShortText secret{placeholderSecret};
    bool customMode = false;
    std::vector<GameMove> moves;
    Code openGuess;
    // The answers noted before the game began and not yet written: outside custom mode the note
    // goes on from game to game, and the toggle in the middle of a game writes it out.
    std::string pendingNote;
    // How the program picks its guesses in this game, by the name the command line gives it;
    // empty for the program's own random pick.
    std::string strategy;

    // The guess that opened the game: the one on screen at the first move, or the open one.
    Code firstGuess() const { return moves.empty() ? openGuess : moves.front().guess; }

    bool operator==(const GameRecord&) const = default;
};

// An answer given in a game: the guess it answered, in log line `number`.
struct AnsweredGuess {
    int number = 0;
    Code guess;
    Response response;
};

// The record with the answer to the guess of log line `line` changed to `response`: its answer, or
// else its four bulls (taken back as many times as they were given). None when the line has
// neither. The guesses after it stay as they were.
std::optional<GameRecord> withAnswerChanged(const GameRecord& record, int line, Response response);

// The answers of a recorded game, in order. Each answer moves the game on by one line; four bulls
// do not.
std::vector<AnsweredGuess> answeredGuesses(const GameRecord& record);

} // namespace quaddig
