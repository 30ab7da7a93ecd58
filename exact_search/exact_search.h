#pragma once

#include "guess_kinds.h"
#include "solved_sets.h"

#include "strategy/partition.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <span>
#include <vector>

namespace quaddig {

// No limit on the guesses a search may find.
constexpr long unlimitedGuesses = std::numeric_limits<long>::max() / 4;

// A guess with the least number of guesses in all that the codes in play can need after it.
struct BoundedGuess {
    Code guess;
    PartitionSizes sizes{};
    long bound = 0;
};

// The best guess found at a set of codes in play and the guesses in all that it needs; without a
// guess, no guess needs fewer than the budget and `guesses` is a number of guesses that every
// guess needs at least.
struct SearchOutcome {
    long guesses = 0;
    std::optional<Code> guess;
};

// Thrown out of a search that was stopped (ExactSearch: it has searched as many sets as it was
// allowed). Nothing it had not finished is remembered.
class SearchStopped : public std::runtime_error {
public:
    SearchStopped() : std::runtime_error("the search was stopped") {}
};

// The fewest guesses in all that a set of codes in play needs (every secret counts the guesses up
// to and including its own), by a branch and bound over the guesses: guesses tried in the order of
// their counting bound, each part of a guess allowed only what the best total so far leaves, and
// solved sets remembered by their key. Each thread has its own search; they may share what they
// have solved.
class ExactSearch {
public:
    explicit ExactSearch(SolvedSets& solved, bool useSolvedSets = true) : solved_(solved), useSolved_(useSolvedSets) {}

    // The fewest guesses in all when fewer than `budget`; otherwise a number no lower than
    // `budget` that the codes in play need at least. `kinds` holds the guesses asked so far.
    long fewestGuesses(std::span<const Code> inPlay, const GuessKinds& kinds, long budget);
    // The same search, telling the guess that reaches the fewest; the codes in play are searched
    // even when they were solved before.
    SearchOutcome bestGuess(std::span<const Code> inPlay, const GuessKinds& kinds, long budget);
    // The guesses in all with `guess` first, when fewer than `budget`; otherwise a number no lower
    // than `budget` that they need at least.
    long guessesWith(Code guess, std::span<const Code> inPlay, const GuessKinds& kinds, long budget);

    // A number of guesses that the codes in play need at least, looking `levels` guesses ahead:
    // the least, over the guesses, of the set's size and the bounds of its parts one level less;
    // the counting bound at the last level.
    static long lookaheadBound(std::span<const Code> inPlay, const GuessKinds& kinds, int levels);
    // The same, recording in `remembered` the bound of every set of three codes or more that it
    // works out, as a number of guesses the set needs at least.
    static long lookaheadBound(std::span<const Code> inPlay, const GuessKinds& kinds, int levels,
                               SolvedSets* remembered);

    // One guess of each kind that splits the codes in play and whose counting bound is below
    // `budget`, lowest bound first; `leastLeftOut`, where given, gets the lowest bound of the
    // guesses left out (unlimitedGuesses for none).
    static std::vector<BoundedGuess> boundedGuesses(std::span<const Code> inPlay, const GuessKinds& kinds,
                                                    long budget = unlimitedGuesses, long* leastLeftOut = nullptr);

    // How many sets of codes in play this search has searched (not found solved).
    long setsSearched() const { return setsSearched_; }

    // From now on, the search throws SearchStopped when it is about to search a set beyond
    // `moreSets` further sets; no limit when empty. A budget of work, not of time, so that a
    // stopped search stops at the same set on every machine.
    void stopAfter(std::optional<long> moreSets)
    {
        setLimit_ = moreSets ? std::optional<long>(setsSearched_ + *moreSets) : std::nullopt;
    }

private:
    long partsWith(Code guess, std::span<const Code> inPlay, const GuessKinds& kinds, long budget);

    SolvedSets& solved_;
    bool useSolved_;
    long setsSearched_ = 0;
    std::optional<long> setLimit_;
};

} // namespace quaddig
