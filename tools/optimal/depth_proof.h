#pragma once

#include "exact_search/depth_limited_search.h"

#include "core/codes.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quaddig {

struct DepthProofSettings {
    CodeSet set = CodeSet::anyDigits;
    int guesses = 6;
    int threads = 2;
    // Where a line goes for each second guess tried; none when null.
    std::ostream* progress = nullptr;
};

struct DepthProofOutcome {
    // A first guess after which every secret can be broken within the guesses; none when no first
    // guess can, which is then proved.
    std::optional<Code> firstGuess;
    // Every kind of first guess tried, with whether it keeps within the guesses.
    std::vector<std::pair<Code, bool>> firstGuessesTried;
    long setsSearched = 0;
};

// Whether every secret of the game can be broken within `settings.guesses` guesses: each kind of
// first guess in turn, its parts largest first, the second guesses of a part shared among the
// threads until one keeps the part within the guesses left.
DepthProofOutcome proveBreaksWithin(const DepthProofSettings& settings, DepthVerdicts& verdicts);

// A tree in the text form of strategy/data that breaks every secret within `guesses`, starting
// with `firstGuess`, which must keep within them.
std::string treeWithinText(CodeSet set, Code firstGuess, int guesses, DepthVerdicts& verdicts);

} // namespace quaddig
