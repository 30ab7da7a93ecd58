#pragma once

#include "set_key.h"

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quaddig {

// What a search has learnt of a set of codes in play: the fewest guesses it needs in all, or a
// number of guesses it needs at least.
struct SetOutcome {
    long guesses = 0;
    bool exact = false;
};

// The sets solved so far, by their key; shared by the threads of a search. Laid over other solved
// sets (`below`, which must outlive it and not change while it is used), it finds what either
// knows and keeps what it learns to itself, until `mergeInto` hands it on.
class SolvedSets {
public:
    explicit SolvedSets(const SolvedSets* below = nullptr) : below_(below) {}

    std::optional<SetOutcome> find(const SetKey& key) const;
    // Keeps the better of what was known and `outcome`.
    void record(const SetKey& key, SetOutcome outcome);
    // The sets kept here, not those below.
    long size() const { return size_.load(std::memory_order_relaxed); }

    // Records into `target` every set kept here. Which of two outcomes is the better does not
    // depend on the order they come in, so merging in any order leaves the same sets.
    void mergeInto(SolvedSets& target) const;
    // Every set kept here as bytes, and those bytes recorded (from this program on any machine of
    // the same byte order).
    std::string serialised() const;
    void recordSerialised(std::string_view bytes);
    // Forgets every set of fewer than `codes` codes.
    void forgetSmallerThan(std::size_t codes);

private:
    static constexpr std::size_t shardCount = 64;
    struct Shard {
        mutable std::mutex lock;
        std::unordered_map<SetKey, SetOutcome> outcomes;
    };
    Shard& shardOf(const SetKey& key) const;

    static bool isBetter(SetOutcome outcome, SetOutcome known);

    const SolvedSets* below_;
    mutable std::array<Shard, shardCount> shards_;
    std::atomic<long> size_ = 0;
};

} // namespace quaddig
