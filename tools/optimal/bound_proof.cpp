#include "bound_proof.h"

#include "exact_search/exact_search.h"
#include "exact_search/set_key.h"
#include "strategy/counting_bound.h"
#include "strategy/partition.h"

#include <algorithm>
#include <functional>
#include <fstream>
#include <queue>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

namespace quaddig {
namespace {

constexpr std::size_t smallestBoundedSet = 3;

std::string headerOf(CodeSet set)
{
    return std::string("# quaddig_optimal proof ") + (set == CodeSet::distinctDigits ? "quaddig" : "quaddig2");
}

std::string responseText(int response)
{
    return std::to_string(responseAt(response).bulls) + ':' + std::to_string(responseAt(response).cows);
}

// A set that a bound needs, with the claim it must bear: found as part `response` of `guess` at
// the set `parent` (an index into the sets, or -1 for the set the proof starts from).
struct NeededSet {
    std::vector<Code> inPlay;
    std::vector<Code> guessesAsked;
    int parent = -1;
    Code guess;
    int response = 0;
    long guesses = 0;
    SetKey key;
};

// Works out, from what a search remembered, the sets and their bounds that establish a bound: each
// set needed is expanded once, the largest first, so that its claim is the highest any larger set
// puts on it before its own parts are worked out. Every claim is lowered as far as the sum it
// stands in allows, so that lowering it further breaks the proof.
class BoundExtraction {
public:
    using Written = std::function<long(const SetKey&)>;

    BoundExtraction(CodeSet set, const SolvedSets& solved, Written written)
        : set_(set), solved_(&solved), search_(solved_), written_(std::move(written))
    {
    }

    void needGuess(int parent, std::span<const Code> inPlay, const GuessKinds& kinds, Code guess, long guesses)
    {
        auto parts = partition(guess, inPlay);
        const GuessKinds kindsAfter = kinds.after(guess);
        std::array<long, winningResponse> claims{};
        long sum = long(inPlay.size());
        for (int response = 0; response < winningResponse; ++response) {
            const std::vector<Code>& part = parts[std::size_t(response)];
            claims[std::size_t(response)] = known(part);
            sum += claims[std::size_t(response)];
        }
        // Largest parts first: where the search stopped early, the large parts kept their bound.
        for (int response = 0; sum < guesses && response < winningResponse; ++response) {
            const std::vector<Code>& part = parts[std::size_t(response)];
            if (part.size() < smallestBoundedSet)
                continue;
            long& claim = claims[std::size_t(response)];
            const long raised = search_.fewestGuesses(part, kindsAfter, claim + guesses - sum);
            sum += std::max(raised, claim) - claim;
            claim = std::max(raised, claim);
        }
        if (sum < guesses)
            throw std::logic_error("the search did not establish the bound it reported");
        long slack = sum - guesses;
        for (int response = 0; response < winningResponse; ++response) {
            const std::vector<Code>& part = parts[std::size_t(response)];
            long& claim = claims[std::size_t(response)];
            const long lowered = std::min(slack, claim - countingBound(long(part.size())));
            claim -= lowered;
            slack -= lowered;
        }
        for (int response = 0; response < winningResponse; ++response) {
            std::vector<Code>& part = parts[std::size_t(response)];
            if (claims[std::size_t(response)] > countingBound(long(part.size())))
                need(parent, std::move(part), kindsAfter, guess, response, claims[std::size_t(response)]);
        }
    }

    // Expands every set needed, largest first; their order in `sets()` has each set after the
    // set it is a part of.
    void expand()
    {
        while (!queue_.empty()) {
            const int index = queue_.top().second;
            queue_.pop();
            const NeededSet& needed = sets_[std::size_t(index)];
            const GuessKinds kinds(set_, needed.guessesAsked);
            const std::vector<Code> inPlay = needed.inPlay;
            const long guesses = needed.guesses;
            const auto packedInPlay = packed(inPlay);
            for (Code guess : kinds.forCodesInPlay(inPlay)) {
                const PartitionSizes sizes = partitionSizes(guess, inPlay);
                if (std::find(sizes.begin(), sizes.end(), int(inPlay.size())) != sizes.end())
                    continue;
                if (countingBound(sizes, long(inPlay.size())) < guesses)
                    needGuess(index, inPlay, kinds, guess, guesses);
            }
        }
    }

    const std::vector<NeededSet>& sets() const { return sets_; }

private:
    long known(std::span<const Code> part) const
    {
        const long bound = countingBound(long(part.size()));
        if (part.size() < smallestBoundedSet)
            return bound;
        const std::optional<SetOutcome> outcome = solved_.find(setKey(part));
        return outcome ? std::max(bound, outcome->guesses) : bound;
    }

