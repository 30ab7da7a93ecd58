#pragma once

#include "core/codes.h"
#include "core/scoring.h"

#include <array>
#include <span>
#include <vector>

namespace quaddig {

// The fourteen responses a guess can get, numbered 0 to 13 by bulls, then cows: 0:0, 0:1, ...,
// 3:0, 4:0. Three bulls and one cow cannot happen; four bulls (13) wins.
constexpr int responseCount = 14;
constexpr int winningResponse = 13;

constexpr int responseIndex(Score score)
{
    constexpr int firstOfBulls[] = {0, 5, 9, 12, 13};
    return firstOfBulls[score.bulls] + score.cows;
}

constexpr Score responseAt(int index)
{
    constexpr Score responses[responseCount] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 1},
                                               {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {4, 0}};
    return responses[index];
}

// The response of `code` to `guess`, as an index.
inline int responseTo(const PackedCode& guess, const PackedCode& code)
{
    return responseIndex(scoreCodes(guess, code));
}

// How the codes in play split by the responses to one guess: the number of codes that would give
// each response. Every way of choosing a guess (the largest part, the expected size, the entropy,
// a search) is a score of this split.
using PartitionSizes = std::array<int, responseCount>;

PartitionSizes partitionSizes(Code guess, std::span<const Code> codes);
// The same for codes packed beforehand: quicker where one set of codes is split by many guesses.
PartitionSizes partitionSizes(const PackedCode& guess, std::span<const PackedCode> codes);
std::vector<PackedCode> packed(std::span<const Code> codes);
// The codes themselves, part by part, each in the order of `codes`.
std::array<std::vector<Code>, responseCount> partition(Code guess, std::span<const Code> codes);

// The size of the largest part that does not win.
int largestPart(const PartitionSizes& sizes);
// The sum of the squared sizes of the parts that do not win: the number of codes expected in play
// after the guess, times the number now.
long sumOfSquaredParts(const PartitionSizes& sizes);

} // namespace quaddig
