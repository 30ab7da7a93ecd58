#pragma once

#include "strategy/partition.h"

#include <algorithm>
#include <array>

namespace quaddig {

// The fewest guesses that `size` codes can need in all, whatever the guesses: the first guess finds
// at most one code, and each guess leaves at most thirteen answers that go on, so at most 13 codes
// are found with the second guess, 13 × 13 with the third, and so on.
constexpr long countingBoundOf(long size)
{
    long total = 0;
    long depth = 1;
    long foundAtDepth = 1;
    while (size > 0) {
        const long found = std::min(size, foundAtDepth);
        total += found * depth;
        size -= found;
        ++depth;
        foundAtDepth *= winningResponse;
    }
    return total;
}

// The same, read from a table for the sizes that a part can have.
inline long countingBound(long size)
{
    static const auto table = [] {
        std::array<long, 10001> bounds{};
        for (std::size_t index = 0; index < bounds.size(); ++index)
            bounds[index] = countingBoundOf(long(index));
        return bounds;
    }();
    return size < long(table.size()) ? table[std::size_t(size)] : countingBoundOf(size);
}

// The same bound after a guess that splits `size` codes into parts of `sizes`: every code takes
// this guess, and every part that does not win needs at least its own bound.
inline long countingBound(const PartitionSizes& sizes, long size)
{
    long total = size;
    for (int response = 0; response < winningResponse; ++response)
        total += countingBound(sizes[std::size_t(response)]);
    return total;
}

} // namespace quaddig
