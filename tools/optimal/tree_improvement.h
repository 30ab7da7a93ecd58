#pragma once

#include "core/codes.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace quaddig {

struct ImprovementSettings {
    CodeSet set = CodeSet::anyDigits;
    int threads = 2;
    // Sets of more codes keep the tree's guess; only their parts are searched.
    std::size_t largestSearched = 400;
    // A search of one set that searches more sets than this is given up, and its parts are searched
    // instead; no limit when 0.
    long setsPerSet = 200000;
    // Where a line goes for each set searched; none when null.
    std::ostream* progress = nullptr;
    // Where the tree so far is written after each better subtree found; none when empty.
    std::string treeSoFarPath;
};

struct ImprovementOutcome {
    // The tree in the text form of strategy/data, without a comment.
    std::string treeText;
    long guessesBefore = 0;
    long guessesAfter = 0;
    // Sets whose subtree is now the fewest guesses possible, proved, and of those the ones whose
    // subtree was bettered.
    long setsProved = 0;
    long setsBettered = 0;
    // Sets whose search used up its sets.
    long setsGivenUp = 0;
};

// A tree at least as good as `treeText` (a tree in the text form of strategy/data): top down, the
// subtree of every set of up to `largestSearched` codes is replaced by one that needs the fewest
// guesses possible when the exact search finds one that needs fewer within its sets; where it does
// not, the set keeps its guess and its parts are searched in turn. The threads share the sets out;
// each set is searched with nothing remembered from the others, so the tree is the same whatever
// the number of threads.
ImprovementOutcome improveTree(std::string_view treeText, const ImprovementSettings& settings);

} // namespace quaddig
