#pragma once

#include "core/codes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What every text format of the programs shares: the game file, the log that Copy game gives and
// the player's statistics are read line by line, each refusal naming its line.
namespace quaddig {

// Beyond this a text is refused unread, whatever its format; no text the programs write comes near
// it.
inline constexpr std::size_t maxTextBytes = std::size_t(1) << 20;

// What is said of a text beyond maxTextBytes: "larger than 1 MiB".
std::string largerThanTheLimit();

// What some editors write at the start of a UTF-8 text.
inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Why a text is not of its format: the line it is on (from 1; 0 for the text as a whole) and what
// is wrong, in plain words.
struct TextError {
    int line = 0;
    std::string what;

    // "line 4: 1123 is not a code of Quaddig (its digits must differ)"; the text as a whole
    // without a line.
    std::string text() const;

    bool operator==(const TextError&) const = default;
};

// What keeps `text` from being read at all: "it is empty", or "it is larger than 1 MiB".
std::optional<TextError> wholeTextError(std::string_view text);

// The number in `text` written as the programs write numbers, decimal digits alone without a sign
// or leading zeros, when it is at most `most`; none for any other text.
std::optional<long> plainNumber(std::string_view text, long most);

// How the kept texts name a set of codes: "four-different-digits" or "any-digits".
std::string_view codeSetName(CodeSet set);

// The rest of `line` after `key` and a space, when the line starts so.
std::optional<std::string_view> valueAfterKey(std::string_view line, std::string_view key);

// A line of a text, numbered as an editor numbers it, without its line end.
struct NumberedLine {
    int number = 0;
    std::string_view text;
};

// Why `line` cannot stand in a text of the strict kind that the statistics are written in, whatever
// it says: a carriage return (its lines end with a line feed alone), or a blank line after the
// first, which names the format; none when it can.
std::optional<std::string> strictLineRefused(const NumberedLine& line);

// The lines of a text from the top. A line ends at a line feed, or at the end of the text.
class TextLines {
public:
    explicit TextLines(std::string_view text) : rest_(text) {}

    // The next line that holds more than spaces and tabs, without the spaces, tabs and carriage
    // returns at its end, or none at the end of the text. The carriage return of a Windows line
    // end goes with the spaces at the end, so a text saved by another editor or pasted from
    // another program reads as it looks, and every line keeps the number that the editor shows.
    std::optional<NumberedLine> next();
    // The next line as it stands, blank or not; none at the end of the text, where the line feed
    // that ends the last line begins no line of its own.
    std::optional<NumberedLine> nextAsWritten();
    // The number of the line last handed out; 0 before the first.
    int number() const { return number_; }

private:
    // The next line, whoever hands it out.
    std::optional<std::string_view> take();

    std::string_view rest_;
    int linesPassed_ = 0;
    int number_ = 0;
};

} // namespace quaddig
