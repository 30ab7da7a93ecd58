#include "part_bounds.h"

#include "bound_proof.h"
#include "line_files.h"
#include "root_proof.h"
#include "worker_threads.h"

#include "exact_search/exact_search.h"
#include "strategy/counting_bound.h"
#include "strategy/decision_tree.h"
#include "strategy/strategies.h"
#include "strategy/tree_texts.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

namespace quaddig {
namespace {

using Clock = std::chrono::steady_clock;

std::string answerText(int response)
{
    return std::to_string(responseAt(response).bulls) + ':' + std::to_string(responseAt(response).cows);
}

// One second guess at one part, and what its search has proved of it: the part needs at least
// `atLeast` guesses with it (exactly, when `exact`), found with `sets` sets searched in all.
struct SecondGuess {
    int response = 0;
    BoundedGuess guess;
    long atLeast = 0;
    bool exact = false;
    long sets = 0;
    // The bound last written to the proof and the checkpoint.
    long proved = 0;
    // What its search learnt in the round under way.
    std::unique_ptr<SolvedSets> learnt;
    // Whether this run has worked out its bound looking ahead (as it does before its first search).
    bool lookedAhead = false;
};

// The bound of each second guess, one a line, as it rises, so that a stopped run goes on where it
// was: "RESPONSE GUESS BOUND SETS exact|atleast". The last line of a second guess counts.
class BoundCheckpoint {
public:
    BoundCheckpoint(const std::string& path, CodeSet set, Code firstGuess, bool writes)
        : header_(std::string("# quaddig_optimal part bounds ") + (set == CodeSet::distinctDigits ? "quaddig" : "quaddig2")
                  + " first " + firstGuess.text().utf8())
    {
        if (path.empty())
            return;
        if (std::ifstream in(path); in) {
            std::string line;
            if (std::getline(in, line) && line != header_)
                throw std::runtime_error(path + " is not a checkpoint of these part bounds");
            while (std::getline(in, line)) {
                std::istringstream fields(line);
                int response = 0, guess = 0;
                Entry entry;
                std::string kind;
                if (!(fields >> response >> guess >> entry.atLeast >> entry.sets >> kind))
                    continue; // a line cut short by a stop in the middle of a write
                entry.exact = kind == "exact";
                entries_[{response, guess}] = entry;
            }
        }
        if (!writes)
            return;
        const bool isNew = entries_.empty();
        dropLineCutShort(path);
        file_.open(path, std::ios::app);
        if (!file_)
            throw std::runtime_error("cannot write the checkpoint " + path);
        if (isNew)
            file_ << header_ << '\n' << std::flush;
    }

    void resume(SecondGuess& second) const
    {
        const auto found = entries_.find({second.response, second.guess.guess.number()});
        if (found == entries_.end())
            return;
        second.atLeast = std::max(second.atLeast, found->second.atLeast);
        second.exact = found->second.exact;
        second.sets = found->second.sets;
    }

