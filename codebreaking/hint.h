#pragma once

#include "core/codes.h"

#include <optional>
#include <span>

namespace quaddig {

// Where a hint's guess comes from.
enum class HintSource {
    // The codes that fit are a set that the "Fewest guesses on average" tree reaches: its guess.
    tree,
    // Anywhere else: the guess that the same strategy's one-step measure weighs best.
    oneStep,
};

// The guess that the "Fewest guesses on average" strategy makes in a position.
struct Hint {
    Code guess;
    HintSource source = HintSource::tree;
    // The guesses that taking the hint at every turn from here needs on average over the codes
    // that fit, this one included: the tree's own count on the tree; off it, the hints played out
    // to the end against every code that fits. While the codes that fit are too many for a quick
    // play-out (hintPlayOutLimit), the fewest that any play after this guess can need instead,
    // as averageIsLowerBound says.
    std::optional<double> averageGuesses;
    bool averageIsLowerBound = false;
    // The average is the fewest that any play can need here, proved: the tree is proved optimal
    // at these codes.
    bool averageIsProved = false;

    bool operator==(const Hint&) const = default;
};

// Off the tree, the figure is worked out only while the codes that fit times the codes of the game
// are at most this many: up to 396 codes that fit in Quaddig, 200 in Quaddig2, where the play-out
// takes about a tenth of a second at most.
inline constexpr long hintPlayOutLimit = 2'000'000;

// The hint of the game of `set` once `codesThatFit` are the codes that fit every answer to
// `guessesAsked`; none when no code fits. Where the codes that fit are a renaming of a set of the
// tree (positions reordered and digits renamed alike: so are the codes after any first guess of
// four different digits in Quaddig), the hint is the tree's guess renamed. The guesses asked only
// make that search quicker: of the guesses that a renaming keeping them turns into each other, one
// is tried.
std::optional<Hint> hintFor(CodeSet set, std::span<const Code> codesThatFit, std::span<const Code> guessesAsked = {});

} // namespace quaddig
