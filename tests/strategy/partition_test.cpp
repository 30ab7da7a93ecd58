#include "strategy/partition.h"

#include <gtest/gtest.h>

#include <set>

namespace quaddig {
namespace {

TEST(Responses, AreTheFourteenScoresInOrderWithFourBullsLast)
{
    std::set<int> indices;
    for (Code guess : codesOf(CodeSet::anyDigits)) {
        const Score score = scoreCodes(guess, Code(1123));
        const int index = responseIndex(score);
        ASSERT_EQ(responseAt(index), score);
        indices.insert(index);
    }
    EXPECT_EQ(indices.size(), std::size_t(responseCount));
    EXPECT_EQ(responseAt(winningResponse), (Score{4, 0}));
    EXPECT_EQ(*indices.rbegin(), winningResponse);
}

// Each part holds exactly the codes that give the guess its response; the sizes count them, and
// the measures read the sizes without the winning part.
TEST(Partition, PutsEveryCodeInThePartOfItsResponse)
{
    const auto codes = codesOf(CodeSet::distinctDigits);
    for (Code guess : {Code(123), Code(1123), Code(9876), Code(5555)}) {
        const auto parts = partition(guess, codes);
        const PartitionSizes sizes = partitionSizes(guess, codes);
        std::size_t total = 0;
        int largest = 0;
        long squares = 0;
        for (int response = 0; response < responseCount; ++response) {
            const auto& part = parts[std::size_t(response)];
            EXPECT_EQ(int(part.size()), sizes[std::size_t(response)]);
            for (Code code : part)
                ASSERT_EQ(scoreCodes(guess, code), responseAt(response)) << guess << " " << code;
            total += part.size();
            if (response != winningResponse) {
                largest = std::max(largest, int(part.size()));
                squares += long(part.size()) * long(part.size());
            }
        }
        EXPECT_EQ(total, codes.size());
        EXPECT_EQ(largestPart(sizes), largest);
        EXPECT_EQ(sumOfSquaredParts(sizes), squares);
    }
    // A known split: the first guess 0123 leaves 1440 codes that share one digit out of place.
    EXPECT_EQ(partitionSizes(Code(123), codes)[std::size_t(responseIndex({0, 1}))], 1440);
    EXPECT_EQ(partitionSizes(Code(123), codes)[std::size_t(responseIndex({0, 0}))], 360);
}

} // namespace
} // namespace quaddig
