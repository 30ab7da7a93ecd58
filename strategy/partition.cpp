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

// The machine's own popcount instruction where it has one: this loop is the whole of the weighing
// of guesses.
[[gnu::target_clones("popcnt", "default")]] PartitionSizes partitionSizes(const PackedCode& guess,
                                                                          std::span<const PackedCode> codes)
{
    PartitionSizes sizes{};
    for (const PackedCode& code : codes)
        ++sizes[std::size_t(responseTo(guess, code))];
    return sizes;
}

std::vector<PackedCode> packed(std::span<const Code> codes)
{
    const auto everyCode = packedCodes();
    std::vector<PackedCode> result;
    result.reserve(codes.size());
    for (Code code : codes)
        result.push_back(everyCode[std::size_t(code.number())]);
    return result;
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