    void write(const SecondGuess& second)
    {
        if (!file_.is_open())
            return;
        const std::lock_guard guard(lock_);
        file_ << second.response << ' ' << second.guess.guess << ' ' << second.atLeast << ' ' << second.sets << ' '
              << (second.exact ? "exact" : "atleast") << '\n'
              << std::flush;
    }

private:
    struct Entry {
        long atLeast = 0;
        long sets = 0;
        bool exact = false;
    };
    std::string header_;
    std::map<std::pair<int, int>, Entry> entries_;
    std::ofstream file_;
    std::mutex lock_;
};

// The lines of the shipped tree's subtree for the part of `response`, from depth 0.
std::string shippedSubtree(CodeSet set, const std::array<std::vector<Code>, responseCount>& parts, int response)
{
    const std::string_view text = set == CodeSet::distinctDigits ? quaddigMeanTree : quaddig2MeanTree;
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    int child = 0;
    for (int before = 0; before < response; ++before)
        child += parts[std::size_t(before)].size() >= 3 ? 1 : 0;
    std::string subtree;
    int children = -1;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::size_t depth = lines[index].find_first_not_of(' ');
        if (depth == 1)
            ++children;
        if (children == child)
            subtree += lines[index].substr(1) + '\n';
        else if (children > child)
            break;
    }
    return subtree;
}

class PartBounder {
public:
    explicit PartBounder(const PartBoundSettings& settings)
        : settings_(settings), kindsAfterFirst_(GuessKinds(settings.set, {}).after(settings.firstGuess)),
          checkpoint_(settings.checkpointPath, settings.set, settings.firstGuess, isFirstProcess())
    {
        if (!settings.proofPath.empty() && isFirstProcess())
            proof_.emplace(settings.proofPath, settings.set);
        const auto codes = codesOf(settings.set);
        parts_ = partition(settings.firstGuess, codes);
        const auto shipped = shippedPartGuesses(settings.set, settings.firstGuess, parts_);
        for (int response = 0; response < winningResponse; ++response) {
            std::vector<Code>& part = parts_[std::size_t(response)];
            bounds_.push_back({part, countingBound(long(part.size())), part.size() < 3, shipped[std::size_t(response)],
                               bounded(response), 0});
            partIds_.push_back(proof_ && bounded(response) ? proof_->declarePart(settings.firstGuess, response) : 0);
        }
        // The kinds are worked out once, before the threads share them.
        kindsAfterFirst_.forCodesInPlay(parts_[0]);
        for (int response = 0; response < winningResponse; ++response)
            if (bounded(response) && parts_[std::size_t(response)].size() >= 3)
                for (const BoundedGuess& guess : ExactSearch::boundedGuesses(parts_[std::size_t(response)], kindsAfterFirst_)) {
                    SecondGuess second{response, guess, guess.bound, false, 0, 0, nullptr, false};
                    checkpoint_.resume(second);
                    second.proved = second.atLeast;
                    seconds_.push_back(std::move(second));
                }
        // The largest parts first, each part's second guesses by their bounds.
        std::stable_sort(seconds_.begin(), seconds_.end(), [&](const SecondGuess& a, const SecondGuess& b) {
            return parts_[std::size_t(a.response)].size() > parts_[std::size_t(b.response)].size();
        });
    }

    std::vector<PartBound> run()
    {
        start_ = Clock::now();
        lastCheckpoint_ = start_;
        std::thread reporter([this] {
            if (isFirstProcess())
                reportEveryInterval();
        });
        while (std::any_of(seconds_.begin(), seconds_.end(), [this](const SecondGuess& second) { return !settled(second); })) {
            round();
            checkpointWhenDue();
        }
        {
            const std::lock_guard guard(lock_);
            done_ = true;
        }
        doneSignal_.notify_all();
        reporter.join();
        summarise();
        if (proof_)
            writePartBounds();
        return bounds_;
    }

private:
    bool bounded(int response) const
    {
        return settings_.responses.empty()
               || std::find(settings_.responses.begin(), settings_.responses.end(), response) != settings_.responses.end();
    }

    // The figure that a second guess must reach to be no better than the shipped tree.
    long targetOf(const SecondGuess& second) const
    {
        return bounds_[std::size_t(second.response)].tree.value_or(unlimitedGuesses);
    }

    bool settled(const SecondGuess& second) const
    {
        return second.exact || second.atLeast >= targetOf(second) || second.sets >= settings_.setsPerGuess;
    }

    bool isFirstProcess() const { return !settings_.sharing || settings_.sharing->process() == 0; }

    // One round: every open second guess searches on for at most `setsPerRound` sets, reading what
    // the rounds before learnt and keeping what it learns to itself; then all it learnt is merged.
    // So what each search finds depends on the rounds alone, not on the threads or the processes.
    // The second guesses settled in the round then go into the proof and the checkpoint.
    void round()
    {
        const std::vector<SecondGuess*> open = lowestOpen();
        const int process = settings_.sharing ? settings_.sharing->process() : 0;
        const int processes = settings_.sharing ? settings_.sharing->processes() : 1;
        std::vector<SecondGuess*> mine;
        for (std::size_t index = 0; index < open.size(); ++index)
            if (int(index % std::size_t(processes)) == process)
                mine.push_back(open[index]);
        onThreads(mine, [this](SecondGuess& second) { searchOn(second); });
        if (settings_.sharing)
            shareRound(open, mine);
        for (SecondGuess* second : mine) {
            second->learnt->mergeInto(solved_);
            second->learnt.reset();
        }
        keepRememberedWithin();
        std::vector<SecondGuess*> settledNow;
        for (SecondGuess* second : open)
            if (settled(*second))
                settledNow.push_back(second);
        if (isFirstProcess())
            onThreads(settledNow, [this](SecondGuess& second) {
                keep(second, solved_);
                report(second);
            });
    }

