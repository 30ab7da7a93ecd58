#include "quoted_text.h"

#include "core/codes.h"
#include "core/short_text.h"
#include "core/utf8.h"

#include <algorithm>
#include <cstdint>

namespace quaddig {
namespace {

// A message quotes this many characters of what it refuses, and an ellipsis for the rest.
constexpr std::size_t shownCharacterLimit = 20;

// Characters that would break the line, are no text at all, or change how the text around them
// is shown: controls, surrogates, non-characters, values past Unicode, line and paragraph
// separators, invisible formatting and direction marks.
bool isWrittenAsEscape(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF
        || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE || c == 0x061C || c == 0x180E
        || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F)
        || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

std::string upperHex(std::uint32_t value)
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    do {
        hex.insert(hex.begin(), digits[value % 16]);
        value /= 16;
    } while (value != 0);
    return hex;
}

std::string unicodeEscape(char32_t c)
{
    return "\\u{" + upperHex(c) + '}';
}

std::string codePointName(char32_t c)
{
    const std::string hex = upperHex(c);
    return "U+" + std::string(hex.size() < 4 ? 4 - hex.size() : 0, '0') + hex;
}

// One character of a quoted text as the writer writes it.
void appendQuotedCharacter(std::string& out, char32_t c)
{
    if (c == U'"' || c == U'\\') {
        out += '\\';
        out += char(c);
    } else if (isWrittenAsEscape(c)) {
        out += unicodeEscape(c);
    } else {
        appendUtf8(out, c);
    }
}

std::string lengthInWords(std::size_t length)
{
    return length == std::size_t(ShortText::maxLength) ? "four characters" : std::to_string(length) + " characters";
}

// What is wrong with a quoted text; unquote() hands it back.
struct QuotedTextFault {
    std::string what;
};

[[noreturn]] void refuse(std::string what)
{
    throw QuotedTextFault{std::move(what)};
}

// 1 to 8 upper-case hexadecimal digits with no leading zero: the one way to write a code point.
bool isEscapeHex(std::string_view hex)
{
    const auto isHexDigit = [](char h) { return isDigit(h) || (h >= 'A' && h <= 'F'); };
    return !hex.empty() && hex.size() <= 8 && (hex.front() != '0' || hex.size() == 1)
        && std::all_of(hex.begin(), hex.end(), isHexDigit);
}

// The \u{...} escape at the front of `rest`, which it drops from `rest`.
char32_t takeUnicodeEscape(std::string_view& rest, const std::string& noun)
{
    const bool braced = rest.size() > 2 && rest[2] == '{';
    const std::size_t close = braced ? rest.find('}', 3) : std::string_view::npos;
    const std::string_view hex = close == std::string_view::npos ? std::string_view() : rest.substr(3, close - 3);
    if (!isEscapeHex(hex))
        refuse("a bad \\u escape in " + noun + " (1 to 8 upper-case hexadecimal digits in braces, no leading zeros)");
    const auto c = char32_t(std::stoul(std::string(hex), nullptr, 16));
    if (!isWrittenAsEscape(c)) {
        std::string itself;
        appendQuotedCharacter(itself, c);
        refuse(noun + " writes " + codePointName(c) + " as " + unicodeEscape(c) + "; write it as " + itself);
    }
    rest.remove_prefix(close + 1);
    return c;
}

// The escape at the front of `rest`, from its backslash, which it drops from `rest`.
char32_t takeEscape(std::string_view& rest, const std::string& noun)
{
    const char kind = rest.size() > 1 ? rest[1] : '\0';
    if (kind == 'u')
        return takeUnicodeEscape(rest, noun);
    if (kind != '\\' && kind != '"')
        refuse("unknown escape in " + noun + " (the escapes are \\\\, \\\" and \\u{...})");
    rest.remove_prefix(2);
    return char32_t(kind);
}

// The character at the front of `rest`, written as itself, which it drops from `rest`.
char32_t takeCharacterAsItIs(std::string_view& rest, const std::string& noun)
{
    const char32_t c = takeUtf8Character(rest);
    if (isWrittenAsEscape(c))
        refuse(noun + " holds " + codePointName(c) + " as it is; write it as " + unicodeEscape(c));
    return c;
}

std::u32string unquotedCharacters(std::string_view value, const std::string& noun, std::size_t maxLength)
{
    if (!value.starts_with('"'))
        refuse(noun + " must be in double quotes");
    std::string_view rest = value.substr(1);
    std::u32string characters;
    while (!rest.starts_with('"')) {
        if (rest.empty())
            refuse(noun + " has no closing quote");
        characters += rest.front() == '\\' ? takeEscape(rest, noun) : takeCharacterAsItIs(rest, noun);
        if (characters.size() > maxLength)
            refuse(noun + " is longer than " + lengthInWords(maxLength));
    }
    if (rest.size() != 1)
        refuse("text after the closing quote of " + noun);
    return characters;
}

} // namespace

std::string quotedText(std::u32string_view characters)
{
    std::string out = "\"";
    for (char32_t c : characters)
        appendQuotedCharacter(out, c);
    return out + '"';
}

Unquoting unquote(std::string_view value, const std::string& noun, std::size_t maxLength)
{
    try {
        return {unquotedCharacters(value, noun, maxLength), {}};
    } catch (QuotedTextFault& fault) {
        return {{}, std::move(fault.what)};
    }
}

std::string shown(std::string_view utf8)
{
    const std::u32string characters = decodeUtf8(utf8);
    if (characters.size() <= shownCharacterLimit)
        return quotedText(characters);
    std::string out = quotedText(std::u32string_view(characters).substr(0, shownCharacterLimit));
    out.insert(out.size() - 1, "\u2026");
    return out;
}

std::string escapedForOneLine(std::string_view utf8)
{
    std::string out;
    for (char32_t c : decodeUtf8(utf8)) {
        if (isWrittenAsEscape(c))
            out += unicodeEscape(c);
        else
            appendUtf8(out, c);
    }
    return out;
}

std::optional<GameFileError> firstEncodingError(std::string_view text)
{
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<Utf8Character> character = frontUtf8Character(text.substr(at));
        if (!character)
            return GameFileError{line, "not UTF-8 text (byte 0x" + upperHex(std::uint8_t(text[at])) + " at column "
                                           + std::to_string(at - lineStart + 1) + ')'};
        if (text[at] == '\n') {
            ++line;
            lineStart = at + 1;
        }
        at += character->length;
    }
    return std::nullopt;
}

} // namespace quaddig
