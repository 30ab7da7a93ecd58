#pragma once

#include "core/codes.h"

#include <istream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quaddig {

// A proof file that the search writes, and its checker. The checker shares with the search only
// the scoring, the split of a set by a guess, the kinds of guess (GuessKinds) and the key of a set
// (setKey); it remembers nothing, has no budget and no clock, and works every figure out from the
// lines alone. The text, one item a line after the header "# quaddig_optimal proof GAME":
//
//   set ID PARENT GUESS B:C   the set ID is the part of the answer B:C to GUESS at the set PARENT
//                             (0: every code of the game); IDs rise, each after its parent.
//   bound ID N                every strategy needs at least N guesses in all for the set ID, each
//                             code counting its guesses from the set's next guess on, its own
//                             included. It holds when, for one guess of each kind that splits the
//                             set, the set's size and the bounds of the guess's parts (a part
//                             that some bound line names, a renaming of its set, or else the
//                             counting bound) come to N at least.
//   tree ID N                 a tree for the set ID that needs N guesses in all, in the text form
//   LINES                     of strategy/data from depth 0 on, walked against every code of the
//   end                       set.
//   .                         the end of a block (a stopped search leaves whole blocks).
//
// A set may have several bounds and trees; the highest bound and the lowest tree count. Every
// bound holds by the bounds of sets smaller than its own, so a file whose every line holds proves
// every figure in it.

struct CheckedPart {
    int id = 0;
    Code firstGuess;
    int response = 0;
    std::size_t codes = 0;
    // The highest bound and the lowest tree the file holds for the part.
    long atLeast = 0;
    std::optional<long> tree;
};

struct ProofCheck {
    // Empty when every line holds; else the first fault found, with its line.
    std::string fault;
    // The parts of a first guess (sets whose parent is 0), in the order of the file.
    std::vector<CheckedPart> parts;
    long boundsChecked = 0;
    long treesChecked = 0;
};

ProofCheck checkProof(std::istream& in, int threads);

// A tree over every code of `set` in the text form of strategy/data, played against every secret
// one at a time; empty when the text is not such a tree.
struct TreeWalk {
    std::string fault;
    long guesses = 0;
    // Secrets by the guesses they take.
    std::map<int, int> secretsByGuesses;
};

TreeWalk walkTree(std::string_view text, CodeSet set);

} // namespace quaddig