    // The open second guesses of each part with the lowest bounds (`lowestPerPart` of them, all when
    // 0; of equal bounds, the first in order): the part's bound rises only when they rise.
    std::vector<SecondGuess*> lowestOpen()
    {
        std::map<int, std::vector<SecondGuess*>> byPart;
        for (SecondGuess& second : seconds_)
            if (!settled(second))
                byPart[second.response].push_back(&second);
        std::vector<SecondGuess*> open;
        for (auto& [response, seconds] : byPart) {
            std::stable_sort(seconds.begin(), seconds.end(),
                             [](const SecondGuess* a, const SecondGuess* b) { return a->atLeast < b->atLeast; });
            if (settings_.lowestPerPart > 0 && seconds.size() > std::size_t(settings_.lowestPerPart))
                seconds.resize(std::size_t(settings_.lowestPerPart));
            open.insert(open.end(), seconds.begin(), seconds.end());
        }
        std::stable_sort(open.begin(), open.end(), [this](const SecondGuess* a, const SecondGuess* b) {
            return a - seconds_.data() < b - seconds_.data();
        });
        return open;
    }

    template <typename Work>
    void onThreads(const std::vector<SecondGuess*>& seconds, Work work)
    {
        std::atomic<std::size_t> next = 0;
        workOnThreads(settings_.threads, [&] {
            for (std::size_t index = next++; index < seconds.size(); index = next++)
                work(*seconds[index]);
        });
    }

    // Each process hands on the figures of the second guesses it searched and what they learnt;
    // each takes the others' in. One line of figures a second guess, then its sets.
    void shareRound(const std::vector<SecondGuess*>& open, const std::vector<SecondGuess*>& mine)
    {
        std::string handed;
        for (const SecondGuess* second : mine) {
            const long index = long(std::find(open.begin(), open.end(), second) - open.begin());
            const std::string sets = second->learnt->serialised();
            handed += std::to_string(index) + ' ' + std::to_string(second->atLeast) + ' ' + (second->exact ? '1' : '0')
                      + ' ' + std::to_string(second->sets) + ' ' + std::to_string(sets.size()) + '\n' + sets;
        }
        const std::vector<std::string> everyones = settings_.sharing->everyones(handed);
        for (int process = 0; process < int(everyones.size()); ++process) {
            if (process == settings_.sharing->process())
                continue;
            const std::string& text = everyones[std::size_t(process)];
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t end = text.find('\n', at);
                std::istringstream fields(text.substr(at, end - at));
                long index = 0, atLeast = 0, sets = 0, size = 0;
                int exact = 0;
                fields >> index >> atLeast >> exact >> sets >> size;
                SecondGuess& second = *open.at(std::size_t(index));
                {
                    const std::lock_guard guard(lock_);
                    setsSearched_ += sets - second.sets;
                    second.atLeast = atLeast;
                    second.exact = exact != 0;
                    second.sets = sets;
                }
                solved_.recordSerialised(std::string_view(text).substr(end + 1, std::size_t(size)));
                at = end + 1 + std::size_t(size);
            }
        }
    }

    void searchOn(SecondGuess& second)
    {
        const std::vector<Code>& part = parts_[std::size_t(second.response)];
        auto learnt = std::make_unique<SolvedSets>(&solved_);
        ExactSearch search(*learnt);
        search.stopAfter(std::min(settings_.setsPerRound, settings_.setsPerGuess - second.sets));
        long bound = second.atLeast;
        if (!second.lookedAhead) {
            bound = std::max(bound, startingBound(second, *learnt));
            second.lookedAhead = true;
        }
        bool exact = false;
        try {
            while (!exact && bound < targetOf(second)) {
                const long guesses = search.guessesWith(second.guess.guess, part, kindsAfterFirst_, bound + 1);
                exact = guesses <= bound;
                bound = std::max(bound, guesses);
            }
        } catch (const SearchStopped&) {
        }
        {
            const std::lock_guard guard(lock_);
            setsSearched_ += search.setsSearched();
            second.sets += search.setsSearched();
            second.atLeast = bound;
            second.exact = exact;
        }
        second.learnt = std::move(learnt);
    }

