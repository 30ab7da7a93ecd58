#include "codes.h"

#include <algorithm>
#include <array>

namespace quaddig {
namespace {

std::vector<Code> walkCodeSet(CodeSet set)
{
    std::vector<Code> codes;
    for (int d1 = 0; d1 <= 9; ++d1)
        for (int d2 = 0; d2 <= 9; ++d2)
            for (int d3 = 0; d3 <= 9; ++d3)
                for (int d4 = 0; d4 <= 9; ++d4) {
                    const bool distinct = d1 != d2 && d2 != d3 && d3 != d4 && d1 != d3 && d1 != d4 && d2 != d4;
                    if (set == CodeSet::anyDigits || distinct)
                        codes.emplace_back(d1 * 1000 + d2 * 100 + d3 * 10 + d4);
                }
    return codes;
}

} // namespace

ShortText Code::text() const
{
    std::u32string characters(4, U'0');
    for (int position = 1; position <= 4; ++position)
        characters[std::size_t(position - 1)] = char32_t(U'0' + digitAt(position));
    return ShortText(characters);
}

std::ostream& operator<<(std::ostream& out, Code code)
{
    return out << code.text().utf8();
}

std::string_view programTitle(CodeSet set)
{
    return set == CodeSet::distinctDigits ? "Quaddig" : "Quaddig2";
}

std::span<const Code> codesOf(CodeSet set)
{
    static const std::vector<Code> distinctDigitCodes = walkCodeSet(CodeSet::distinctDigits);
    static const std::vector<Code> anyDigitCodes = walkCodeSet(CodeSet::anyDigits);
    return set == CodeSet::distinctDigits ? distinctDigitCodes : anyDigitCodes;
}

void CodeList::copyFirstSlots(const CodeList& source, int count)
{
    const auto copied = source.firstSlots(std::min(count, capacity()));
    std::copy(copied.begin(), copied.end(), slots_.begin());
}

void CodeList::setFirstSlots(std::span<const Code> codes)
{
    std::copy_n(codes.begin(), std::min(codes.size(), slots_.size()), slots_.begin());
}

} // namespace quaddig
