#pragma once

#include "core/codes.h"
#include "core/random.h"
#include "strategy/strategies.h"

#include <array>
#include <map>
#include <string_view>

namespace quaddig {

// How hard the program plays its half of a duel.
enum class DuelStrength {
    beginner,   // the program's own random pick among the codes that fit
    strong,     // fewest guesses on average
    relentless, // fewest guesses at worst
    matched,    // an even chance for this player: now strong, now a beginner, duel by duel
};

inline constexpr std::array<DuelStrength, 4> everyDuelStrength{DuelStrength::beginner, DuelStrength::strong,
                                                               DuelStrength::relentless, DuelStrength::matched};

// On the command line and in the settings.
std::string_view nameOf(DuelStrength strength);

// How many games a player took of each number of guesses, the right one included.
using GamesByGuesses = std::map<int, long>;

// How many games the program's game of `kind` takes of each length over every code of `set`: exact
// for the strategies that follow a tree, and over a fixed row of random games for the random pick,
// the same in every run.
const GamesByGuesses& programGameLengths(StrategyKind kind, CodeSet set);

// The share of duels in which the matched program plays strong rather than as a beginner, so that
// against a player whose games take as many guesses as `playerGames` says it wins as often as it
// loses. 0 for a player weaker than the beginner, 1 for one stronger than strong play, 0.5 before
// the player's first game.
double matchedStrongShare(const GamesByGuesses& playerGames, CodeSet set);

// The strategy of one duel's program: for matched, strong with probability `strongShare`, drawn
// from `random`; the others' own.
StrategyKind duelStrategy(DuelStrength strength, double strongShare, RandomSource& random);

} // namespace quaddig
