#include "short_text.h"

namespace quaddig {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// Decodes one UTF-8 sequence from the front of `bytes` and drops it; malformed input gives U+FFFD.
char32_t takeCodePoint(std::string_view& bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    const int continuationCount = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (continuationCount < 0 || bytes.size() <= std::size_t(continuationCount)) {
        bytes.remove_prefix(1);
        return replacementCharacter;
    }
    char32_t codePoint = continuationCount == 0 ? lead : lead & (0x3F >> continuationCount);
    for (int i = 1; i <= continuationCount; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) {
            bytes.remove_prefix(i);
            return replacementCharacter;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    bytes.remove_prefix(continuationCount + 1);
    return codePoint;
}

} // namespace

void appendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += char(codePoint);
    } else if (codePoint < 0x800) {
        out += char(0xC0 | (codePoint >> 6));
        out += char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += char(0xE0 | (codePoint >> 12));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    } else {
        out += char(0xF0 | (codePoint >> 18));
        out += char(0x80 | ((codePoint >> 12) & 0x3F));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    }
}


ShortText ShortText::fromUtf8(std::string_view utf8)
{
    std::u32string characters;
    while (!utf8.empty() && characters.size() < maxLength)
        characters += takeCodePoint(utf8);
    return ShortText(characters);
}

std::string ShortText::utf8() const
{
    std::string out;
    for (int position = 1; position <= length_; ++position)
        appendUtf8(out, at(position));
    return out;
}

std::ostream& operator<<(std::ostream& out, const ShortText& text)
{
    return out << '"' << text.utf8() << '"';
}

} // namespace quaddig