    // The second guess's bound looking ahead: the part's size and its parts' look-ahead bounds, which
    // `learnt` records, so that the proof finds them.
    long startingBound(const SecondGuess& second, SolvedSets& learnt) const
    {
        if (settings_.lookaheadLevels == 0)
            return second.atLeast;
        const std::vector<Code>& part = parts_[std::size_t(second.response)];
        const auto parts = partition(second.guess.guess, part);
        const GuessKinds kindsAfter = kindsAfterFirst_.after(second.guess.guess);
        long bound = long(part.size());
        for (int response = 0; response < winningResponse; ++response)
            bound += ExactSearch::lookaheadBound(parts[std::size_t(response)], kindsAfter, settings_.lookaheadLevels,
                                                 &learnt);
        return bound;
    }

    // The sets remembered are kept within their limit by forgetting the smallest, which are the
    // quickest to search again; what is forgotten depends on the sets alone.
    void keepRememberedWithin()
    {
        while (solved_.size() > settings_.setsRemembered) {
            ++smallestRemembered_;
            solved_.forgetSmallerThan(smallestRemembered_);
        }
    }

    // At the end of the first round after each checkpoint interval, the bounds of the open second
    // guesses that rose go into the proof and the checkpoint, so that a stop loses little; the proof
    // does not write again a set whose bound it holds. When this happens changes no figure.
    void checkpointWhenDue()
    {
        const Clock::time_point now = Clock::now();
        if (now - lastCheckpoint_ < settings_.checkpointInterval || !isFirstProcess())
            return;
        std::vector<SecondGuess*> risen;
        for (SecondGuess& second : seconds_)
            if (!settled(second) && second.atLeast > second.proved)
                risen.push_back(&second);
        onThreads(risen, [this](SecondGuess& second) { keep(second, solved_); });
        if (proof_)
            writePartBounds();
        lastCheckpoint_ = now;
    }

    // The bound proved so far: into the proof, then into the checkpoint, which so never holds a
    // bound that the proof does not. Nothing that `solved` remembers changes.
    void keep(SecondGuess& second, const SolvedSets& solved)
    {
        const std::vector<Code>& part = parts_[std::size_t(second.response)];
        const long target = targetOf(second);
        if (proof_) {
            const int id = partIds_[std::size_t(second.response)];
            proof_->writeGuessBound(id, part, kindsAfterFirst_, second.guess.guess, std::min(second.atLeast, target),
                                    solved);
            if (second.exact && second.atLeast < target) {
                SolvedSets scratch(&solved);
                ExactSearch search(scratch);
                std::string text;
                appendOptimalSubtree(text, search, part, kindsAfterFirst_, second.guess.guess, 0,
                                     second.atLeast - long(part.size()));
                proof_->writeTree(id, second.atLeast, text);
            }
        }
        second.proved = second.atLeast;
        checkpoint_.write(second);
    }

    void summarise()
    {
        for (int response = 0; response < winningResponse; ++response) {
            PartBound& part = bounds_[std::size_t(response)];
            if (part.exact || !bounded(response))
                continue;
            long least = unlimitedGuesses;
            part.openGuesses = 0;
            for (const SecondGuess& second : seconds_)
                if (second.response == response) {
                    least = std::min(least, second.atLeast);
                    if (!second.exact && second.atLeast < targetOf(second))
                        ++part.openGuesses;
                }
            const bool treeOfLeast = std::any_of(seconds_.begin(), seconds_.end(), [&](const SecondGuess& second) {
                return second.response == response && second.exact && second.atLeast == least;
            });
            part.atLeast = part.tree ? std::min(least, *part.tree) : least;
            part.exact = treeOfLeast || (part.tree && least >= *part.tree);
        }
    }

    // Each part's bound, and where it meets the shipped tree, the shipped tree's part.
    // Each part's bound as far as the proof holds it (the least bound written of its second guesses,
    // the shipped tree's figure at most) when it has risen, and the shipped tree's part once the
    // bound meets it.
    void writePartBounds()
    {
        for (int response = 0; response < winningResponse; ++response) {
            const PartBound& part = bounds_[std::size_t(response)];
            const int id = partIds_[std::size_t(response)];
            if (id == 0 || part.codes.size() < 3)
                continue;
            long least = part.tree.value_or(unlimitedGuesses);
            for (const SecondGuess& second : seconds_)
                if (second.response == response)
                    least = std::min(least, second.proved);
            long& written = partBoundsWritten_[std::size_t(response)];
            if (least <= written)
                continue;
            proof_->writeBound(id, least);
            if (part.tree && least == *part.tree)
                proof_->writeTree(id, *part.tree, shippedSubtree(settings_.set, parts_, response));
            written = least;
        }
    }

