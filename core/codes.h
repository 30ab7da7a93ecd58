#pragma once

#include "short_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace quaddig {

// A four-digit code, held as its code number d1*1000 + d2*100 + d3*10 + d4 (0 to 9999).
class Code {
public:
    constexpr Code() = default;
    constexpr explicit Code(int number) : number_(std::uint16_t(number)) {}

    constexpr int number() const { return number_; }
    // The digit (0 to 9) at 1-based position p; position 1 is the most significant.
    constexpr int digitAt(int position) const
    {
        constexpr int placeValues[] = {1000, 100, 10, 1};
        return number_ / placeValues[position - 1] % 10;
    }
    // All four digits, position 1 first.
    constexpr std::array<int, 4> digits() const
    {
        return {number_ / 1000, number_ / 100 % 10, number_ / 10 % 10, number_ % 10};
    }
    // The code's text: its number in decimal, padded with leading "0" to four characters.
    ShortText text() const;

    constexpr bool operator==(const Code&) const = default;

private:
    std::uint16_t number_ = 0;
};

std::ostream& operator<<(std::ostream& out, Code code);

// An ASCII digit, "0" to "9": what a code's text and every number of the programs' texts are
// written with.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// codeText: 7 gives "0007", 4821 gives "4821".
inline ShortText codeText(int codeNumber) { return Code(codeNumber).text(); }

enum class CodeSet {
    distinctDigits, // four pairwise different digits: 5040 codes
    anyDigits,      // all 10000 codes
};

// The title of the program that plays the codes of `set`, "Quaddig" or "Quaddig2": its window's,
// and the name that its game files and today's code give it. A whole C string: data() ends it.
std::string_view programTitle(CodeSet set);

// The codes of a set in the order of its walk (d1 outermost, d4 innermost), which is ascending.
std::span<const Code> codesOf(CodeSet set);
inline int codeSetSize(CodeSet set) { return int(codesOf(set).size()); }

// A list of codes with slots numbered from 1 to its fixed capacity; which slots make up the list
// is told by a count kept beside it. Every slot starts as 0000.
class CodeList {
public:
    explicit CodeList(int capacity) : slots_(std::size_t(capacity)) {}

    int capacity() const { return int(slots_.size()); }
    Code slot(int k) const { return slots_.at(std::size_t(k - 1)); }
    void setSlot(int k, Code code) { slots_.at(std::size_t(k - 1)) = code; }

    // Slots 1 to `count`, never past the capacity, whatever the count says.
    std::span<const Code> firstSlots(int count) const
    {
        return std::span(slots_).first(std::size_t(std::clamp(count, 0, capacity())));
    }

    // Stores `code` behind slot `count` and counts it; a full list takes nothing more.
    void append(int& count, Code code)
    {
        if (count < 0 || count >= capacity())
            return;
        slots_[std::size_t(count++)] = code;
    }

    // Slots 1 to `count` of `source` become slots 1 to `count` of this list.
    void copyFirstSlots(const CodeList& source, int count);
    // `codes` become the first slots, as far as the capacity reaches.
    void setFirstSlots(std::span<const Code> codes);

    // Every slot alike, the ones above any count included.
    bool operator==(const CodeList&) const = default;

private:
    std::vector<Code> slots_;
};

} // namespace quaddig

namespace quaddig {

constexpr bool hasDistinctDigits(Code code)
{
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (code.digitAt(i) == code.digitAt(j))
                return false;
    return true;
}

} // namespace quaddig
