#pragma once

#include "core/game_state.h"
#include "strategy/guess_figures.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace quaddig {

// What the analysis window shows of a turn: the codes in play, how the guess on screen splits
// them, and the guesses that would split them best.
struct TurnAnalysis {
    // In the mosaic's order, lowest first.
    std::vector<Code> inPlay;
    std::optional<GuessFigures> guessOnScreen;
    // The best few guesses by each strategy's measure; none when no code is in play.
    std::vector<GuessFigures> bestForMean;
    std::vector<GuessFigures> bestForMinimax;
};

// The most codes in play that the analysis names; above it, only their number is told. A limit of
// its own beside the coach's (codebreaking/coach.h): the analysis window has room for a paragraph
// of codes, the coach for a line below the guess.
inline constexpr std::size_t namedCodesInPlayLimit = 100;

// How many better guesses the analysis shows for each strategy.
inline constexpr std::size_t betterGuessCount = 3;

// The codes still in play in `state`: until the first answer every code of `set`.
std::vector<Code> codesInPlay(const GameState& state, CodeSet set);

// The analysis of the turn whose codes in play are `inPlay`, after the answers to `guessesAsked`,
// with `guessOnScreen` asked next. Quick at any turn: guesses that the symmetries of the guesses
// asked turn into each other are weighed once.
TurnAnalysis analyseTurn(CodeSet set, std::vector<Code> inPlay, std::optional<Code> guessOnScreen,
                         std::span<const Code> guessesAsked);

} // namespace quaddig
