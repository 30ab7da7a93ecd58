#include "kept_puzzle.h"

#include "codebreaking/code_breaking_game.h"
#include "codebreaking/iso_date.h"
#include "core/day_hash.h"
#include "core/responses.h"
#include "record/text_lines.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quaddig {
namespace {

constexpr std::string_view formatLine = "quaddig-puzzle 1";
constexpr std::string_view formatName = "quaddig-puzzle";
constexpr std::array<std::string_view, 4> kindNames{"name-the-code", "find-the-wrong-answer", "win-in-2", "win-in-3"};
constexpr std::array<std::string_view, 3> gradeNames{"easy", "medium", "hard"};

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// The place of `name` among `names`.
template <std::size_t size>
std::optional<std::size_t> placeOf(const std::array<std::string_view, size>& names, std::optional<std::string_view> name)
{
    const auto found = std::ranges::find(names, name.value_or(std::string_view()));
    return name && found != names.end() ? std::optional(std::size_t(found - names.begin())) : std::nullopt;
}

// The words of `text` between single spaces.
std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t start = 0;;) {
        const std::size_t space = text.find(' ', start);
        words.push_back(text.substr(start, space == std::string_view::npos ? space : space - start));
        if (space == std::string_view::npos)
            return words;
        start = space + 1;
    }
}

class KeptPuzzleReader {
public:
    // What is wrong with `line`, the next line of the text after the first; nothing when it reads.
    std::optional<std::string> read(std::string_view line)
    {
        switch (entriesRead_) {
        case 0: return readCodes(line);
        case 1: return readChoice(line, "kind", kindNames, [&](std::size_t at) { record_.choice.kind = puzzleKinds[at]; });
        case 2: return readChoice(line, "grade", gradeNames, [&](std::size_t at) { record_.choice.grade = puzzleGrades[at]; });
        case 3: return readNumber(line);
        default: break;
        }
        if (const auto date = valueAfterKey(line, "todays-puzzle"); date && record_.tries.empty() && !record_.todaysPuzzleOf)
            return readTodaysPuzzle(line, *date);
        if (const auto tried = valueAfterKey(line, "try"))
            return readTry(line, *tried);
        return "unknown entry " + quoted(line);
    }

    // What the text lacks at its end, on the line after its last.
    std::optional<std::string> missing() const
    {
        constexpr std::array<std::string_view, 4> entries{"codes", "kind", "grade", "number"};
        if (entriesRead_ < entries.size())
            return "the text ends before its " + quoted(entries[entriesRead_]) + " line";
        if (record_.tries.empty())
            return std::string("the text ends before its first \"try\" line");
        return std::nullopt;
    }

    const PuzzleRecord& record() const { return record_; }

private:
    std::optional<std::string> readCodes(std::string_view line)
    {
        for (CodeSet set : {CodeSet::distinctDigits, CodeSet::anyDigits})
            if (valueAfterKey(line, "codes") == codeSetName(set)) {
                record_.set = set;
                ++entriesRead_;
                return std::nullopt;
            }
        return quoted(line) + " in place of \"codes four-different-digits\" or \"codes any-digits\"";
    }

    template <std::size_t size, typename Take>
    std::optional<std::string> readChoice(std::string_view line, std::string_view key,
                                          const std::array<std::string_view, size>& names, Take take)
    {
        const std::optional<std::size_t> at = placeOf(names, valueAfterKey(line, key));
        if (!at)
            return quoted(line) + " in place of the puzzle's " + std::string(key) + ", as " +
                   quoted(std::string(key) + " " + std::string(names.front()));
        take(*at);
        ++entriesRead_;
        return std::nullopt;
    }

    std::optional<std::string> readNumber(std::string_view line)
    {
        const std::optional<std::string_view> value = valueAfterKey(line, "number");
        const std::optional<long> number = value ? plainNumber(*value, long(puzzleNumberLimit) - 1) : std::nullopt;
        if (!number)
            return quoted(line) + " in place of the puzzle's number, from 0 to " +
                   std::to_string(puzzleNumberLimit - 1) + ", as \"number 42\"";
        record_.choice.number = std::uint32_t(*number);
        ++entriesRead_;
        return std::nullopt;
    }

