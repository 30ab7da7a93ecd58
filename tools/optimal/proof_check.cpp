/*
 * Reads a text proof of lower bounds on the guesses that sets of codes need, and works out each
 * claim again from the game's rules. Reading turns the lines into sets, bounds and trees, each
 * set's codes being derived from its parent's by a guess and an answer. The bounds are then
 * indexed by set and by size, checked on threads, and followed by the trees and a summary of the
 * first guess's parts. The first fault found is the one kept, and trees and summary wait for
 * bounds without fault. Walking a tree of the whole game uses the same tree reader.
 */
#include "proof_check.h"

#include "exact_search/guess_kinds.h"
#include "exact_search/set_key.h"
#include "strategy/counting_bound.h"
#include "strategy/partition.h"

#include <algorithm>
#include <functional>
#include <atomic>
#include <sstream>
#include <thread>
#include <unordered_map>

namespace quaddig {
namespace {

// Below this size a set is given neither a tree node nor a bound beyond its counting bound: one
// code takes one guess, and two take one and two.
constexpr std::size_t smallestBoundedSet = 3;

// A tree read over a set of codes: each node's guess, its child for each part of three codes or
// more, and the codes of each smaller part (the lower guessed first).
struct WalkedTree {
    struct Node {
        Code guess;
        // Indices into `nodes`, by answer; -1 where the part is in `smallParts` instead. The
        // winning answer has no entry, as nothing follows it.
        std::array<int, winningResponse> children{};
        std::array<std::vector<Code>, winningResponse> smallParts;
    };
    std::vector<Node> nodes;
};

struct TreeLine {
    int depth = 0;
    Code guess;
};

// The depth of a line is its count of leading spaces, so "  0123" is the code 0123 at depth 2.
// Blank lines and lines starting with '#' are skipped; a line that is not exactly four digits
// after its spaces, trailing spaces included, makes the whole text unreadable.
std::optional<std::vector<TreeLine>> treeLines(std::string_view text)
{
    std::vector<TreeLine> lines;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t depth = line.find_first_not_of(' ');
        if (depth == std::string::npos || line.size() - depth != 4
            || !std::all_of(line.begin() + long(depth), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        lines.push_back({int(depth), Code(std::stoi(line.substr(depth)))});
    }
    return lines;
}

// Reads the node of `lines[next]` for the codes in play; false when the lines are not such a tree.
bool readNode(const std::vector<TreeLine>& lines, std::size_t& next, int depth, std::span<const Code> inPlay,
              CodeSet set, WalkedTree& tree)
{
    if (next >= lines.size() || lines[next].depth != depth)
        return false;
    // The line is used up here, before the children are read, so the lines must be in preorder: a
    // node, then the subtrees of its larger parts in the order of the answers.
    const Code guess = lines[next++].guess;
    const auto everyCode = codesOf(set);
    if (std::find(everyCode.begin(), everyCode.end(), guess) == everyCode.end())
        return false;
    auto parts = partition(guess, inPlay);
    // A guess that leaves all the codes in one part tells nothing. Refusing it makes each child's
    // set strictly smaller than its parent's, so the recursion ends.
    if (std::any_of(parts.begin(), parts.end(), [&](const auto& part) { return part.size() == inPlay.size(); }))
        return false;
    // The node is reached by its index throughout, since reading the children adds to `nodes` and
    // may move its elements.
    const int index = int(tree.nodes.size());
    tree.nodes.push_back({guess, {}, {}});
    for (int response = 0; response < winningResponse; ++response) {
        std::vector<Code>& part = parts[std::size_t(response)];
        if (part.size() < smallestBoundedSet) {
            tree.nodes[std::size_t(index)].children[std::size_t(response)] = -1;
            tree.nodes[std::size_t(index)].smallParts[std::size_t(response)] = std::move(part);
            continue;
        }
        // The child adds itself to `nodes` before its own children, so its index is the size just
        // before it is read.
        const int child = int(tree.nodes.size());
        if (!readNode(lines, next, depth + 1, part, set, tree))
            return false;
        tree.nodes[std::size_t(index)].children[std::size_t(response)] = child;
    }
    return true;
}

// The guesses that `secret` takes from the tree's first guess on, that first guess included.
int guessesFor(const WalkedTree& tree, Code secret)
{
    const PackedCode packedSecret = packed(std::span<const Code>(&secret, 1)).front();
    int guesses = 0;
    int node = 0;
    while (true) {
        const WalkedTree::Node& at = tree.nodes[std::size_t(node)];
        ++guesses;
        // This comes before the answer is looked up: the winning answer would be an index past the
        // end of `children`.
        if (at.guess == secret)
            return guesses;
        const Code guess = at.guess;
        const int response = responseTo(packed(std::span<const Code>(&guess, 1)).front(), packedSecret);
        const int child = at.children[std::size_t(response)];
        if (child >= 0) {
            node = child;
            continue;
        }
        // The codes of a small part are guessed one after the other. If the tree's first guess
        // leaves two codes, the first takes 1 + 0 + 1 = 2 guesses and the second 1 + 1 + 1 = 3.
        // The secret must be one of the codes that the tree was read for, or it is not found here.
        const std::vector<Code>& part = at.smallParts[std::size_t(response)];
        return guesses + int(std::find(part.begin(), part.end(), secret) - part.begin()) + 1;
    }
}

std::optional<WalkedTree> readTree(std::string_view text, std::span<const Code> inPlay, CodeSet set)
{
    const auto lines = treeLines(text);
    if (!lines || inPlay.size() < smallestBoundedSet)
        return std::nullopt;
    WalkedTree tree;
    std::size_t next = 0;
    // Lines left over once the root's subtree is complete are as wrong as missing ones.
    if (!readNode(*lines, next, 0, inPlay, set, tree) || next != lines->size())
        return std::nullopt;
    return tree;
}

// A set is what remains of its parent's codes after `guess` is answered by `response`.
// `guessesAsked` holds the guesses from the root down to this one, in order, and decides which
// kinds of guess must be considered next.
struct SetLine {
    int parent = 0;
    Code guess;
    int response = 0;
    std::vector<Code> inPlay;
    std::vector<Code> guessesAsked;
};

struct BoundLine {
    int line = 0;
    int id = 0;
    long guesses = 0;
};

struct TreeBlock {
    int line = 0;
    int id = 0;
    long guesses = 0;
    std::string text;
};

// The index of an answer written as "1:2", bulls first. The winning answer gives nothing, like
// malformed text, because a set after it would have no guess left to make.
std::optional<int> responseOf(const std::string& text)
{
    if (text.size() != 3 || text[1] != ':')
        return std::nullopt;
    const int bulls = text[0] - '0';
    const int cows = text[2] - '0';
    for (int response = 0; response < winningResponse; ++response)
        if (responseAt(response).bulls == bulls && responseAt(response).cows == cows)
            return response;
    return std::nullopt;
}

class ProofChecker {
public:
    ProofCheck check(std::istream& in, int threads)
    {
        if (!read(in))
            return result_;
        // The index must be complete before the first check, as a bound may rest on another one
        // anywhere in the proof, even further down.
        keyBounds(threads);
        checkBounds(threads);
        if (result_.fault.empty())
            checkTrees();
        if (result_.fault.empty())
            summarise();
        return result_;
    }

private:
    // Keeps the first fault and drops later ones; returns false so that the reader can refuse and
    // stop in one statement.
    bool refuse(int line, const std::string& why)
    {
        if (result_.fault.empty())
            result_.fault = "line " + std::to_string(line) + ": " + why;
        return false;
    }

    bool read(std::istream& in)
    {
        std::string line;
        if (!std::getline(in, line))
            return refuse(1, "empty");
        if (line == "# quaddig_optimal proof quaddig")
            set_ = CodeSet::distinctDigits;
        else if (line != "# quaddig_optimal proof quaddig2")
            return refuse(1, "not a proof of quaddig_optimal");
        const auto everyCode = codesOf(set_);
        // Set 0 is every code of the game, with no guess asked. It is the root from which the
        // other sets descend, and it can have no bound or tree line of its own.
        sets_.push_back({0, Code(), 0, std::vector<Code>(everyCode.begin(), everyCode.end()), {}});
        for (int number = 2; std::getline(in, line); ++number) {
            std::istringstream fields(line);
            std::string kind;
            fields >> kind;
            if (kind == "set") {
                int id = 0, parent = 0, guess = 0;
                std::string answer;
                if (!(fields >> id >> parent >> guess >> answer) || !responseOf(answer))
                    return refuse(number, "a set line must be: set ID PARENT GUESS B:C");
                // Ids may leave gaps but never repeat, so a set once defined is not changed under
                // the bounds that name it. The gaps stay marked as undefined.
                if (id <= lastId_)
                    return refuse(number, "the set ids must rise");
                if (parent < 0 || parent >= id || !defined(parent))
                    return refuse(number, "the parent set is not defined before");
                const SetLine& above = sets_[std::size_t(parent)];
                const Code code(guess);
                if (std::find(everyCode.begin(), everyCode.end(), code) == everyCode.end())
                    return refuse(number, "the guess is not a code of the game");
                // `above` refers into `sets_`, so all that is needed of it is copied or derived
                // before the resize below, which may move the elements.
                SetLine set{parent, code, *responseOf(answer), {}, above.guessesAsked};
                // The codes are worked out here, not read, so the proof cannot name a set that its
                // guesses and answers do not lead to.
                set.inPlay = partition(code, above.inPlay)[std::size_t(set.response)];
                set.guessesAsked.push_back(code);
                sets_.resize(std::size_t(id) + 1);
                sets_[std::size_t(id)] = std::move(set);
                defined_.resize(std::size_t(id) + 1);
                defined_[std::size_t(id)] = true;
                lastId_ = id;
            } else if (kind == "bound") {
                BoundLine bound{number};
                if (!(fields >> bound.id >> bound.guesses) || !defined(bound.id) || bound.id == 0)
                    return refuse(number, "a bound line must be: bound ID N, of a set defined before");
                bounds_.push_back(bound);
            } else if (kind == "tree") {
                TreeBlock tree{number};
                if (!(fields >> tree.id >> tree.guesses) || !defined(tree.id) || tree.id == 0)
                    return refuse(number, "a tree line must be: tree ID N, of a set defined before");
                while (std::getline(in, line) && line != "end") {
                    ++number;
                    tree.text += line + '\n';
                }
                // Counts the "end" line, so that later faults still name the right line. At the
                // end of the input `line` is left empty and the tree is refused.
                ++number;
                if (line != "end")
                    return refuse(number, "the tree has no end line");
                trees_.push_back(std::move(tree));
            } else if (kind != "." && !line.empty()) {
                return refuse(number, "unknown line");
            }
        }
        return true;
    }

    bool defined(int id) const { return id == 0 || (id < int(defined_.size()) && defined_[std::size_t(id)]); }

    template <typename Work>
    static void onThreads(int threads, std::size_t count, Work work)
    {
        // The threads take the next index from one counter, so each index is worked on once and
        // slow ones do not hold up the rest. `work` must write only to what belongs to its index,
        // as nothing here locks.
        std::atomic<std::size_t> next = 0;
        std::vector<std::thread> workers;
        for (int thread = 0; thread < std::max(1, threads); ++thread)
            workers.emplace_back([&] {
                for (std::size_t index = next++; index < count; index = next++)
                    work(index);
            });
        for (std::thread& worker : workers)
            worker.join();
    }

    void keyBounds(int threads)
    {
        std::vector<SetKey> keys(bounds_.size());
        onThreads(threads, bounds_.size(),
                  [&](std::size_t index) { keys[index] = setKey(sets_[std::size_t(bounds_[index].id)].inPlay); });
        for (std::size_t index = 0; index < bounds_.size(); ++index) {
            // Sets with the same key share the highest bound claimed for any of them.
            long& best = boundByKey_[keys[index]];
            best = std::max(best, bounds_[index].guesses);
            const std::size_t size = keys[index].size();
            if (boundBySize_.size() <= size)
                boundBySize_.resize(size + 1);
            boundBySize_[size] = std::max(boundBySize_[size], bounds_[index].guesses);
        }
    }

    // The best bound known for a part: its counting bound, or a higher one that the proof claims
    // for its key. The claim may not have been checked yet; it is checked in its own turn.
    long boundOf(std::span<const Code> part) const
    {
        const long bound = countingBound(long(part.size()));
        if (part.size() < smallestBoundedSet)
            return bound;
        const auto found = boundByKey_.find(setKey(part));
        return found == boundByKey_.end() ? bound : std::max(bound, found->second);
    }

    // The fault of a bound, empty when it holds; `kinds` are those after the set's guesses.
    std::string faultOf(const BoundLine& bound, const GuessKinds& kinds) const
    {
        const SetLine& set = sets_[std::size_t(bound.id)];
        const std::vector<Code>& inPlay = set.inPlay;
        // The counting bound holds for any set of this size, so a claim no higher needs no look at
        // the guesses.
        if (bound.guesses <= countingBound(long(inPlay.size())))
            return {};
        if (inPlay.size() < smallestBoundedSet)
            return "the set of " + std::to_string(inPlay.size()) + " codes needs fewer";
        const auto packedInPlay = packed(inPlay);
        const auto everyCode = packedCodes();
        // The bound holds when, for one guess of each kind, the set needs at least that many
        // guesses. A single kind that falls short refuses it.
        for (Code guess : kinds.forCodesInPlay(inPlay)) {
            const PartitionSizes sizes = partitionSizes(everyCode[std::size_t(guess.number())], packedInPlay);
            // A guess that does not split the set costs a guess and leaves the same set, so it
            // cannot be the best. Skipping it also means that a bound rests only on strictly
            // smaller sets, so bounds cannot support one another in a circle.
            if (std::find(sizes.begin(), sizes.end(), int(inPlay.size())) != sizes.end())
                continue;
            if (countingBound(sizes, long(inPlay.size())) >= bound.guesses)
                continue;
            // The parts' bounds are looked up (a key each, the costly step) only until they come to
            // enough, those that can add most first.
            const auto parts = partition(guess, inPlay);
            // `guesses` is what is proved so far and `mostGuesses` what could still be reached if
            // each part had the highest bound of its size. For a claim of 40, start at 36 with
            // possible gains of 3, 2 and 1, so at most 42. If the first part gains only 1, they
            // become 37 and 40; if the second gains nothing, 37 and 38, and the third is not
            // looked up.
            long guesses = countingBound(sizes, long(inPlay.size()));
            std::vector<std::pair<long, int>> gains;
            long mostGuesses = guesses;
            for (int response = 0; response < winningResponse; ++response) {
                const std::size_t size = parts[std::size_t(response)].size();
                const long gain = size < boundBySize_.size() ? boundBySize_[size] - countingBound(long(size)) : 0;
                if (gain > 0)
                    gains.emplace_back(gain, response);
                mostGuesses += std::max(0L, gain);
            }
            std::sort(gains.begin(), gains.end(), std::greater<>());
            for (std::size_t next = 0; next < gains.size() && guesses < bound.guesses && mostGuesses >= bound.guesses;
                 ++next) {
                const std::vector<Code>& part = parts[std::size_t(gains[next].second)];
                const long gain = boundOf(part) - countingBound(long(part.size()));
                guesses += gain;
                mostGuesses -= gains[next].first - gain;
            }
            // The figure reported may be below the full sum of the parts' bounds, as the lookups
            // stop once the claim is out of reach.
            if (guesses < bound.guesses)
                return "with the guess " + guess.text().utf8() + " the set of " + std::to_string(inPlay.size())
                       + " codes is bounded by " + std::to_string(guesses) + " only";
        }
        return {};
    }

    // The bounds of sets after the same guesses are checked together, so that the kinds of guess
    // after those guesses are worked out once.
    void checkBounds(int threads)
    {
        std::vector<std::size_t> order(bounds_.size());
        for (std::size_t index = 0; index < order.size(); ++index)
            order[index] = index;
        const auto asked = [&](std::size_t index) -> const std::vector<Code>& {
            return sets_[std::size_t(bounds_[index].id)].guessesAsked;
        };
        // Sorting brings equal lists of guesses side by side, so that each group below is one
        // unbroken range of `order`.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return std::lexicographical_compare(asked(a).begin(), asked(a).end(), asked(b).begin(), asked(b).end(),
                                                [](Code x, Code y) { return x.number() < y.number(); });
        });
        std::vector<std::pair<std::size_t, std::size_t>> groups;
        for (std::size_t start = 0; start < order.size();) {
            std::size_t end = start + 1;
            while (end < order.size() && asked(order[end]) == asked(order[start]))
                ++end;
            groups.emplace_back(start, end);
            start = end;
        }
        std::vector<std::string> faults(bounds_.size());
        onThreads(threads, groups.size(), [&](std::size_t group) {
            // Made inside the work on one group, so no two threads share it.
            const GuessKinds kinds(set_, asked(order[groups[group].first]));
            for (std::size_t at = groups[group].first; at < groups[group].second; ++at)
                faults[order[at]] = faultOf(bounds_[order[at]], kinds);
        });
        // Faults are reported in the order of the proof's lines after the threads are done, so the
        // one kept does not depend on their number or timing.
        for (std::size_t index = 0; index < bounds_.size(); ++index)
            if (!faults[index].empty())
                refuse(bounds_[index].line, faults[index]);
        result_.boundsChecked = long(bounds_.size());
    }

