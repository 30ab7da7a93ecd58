/*
 * Drives a Game without a window: each guess is compared before it is answered, so a hit on the
 * last allowed guess still counts.
 */
#include "honest_play.h"

#include "scoring.h"

namespace quaddig {

int playHonestly(Game& game, Code secret, int guessLimit)
{
    game.prepareNewGame(secret.text());
    game.startNewGame();
    for (int guesses = 1; guesses <= guessLimit; ++guesses) {
        const Code guess = game.state().guess;
        if (guess == secret)
            return guesses;
        const Score answer = scoreCodes(guess, secret);
        game.answer({answer.bulls, answer.cows});
    }
    return 0;
}

} // namespace quaddig
