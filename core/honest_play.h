#pragma once

#include "game.h"

namespace quaddig {

// Plays a new game against `secret`, answering every guess with its score against the secret,
// until the program guesses it: play without a window, for tests and measurements. Returns the
// number of guesses, the right one included, or 0 when `guessLimit` guesses have not found it.
int playHonestly(Game& game, Code secret, int guessLimit);

} // namespace quaddig
