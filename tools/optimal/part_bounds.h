#pragma once

#include "core/codes.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quaddig {

// How the searches of a round are shared out among processes (the ranks of MPI): each process
// searches the second guesses whose place among the open ones is its number modulo the processes,
// and then every process gets what every one learnt. One process without it.
class RoundSharing {
public:
    virtual ~RoundSharing() = default;
    virtual int process() const = 0;
    virtual int processes() const = 0;
    // What each process handed in, in the order of the processes; every process calls it together.
    virtual std::vector<std::string> everyones(const std::string& mine) = 0;
};

struct PartBoundSettings {
    CodeSet set = CodeSet::anyDigits;
    Code firstGuess;
    int threads = 2;
    // The answers to the first guess (indices, 0:0 first) whose parts are bounded; every answer when
    // empty. The others keep their counting bound.
    std::vector<int> responses;
    // How far each second guess looks ahead (see ExactSearch::lookaheadBound) for the bound it
    // starts from, before its search; its counting bound when 0.
    int lookaheadLevels = 2;
    // The sets that the search of one second guess may search in all, over every run of it, and in
    // one round (see boundParts).
    long setsPerGuess = 100000;
    long setsPerRound = 20000;
    // The second guesses of each part searched in a round: those with the lowest bounds, this many
    // (all when 0).
    int lowestPerPart = 0;
    // The most sets remembered between rounds; beyond it the smallest are forgotten.
    long setsRemembered = 8000000;
    // Where each second guess's bound is written as it rises, and read back on a new start; none
    // when empty.
    std::string checkpointPath;
    // Where the proof of each bound is written (see proof_check.h); none when empty.
    std::string proofPath;
    // Where a line on the progress goes every `progressInterval`, and a line for each second guess
    // settled; none when null.
    std::ostream* progress = nullptr;
    std::chrono::seconds progressInterval{60};
    // The least time between two checkpoints of the second guesses still open.
    std::chrono::seconds checkpointInterval{600};
    // The processes that share the rounds; none for one process. Only the first writes the
    // checkpoint, the proof and the progress, and returns the bounds.
    RoundSharing* sharing = nullptr;
};

// A number of guesses that the codes of one answer to the first guess need at least, from the
// second guess on; `exact` when it is their fewest. `tree` is the number of guesses of the shipped
// tree's part (a tree of the first guess), when the tree opens with it.
struct PartBound {
    std::vector<Code> codes;
    long atLeast = 0;
    bool exact = false;
    std::optional<long> tree;
    // Whether the part was bounded over its second guesses; else its bound is the counting bound.
    bool searched = false;
    // The second guesses whose bound is still below the tree's figure.
    int openGuesses = 0;
};

// A bound for each part of the first guess (the thirteen answers that do not win, in order): the
// least, over one second guess of each kind, of the bound of that second guess, which starts from
// its parts' look-ahead bounds and which a search raises by asking again and again for one guess fewer than the bound so
// far needs, until the bound reaches the shipped tree's figure for the part, a tree of the bound
// is found, or the search has searched its sets. The searches go in rounds: in each, the open
// second guesses with the lowest bounds (`lowestPerPart` of each part) search on for at most
// `setsPerRound` sets, reading what all of them remembered by
// the end of the round before; so the bounds are the same whatever the number of threads, on every
// machine. A run started again from its checkpoint goes on from the bounds it holds, with nothing
// remembered; its figures may differ from those of a run never stopped, but every one is proved.
std::vector<PartBound> boundParts(const PartBoundSettings& settings);

} // namespace quaddig
