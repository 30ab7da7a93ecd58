#include "solved_sets.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>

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

// Each set: its number of codes, its key, its guesses and whether they are exact.
std::string SolvedSets::serialised() const
{
    std::string bytes;
    const auto put = [&](const void* data, std::size_t size) { bytes.append(static_cast<const char*>(data), size); };
    for (const Shard& shard : shards_) {
        const std::lock_guard guard(shard.lock);
        for (const auto& [key, outcome] : shard.outcomes) {
            const std::uint32_t length = std::uint32_t(key.size());
            const std::int64_t guesses = outcome.guesses;
            const char exact = outcome.exact ? 1 : 0;
            put(&length, sizeof length);
            put(key.data(), key.size() * sizeof(char16_t));
            put(&guesses, sizeof guesses);
            put(&exact, 1);
        }
    }
    return bytes;
}

void SolvedSets::recordSerialised(std::string_view bytes)
{
    std::size_t at = 0;
    const auto take = [&](void* data, std::size_t size) {
        if (at + size > bytes.size())
            throw std::runtime_error("solved sets cut short");
        std::memcpy(data, bytes.data() + at, size);
        at += size;
    };
    while (at < bytes.size()) {
        std::uint32_t length = 0;
        take(&length, sizeof length);
        SetKey key(length, u'\0');
        take(key.data(), length * sizeof(char16_t));
        std::int64_t guesses = 0;
        char exact = 0;
        take(&guesses, sizeof guesses);
        take(&exact, 1);
        record(key, {long(guesses), exact != 0});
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