    void checkTrees()
    {
        for (const TreeBlock& block : trees_) {
            const std::vector<Code>& inPlay = sets_[std::size_t(block.id)].inPlay;
            const auto tree = readTree(block.text, inPlay, set_);
            if (!tree) {
                refuse(block.line, "not a tree of the set");
                return;
            }
            long guesses = 0;
            for (Code secret : inPlay)
                guesses += guessesFor(*tree, secret);
            // The total over the secrets must equal the claim exactly; a tree that does better
            // than it says is refused too.
            if (guesses != block.guesses) {
                refuse(block.line, "the tree needs " + std::to_string(guesses) + " guesses");
                return;
            }
            ++result_.treesChecked;
        }
    }

    // A part declared again (by a run started again) counts once, with its highest bound.
    void summarise()
    {
        for (std::size_t id = 1; id < sets_.size(); ++id) {
            // Only sets straight below the root are parts of a first guess; deeper sets serve to
            // support their bounds.
            if (!defined(int(id)) || sets_[id].parent != 0)
                continue;
            const SetLine& set = sets_[id];
            auto part = std::find_if(result_.parts.begin(), result_.parts.end(), [&](const CheckedPart& known) {
                return known.firstGuess == set.guess && known.response == set.response;
            });
            // A new part starts from its counting bound, so it has a figure even without a bound
            // line. If it is declared as set 1 with bound 50 and again as set 90 with bound 53,
            // one entry remains, with id 1 and bound 53.
            if (part == result_.parts.end())
                part = result_.parts.insert(result_.parts.end(), {int(id), set.guess, set.response, set.inPlay.size(),
                                                                  countingBound(long(set.inPlay.size())), {}});
            for (const BoundLine& bound : bounds_)
                if (bound.id == int(id))
                    part->atLeast = std::max(part->atLeast, bound.guesses);
            for (const TreeBlock& tree : trees_)
                if (tree.id == int(id))
                    part->tree = std::min(part->tree.value_or(tree.guesses), tree.guesses);
        }
    }

    CodeSet set_ = CodeSet::anyDigits;
    std::vector<SetLine> sets_;
    std::vector<bool> defined_;
    int lastId_ = 0;
    std::vector<BoundLine> bounds_;
    std::vector<TreeBlock> trees_;
    std::unordered_map<SetKey, long> boundByKey_;
    // The highest bound of any set of each size.
    std::vector<long> boundBySize_;
    ProofCheck result_;
};

} // namespace

ProofCheck checkProof(std::istream& in, int threads)
{
    return ProofChecker().check(in, threads);
}

// Plays a tree for every code of the game and adds up the guesses, also counting how many secrets
// take each number of guesses. When the text is not such a tree, only `fault` is filled in.
TreeWalk walkTree(std::string_view text, CodeSet set)
{
    TreeWalk walk;
    const auto everyCode = codesOf(set);
    const auto tree = readTree(text, everyCode, set);
    if (!tree) {
        walk.fault = "not a tree of every code of the game";
        return walk;
    }
    for (Code secret : everyCode) {
        const int guesses = guessesFor(*tree, secret);
        walk.guesses += guesses;
        ++walk.secretsByGuesses[guesses];
    }
    return walk;
}

} // namespace quaddig
