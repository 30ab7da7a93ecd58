#pragma once

#include "exact_search/exact_search.h"
#include "exact_search/solved_sets.h"
#include "core/codes.h"
#include "strategy/partition.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quaddig {

struct ProofSettings {
    CodeSet set = CodeSet::distinctDigits;
    int threads = 2;
    // Where each weighed second guess is written as it is settled, and read back on a new start;
    // none when empty.
    std::string checkpointPath;
    // Where a line on the progress goes every `progressInterval`; none when null.
    std::ostream* progress = nullptr;
    std::chrono::seconds progressInterval{60};
};

// What the proof found for the codes that one answer to the first guess leaves.
struct PartProof {
    std::vector<Code> codes;
    long guesses = 0;
    // The second guess that reaches them; none for a part of fewer than three codes.
    std::optional<Code> guess;
};

struct ProofOutcome {
    Code firstGuess;
    // The fewest guesses in all over every secret.
    long guesses = 0;
    std::vector<PartProof> parts;
    long setsSearched = 0;
};

// The fewest guesses in all over every secret of the game, proved: every first guess of each kind
// weighed, and for the best one every part's fewest guesses found, the second guesses of the parts
// shared among the threads. The game's shipped tree for the fewest guesses on average bounds the
// parts of its own first guess from above.
ProofOutcome proveFewestGuesses(const ProofSettings& settings, SolvedSets& solved);

// The guesses in all that the shipped tree for the fewest guesses on average needs for each part of
// `firstGuess` (`parts`, as the first guess splits every code), from the second guess on; none when
// the tree opens with another guess.
std::vector<std::optional<long>> shippedPartGuesses(CodeSet set, Code firstGuess,
                                                    const std::array<std::vector<Code>, responseCount>& parts);

// A tree in the text form of strategy/data that reaches the proved figure, found again from what
// the proof solved (searching again where it solved nothing: after a restart from a checkpoint).
std::string optimalTreeText(CodeSet set, const ProofOutcome& proof, SolvedSets& solved);

// Appends to `text` the lines of a tree that starts with `guess` at `depth` for the codes in play
// and whose parts need `guessesOfChildren` in all, the fewest they can: each part's best guess is
// found again by `search`.
void appendOptimalSubtree(std::string& text, ExactSearch& search, std::span<const Code> inPlay,
                          const GuessKinds& kinds, Code guess, int depth, long guessesOfChildren);

} // namespace quaddig
