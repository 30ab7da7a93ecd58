/*
 * Scores a probe against a target in two ways: by marking characters, which works for any short
 * text, and through a table of bit patterns, which works for codes only. The table is built on the
 * first call of packedCodes and is indexed by code number.
 */
#include "scoring.h"

#include <array>

namespace quaddig {
namespace {

// Outside Unicode, so that no character of a secret can be taken for a mark.
constexpr char32_t probeBullMark = 0x110000;
// Differs from the probe's mark, so a probe position that was a bull never finds a used target
// position.
constexpr char32_t targetUsedMark = 0x110001;

PackedCode pack(Code code)
{
    PackedCode packed;
    std::array<int, 10> occurrencesSoFar{};
    for (int position = 1; position <= 4; ++position) {
        const int digit = code.digitAt(position);
        packed.digitsInPlace |= std::uint64_t(1) << ((position - 1) * 10 + digit);
        // The second equal digit gets its own bit: the two 1s of 1123 set bits 4 and 5. ANDing two
        // codes thus counts each digit as often as both hold it.
        packed.digitOccurrences |= std::uint64_t(1) << (digit * 4 + occurrencesSoFar[std::size_t(digit)]++);
    }
    return packed;
}

} // namespace

std::ostream& operator<<(std::ostream& out, Score score)
{
    return out << score.bulls << ':' << score.cows;
}

int ati(char32_t searched, const ShortText& markedTarget)
{
    for (int position = 1; position <= markedTarget.length(); ++position)
        if (markedTarget.at(position) == searched)
            return position;
    return 0;
}

Score scoreByMarking(const ShortText& probe, const ShortText& target)
{
    Score score;
    ShortText markedProbe = probe;
    ShortText markedTarget = target;
    const int positionsInBoth = std::min(probe.length(), target.length());
    for (int i = 1; i <= positionsInBoth; ++i) {
        if (probe.at(i) == target.at(i)) {
            ++score.bulls;
            markedTarget.setAt(i, targetUsedMark);
            markedProbe.setAt(i, probeBullMark);
        }
    }
    for (int i = 1; i <= markedProbe.length(); ++i) {
        const int j = ati(markedProbe.at(i), markedTarget);
        // A first match at j == i counts nothing, and no later position is tried.
        if (j != 0 && j != i) {
            ++score.cows;
            // Used up, so that a repeated character needs another partner: 1112 against 4511 has a
            // bull at position 3, then position 1 takes position 4 and position 2 finds nothing,
            // giving 1:1.
            markedTarget.setAt(j, targetUsedMark);
        }
    }
    return score;
}

std::span<const PackedCode> packedCodes()
{
    static const auto table = [] {
        std::array<PackedCode, 10000> packed{};
        for (int number = 0; number < 10000; ++number)
            packed[std::size_t(number)] = pack(Code(number));
        return packed;
    }();
    return table;
}

} // namespace quaddig