    void report(const SecondGuess& second)
    {
        if (!settings_.progress)
            return;
        char line[200];
        const long target = targetOf(second);
        std::snprintf(line, sizeof line, "[%.0f s] %s, %zu codes, second guess %s: %s %ld guesses%s, %ld sets\n",
                      std::chrono::duration<double>(Clock::now() - start_).count(), answerText(second.response).c_str(),
                      parts_[std::size_t(second.response)].size(), second.guess.guess.text().utf8().c_str(),
                      second.exact ? "exactly" : "at least", second.atLeast,
                      second.exact || second.atLeast >= target ? ", settled" : "", second.sets);
        const std::lock_guard guard(reportLock_);
        *settings_.progress << line << std::flush;
    }

    // Every interval: the second guesses settled, each bounded part's least bound now, the gap to the
    // shipped tree, and how long closing it would take at the pace of the last ten intervals, or the
    // sets the budgets still allow would take at the pace so far, whichever is less.
    void reportEveryInterval()
    {
        if (!settings_.progress)
            return;
        std::deque<std::pair<double, long>> gaps;
        std::unique_lock guard(lock_);
        while (!doneSignal_.wait_for(guard, settings_.progressInterval, [this] { return done_; })) {
            std::ostringstream line;
            const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
            long setsLeft = 0;
            int open = 0;
            std::map<int, long> least;
            for (const SecondGuess& second : seconds_) {
                auto [entry, inserted] = least.try_emplace(second.response, second.atLeast);
                entry->second = std::min(entry->second, std::min(second.atLeast, targetOf(second)));
                if (!settled(second)) {
                    ++open;
                    setsLeft += settings_.setsPerGuess - second.sets;
                }
            }
            long gap = 0;
            line << "[" << std::lround(seconds) << " s] " << seconds_.size() - std::size_t(open) << " of "
                 << seconds_.size() << " second guesses settled; at least";
            for (const auto& [response, guesses] : least) {
                line << ' ' << answerText(response) << ' ' << guesses;
                gap += bounds_[std::size_t(response)].tree.value_or(guesses) - guesses;
            }
            gaps.emplace_back(seconds, gap);
            if (gaps.size() > 11)
                gaps.pop_front();
            const double pace = double(setsSearched_) / std::max(1.0, seconds);
            double minutesLeft = double(setsLeft) / std::max(1.0, pace) / 60.0;
            const double closing = double(gaps.front().second - gap) / std::max(1.0, seconds - gaps.front().first);
            if (closing > 0)
                minutesLeft = std::min(minutesLeft, double(gap) / closing / 60.0);
            line << "; " << gap << " below the tree; " << setsSearched_ << " sets searched, " << solved_.size()
                 << " remembered; about " << std::lround(minutesLeft) << " min left at this pace\n";
            const std::lock_guard reportGuard(reportLock_);
            *settings_.progress << line.str() << std::flush;
        }
    }

    const PartBoundSettings& settings_;
    GuessKinds kindsAfterFirst_;
    BoundCheckpoint checkpoint_;
    std::optional<ProofWriter> proof_;
    std::array<std::vector<Code>, responseCount> parts_;
    std::vector<PartBound> bounds_;
    std::vector<int> partIds_;
    std::vector<SecondGuess> seconds_;
    SolvedSets solved_;
    std::size_t smallestRemembered_ = 0;
    long setsSearched_ = 0;
    Clock::time_point lastCheckpoint_;
    std::array<long, winningResponse> partBoundsWritten_{};
    Clock::time_point start_;
    std::mutex lock_;
    std::condition_variable doneSignal_;
    bool done_ = false;
    std::mutex reportLock_;
};

} // namespace

std::vector<PartBound> boundParts(const PartBoundSettings& settings)
{
    return PartBounder(settings).run();
}

} // namespace quaddig
