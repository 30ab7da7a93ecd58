#pragma once

#include "decision_tree.h"

#include "core/game.h"
#include "core/text_pattern.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quaddig {

// How the program chooses its guesses.
enum class StrategyKind {
    random,  // the program's own pick: a random code still in play
    mean,    // fewest guesses on average
    minimax, // fewest guesses at worst
};

struct StrategyNames {
    StrategyKind kind;
    // On the command line and in the settings.
    std::string_view name;
    // For the player, in English; the window gives it in the player's language.
    std::string_view title;
};

inline constexpr std::array<StrategyNames, 3> strategyNames{{
    {StrategyKind::random, "random", playerText("Strategies", "As the original: a random code in play")},
    {StrategyKind::mean, "mean", playerText("Strategies", "Fewest guesses on average")},
    {StrategyKind::minimax, "minimax", playerText("Strategies", "Fewest guesses at worst")},
}};

std::optional<StrategyKind> strategyNamed(std::string_view name);
const StrategyNames& namesOf(StrategyKind kind);

// The picker of `kind` in the game of `set`; none for random, the game's own pick.
const GuessPicker* guessPickerFor(StrategyKind kind, CodeSet set);

// The strategy whose picker `picker` is; random for none.
StrategyKind strategyOfPicker(const GuessPicker* picker, CodeSet set);

// The decision tree behind a picker that follows one.
const DecisionTree& decisionTree(StrategyKind kind, CodeSet set);

// Of `guesses`, the one whose parts of the codes in play score best by the strategy's own measure
// (the largest part for minimax, the sum of squared parts otherwise), a code in play on a tie,
// then the lowest: how the minimax trees were made, and the pick where the codes in play are not a
// set that the tree reaches (a game begun with other guesses).
Code oneStepGuess(StrategyKind kind, std::span<const Code> guesses, std::span<const Code> inPlay);

// The guesses that a pick off the tree weighs in the game of `set`: every code of the game, where
// there is time to weigh them all within a frame; else codes in play, spread evenly over them, as
// many as there is time for.
std::vector<Code> guessesToWeigh(CodeSet set, std::span<const Code> inPlay);

} // namespace quaddig
