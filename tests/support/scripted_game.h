#pragma once

#include "scripted_random.h"

#include "core/game.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quaddig::testing {

// A game of one program whose draws the test scripts.
template <const GameRules& (*rules)()>
class ScriptedGame : public ::testing::Test {
protected:
    // A new game against `secret` whose first guess is `firstGuess`.
    LogEntry startGame(std::u32string_view secret, int firstGuess)
    {
        random.thenDraw(firstGuess, 10000);
        game.prepareNewGame(ShortText(secret));
        return game.startNewGame();
    }

    ScriptedRandom random;
    Game game{rules(), random};
    const GameState& state = game.state();
};

} // namespace quaddig::testing
