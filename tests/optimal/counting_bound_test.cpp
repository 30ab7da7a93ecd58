#include "strategy/counting_bound.h"

#include <gtest/gtest.h>

namespace quaddig {
namespace {

// One code found with the first guess, 13 with the second, 169 with the third, 2197 with the
// fourth.
TEST(CountingBound, FillsEachDepthBeforeTheNext)
{
    struct Case {
        long size;
        long guesses;
    };
    const Case cases[] = {
        {0, 0}, {1, 1}, {2, 3}, {14, 1 + 13 * 2}, {15, 1 + 13 * 2 + 3}, {183, 1 + 26 + 169 * 3},
        {184, 1 + 26 + 169 * 3 + 4}, {2380, 1 + 26 + 507 + 2197 * 4}, {2381, 1 + 26 + 507 + 2197 * 4 + 5},
    };
    for (const Case& each : cases)
        EXPECT_EQ(countingBound(each.size), each.guesses) << each.size << " codes";
    for (long size = 0; size <= 10000; size += 97)
        EXPECT_EQ(countingBound(size), countingBoundOf(size)) << size << " codes";
}

// Every code takes the guess; the parts that go on take their own bounds, the winning part none.
TEST(CountingBound, OfAGuessAddsTheBoundsOfThePartsThatGoOn)
{
    PartitionSizes sizes{};
    sizes[0] = 14;
    sizes[5] = 2;
    sizes[9] = 1;
    sizes[winningResponse] = 1;
    EXPECT_EQ(countingBound(sizes, 18), 18 + 27 + 3 + 1);
}

} // namespace
} // namespace quaddig
