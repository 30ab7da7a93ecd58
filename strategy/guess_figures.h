#pragma once

#include "partition.h"
#include "strategies.h"

#include <cstddef>
#include <span>
#include <vector>

namespace quaddig {

class GuessSymmetries;

// How good a guess is for the codes in play, in the figures a player can weigh.
struct GuessFigures {
    Code guess;
    PartitionSizes parts{};
    // The codes expected to stay in play after its answer, each code in play as likely as any.
    double expectedLeft = 0;
    // The most codes that any answer but four bulls can leave.
    int largestPart = 0;
    // What the answer tells on average, in bits: the entropy of the split.
    double bits = 0;
    bool inPlay = false;
    // How many guesses split the codes in play alike by the symmetries of the game: this one and
    // those like it.
    int alike = 1;
};

GuessFigures figuresOf(Code guess, std::span<const Code> inPlay);

// Each kind of guess of `guesses` with its split of the codes in play: with `symmetries` that keep
// the codes in play, guesses of one kind are weighed once, as the lowest of them, and counted in
// `alike`; without, every guess on its own. Only the split and `inPlay` are worked out.
std::vector<GuessFigures> weighGuesses(std::span<const Code> guesses, std::span<const Code> inPlay,
                                       const GuessSymmetries* symmetries = nullptr);

// The `count` best of the guesses weighed by the measure of strategy `kind` (the largest part for
// minimax, the expected codes left otherwise), a code in play first on a tie, then the lowest; with
// every figure worked out.
std::vector<GuessFigures> bestOf(StrategyKind kind, std::vector<GuessFigures> weighed, std::size_t count);

// The two together.
std::vector<GuessFigures> bestGuesses(StrategyKind kind, std::span<const Code> guesses,
                                      std::span<const Code> inPlay, std::size_t count,
                                      const GuessSymmetries* symmetries = nullptr);

} // namespace quaddig
