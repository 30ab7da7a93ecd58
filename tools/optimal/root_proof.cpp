#include "root_proof.h"

#include "line_files.h"
#include "worker_threads.h"

#include "exact_search/exact_search.h"
#include "strategy/counting_bound.h"

#include "strategy/decision_tree.h"
#include "strategy/strategies.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace quaddig {
namespace {

using Clock = std::chrono::steady_clock;

std::string programName(CodeSet set)
{
    return set == CodeSet::distinctDigits ? "quaddig" : "quaddig2";
}

// One second guess weighed at the part that one answer to the first guess leaves: the guesses in
// all that the part needs with it, or at least needs when `exact` is false.
struct SettledGuess {
    Code first;
    int response = 0;
    Code second;
    long guesses = 0;
    bool exact = false;
};

// The second guesses weighed so far, one a line, so that a stopped proof goes on where it was.
class Checkpoint {
public:
    Checkpoint(const std::string& path, CodeSet set) : header_("# quaddig_optimal checkpoint " + programName(set))
    {
        if (path.empty())
            return;
        readFrom(path);
        const bool isNew = settled_.empty() && !std::ifstream(path).good();
        dropLineCutShort(path);
        file_.open(path, std::ios::app);
        if (!file_)
            throw std::runtime_error("cannot write the checkpoint " + path);
        if (isNew)
            file_ << header_ << '\n' << std::flush;
    }

    const std::vector<SettledGuess>& settled() const { return settled_; }

    void write(const SettledGuess& guess)
    {
        if (!file_.is_open())
            return;
        const std::lock_guard guard(lock_);
        file_ << guess.first << ' ' << guess.response << ' ' << guess.second << ' ' << guess.guesses << ' '
              << (guess.exact ? "exact" : "atleast") << '\n'
              << std::flush;
    }

private:
    void readFrom(const std::string& path)
    {
        std::ifstream in(path);
        std::string line;
        if (!in || !std::getline(in, line))
            return;
        if (line != header_)
            throw std::runtime_error(path + " is not a checkpoint of this game");
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            int first = 0, second = 0;
            SettledGuess guess;
            std::string kind;
            if (!(fields >> first >> guess.response >> second >> guess.guesses >> kind))
                continue; // a line cut short by a stop in the middle of a write
            guess.first = Code(first);
            guess.second = Code(second);
            guess.exact = kind == "exact";
            settled_.push_back(guess);
        }
    }

    std::string header_;
    std::vector<SettledGuess> settled_;
    std::ofstream file_;
    std::mutex lock_;
};

struct PartSearch {
    int response = 0;
    std::vector<Code> codes;
    std::vector<BoundedGuess> seconds;
    std::mutex lock;
    // The part needs fewer guesses than this only with the best second guess found so far.
    long budget = 0;
    std::optional<Code> best;
};

// The parts of one first guess, each searched over its second guesses, which the threads share.
class FirstGuessProof {
public:
    FirstGuessProof(const ProofSettings& settings, SolvedSets& solved, Checkpoint& checkpoint, Code first, long budget)
        : settings_(settings), solved_(solved), checkpoint_(checkpoint), first_(first),
          kindsAfterFirst_(GuessKinds(settings.set, {}).after(first))
    {
        const auto codes = codesOf(settings.set);
        const auto parts = partition(first, codes);
        const auto shipped = shippedPartGuesses(settings.set, first, parts);
        long boundOfAll = long(codes.size());
        for (int response = 0; response < winningResponse; ++response)
            boundOfAll += countingBound(long(parts[std::size_t(response)].size()));
        for (int response = 0; response < winningResponse; ++response) {
            auto part = std::make_unique<PartSearch>();
            part->response = response;
            part->codes = parts[std::size_t(response)];
            const long ownBound = countingBound(long(part->codes.size()));
            part->budget = shipped[std::size_t(response)] ? *shipped[std::size_t(response)] + 1
                                                          : budget - boundOfAll + ownBound;
            if (part->codes.size() >= 3)
                part->seconds = ExactSearch::boundedGuesses(part->codes, kindsAfterFirst_);
            parts_.push_back(std::move(part));
        }
        resume();
        queueTasks();
    }

