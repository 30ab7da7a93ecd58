#include "exact_search.h"

#include "strategy/counting_bound.h"

#include <algorithm>
#include <numeric>

namespace quaddig {
namespace {

// Sets of one or two codes need no search: the one code, or the lower of the two and then the
// other, 1 or 1 + 2 guesses.
constexpr std::size_t smallestSearchedSet = 3;

// A code in play that leaves every other code in play alone in its part reaches the counting
// bound, 2n - 1, which no set can beat.
bool splitsApartByOneOfItsOwn(std::span<const PackedCode> inPlay)
{
    if (inPlay.size() > std::size_t(winningResponse) + 1)
        return false;
    return std::any_of(inPlay.begin(), inPlay.end(),
                       [&](const PackedCode& guess) { return largestPart(partitionSizes(guess, inPlay)) <= 1; });
}

} // namespace

long ExactSearch::fewestGuesses(std::span<const Code> inPlay, const GuessKinds& kinds, long budget)
{
    if (inPlay.size() < smallestSearchedSet)
        return countingBound(long(inPlay.size()));
    if (splitsApartByOneOfItsOwn(packed(inPlay)))
        return countingBound(long(inPlay.size()));
    if (!useSolved_)
        return bestGuess(inPlay, kinds, budget).guesses;
    const SetKey key = setKey(inPlay);
    if (const std::optional<SetOutcome> known = solved_.find(key)) {
        if (known->exact || known->guesses >= budget)
            return known->guesses;
    }
    const SearchOutcome outcome = bestGuess(inPlay, kinds, budget);
    solved_.record(key, {outcome.guesses, outcome.guess.has_value()});
    return outcome.guesses;
}

SearchOutcome ExactSearch::bestGuess(std::span<const Code> inPlay, const GuessKinds& kinds, long budget)
{
    if (setLimit_ && setsSearched_ >= *setLimit_)
        throw SearchStopped();
    ++setsSearched_;
    long best = budget;
    std::optional<Code> bestGuess;
    long leastNeeded = unlimitedGuesses;
    for (const BoundedGuess& candidate : boundedGuesses(inPlay, kinds, budget, &leastNeeded)) {
        if (candidate.bound >= best) {
            leastNeeded = std::min(leastNeeded, candidate.bound);
            break;
        }
        const long guesses = guessesWith(candidate.guess, inPlay, kinds, best);
        if (guesses < best) {
            best = guesses;
            bestGuess = candidate.guess;
        } else {
            leastNeeded = std::min(leastNeeded, guesses);
        }
    }
    if (bestGuess)
        return {best, bestGuess};
    return {leastNeeded, std::nullopt};
}

// The parts are solved smallest first: their exact figures replace their bounds early, and what
// is left of the budget for the large parts is then known as tightly as it can be.
long ExactSearch::guessesWith(Code guess, std::span<const Code> inPlay, const GuessKinds& kinds, long budget)
{
    auto parts = partition(guess, inPlay);
    std::array<int, winningResponse> order;
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return parts[std::size_t(a)].size() < parts[std::size_t(b)].size(); });
    long solvedGuesses = long(inPlay.size());
    long boundOfTheRest = 0;
    for (int response : order)
        boundOfTheRest += countingBound(long(parts[std::size_t(response)].size()));
    std::optional<GuessKinds> kindsAfter;
    for (int response : order) {
        const std::vector<Code>& part = parts[std::size_t(response)];
        boundOfTheRest -= countingBound(long(part.size()));
        if (part.size() >= smallestSearchedSet && !kindsAfter)
            kindsAfter = kinds.after(guess);
        solvedGuesses += part.size() < smallestSearchedSet
                             ? countingBound(long(part.size()))
                             : fewestGuesses(part, *kindsAfter, budget - solvedGuesses - boundOfTheRest);
        if (solvedGuesses + boundOfTheRest >= budget)
            return solvedGuesses + boundOfTheRest;
    }
    return solvedGuesses;
}

long ExactSearch::lookaheadBound(std::span<const Code> inPlay, const GuessKinds& kinds, int levels)
{
    return lookaheadBound(inPlay, kinds, levels, nullptr);
}

long ExactSearch::lookaheadBound(std::span<const Code> inPlay, const GuessKinds& kinds, int levels,
                                 SolvedSets* remembered)
{
    if (levels == 0 || inPlay.size() < smallestSearchedSet)
        return countingBound(long(inPlay.size()));
    long best = unlimitedGuesses;
    for (const BoundedGuess& candidate : boundedGuesses(inPlay, kinds)) {
        if (candidate.bound >= best)
            break;
        const auto parts = partition(candidate.guess, inPlay);
        const GuessKinds kindsAfter = kinds.after(candidate.guess);
        long total = candidate.bound;
        for (int response = 0; response < winningResponse && total < best; ++response) {
            const std::vector<Code>& part = parts[std::size_t(response)];
            total += lookaheadBound(part, kindsAfter, levels - 1, remembered) - countingBound(long(part.size()));
        }
        best = std::min(best, total);
    }
    if (remembered && best != unlimitedGuesses)
        remembered->record(setKey(inPlay), {best, false});
    return best;
}

// On equal bounds the guess with the smaller sum of squared parts comes first: it tends to lead to
// the better tree, and a good total found early cuts the most.
std::vector<BoundedGuess> ExactSearch::boundedGuesses(std::span<const Code> inPlay, const GuessKinds& kinds,
                                                      long budget, long* leastLeftOut)
{
    const std::vector<PackedCode> packedInPlay = packed(inPlay);
    const auto everyCode = packedCodes();
    const long size = long(inPlay.size());
    struct Ranked {
        BoundedGuess guess;
        long squares = 0;
    };
    std::vector<Ranked> ranked;
    long leastLeft = unlimitedGuesses;
    for (Code kind : kinds.forCodesInPlay(inPlay)) {
        const PartitionSizes sizes = partitionSizes(everyCode[std::size_t(kind.number())], packedInPlay);
        if (std::find(sizes.begin(), sizes.end(), int(size)) != sizes.end())
            continue;
        const long bound = countingBound(sizes, size);
        if (bound >= budget)
            leastLeft = std::min(leastLeft, bound);
        else
            ranked.push_back({{kind, sizes, bound}, sumOfSquaredParts(sizes)});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.guess.bound != b.guess.bound)
            return a.guess.bound < b.guess.bound;
        return a.squares != b.squares ? a.squares < b.squares : a.guess.guess.number() < b.guess.guess.number();
    });
    if (leastLeftOut)
        *leastLeftOut = std::min(*leastLeftOut, leastLeft);
    std::vector<BoundedGuess> guesses;
    guesses.reserve(ranked.size());
    for (const Ranked& each : ranked)
        guesses.push_back(each.guess);
    return guesses;
}

} // namespace quaddig
