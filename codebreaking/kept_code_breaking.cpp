#include "kept_code_breaking.h"

#include "code_breaking_game.h"
#include "iso_date.h"
#include "todays_code.h"

#include "record/text_lines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>

namespace quaddig {
namespace {

constexpr std::string_view formatLine = "quaddig-guess-my-code 1";
constexpr std::string_view formatName = "quaddig-guess-my-code";

std::string_view noteName(DigitNote note)
{
    return note == DigitNote::inCode ? "in-code" : "not-in-code";
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// A whole number from 0 to `most`, written as the writer writes it: digits alone, no leading 0.
std::optional<int> numberIn(std::string_view word, int most)
{
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || (word.front() == '0' && word.size() > 1) || word.front() == '-' || error != std::errc()
        || end != word.data() + word.size() || value > most)
        return std::nullopt;
    return value;
}

class KeptGameReader {
public:
    // What is wrong with `line`, the next line of the text after the first; nothing when it reads.
    std::optional<std::string> read(std::string_view line)
    {
        if (!codes_)
            return readCodes(line);
        if (!code_)
            return readCode(line);
        if (const auto guessed = valueAfterKey(line, "guess"))
            return readGuess(line, *guessed);
        if (const auto hints = valueAfterKey(line, "hints"))
            return readHints(line, *hints);
        if (const auto date = valueAfterKey(line, "todays-code"))
            return readTodaysCode(line, *date);
        if (const auto note = valueAfterKey(line, "note"))
            return readNote(line, *note);
        if (line == "hint-shown")
            return readHintShown(line);
        if (line == "coach-named-the-code")
            return once(line, "coach-named-the-code", [&] { record_.coachNamedCode = true; });
        return "unknown entry " + quoted(line);
    }

    // What the text lacks at its end, on the line after its last.
    std::optional<std::string> missing() const
    {
        if (!codes_)
            return std::string("the text ends before its \"codes\" line");
        if (!code_)
            return std::string("the text ends before its \"code\" line");
        return std::nullopt;
    }

    const CodeBreakingRecord& record() const { return record_; }

private:
    std::optional<std::string> readCodes(std::string_view line)
    {
        const auto value = valueAfterKey(line, "codes");
        for (CodeSet set : {CodeSet::distinctDigits, CodeSet::anyDigits})
            if (value == codeSetName(set)) {
                record_.set = set;
                codes_ = true;
                return std::nullopt;
            }
        return quoted(line) + " in place of \"codes four-different-digits\" or \"codes any-digits\"";
    }

    std::optional<std::string> readCode(std::string_view line)
    {
        const auto value = valueAfterKey(line, "code");
        if (!value)
            return quoted(line) + " in place of the code, as \"code 5071\"";
        const std::optional<Code> code = codeOf(*value);
        if (!code)
            return quoted(line) + ": " + notACode();
        record_.code = *code;
        code_ = true;
        return std::nullopt;
    }

    std::optional<std::string> readGuess(std::string_view line, std::string_view value)
    {
        if (afterGuesses_)
            return quoted(line) + " after the entries that follow the guesses";
        const std::optional<Code> guessed = codeOf(value);
        if (!guessed)
            return quoted(line) + ": " + notACode();
        // A game is kept while it goes on, so none of its guesses found the code.
        if (*guessed == record_.code)
            return quoted(line) + ": the code itself, and a kept game is one still going on";
        if (std::ranges::find(record_.guesses, *guessed) != record_.guesses.end())
            return quoted(line) + ": " + std::string(value) + " was guessed before";
        record_.guesses.push_back(*guessed);
        return std::nullopt;
    }

    std::optional<std::string> readHints(std::string_view line, std::string_view value)
    {
        // A hint is taken once a turn, the turn after the last guess too.
        const std::optional<int> hints = numberIn(value, int(record_.guesses.size()) + 1);
        if (!hints || *hints == 0)
            return quoted(line) + ": not a number of hints from 1 to the turns played, "
                + std::to_string(record_.guesses.size() + 1);
        return once(line, "hints", [&] { record_.hintsTaken = *hints; });
    }

    std::optional<std::string> readHintShown(std::string_view line)
    {
        if (record_.hintsTaken == 0)
            return quoted(line) + " without a \"hints\" line before it";
        return once(line, "hint-shown", [&] { record_.hintShown = true; });
    }

