#include "partition.h"

#include <algorithm>

namespace quaddig {

PartitionSizes partitionSizes(Code guess, std::span<const Code> codes)
{
    const auto packed = packedCodes();
    const PackedCode& packedGuess = packed[std::size_t(guess.number())];
    PartitionSizes sizes{};
    for (Code code : codes)
        ++sizes[std::size_t(responseTo(packedGuess, packed[std::size_t(code.number())]))];
    return sizes;
}

std::array<std::vector<Code>, responseCount> partition(Code guess, std::span<const Code> codes)
{
    const auto packed = packedCodes();
    const PackedCode& packedGuess = packed[std::size_t(guess.number())];
    std::array<std::vector<Code>, responseCount> parts;
    for (Code code : codes)
        parts[std::size_t(responseTo(packedGuess, packed[std::size_t(code.number())]))].push_back(code);
    return parts;
}

int largestPart(const PartitionSizes& sizes)
{
    return *std::max_element(sizes.begin(), sizes.begin() + winningResponse);
}

long sumOfSquaredParts(const PartitionSizes& sizes)
{
    long sum = 0;
    for (int index = 0; index < winningResponse; ++index)
        sum += long(sizes[std::size_t(index)]) * sizes[std::size_t(index)];
    return sum;
}

} // namespace quaddig