    // The fewest guesses in all with this first guess, or a number it needs at least.
    long run()
    {
        std::thread reporter([this] { report(); });
        workOnThreads(settings_.threads, [this] { work(); });
        {
            const std::lock_guard guard(doneLock_);
            done_ = true;
        }
        doneSignal_.notify_all();
        reporter.join();
        return total();
    }

    ProofOutcome outcome() const
    {
        ProofOutcome result{first_, total(), {}, setsSearched_.load()};
        for (const auto& part : parts_)
            result.parts.push_back({part->codes, guessesOf(*part), part->best});
        return result;
    }

private:
    struct Task {
        PartSearch* part;
        const BoundedGuess* second;
    };

    static long guessesOf(const PartSearch& part)
    {
        return part.codes.size() < 3 ? countingBound(long(part.codes.size())) : part.budget;
    }

    long total() const
    {
        long guesses = long(codesOf(settings_.set).size());
        for (const auto& part : parts_) {
            if (part->codes.size() >= 3 && !part->best)
                return unlimitedGuesses;
            guesses += guessesOf(*part);
        }
        return guesses;
    }

    void resume()
    {
        for (const SettledGuess& guess : checkpoint_.settled()) {
            if (guess.first != first_)
                continue;
            PartSearch& part = *parts_.at(std::size_t(guess.response));
            settledBefore_.push_back({guess.response, guess.second});
            if (guess.exact && guess.guesses < part.budget) {
                part.budget = guess.guesses;
                part.best = guess.second;
            }
        }
    }

    bool settledBefore(int response, Code second) const
    {
        return std::find(settledBefore_.begin(), settledBefore_.end(), std::pair{response, second})
               != settledBefore_.end();
    }

    // The largest parts first, each part's second guesses by their bounds.
    void queueTasks()
    {
        std::vector<PartSearch*> bySize;
        for (const auto& part : parts_)
            bySize.push_back(part.get());
        std::stable_sort(bySize.begin(), bySize.end(),
                         [](const PartSearch* a, const PartSearch* b) { return a->codes.size() > b->codes.size(); });
        for (PartSearch* part : bySize)
            for (const BoundedGuess& second : part->seconds)
                if (!settledBefore(part->response, second.guess))
                    tasks_.push_back({part, &second});
    }

    void work()
    {
        ExactSearch search(solved_);
        for (std::size_t next = nextTask_++; next < tasks_.size(); next = nextTask_++) {
            const Task& task = tasks_[next];
            PartSearch& part = *task.part;
            long budget = 0;
            {
                const std::lock_guard guard(part.lock);
                budget = part.budget;
            }
            const long before = search.setsSearched();
            const long guesses = task.second->bound >= budget
                                     ? task.second->bound
                                     : search.guessesWith(task.second->guess, part.codes, kindsAfterFirst_, budget);
            setsSearched_ += search.setsSearched() - before;
            {
                const std::lock_guard guard(part.lock);
                if (guesses < part.budget) {
                    part.budget = guesses;
                    part.best = task.second->guess;
                }
            }
            checkpoint_.write({first_, part.response, task.second->guess, guesses, guesses < budget});
            ++tasksDone_;
        }
    }

    void report()
    {
        if (!settings_.progress)
            return;
        const Clock::time_point start = Clock::now();
        std::unique_lock guard(doneLock_);
        while (!doneSignal_.wait_for(guard, settings_.progressInterval, [this] { return done_; })) {
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
            *settings_.progress << "[" << seconds << " s] first guess " << first_ << ": " << tasksDone_.load() << " of "
                                << tasks_.size() << " second guesses weighed, " << setsSearched_.load()
                                << " sets searched, " << solved_.size() << " sets remembered" << std::endl;
        }
    }

