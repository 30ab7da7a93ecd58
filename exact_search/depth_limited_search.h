#pragma once

#include "guess_kinds.h"
#include "set_key.h"
#include "core/codes.h"

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>

namespace quaddig {

// What is known of the guesses a set of codes in play needs at worst: it can be broken within
// `within` guesses, and it cannot within `notWithin`.
struct DepthVerdict {
    int within = 1000;
    int notWithin = 0;
};

// The verdicts found so far, by the sets' keys; shared by the threads of a search.
class DepthVerdicts {
public:
    std::optional<DepthVerdict> find(const SetKey& key) const;
    void recordWithin(const SetKey& key, int guesses);
    void recordNotWithin(const SetKey& key, int guesses);
    long size() const { return size_.load(std::memory_order_relaxed); }

private:
    static constexpr std::size_t shardCount = 64;
    struct Shard {
        mutable std::mutex lock;
        std::unordered_map<SetKey, DepthVerdict> verdicts;
    };
    Shard& shardOf(const SetKey& key) const;

    mutable std::array<Shard, shardCount> shards_;
    std::atomic<long> size_ = 0;
};

// The most codes that `guesses` guesses can break, each: the first guess breaks one, and each of
// the thirteen other answers leaves a set that one guess fewer must break.
long mostCodesWithin(int guesses);

// Whether every code of a set of codes in play can be broken within a number of guesses, the one
// that breaks it included: so it is when some guess splits the set into parts that can each be
// broken within one guess fewer. Guesses are tried by their largest part, smallest first, and one
// of each kind; sets are remembered by their key, with what they can or cannot be broken within.
class DepthLimitedSearch {
public:
    explicit DepthLimitedSearch(DepthVerdicts& verdicts, bool useVerdicts = true)
        : verdicts_(verdicts), useVerdicts_(useVerdicts)
    {
    }

    bool breaksWithin(std::span<const Code> inPlay, const GuessKinds& kinds, int guesses);
    // A guess after which every part can be broken within `guesses` - 1 guesses, if there is one.
    std::optional<Code> guessWithin(std::span<const Code> inPlay, const GuessKinds& kinds, int guesses);
    // Whether every part that `guess` leaves can be broken within `guesses` - 1 guesses.
    bool breaksWithAt(Code guess, std::span<const Code> inPlay, const GuessKinds& kinds, int guesses);

    // The guesses worth trying first at a set to break within `guesses`: one of each kind, only
    // those whose parts are all small enough, by their largest part, smallest first.
    static std::vector<Code> candidateGuesses(std::span<const Code> inPlay, const GuessKinds& kinds, int guesses);

    // From now on, a search that finds `*stop` set throws SearchStopped; none when null.
    void stopWhen(const std::atomic<bool>* stop) { stop_ = stop; }
    long setsSearched() const { return setsSearched_; }

private:
    DepthVerdicts& verdicts_;
    bool useVerdicts_;
    const std::atomic<bool>* stop_ = nullptr;
    long setsSearched_ = 0;
};

} // namespace quaddig
