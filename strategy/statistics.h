#pragma once

#include "strategies.h"

#include "core/game.h"

#include <vector>

namespace quaddig {

// How many guesses the games against a set of secrets took.
struct GuessCounts {
    // Games by the number of guesses they took, the right one included: gamesByGuesses[g].
    std::vector<long> gamesByGuesses;
    // Secrets that were not found within the limit.
    std::vector<Code> unbroken;

    void add(int guesses);
    void add(const GuessCounts& other);
    long games() const;
    long guesses() const;
    int worst() const;
    double average() const;
};

// The secrets are played in chunks of this many, each with a generator of its own for the random
// pick, so that the chunks can be played in any order, on any thread, and still give the same counts.
constexpr int secretsPerChunk = 100;
constexpr int statisticsGuessLimit = 50;

int chunkCount(CodeSet set);
// Plays the secrets of chunk `chunk` of the code set with strategy `kind`, answering every guess
// honestly.
GuessCounts playChunk(const GameRules& rules, StrategyKind kind, int chunk);
// Every secret of the code set, chunk by chunk.
GuessCounts playEverySecret(const GameRules& rules, StrategyKind kind);

} // namespace quaddig