    const ProofSettings& settings_;
    SolvedSets& solved_;
    Checkpoint& checkpoint_;
    Code first_;
    GuessKinds kindsAfterFirst_;
    std::vector<std::unique_ptr<PartSearch>> parts_;
    std::vector<std::pair<int, Code>> settledBefore_;
    std::vector<Task> tasks_;
    std::atomic<std::size_t> nextTask_ = 0;
    std::atomic<long> tasksDone_ = 0;
    std::atomic<long> setsSearched_ = 0;
    std::mutex doneLock_;
    std::condition_variable doneSignal_;
    bool done_ = false;
};

} // namespace

std::vector<std::optional<long>> shippedPartGuesses(CodeSet set, Code firstGuess,
                                                    const std::array<std::vector<Code>, responseCount>& parts)
{
    std::vector<std::optional<long>> guesses(winningResponse);
    const DecisionTree& tree = decisionTree(StrategyKind::mean, set);
    if (tree.firstGuess() != firstGuess)
        return guesses;
    const auto codes = codesOf(set);
    const std::vector<int> perSecret = tree.guessesPerSecret();
    std::vector<int> byNumber(10000);
    for (std::size_t index = 0; index < codes.size(); ++index)
        byNumber[std::size_t(codes[index].number())] = perSecret[index];
    for (int response = 0; response < winningResponse; ++response) {
        long total = 0;
        for (Code code : parts[std::size_t(response)])
            total += byNumber[std::size_t(code.number())] - 1;
        guesses[std::size_t(response)] = total;
    }
    return guesses;
}

ProofOutcome proveFewestGuesses(const ProofSettings& settings, SolvedSets& solved)
{
    Checkpoint checkpoint(settings.checkpointPath, settings.set);
    const auto codes = codesOf(settings.set);
    std::optional<ProofOutcome> best;
    long budget = unlimitedGuesses;
    for (const BoundedGuess& first : ExactSearch::boundedGuesses(codes, GuessKinds(settings.set, {}))) {
        if (first.bound >= budget)
            break;
        FirstGuessProof proof(settings, solved, checkpoint, first.guess, budget);
        const long guesses = proof.run();
        if (guesses < budget) {
            budget = guesses;
            best = proof.outcome();
        }
    }
    if (!best)
        throw std::logic_error("no first guess reached the shipped tree");
    return *best;
}

// The budget of each child of a solved set: what the set's total leaves after the other
// children's bounds. It always exceeds the child's own fewest guesses, so the search finds them.
void appendOptimalSubtree(std::string& text, ExactSearch& search, std::span<const Code> inPlay, const GuessKinds& kinds,
                   Code guess, int depth, long guessesOfChildren)
{
    text += DecisionTree::lineOf(guess, depth);
    const auto parts = partition(guess, inPlay);
    const GuessKinds kindsAfter = kinds.after(guess);
    long boundOfChildren = 0;
    for (int response = 0; response < winningResponse; ++response)
        boundOfChildren += countingBound(long(parts[std::size_t(response)].size()));
    for (int response = 0; response < winningResponse; ++response) {
        const std::vector<Code>& part = parts[std::size_t(response)];
        if (part.size() < 3)
            continue;
        const long budget = guessesOfChildren - boundOfChildren + countingBound(long(part.size())) + 1;
        const long partGuesses = search.fewestGuesses(part, kindsAfter, budget);
        const SearchOutcome best = search.bestGuess(part, kindsAfter, partGuesses + 1);
        if (!best.guess || best.guesses != partGuesses)
            throw std::logic_error("a solved set was not found again");
        appendOptimalSubtree(text, search, part, kindsAfter, *best.guess, depth + 1, partGuesses - long(part.size()));
    }
}

std::string optimalTreeText(CodeSet set, const ProofOutcome& proof, SolvedSets& solved)
{
    ExactSearch search(solved);
    const GuessKinds kindsAfterFirst = GuessKinds(set, {}).after(proof.firstGuess);
    std::string text = DecisionTree::lineOf(proof.firstGuess, 0);
    for (const PartProof& part : proof.parts)
        if (part.guess)
            appendOptimalSubtree(text, search, part.codes, kindsAfterFirst, *part.guess, 1,
                          part.guesses - long(part.codes.size()));
    return text;
}

} // namespace quaddig
