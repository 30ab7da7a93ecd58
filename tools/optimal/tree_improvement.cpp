#include "tree_improvement.h"

#include "root_proof.h"
#include "worker_threads.h"

#include "exact_search/exact_search.h"
#include "strategy/counting_bound.h"
#include "strategy/decision_tree.h"

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <stdexcept>
#include <vector>

namespace quaddig {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t smallestStoredPart = 3;

struct TreeNode {
    Code guess;
    std::vector<Code> inPlay;
    GuessKinds kindsBefore;
    int depth = 0;
    std::array<std::unique_ptr<TreeNode>, winningResponse> children;
    // The guesses that the parts too small to be stored take.
    long guessesOfSmallParts = 0;
    // The lines of a better subtree found for the set, and the guesses it needs in all.
    std::optional<std::string> betterText;
    long betterGuesses = 0;
};

struct TreeLine {
    int depth = 0;
    Code guess;
};

std::vector<TreeLine> treeLines(std::string_view text)
{
    std::vector<TreeLine> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string line(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t depth = line.find_first_not_of(' ');
        lines.push_back({int(depth), Code(std::stoi(line.substr(depth)))});
    }
    return lines;
}

// The tree's text has been read by DecisionTree::fromText already, so it is known to be well formed.
std::unique_ptr<TreeNode> readNode(const std::vector<TreeLine>& lines, std::size_t& next, std::vector<Code> inPlay,
                                   const GuessKinds& kindsBefore)
{
    const TreeLine& line = lines.at(next++);
    auto node = std::make_unique<TreeNode>(TreeNode{line.guess, std::move(inPlay), kindsBefore, line.depth, {}, 0, {}, 0});
    auto parts = partition(node->guess, node->inPlay);
    const GuessKinds kindsAfter = kindsBefore.after(node->guess);
    for (int response = 0; response < winningResponse; ++response) {
        std::vector<Code>& part = parts[std::size_t(response)];
        if (part.size() >= smallestStoredPart)
            node->children[std::size_t(response)] = readNode(lines, next, std::move(part), kindsAfter);
        else
            node->guessesOfSmallParts += countingBound(long(part.size()));
    }
    return node;
}

long guessesOf(const TreeNode& node)
{
    if (node.betterText)
        return node.betterGuesses;
    long guesses = long(node.inPlay.size()) + node.guessesOfSmallParts;
    for (const auto& child : node.children)
        if (child)
            guesses += guessesOf(*child);
    return guesses;
}

void appendText(const TreeNode& node, std::string& text)
{
    if (node.betterText) {
        text += *node.betterText;
        return;
    }
    text += DecisionTree::lineOf(node.guess, node.depth);
    for (const auto& child : node.children)
        if (child)
            appendText(*child, text);
}

class TreeImprover {
public:
    TreeImprover(std::string_view treeText, const ImprovementSettings& settings) : settings_(settings)
    {
        DecisionTree::fromText(treeText, settings.set);
        const auto lines = treeLines(treeText);
        std::size_t next = 0;
        const auto codes = codesOf(settings.set);
        root_ = readNode(lines, next, std::vector<Code>(codes.begin(), codes.end()), GuessKinds(settings.set, {}));
        outcome_.guessesBefore = guessesOf(*root_);
        waiting_.push(root_.get());
    }

    ImprovementOutcome run()
    {
        start_ = Clock::now();
        workOnThreads(settings_.threads, [this] { work(); });
        outcome_.treeText.clear();
        appendText(*root_, outcome_.treeText);
        outcome_.guessesAfter = guessesOf(*root_);
        return outcome_;
    }

private:
    // The largest sets first: they take the longest, and the threads then end together.
    struct Larger {
        bool operator()(const TreeNode* a, const TreeNode* b) const { return a->inPlay.size() < b->inPlay.size(); }
    };

    TreeNode* nextNode()
    {
        std::unique_lock guard(lock_);
        queued_.wait(guard, [this] { return !waiting_.empty() || busy_ == 0; });
        if (waiting_.empty())
            return nullptr;
        TreeNode* node = waiting_.top();
        waiting_.pop();
        ++busy_;
        return node;
    }

    void finish(TreeNode& node, bool searchParts)
    {
        {
            const std::lock_guard guard(lock_);
            if (searchParts)
                for (const auto& child : node.children)
                    if (child)
                        waiting_.push(child.get());
            --busy_;
        }
        queued_.notify_all();
    }

