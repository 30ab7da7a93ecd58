#pragma once

#include "exact_search/guess_kinds.h"
#include "exact_search/set_key.h"
#include "exact_search/solved_sets.h"
#include "core/codes.h"

#include <mutex>
#include <unordered_map>
#include <span>
#include <string>
#include <vector>

namespace quaddig {

// A proof file, as proof_check.h reads it, written as the search settles its figures: one block at
// a time, each block ended by a line ".", so that a file cut off by a stop keeps every block before
// the cut. Opening a file that is there goes on after its last whole block.
class ProofWriter {
public:
    ProofWriter(const std::string& path, CodeSet set);

    CodeSet codeSet() const { return set_; }

    // Declares the part of `response` (an index, 0:0 first) to `firstGuess` over every code; its id.
    int declarePart(Code firstGuess, int response);
    // Writes that the set `id` needs at least `guesses` in all.
    void writeBound(int id, long guesses);
    // Writes a tree for the set `id` (in the text form of strategy/data, starting at depth 0) that
    // needs `guesses` in all.
    void writeTree(int id, long guesses, const std::string& treeText);
    // Writes the sets and bounds that establish that the codes in play of the set `id`, after the
    // guesses of `kinds`, need at least `guesses` in all with `guess` next: read from `solved`,
    // which a search filled, and searched again where it does not hold enough (`solved` unchanged).
    void writeGuessBound(int id, std::span<const Code> inPlay, const GuessKinds& kinds, Code guess, long guesses,
                         const SolvedSets& solved);

private:
    struct SetLine {
        int parent = 0;
        Code guess;
        int response = 0;
    };
    void append(const std::string& block);

    CodeSet set_;
    std::string path_;
    std::mutex lock_;
    int lastId_ = 0;
    // The highest bound written of each set (by its key) in this run: a set that a later bound needs
    // no higher is not written again.
    std::unordered_map<SetKey, long> written_;
};

} // namespace quaddig
