#include "solved_sets.h"

#include <functional>

namespace quaddig {

SolvedSets::Shard& SolvedSets::shardOf(const SetKey& key) const
{
    return shards_[std::hash<SetKey>{}(key) % shardCount];
}

bool SolvedSets::isBetter(SetOutcome outcome, SetOutcome known)
{
    return !known.exact && (outcome.exact || outcome.guesses > known.guesses);
}

std::optional<SetOutcome> SolvedSets::find(const SetKey& key) const
{
    std::optional<SetOutcome> below = below_ ? below_->find(key) : std::nullopt;
    Shard& shard = shardOf(key);
    const std::lock_guard guard(shard.lock);
    const auto found = shard.outcomes.find(key);
    if (found == shard.outcomes.end())
        return below;
    if (below && isBetter(*below, found->second))
        return below;
    return found->second;
}

void SolvedSets::mergeInto(SolvedSets& target) const
{
    for (const Shard& shard : shards_) {
        const std::lock_guard guard(shard.lock);
        for (const auto& [key, outcome] : shard.outcomes)
            target.record(key, outcome);
    }
}

void SolvedSets::forgetSmallerThan(std::size_t codes)
{
    for (Shard& shard : shards_) {
        const std::lock_guard guard(shard.lock);
        const auto forgotten = std::erase_if(shard.outcomes, [&](const auto& entry) { return entry.first.size() < codes; });
        size_.fetch_sub(long(forgotten), std::memory_order_relaxed);
    }
}

void SolvedSets::record(const SetKey& key, SetOutcome outcome)
{
    Shard& shard = shardOf(key);
    const std::lock_guard guard(shard.lock);
    const auto [entry, inserted] = shard.outcomes.try_emplace(key, outcome);
    if (inserted) {
        size_.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    if (isBetter(outcome, entry->second))
        entry->second = outcome;
}

} // namespace quaddig
