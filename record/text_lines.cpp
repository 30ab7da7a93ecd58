#include "text_lines.h"

#include "core/codes.h"

#include <algorithm>

namespace quaddig {

std::string largerThanTheLimit()
{
    static_assert(maxTextBytes % (std::size_t(1) << 20) == 0);
    return "larger than " + std::to_string(maxTextBytes >> 20) + " MiB";
}

std::string TextError::text() const
{
    return line == 0 ? what : "line " + std::to_string(line) + ": " + what;
}

std::optional<TextError> wholeTextError(std::string_view text)
{
    if (text.empty())
        return TextError{0, "it is empty"};
    if (text.size() > maxTextBytes)
        return TextError{0, "it is " + largerThanTheLimit()};
    return std::nullopt;
}

std::string_view codeSetName(CodeSet set)
{
    return set == CodeSet::distinctDigits ? "four-different-digits" : "any-digits";
}

std::optional<std::string_view> valueAfterKey(std::string_view line, std::string_view key)
{
    if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != ' ')
        return std::nullopt;
    return line.substr(key.size() + 1);
}

std::optional<std::string> strictLineRefused(const NumberedLine& line)
{
    if (line.text.find('\r') != std::string_view::npos)
        return "a carriage return (a line ends with a line feed alone)";
    if (line.number > 1 && line.text.empty())
        return "a blank line";
    return std::nullopt;
}

std::optional<long> plainNumber(std::string_view text, long most)
{
    // Eighteen digits stay within a long.
    constexpr std::size_t mostDigits = 18;
    if (text.empty() || text.size() > mostDigits || (text.size() > 1 && text.front() == '0')
        || !std::ranges::all_of(text, isDigit))
        return std::nullopt;
    long value = 0;
    for (char digit : text)
        value = value * 10 + (digit - '0');
    return value <= most ? std::optional(value) : std::nullopt;
}

std::optional<std::string_view> TextLines::take()
{
    if (rest_.empty())
        return std::nullopt;
    const std::size_t end = rest_.find('\n');
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    ++linesPassed_;
    return line;
}

std::optional<NumberedLine> TextLines::nextAsWritten()
{
    const std::optional<std::string_view> line = take();
    if (!line)
        return std::nullopt;
    number_ = linesPassed_;
    return NumberedLine{number_, *line};
}

std::optional<NumberedLine> TextLines::next()
{
    while (const std::optional<std::string_view> line = take()) {
        const std::size_t last = line->find_last_not_of(" \t\r");
        if (last == std::string_view::npos)
            continue;
        number_ = linesPassed_;
        return NumberedLine{number_, line->substr(0, last + 1)};
    }
    return std::nullopt;
}

} // namespace quaddig
