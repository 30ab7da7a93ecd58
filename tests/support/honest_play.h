#pragma once

#include "core/game.h"
#include "core/scoring.h"

#include <iostream>
#include <map>
#include <string_view>

namespace quaddig::testing {

// Plays a new game against `secret`, answering every guess with its score against the secret,
// until the program guesses it. Returns the number of guesses, the right one included, or 0 when
// the program has not found it after `guessLimit` guesses.
inline int playHonestly(Game& game, Code secret, int guessLimit = 20)
{
    game.prepareNewGame(secret.text());
    game.startNewGame();
    for (int guesses = 1; guesses <= guessLimit; ++guesses) {
        if (game.state().guess == secret)
            return guesses;
        const Score answer = scoreCodes(game.state().guess, secret);
        game.answer({answer.bulls, answer.cows});
    }
    return 0;
}

// How many games of each length it takes to find every secret of the program's code set.
inline std::map<int, int> playEverySecret(Game& game)
{
    std::map<int, int> gamesByGuesses;
    for (Code secret : codesOf(game.rules().codeSet))
        ++gamesByGuesses[playHonestly(game, secret)];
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