    std::optional<std::string> readTodaysPuzzle(std::string_view line, std::string_view value)
    {
        const std::optional<std::chrono::year_month_day> date = readIsoDate(value);
        if (!date)
            return quoted(line) + ": not a date, as \"todays-puzzle 2027-01-02\"";
        record_.todaysPuzzleOf = *date;
        return std::nullopt;
    }

    std::optional<std::string> readTry(std::string_view line, std::string_view value)
    {
        if (record_.choice.kind != PuzzleKind::findTheWrongAnswer) {
            const std::optional<Code> code = typedCode(value);
            if (!code || !isCodeOf(record_.set, *code))
                return quoted(line) + ": " + (record_.set == CodeSet::distinctDigits ? "not a code of four different digits"
                                                                                     : "not a code of four digits");
            record_.tries.push_back(PuzzleTry::named(*code));
            return std::nullopt;
        }
        const std::vector<std::string_view> words = wordsOf(value);
        const auto numberAt = [&](std::size_t at, long most) {
            return words.size() == 3 ? plainNumber(words[at], most) : std::nullopt;
        };
        const std::optional<long> lineNumber = numberAt(0, 99);
        const std::optional<long> bulls = numberAt(1, 4);
        const std::optional<long> cows = numberAt(2, 4);
        const Response response{int(bulls.value_or(0)), int(cows.value_or(0))};
        if (!lineNumber || *lineNumber == 0 || !bulls || !cows ||
            std::ranges::find(possibleAnswers, response) == possibleAnswers.end())
            return quoted(line) + ": not a line and the answer it should have had, as \"try 3 1 2\"";
        record_.tries.push_back(PuzzleTry::mended(int(*lineNumber), response));
        return std::nullopt;
    }

    PuzzleRecord record_;
    std::size_t entriesRead_ = 0;
};

} // namespace

std::string writeKeptPuzzle(const PuzzleRecord& record)
{
    std::string text = std::string(formatLine) + '\n';
    text += "codes " + std::string(codeSetName(record.set)) + '\n';
    text += "kind " + std::string(kindNames[std::size_t(record.choice.kind)]) + '\n';
    text += "grade " + std::string(gradeNames[std::size_t(record.choice.grade)]) + '\n';
    text += "number " + std::to_string(record.choice.number) + '\n';
    if (record.todaysPuzzleOf)
        text += "todays-puzzle " + isoDate(*record.todaysPuzzleOf) + '\n';
    for (const PuzzleTry& tried : record.tries)
        text += record.choice.kind == PuzzleKind::findTheWrongAnswer
                    ? "try " + std::to_string(tried.line) + ' ' + std::to_string(tried.response.bulls) + ' ' +
                          std::to_string(tried.response.cows) + '\n'
                    : "try " + tried.code.text().utf8() + '\n';
    return text;
}

KeptPuzzleReading readKeptPuzzle(std::string_view text)
{
    if (std::optional<TextError> whole = wholeTextError(text))
        return *whole;
    TextLines lines(text);
    const std::optional<NumberedLine> first = lines.next();
    if (!first || first->text != formatLine) {
        const int number = first ? first->number : 1;
        if (first && first->text.starts_with(std::string(formatName) + ' '))
            return TextError{number, "an unknown version, " + quoted(first->text)};
        return TextError{number, "not a kept puzzle, which starts " + quoted(formatLine)};
    }
    KeptPuzzleReader reader;
    while (const std::optional<NumberedLine> line = lines.next())
        if (const std::optional<std::string> wrong = reader.read(line->text))
            return TextError{line->number, *wrong};
    if (const std::optional<std::string> wrong = reader.missing())
        return TextError{lines.number(), *wrong};
    return reader.record();
}

} // namespace quaddig
