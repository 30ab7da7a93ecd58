#include "exact_search/solved_sets.h"

#include <gtest/gtest.h>

namespace quaddig {
namespace {

const SetKey small = u"ab";
const SetKey large = u"abcdef";

// Sets laid over others find the better of what both know and keep what they learn to themselves;
// merged in either order, two layers leave the same sets.
TEST(SolvedSets, LaidOverOthersFindTheBetterAndMergeAlikeInAnyOrder)
{
    SolvedSets below;
    below.record(large, {40, false});
    below.record(small, {7, true});
    SolvedSets first(&below);
    SolvedSets second(&below);
    first.record(large, {42, false});
    first.record(small, {9, false});
    second.record(large, {41, true});
    EXPECT_EQ(first.find(large)->guesses, 42);
    EXPECT_EQ(first.find(small)->guesses, 7) << "an exact figure below beats a bound above";
    EXPECT_TRUE(first.find(small)->exact);
    EXPECT_EQ(below.find(large)->guesses, 40) << "nothing learnt above reaches below";
    EXPECT_EQ(first.size(), 2);

    SolvedSets oneWay;
    SolvedSets otherWay;
    first.mergeInto(oneWay);
    second.mergeInto(oneWay);
    second.mergeInto(otherWay);
    first.mergeInto(otherWay);
    for (const SetKey& key : {small, large}) {
        EXPECT_EQ(oneWay.find(key)->guesses, otherWay.find(key)->guesses);
        EXPECT_EQ(oneWay.find(key)->exact, otherWay.find(key)->exact);
    }
    EXPECT_EQ(oneWay.find(large)->guesses, 41);
    EXPECT_TRUE(oneWay.find(large)->exact);

    oneWay.forgetSmallerThan(large.size());
    EXPECT_FALSE(oneWay.find(small));
    EXPECT_TRUE(oneWay.find(large));
    EXPECT_EQ(oneWay.size(), 1);
}

} // namespace
} // namespace quaddig