    std::optional<std::string> readTodaysCode(std::string_view line, std::string_view value)
    {
        const std::optional<std::chrono::year_month_day> date = readIsoDate(value);
        if (!date)
            return quoted(line) + ": not a date, as \"todays-code 2026-12-16\"";
        if (todaysCode(record_.set, *date) != record_.code)
            return quoted(line) + ": the code is not the code of that day";
        return once(line, "todays-code", [&] { record_.todaysCodeOf = *date; });
    }

    std::optional<std::string> readNote(std::string_view line, std::string_view value)
    {
        const bool shaped = value.size() > 2 && isDigit(value[0]) && value[1] == ' ';
        const std::string_view noted = shaped ? value.substr(2) : std::string_view();
        const bool known = noted == noteName(DigitNote::inCode) || noted == noteName(DigitNote::notInCode);
        if (!known)
            return quoted(line) + ": not a note, as \"note 7 in-code\" or \"note 7 not-in-code\"";
        const int digit = value[0] - '0';
        return once(line, "note " + std::to_string(digit), [&] {
            // A note moves on from no note to in the code, then to not in the code.
            record_.digitNotes.moveOn(digit);
            if (noted == noteName(DigitNote::notInCode))
                record_.digitNotes.moveOn(digit);
        });
    }

    // The entry `entry` of `line`, taken by `take` unless it was given before.
    template <typename Take>
    std::optional<std::string> once(std::string_view line, const std::string& entry, Take take)
    {
        afterGuesses_ = true;
        if (!entries_.insert(entry).second)
            return quoted(line) + ": " + quoted(entry) + " given twice";
        take();
        return std::nullopt;
    }

    std::optional<Code> codeOf(std::string_view value) const
    {
        const std::optional<Code> code = typedCode(value);
        return code && isCodeOf(record_.set, *code) ? code : std::nullopt;
    }

    std::string notACode() const
    {
        return record_.set == CodeSet::distinctDigits ? "not a code of four different digits"
                                                      : "not a code of four digits";
    }

    CodeBreakingRecord record_;
    bool codes_ = false;
    bool code_ = false;
    bool afterGuesses_ = false;
    std::set<std::string> entries_;
};

} // namespace

std::string KeptCodeBreakingError::text() const
{
    return "line " + std::to_string(line) + ": " + what;
}

std::string writeKeptCodeBreaking(const CodeBreakingRecord& record)
{
    std::string text = std::string(formatLine) + '\n';
    text += "codes " + std::string(codeSetName(record.set)) + '\n';
    text += "code " + record.code.text().utf8() + '\n';
    for (Code guessed : record.guesses)
        text += "guess " + guessed.text().utf8() + '\n';
    if (record.hintsTaken > 0)
        text += "hints " + std::to_string(record.hintsTaken) + '\n';
    if (record.hintShown)
        text += "hint-shown\n";
    if (record.todaysCodeOf)
        text += "todays-code " + isoDate(*record.todaysCodeOf) + '\n';
    for (int digit = 0; digit <= 9; ++digit)
        if (const DigitNote note = record.digitNotes.of(digit); note != DigitNote::unknown)
            text += "note " + std::to_string(digit) + ' ' + std::string(noteName(note)) + '\n';
    if (record.coachNamedCode)
        text += "coach-named-the-code\n";
    return text;
}

KeptCodeBreakingReading readKeptCodeBreaking(std::string_view text)
{
    TextLines lines(text);
    const std::optional<NumberedLine> first = lines.next();
    if (!first || first->text != formatLine) {
        const int number = first ? first->number : 1;
        if (first && first->text.starts_with(std::string(formatName) + ' '))
            return KeptCodeBreakingError{number, "an unknown version, " + quoted(first->text)};
        return KeptCodeBreakingError{number, "not a kept game of Guess my code, which starts "
                                                 + quoted(formatLine)};
    }
    KeptGameReader reader;
    while (const std::optional<NumberedLine> line = lines.next())
        if (const std::optional<std::string> wrong = reader.read(line->text))
            return KeptCodeBreakingError{line->number, *wrong};
    if (const std::optional<std::string> wrong = reader.missing())
        return KeptCodeBreakingError{lines.number(), *wrong};
    return reader.record();
}

} // namespace quaddig
