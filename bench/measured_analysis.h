#pragma once

#include "core/game.h"

#include <vector>

namespace quaddig {

// A turn as the analysis window sees it.
struct AnalysisTurn {
    CodeSet set;
    std::vector<Code> inPlay;
    Code guessOnScreen;
    std::vector<Code> guessesAsked;
};

// The turn that takes the analysis longest of those after one or two answers of a game that the
// mean strategy plays: every answer that leaves a code, and every second answer after it.
AnalysisTurn slowestAnalysisTurn(const GameRules& rules);

} // namespace quaddig
