#pragma once

#include "core/honest_play.h"

#include <iostream>
#include <map>
#include <string_view>

namespace quaddig::testing {

// How many games of each length it takes to find every secret of the program's code set.
inline std::map<int, int> playEverySecret(Game& game)
{
    std::map<int, int> gamesByGuesses;
    for (Code secret : codesOf(game.rules().codeSet))
        ++gamesByGuesses[playHonestly(game, secret, 20)];
    return gamesByGuesses;
}

inline void reportGameLengths(std::string_view program, const std::map<int, int>& gamesByGuesses)
{
    int games = 0;
    int guesses = 0;
    for (const auto& [length, count] : gamesByGuesses) {
        games += count;
        guesses += length * count;
    }
    std::cout << program << " over " << games << " secrets: average " << double(guesses) / games
              << " guesses, worst " << gamesByGuesses.rbegin()->first << '\n';
}

} // namespace quaddig::testing
