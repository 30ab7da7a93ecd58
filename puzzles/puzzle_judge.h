#pragma once

#include "puzzle.h"
#include "winning_guesses.h"

#include <optional>

namespace quaddig {

// What the player is told of an answer to a Name the code puzzle: right, or the first clue that
// the code named contradicts, with the score it would have got there. A code that is not one of
// the program's is refused.
struct NamedCodeVerdict {
    bool refused = false;
    bool right = false;
    std::optional<FirstContradiction> contradiction;
};

// Of an answer to a Find the wrong answer puzzle: right, or whether at least the line was.
struct WrongAnswerVerdict {
    bool right = false;
    bool rightLine = false;
};

// Of a pick in a Win in N puzzle: a code that is no guess of the program is refused; a winning
// pick comes with the tree that proves it, a losing one with the answer that defeats it and the
// codes it then leaves.
struct WinningPickVerdict {
    bool refused = false;
    bool wins = false;
    std::optional<ProofTree> proof;
    std::optional<Defeat> defeat;
};

NamedCodeVerdict judgeNamedCode(const Puzzle& puzzle, Code named);
// `line` counts from 1.
WrongAnswerVerdict judgeWrongAnswer(const Puzzle& puzzle, int line, Response rightResponse);
WinningPickVerdict judgeWinningPick(const Puzzle& puzzle, Code pick);

} // namespace quaddig