    void work()
    {
        while (TreeNode* node = nextNode())
            finish(*node, node->inPlay.size() > settings_.largestSearched || !searchExactly(*node));
    }

    // Whether the set's subtree is now proved to need the fewest guesses possible.
    bool searchExactly(TreeNode& node)
    {
        const Clock::time_point started = Clock::now();
        const long before = guessesOf(node);
        long fewest = 0;
        long atLeast = 0;
        SolvedSets solved;
        ExactSearch search(solved);
        if (settings_.setsPerSet > 0)
            search.stopAfter(settings_.setsPerSet);
        try {
            fewest = fewestBelow(node, search, before, atLeast);
        } catch (const SearchStopped&) {
            const std::lock_guard guard(lock_);
            ++outcome_.setsGivenUp;
            report(node, ("given up, needs at least " + std::to_string(atLeast)).c_str(), before, before, started);
            return false;
        }
        search.stopAfter(std::nullopt);
        if (fewest < before)
            replace(node, search, fewest);
        const std::lock_guard guard(lock_);
        ++outcome_.setsProved;
        if (fewest < before)
            ++outcome_.setsBettered;
        report(node, fewest < before ? "bettered" : "already the fewest", before, std::min(fewest, before), started);
        if (fewest < before)
            writeTreeSoFar();
        return true;
    }

    // The fewest guesses the set needs when fewer than `budget`, else `budget`. A search for a tree
    // one guess below a bound it proves is much quicker than one for a tree below the budget, so the
    // bound is raised from the look-ahead bound one search at a time: each that finds no such tree
    // proves a higher bound, and the first that finds one has found the fewest.
    // `atLeast` holds the bound so far, for a search that is stopped.
    static long fewestBelow(const TreeNode& node, ExactSearch& search, long budget, long& atLeast)
    {
        atLeast = ExactSearch::lookaheadBound(node.inPlay, node.kindsBefore, 2);
        while (atLeast < budget) {
            const long guesses = search.fewestGuesses(node.inPlay, node.kindsBefore, atLeast + 1);
            if (guesses <= atLeast)
                return guesses;
            atLeast = guesses;
        }
        return budget;
    }

    void replace(TreeNode& node, ExactSearch& search, long fewest)
    {
        const SearchOutcome best = search.bestGuess(node.inPlay, node.kindsBefore, fewest + 1);
        if (!best.guess || best.guesses != fewest)
            throw std::logic_error("a solved set was not found again");
        std::string text;
        appendOptimalSubtree(text, search, node.inPlay, node.kindsBefore, *best.guess, node.depth,
                             fewest - long(node.inPlay.size()));
        const std::lock_guard guard(lock_);
        node.betterText = std::move(text);
        node.betterGuesses = fewest;
    }

    void report(const TreeNode& node, const char* what, long before, long after, Clock::time_point started) const
    {
        if (!settings_.progress)
            return;
        const auto seconds = [](Clock::duration span) { return std::chrono::duration<double>(span).count(); };
        char line[200];
        std::snprintf(line, sizeof line, "[%.0f s] depth %d, %zu codes: %s, %ld -> %ld guesses (%.1f s); tree %ld\n",
                      seconds(Clock::now() - start_), node.depth, node.inPlay.size(), what, before, after,
                      seconds(Clock::now() - started), guessesOf(*root_));
        *settings_.progress << line << std::flush;
    }

    void writeTreeSoFar() const
    {
        if (settings_.treeSoFarPath.empty())
            return;
        std::string text;
        appendText(*root_, text);
        std::ofstream out(settings_.treeSoFarPath);
        out << "# " << guessesOf(*root_) << " guesses in all, a tree so far of quaddig_optimal --improve\n" << text;
    }

    const ImprovementSettings& settings_;
    std::unique_ptr<TreeNode> root_;
    ImprovementOutcome outcome_;
    Clock::time_point start_;
    std::mutex lock_;
    std::condition_variable queued_;
    std::priority_queue<TreeNode*, std::vector<TreeNode*>, Larger> waiting_;
    int busy_ = 0;
};

} // namespace

ImprovementOutcome improveTree(std::string_view treeText, const ImprovementSettings& settings)
{
    return TreeImprover(treeText, settings).run();
}

} // namespace quaddig
