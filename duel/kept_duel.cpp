/*
 * Writes a duel as lines of text and reads such a text back into a record. The reader goes through
 * the text once: headers in a fixed order, the player's entries up to the "program-side" line,
 * then the rest handed whole to the game file reader. The code set comes first because it decides
 * how each later code is read. A fault is thrown by refuse from wherever it is found, and
 * readKeptDuel catches it and returns it as a value. A change to the lines that the writer gives
 * needs the same change in the reader.
 */
#include "kept_duel.h"

#include "record/game_words.h"
#include "record/text_lines.h"
#include "strategy/strategies.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace quaddig {
namespace {

const std::string formatLine = std::string(keptDuelFormatName) + " 1";
constexpr std::string_view programSideLine = "program-side";
// The secret of "secret in-mind", and of "secret in-mind 1234" once told.
constexpr std::string_view inMind = "in-mind";

// Built from strategyNames at compile time, so a strategy added there is accepted here without a
// second list.
constexpr std::array strategyNameList = [] {
    std::array<std::string_view, strategyNames.size()> names{};
    for (std::size_t index = 0; index < names.size(); ++index)
        names[index] = strategyNames[index].name;
    return names;
}();

std::string_view sideName(DuelSide side)
{
    return side == DuelSide::player ? "player" : "program";
}

// Any note but inCode comes out as "not-in-code", even DigitNote::unknown, so a caller must first
// leave out the digits without a note.
std::string_view noteName(DigitNote note)
{
    return note == DigitNote::inCode ? "in-code" : "not-in-code";
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// The names that the headers give, as the strengths and plays have theirs.
std::string_view nameOf(CodeSet set)
{
    return codeSetName(set);
}
std::string_view nameOf(DuelSide side)
{
    return sideName(side);
}

// The value of `options` that `name` names.
template <typename Value, std::size_t count>
std::optional<Value> named(std::string_view name, const std::array<Value, count>& options)
{
    // The overloads for CodeSet and DuelSide are in this unnamed namespace, which
    // argument-dependent lookup does not search, so they must stay declared above this template.
    // Those for strengths and plays are found by that lookup.
    for (Value option : options)
        if (nameOf(option) == name)
            return option;
    return std::nullopt;
}

// Being [[noreturn]], it lets callers use an optional straight after the check that refuses an
// empty one, and lets functions end in a refusal without returning a value.
[[noreturn]] void refuse(int line, std::string what)
{
    throw KeptDuelError{line, std::move(what)};
}

// Good for one reading: read() uses up the lines and moves the record out. The text is viewed, not
// copied, so it must outlive the reader.
class KeptDuelReader {
public:
    explicit KeptDuelReader(std::string_view text) : text_(text), lines_(text) {}

    DuelRecord read()
    {
        readFormat();
        record_.set = header("codes", std::array{CodeSet::distinctDigits, CodeSet::anyDigits});
        record_.playerSide.set = record_.set;
        record_.starter = header("starter", std::array{DuelSide::player, DuelSide::program});
        record_.strength = header("strength", everyDuelStrength);
        record_.programPlay = header("play", everyDuelPlay);
        readSecret(headerLine("secret"));
        // The code must be known before the entries, since each guess is checked against it.
        record_.playerSide.code = codeIn(headerLine("code"), "code");
        // Declared outside the loop because the line that ends it is needed afterwards, to find
        // where the program's game starts.
        std::optional<NumberedLine> line = lines_.next();
        for (; line && line->text != programSideLine; line = lines_.next())
            readPlayerEntry(*line);
        if (!line)
            refuse(lines_.number() + 1, "the text ends before its \"program-side\" line");
        readProgramSide(*line);
        return std::move(record_);
    }

private:
    void readFormat()
    {
        const std::optional<NumberedLine> first = lines_.next();
        if (first && first->text == formatLine)
            return;
        const int number = first ? first->number : 1;
        // The space after the name separates the two refusals: "quaddig-duel 2" is an unknown
        // version, while "quaddig-duels 1" is not a kept duel at all.
        if (first && first->text.starts_with(std::string(keptDuelFormatName) + ' '))
            refuse(number, "an unknown version, " + quoted(first->text));
        refuse(number, "not a kept duel, which starts " + quoted(formatLine));
    }

    NumberedLine headerLine(std::string_view key)
    {
        const std::optional<NumberedLine> line = lines_.next();
        if (!line)
            refuse(lines_.number() + 1, "the text ends before its " + quoted(key) + " line");
        return *line;
    }

    template <typename Value, std::size_t count>
    Value header(std::string_view key, const std::array<Value, count>& options)
    {
        const NumberedLine line = headerLine(key);
        const std::optional<std::string_view> value = valueAfterKey(line.text, key);
        // A wrong key and an unknown value end in the same refusal, which lists the values
        // allowed.
        if (const std::optional<Value> option = value ? named(*value, options) : std::nullopt)
            return *option;
        std::vector<std::string_view> names;
        for (Value option : options)
            names.push_back(nameOf(option));
        refuse(line.number, quoted(line.text) + " in place of " + quoted(key) + " and " + alternatives(names));
    }

    void readSecret(const NumberedLine& line)
    {
        const std::optional<std::string_view> value = valueAfterKey(line.text, "secret");
        if (!value)
            refuse(line.number, quoted(line.text) + " in place of the secret, as \"secret 1234\" or \"secret in-mind\"");
        // The space keeps a word such as "in-mindful" from passing as in-mind; it is read as a
        // code instead.
        record_.secretInMind = *value == inMind || value->starts_with(std::string(inMind) + ' ');
        // "in-mind" has 7 characters, so "in-mind 1234" leaves "1234" from position 8. For
        // "in-mind" alone, min gives 7 and an empty rest; substr(8) would throw.
        const std::string_view typed =
            record_.secretInMind ? value->substr(std::min(value->size(), inMind.size() + 1)) : *value;
        if (!typed.empty())
            record_.playerSecret = code(line.number, typed);
    }

    Code codeIn(const NumberedLine& line, std::string_view key)
    {
        const std::optional<std::string_view> value = valueAfterKey(line.text, key);
        if (!value)
            refuse(line.number, quoted(line.text) + " in place of the program's code, as \"code 5071\"");
        return code(line.number, *value);
    }

    Code code(int line, std::string_view word)
    {
        WordReading<Code> reading = codeOfWord(word, duelGameFileProgram(record_.set), false);
        if (auto* fault = std::get_if<std::string>(&reading))
            refuse(line, std::move(*fault));
        return std::get<Code>(reading);
    }

    void readPlayerEntry(const NumberedLine& line)
    {
        CodeBreakingRecord& side = record_.playerSide;
        if (const auto guessed = valueAfterKey(line.text, "guess")) {
            // Every other entry puts its name in entries_, so a set that is not empty means that
            // the guesses are over.
            if (!entries_.empty())
                refuse(line.number, quoted(line.text) + " after the entries that follow the guesses");
            const Code guess = code(line.number, *guessed);
            if (std::ranges::find(side.guesses, guess) != side.guesses.end())
                refuse(line.number, quoted(line.text) + ": " + std::string(*guessed) + " was guessed before");
            // The code can only be the last guess. A repeat of the winning guess itself is refused
            // above, as guessed before.
            if (!side.guesses.empty() && side.guesses.back() == side.code)
                refuse(line.number, quoted(line.text) + " after the guess that found the code");
            side.guesses.push_back(guess);
        } else if (const auto hints = valueAfterKey(line.text, "hints")) {
            // The number of guesses is final here, as none may follow this line. The one more is
            // for a hint on the turn not yet guessed: after 3 guesses, 1 to 4 hints are allowed.
            // Nought is refused because the writer then leaves the line out.
            const std::optional<long> count = plainNumber(*hints, long(side.guesses.size()) + 1);
            if (!count || *count == 0)
                refuse(line.number, quoted(line.text) + ": not a number of hints from 1 to the turns played, "
                                        + std::to_string(side.guesses.size() + 1));
            once(line, "hints");
            side.hintsTaken = int(*count);
        } else if (line.text == "hint-shown") {
            once(line, "hint-shown");
            side.hintShown = true;
        } else if (const auto note = valueAfterKey(line.text, "note")) {
            readNote(line, *note);
        } else if (line.text == "coach-named-the-code") {
            once(line, "coach-named-the-code");
            side.coachNamedCode = true;
        } else {
            refuse(line.number, "unknown entry " + quoted(line.text));
        }
    }

    void readNote(const NumberedLine& line, std::string_view value)
    {
        // The size test comes first so that both characters exist. A misshapen value leaves
        // `noted` empty, which matches neither name and is refused below, so value[0] is a digit
        // afterwards.
        const bool shaped = value.size() > 2 && isDigit(value[0]) && value[1] == ' ';
        const std::string_view noted = shaped ? value.substr(2) : std::string_view();
        if (noted != noteName(DigitNote::inCode) && noted != noteName(DigitNote::notInCode))
            refuse(line.number, quoted(line.text) + ": not a note, as \"note 7 in-code\" or \"note 7 not-in-code\"");
        const int digit = value[0] - '0';
        // Keyed by the digit without its note, so "note 7 in-code" and "note 7 not-in-code" clash,
        // while notes on 7 and 8 do not.
        once(line, "note " + std::to_string(digit));
        // A note moves on from no note to in the code, then to not in the code.
        record_.playerSide.digitNotes.moveOn(digit);
        if (noted == noteName(DigitNote::notInCode))
            record_.playerSide.digitNotes.moveOn(digit);
    }

    void once(const NumberedLine& line, const std::string& entry)
    {
        if (!entries_.insert(entry).second)
            refuse(line.number, quoted(line.text) + ": " + quoted(entry) + " given twice");
    }

    // The program's game runs from the line after `line` to the end of the text.
    void readProgramSide(const NumberedLine& line)
    {
        // The subtraction gives the line's offset only because its text is a view into text_
        // itself; a copied line would break it. Without a newline the game is empty, since npos +
        // 1 wraps to 0 and would take the whole text again.
        const std::size_t lineEnd = text_.find('\n', std::size_t(line.text.data() - text_.data()));
        const std::string_view game = lineEnd == std::string_view::npos ? std::string_view() : text_.substr(lineEnd + 1);
        if (!TextLines(game).next())
            refuse(line.number + 1, "the text ends before the program's game");
        GameFileReading reading = readGameFile(game, duelGameFileProgram(record_.set));
        if (const auto* fault = std::get_if<GameFileError>(&reading))
            refuse(fault->line == 0 ? line.number : line.number + fault->line, "the program's game: " + fault->what);
        record_.programSide = std::move(std::get<GameRecord>(reading));
        // Comes last because it judges the duel as a whole, with both sides filled in.
        if (const std::optional<std::string> fault = duelRecordFault(record_))
            refuse(line.number, *fault);
    }

    std::string_view text_;
    TextLines lines_;
    DuelRecord record_;
    std::set<std::string> entries_;
};

} // namespace

GameFileProgram duelGameFileProgram(CodeSet set)
{
    return {programTitle(set), set, strategyNameList, strategyNameList.front()};
}

// The headers follow the order in which read() asks for them, and the guesses come before the
// other entries, as readPlayerEntry requires.
std::string writeKeptDuel(const DuelRecord& record)
{
    std::string text = formatLine + '\n';
    text += "codes " + std::string(codeSetName(record.set)) + '\n';
    text += "starter " + std::string(sideName(record.starter)) + '\n';
    text += "strength " + std::string(nameOf(record.strength)) + '\n';
    text += "play " + std::string(nameOf(record.programPlay)) + '\n';
    text += "secret ";
    // The space is added only when a code follows, which gives "secret in-mind" or "secret in-mind
    // 1234".
    if (record.secretInMind)
        text += std::string(inMind) + (record.playerSecret ? " " : "");
    if (record.playerSecret)
        text += record.playerSecret->text().utf8();
    text += '\n';
    const CodeBreakingRecord& side = record.playerSide;
    text += "code " + side.code.text().utf8() + '\n';
    for (Code guessed : side.guesses)
        text += "guess " + guessed.text().utf8() + '\n';
    if (side.hintsTaken > 0)
        text += "hints " + std::to_string(side.hintsTaken) + '\n';
    if (side.hintShown)
        text += "hint-shown\n";
    for (int digit = 0; digit <= 9; ++digit)
        if (const DigitNote note = side.digitNotes.of(digit); note != DigitNote::unknown)
            text += "note " + std::to_string(digit) + ' ' + std::string(noteName(note)) + '\n';
    if (side.coachNamedCode)
        text += "coach-named-the-code\n";
    // Written even when the player has no entries, since the reader refuses a text without it.
    text += std::string(programSideLine) + '\n';
    return text + writeGameFile(record.programSide, duelGameFileProgram(record.set));
}

KeptDuelReading readKeptDuel(std::string_view text)
{
    // Checks the text as a whole before any line is read.
    if (std::optional<TextError> whole = wholeTextError(text))
        return *whole;
    try {
        return KeptDuelReader(text).read();
    } catch (const KeptDuelError& error) {
        return error;
    }
}

} // namespace quaddig