    void need(int parent, std::vector<Code> part, const GuessKinds& kindsAfter, Code guess, int response,
              long guesses)
    {
        SetKey key = setKey(part);
        if (written_(key) >= guesses)
            return;
        const auto found = indexByKey_.find(key);
        if (found != indexByKey_.end()) {
            NeededSet& known = sets_[std::size_t(found->second)];
            known.guesses = std::max(known.guesses, guesses);
            return;
        }
        const int index = int(sets_.size());
        const std::size_t size = part.size();
        const auto asked = kindsAfter.guessesAsked();
        sets_.push_back({std::move(part), std::vector<Code>(asked.begin(), asked.end()), parent, guess, response,
                         guesses, key});
        indexByKey_.emplace(std::move(key), index);
        queue_.emplace(size, index);
    }

    CodeSet set_;
    // What the search remembered, under what this extraction searches again.
    SolvedSets solved_;
    ExactSearch search_;
    // The highest bound of a set that the proof holds already.
    Written written_;
    std::vector<NeededSet> sets_;
    std::unordered_map<SetKey, int> indexByKey_;
    // The largest set first; of equal sizes, the one needed first.
    struct Later {
        bool operator()(const std::pair<std::size_t, int>& a, const std::pair<std::size_t, int>& b) const
        {
            return a.first != b.first ? a.first < b.first : a.second > b.second;
        }
    };
    std::priority_queue<std::pair<std::size_t, int>, std::vector<std::pair<std::size_t, int>>, Later> queue_;
};

} // namespace

ProofWriter::ProofWriter(const std::string& path, CodeSet set) : set_(set), path_(path)
{
    std::string kept;
    if (std::ifstream in(path); in) {
        std::string line;
        std::string block;
        if (std::getline(in, line) && line != headerOf(set))
            throw std::runtime_error(path + " is not a proof of this game");
        while (std::getline(in, line)) {
            if (in.eof())
                break; // a line cut short by a stop in the middle of a write
            block += line + '\n';
            if (line == ".") {
                kept += block;
                block.clear();
            }
        }
        std::istringstream lines(kept);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string kind;
            int id = 0;
            if (fields >> kind >> id && kind == "set")
                lastId_ = std::max(lastId_, id);
        }
    }
    std::ofstream out(path, std::ios::trunc);
    out << headerOf(set) << '\n' << kept << std::flush;
    if (!out)
        throw std::runtime_error("cannot write the proof " + path);
}

void ProofWriter::append(const std::string& block)
{
    std::ofstream out(path_, std::ios::app);
    out << block << ".\n" << std::flush;
    if (!out)
        throw std::runtime_error("cannot write the proof " + path_);
}

int ProofWriter::declarePart(Code firstGuess, int response)
{
    const std::lock_guard guard(lock_);
    const int id = ++lastId_;
    std::ostringstream line;
    line << "set " << id << " 0 " << firstGuess << ' ' << responseText(response) << '\n';
    append(line.str());
    return id;
}

void ProofWriter::writeBound(int id, long guesses)
{
    const std::lock_guard guard(lock_);
    append("bound " + std::to_string(id) + ' ' + std::to_string(guesses) + '\n');
}

void ProofWriter::writeTree(int id, long guesses, const std::string& treeText)
{
    const std::lock_guard guard(lock_);
    append("tree " + std::to_string(id) + ' ' + std::to_string(guesses) + '\n' + treeText + "end\n");
}

void ProofWriter::writeGuessBound(int id, std::span<const Code> inPlay, const GuessKinds& kinds, Code guess,
                                  long guesses, const SolvedSets& solved)
{
    BoundExtraction extraction(set_, solved, [this](const SetKey& key) {
        const std::lock_guard guard(lock_);
        const auto found = written_.find(key);
        return found == written_.end() ? 0L : found->second;
    });
    extraction.needGuess(-1, inPlay, kinds, guess, guesses);
    extraction.expand();
    const std::vector<NeededSet>& sets = extraction.sets();
    const std::lock_guard guard(lock_);
    const int first = lastId_ + 1;
    std::ostringstream block;
    for (const NeededSet& set : sets)
        block << "set " << first + (&set - sets.data()) << ' ' << (set.parent < 0 ? id : first + set.parent) << ' '
              << set.guess << ' ' << responseText(set.response) << '\n';
    for (const NeededSet& set : sets)
        block << "bound " << first + (&set - sets.data()) << ' ' << set.guesses << '\n';
    lastId_ += int(sets.size());
    append(block.str());
    for (const NeededSet& set : sets) {
        long& written = written_[set.key];
        written = std::max(written, set.guesses);
    }
}

} // namespace quaddig
