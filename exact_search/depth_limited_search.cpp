/*
 * Decides whether a set of codes in play can be broken within a number of guesses, and by which
 * guess. breaksWithin settles what it can from the set's size and the remembered verdicts, and
 * otherwise calls guessWithin, which tries ranked guesses through breaksWithAt; that goes back to
 * breaksWithin for each part with one guess fewer. The verdicts are split into shards by the key's
 * hash, each with its own lock, so threads wait for each other only within a shard.
 */
#include "depth_limited_search.h"

#include "exact_search.h"
#include "strategy/partition.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace quaddig {

std::optional<DepthVerdict> DepthVerdicts::find(const SetKey& key) const
{
    const Shard& shard = shardOf(key);
    const std::lock_guard guard(shard.lock);
    const auto found = shard.verdicts.find(key);
    if (found == shard.verdicts.end())
        return std::nullopt;
    return found->second;
}

void DepthVerdicts::recordWithin(const SetKey& key, int guesses)
{
    Shard& shard = shardOf(key);
    const std::lock_guard guard(shard.lock);
    const auto [place, isNew] = shard.verdicts.try_emplace(key);
    // An existing verdict is only ever tightened, so the order in which threads record does not
    // matter: 5 and then 6 leaves 5. A new one starts at the defaults, which any real bound
    // improves.
    place->second.within = std::min(place->second.within, guesses);
    if (isNew)
        ++size_;
}

void DepthVerdicts::recordNotWithin(const SetKey& key, int guesses)
{
    Shard& shard = shardOf(key);
    const std::lock_guard guard(shard.lock);
    const auto [place, isNew] = shard.verdicts.try_emplace(key);
    place->second.notWithin = std::max(place->second.notWithin, guesses);
    if (isNew)
        ++size_;
}

DepthVerdicts::Shard& DepthVerdicts::shardOf(const SetKey& key) const
{
    return shards_[std::hash<SetKey>{}(key) % shardCount];
}

long mostCodesWithin(int guesses)
{
    long most = 0;
    // Gives 1, 14 and 183 for one, two and three guesses: 1 + 13 * 14 = 183.
    for (int guess = 0; guess < guesses; ++guess)
        most = 1 + long(winningResponse) * most;
    return most;
}

namespace {

// With two guesses left, the next guess must leave every other code alone in its part. A code in
// play is the likelier such guess, and the only one when fourteen codes are in play.
bool splitsIntoSingletons(std::span<const Code> inPlay, CodeSet set)
{
    const std::vector<PackedCode> packedInPlay = packed(inPlay);
    const auto everyCode = packedCodes();
    const auto alone = [&](Code guess) {
        return largestPart(partitionSizes(everyCode[std::size_t(guess.number())], packedInPlay)) <= 1;
    };
    if (std::any_of(inPlay.begin(), inPlay.end(), alone))
        return true;
    if (inPlay.size() > std::size_t(winningResponse))
        return false;
    const auto codes = codesOf(set);
    return std::any_of(codes.begin(), codes.end(), alone);
}

} // namespace

bool DepthLimitedSearch::breaksWithin(std::span<const Code> inPlay, const GuessKinds& kinds, int guesses)
{
    const long size = long(inPlay.size());
    // An empty set needs no guess and a single code needs one. From here on there are at least two
    // codes, so the size test below also refuses a single guess.
    if (size <= 1)
        return guesses >= size;
    if (size > mostCodesWithin(guesses))
        return false;
    if (guesses == 2)
        return splitsIntoSingletons(inPlay, kinds.codeSet());
    if (!useVerdicts_)
        return guessWithin(inPlay, kinds, guesses).has_value();
    // The key holds neither the kinds nor the limit. A set known to break within 5 but not within
    // 3 answers at once for 6 and for 2; only 4 is searched.
    const SetKey key = setKey(inPlay);
    if (const std::optional<DepthVerdict> known = verdicts_.find(key)) {
        if (guesses >= known->within)
            return true;
        if (guesses <= known->notWithin)
            return false;
    }
    // When the search is stopped, SearchStopped passes through here before anything is recorded,
    // so no unfinished search leaves a verdict.
    const bool breaks = guessWithin(inPlay, kinds, guesses).has_value();
    if (breaks)
        verdicts_.recordWithin(key, guesses);
    else
        verdicts_.recordNotWithin(key, guesses);
    return breaks;
}

std::optional<Code> DepthLimitedSearch::guessWithin(std::span<const Code> inPlay, const GuessKinds& kinds,
                                                    int guesses)
{
    // A plain count, not an atomic one: threads may share the verdicts but each needs its own
    // DepthLimitedSearch.
    ++setsSearched_;
    for (Code guess : candidateGuesses(inPlay, kinds, guesses)) {
        if (stop_ && stop_->load(std::memory_order_relaxed))
            throw SearchStopped();
        if (breaksWithAt(guess, inPlay, kinds, guesses))
            return guess;
    }
    return std::nullopt;
}

// The largest part first: it is the likeliest to fail, and a failure ends the guess.
bool DepthLimitedSearch::breaksWithAt(Code guess, std::span<const Code> inPlay, const GuessKinds& kinds,
                                      int guesses)
{
    auto parts = partition(guess, inPlay);
    // Covers the answers below winningResponse only; the guess itself, if in play, is already
    // broken and needs no more guesses.
    std::array<int, winningResponse> order;
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return parts[std::size_t(a)].size() > parts[std::size_t(b)].size(); });
    const long most = mostCodesWithin(guesses - 1);
    // Tested before the kinds are worked out and any part is searched, as one part that is too
    // large is enough to fail.
    if (long(parts[std::size_t(order.front())].size()) > most)
        return false;
    const GuessKinds kindsAfter = kinds.after(guess);
    return std::all_of(order.begin(), order.end(), [&](int response) {
        return breaksWithin(parts[std::size_t(response)], kindsAfter, guesses - 1);
    });
}

// On equal largest parts, the smaller sum of squared parts first, then a code in play, which may
// be the code itself.
std::vector<Code> DepthLimitedSearch::candidateGuesses(std::span<const Code> inPlay, const GuessKinds& kinds,
                                                       int guesses)
{
    const std::vector<PackedCode> packedInPlay = packed(inPlay);
    const auto everyCode = packedCodes();
    const long most = mostCodesWithin(guesses - 1);
    struct Ranked {
        Code guess;
        int largest = 0;
        long squares = 0;
        bool inPlay = false;
    };
    std::vector<Ranked> ranked;
    for (Code kind : kinds.forCodesInPlay(inPlay)) {
        const PartitionSizes sizes = partitionSizes(everyCode[std::size_t(kind.number())], packedInPlay);
        const int largest = largestPart(sizes);
        // Drops a guess that leaves some part too large for the guesses remaining, or that leaves
        // the whole set together and so tells nothing.
        if (largest > most || largest == int(inPlay.size()))
            continue;
        ranked.push_back({kind, largest, sumOfSquaredParts(sizes), sizes[std::size_t(winningResponse)] > 0});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.largest != b.largest)
            return a.largest < b.largest;
        if (a.squares != b.squares)
            return a.squares < b.squares;
        if (a.inPlay != b.inPlay)
            return a.inPlay;
        // The code's number settles the last ties, so the order does not depend on how the kinds
        // were listed, which std::sort would not preserve.
        return a.guess.number() < b.guess.number();
    });
    std::vector<Code> candidates;
    candidates.reserve(ranked.size());
    for (const Ranked& each : ranked)
        candidates.push_back(each.guess);
    return candidates;
}

} // namespace quaddig
