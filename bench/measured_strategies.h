#pragma once

#include "core/game.h"
#include "strategy/strategies.h"

#include <span>

namespace quaddig {

// The plain way of choosing a guess by how it splits the codes in play: every guess scored against
// every code in play with the literal text scorer, the parts counted in a map, and the guess whose
// parts score best by the strategy's measure taken (a code in play on a tie, then the lowest).
Code pickPlainly(StrategyKind kind, std::span<const Code> guesses, std::span<const Code> inPlay);

// Plays `secret` from the strategy's first guess on, every later guess picked plainly from every
// code of the game; the number of guesses.
int playPlainly(StrategyKind kind, CodeSet set, Code secret);

// A strategy's worst turn for the pick: its first guess answered with the response that keeps the
// most codes in play, just answered.
GameState worstTurn(StrategyKind kind, const GameRules& rules);

} // namespace quaddig
