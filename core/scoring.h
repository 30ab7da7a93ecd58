#pragma once

#include "codes.h"
#include "short_text.h"

#include <bit>
#include <cstdint>
#include <ostream>
#include <span>

namespace quaddig {

struct Score {
    int bulls = 0;
    int cows = 0;
    constexpr bool operator==(const Score&) const = default;
};

std::ostream& operator<<(std::ostream& out, Score score);

// ati, the search step of the scorer: the first position, 1 to 4, at which `markedTarget` holds
// `searched`, or 0 where none does.
int ati(char32_t searched, const ShortText& markedTarget);

// The score of `probe` against `target` by marking (bik101 of Quaddig, mazz41 of Quaddig2).
// Bulls first; then each position of the probe, in order, takes as its cow the first unused
// position of the target that holds its character. Positions missing from a short text never
// match, and the marks for used positions are values that no typed character can equal.
Score scoreByMarking(const ShortText& probe, const ShortText& target);

// A code's digits packed once for scoring by bit operations: one bit for each (position, digit)
// pair, and one bit for each occurrence of a digit (its first, second, ... occurrence).
struct PackedCode {
    std::uint64_t digitsInPlace = 0;
    std::uint64_t digitOccurrences = 0;
};

// The packed form of every code, indexed by code number.
std::span<const PackedCode> packedCodes();

// The same score as scoreByMarking gives for two codes: bulls are the shared (position, digit)
// pairs, bulls + cows the shared digit occurrences.
inline Score scoreCodes(const PackedCode& probe, const PackedCode& target)
{
    const int bulls = std::popcount(probe.digitsInPlace & target.digitsInPlace);
    const int shared = std::popcount(probe.digitOccurrences & target.digitOccurrences);
    return {bulls, shared - bulls};
}

inline Score scoreCodes(Code probe, Code target)
{
    const auto packed = packedCodes();
    return scoreCodes(packed[std::size_t(probe.number())], packed[std::size_t(target.number())]);
}

} // namespace quaddig
