#include "strategy/partition.h"
#include "tools/optimal/part_bounds.h"

#include <gtest/gtest.h>

namespace quaddig {
namespace {

// The fewest guesses of each part of Quaddig's first guess 0123, answers 0:0 to 3:0, from the second
// guess on, as the whole search proves them (26274 in all).
constexpr long provedPartGuesses[winningResponse] = {1446, 6495, 5548, 1004, 23, 1913, 2992, 804, 22, 659, 240, 15, 73};

// A few hundred sets a second guess, from its parts' bounds one guess ahead: the small parts are
// settled, the large ones only bounded; neither passes the proved figure.
TEST(PartBounds, NeverPassTheProvedFewestAndReachThemWhenExact)
{
    PartBoundSettings settings;
    settings.set = CodeSet::distinctDigits;
    settings.firstGuess = Code(123);
    settings.setsPerGuess = 300;
    settings.lookaheadLevels = 1;
    settings.threads = 4;
    const std::vector<PartBound> bounds = boundParts(settings);
    ASSERT_EQ(bounds.size(), std::size_t(winningResponse));
    const auto parts = partition(Code(123), codesOf(CodeSet::distinctDigits));
    for (int response = 0; response < winningResponse; ++response) {
        const PartBound& bound = bounds[std::size_t(response)];
        EXPECT_EQ(bound.codes, parts[std::size_t(response)]);
        EXPECT_LE(bound.atLeast, provedPartGuesses[response]) << response;
        if (bound.exact) {
            EXPECT_EQ(bound.atLeast, provedPartGuesses[response]) << response;
        }
    }
    EXPECT_TRUE(bounds[4].exact);
    EXPECT_TRUE(bounds[12].exact);
}

} // namespace
} // namespace quaddig
