#include "game_file.h"

#include "game_words.h"
#include "quoted_text.h"
#include "text_lines.h"

#include "core/pending_note.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quaddig {
namespace {

const std::string formatLine = std::string(gameFileFormatName) + " 1";
const std::string formatPrefix = std::string(gameFileFormatName) + ' ';
constexpr const char* carriageReturn = "a carriage return within the line (a line ends with a line feed)";

const GameFileProgram knownPrograms[] = {
    {programTitle(CodeSet::distinctDigits), CodeSet::distinctDigits},
    {programTitle(CodeSet::anyDigits), CodeSet::anyDigits},
};

struct KeyForm {
    std::string_view key;
    // What follows the key in a line of it, shown when a line does not take its form; the
    // program and the strategy are named by the reader's programs.
    std::string_view exampleValue;
};

// In the order of a file: the once-only keys, the moves, and the guess that ends it.
constexpr KeyForm keyForms[] = {
    {"program", ""},
    {"secret", "\"1234\""},
    {"custom-mode", "off"},
    {"strategy", ""},
    {"note", "\"0:1 1:0\""},
    {"answer", "1234 0:2"},
    {"victory", "1234"},
    {"random", "1234 \"5678\""},
    {"toggle", "1234"},
    {"guess", "1234"},
};

bool isKnownKey(std::string_view key)
{
    return std::any_of(std::begin(keyForms), std::end(keyForms), [key](const KeyForm& form) { return form.key == key; });
}

bool isMoveKey(std::string_view key)
{
    return key == "answer" || key == "victory" || key == "random" || key == "toggle";
}

std::string codeDigits(Code code)
{
    return code.text().utf8();
}

[[noreturn]] void refuse(int line, std::string what)
{
    throw GameFileError{line, std::move(what)};
}

// The first line that holds anything names the format and its version.
void checkFormatLine(const NumberedLine& line)
{
    const std::string_view text = line.text;
    if (text == formatLine)
        return;
    if (text.starts_with(formatLine + '\r'))
        refuse(line.number, carriageReturn);
    if (text.starts_with(byteOrderMark))
        refuse(line.number, "a byte order mark before \"quaddig-game 1\"");
    if (text.starts_with(formatPrefix)) {
        const std::string_view version = text.substr(formatPrefix.size());
        const std::optional<long> number = plainNumber(version, 999'999'999);
        if (number && *number > 0)
            refuse(line.number, "version " + std::string(version)
                                    + " of the game file, which this program cannot read (it reads version 1)");
    }
    refuse(line.number, "not a game file (its first line must be \"quaddig-game 1\")");
}

// The text as a whole: not empty, not too long, a game file by its first line (before anything
// else, so that any other file is called what it is), UTF-8 throughout.
void checkWholeText(std::string_view text)
{
    if (const std::optional<GameFileError> error = wholeTextError(text))
        throw *error;
    const std::optional<NumberedLine> firstLine = TextLines(text).next();
    if (!firstLine)
        refuse(0, "it holds only blank lines");
    checkFormatLine(*firstLine);
    if (const std::optional<GameFileError> error = firstEncodingError(text))
        throw *error;
}

// A line of a known key: the key and the whole line.
struct KeyedLine {
    std::string_view key;
    std::string_view text;
};

// The lines of a game file that hold anything, after the first, which the checks of the whole
// text have read. A line is handed out only with a known key and no carriage return within it.
class GameFileLines {
public:
    explicit GameFileLines(std::string_view text) : lines_(text) { lines_.next(); }

    // The number of the line last handed out.
    int number() const { return lines_.number(); }

    // The next line, or none at the end of the text.
    std::optional<KeyedLine> next()
    {
        const std::optional<NumberedLine> line = lines_.next();
        if (!line)
            return std::nullopt;
        if (line->text.find('\r') != std::string_view::npos)
            refuse(line->number, carriageReturn);
        const std::string_view key = line->text.substr(0, line->text.find(' '));
        if (!isKnownKey(key))
            refuse(line->number, "unknown key " + shown(key));
        return KeyedLine{key, line->text};
    }

private:
    TextLines lines_;
};

// A game file read from top to bottom: the keys every file has, in their order, the strategy and
// the note when the game has them, the moves, and the guess that ends the record.
class GameFileReader {
public:
    GameFileReader(std::string_view text, const GameFileProgram& program) : lines_(text), program_(program) {}

    GameRecord read()
    {
        readProgram(onlyField(headerLine("program")));
        record_.secret = quotedShortText(valueOf(headerLine("secret")), "the secret");
        record_.customMode = readCustomMode(onlyField(headerLine("custom-mode")));
        std::optional<KeyedLine> line = lines_.next();
        if (line && line->key == "strategy") {
            record_.strategy = readStrategy(onlyField(remembered(*line)));
            line = lines_.next();
        }
        if (line && line->key == "note") {
            record_.pendingNote = readNote(valueOf(remembered(*line)));
            line = lines_.next();
        }
        for (; line && isMoveKey(line->key); line = lines_.next())
            readMove(*line);
        record_.openGuess = readGuess(onlyField(guessLine(line)));
        if (const std::optional<KeyedLine> after = lines_.next())
            refuseAfterTheGuess(*after);
        return std::move(record_);
    }

private:
    [[noreturn]] void refuseHere(std::string what) { refuse(lines_.number(), std::move(what)); }

    [[noreturn]] void refuseEnd(std::string_view missingKey)
    {
        refuse(lines_.number() + 1, "the text ends before its \"" + std::string(missingKey) + "\" line");
    }

    // The next line, which must be of `key`: the next of the keys that every file has.
    KeyedLine headerLine(std::string_view key)
    {
        const std::optional<KeyedLine> line = lines_.next();
        if (!line)
            refuseEnd(key);
        if (line->key != key) {
            if (!firstLineOf(line->key))
                refuseHere("expected \"" + std::string(key) + "\", found " + shown(line->key));
            refuseOutOfPlace(*line);
        }
        return remembered(*line);
    }

    // The line after the moves, which must be the guess that ends the record.
    KeyedLine guessLine(const std::optional<KeyedLine>& line)
    {
        if (!line)
            refuseEnd("guess");
        if (line->key != "guess")
            refuseOutOfPlace(*line);
        return remembered(*line);
    }

    [[noreturn]] void refuseAfterTheGuess(const KeyedLine& line)
    {
        if (isMoveKey(line.key))
            refuseHere(shown(line.key) + " after the \"guess\" line, which ends the record");
        refuseOutOfPlace(line);
    }

    // A line of a key that comes once, where that key has come before or can come no more.
    [[noreturn]] void refuseOutOfPlace(const KeyedLine& line)
    {
        if (const std::optional<int> first = firstLineOf(line.key))
            refuseHere(shown(line.key) + " again (first on line " + std::to_string(*first) + ')');
        refuseHere(shown(line.key) + " belongs before the moves");
    }

    // `line`, whose key comes once: a line of it again is refused with this one's number.
    KeyedLine remembered(const KeyedLine& line)
    {
        onceOnlyLines_.push_back({line.key, lines_.number()});
        return line;
    }

    std::optional<int> firstLineOf(std::string_view key) const
    {
        for (const auto& [onceOnlyKey, number] : onceOnlyLines_)
            if (onceOnlyKey == key)
                return number;
        return std::nullopt;
    }

    void readMove(const KeyedLine& line)
    {
        const std::string_view value = valueOf(line);
        if (record_.moves.size() >= std::size_t(maxGameFileMoves))
            refuseHere("more than " + std::to_string(maxGameFileMoves) + " moves");
        record_.moves.push_back(moveOf(line, value));
    }

    GameMove moveOf(const KeyedLine& line, std::string_view value)
    {
        GameMove move;
        if (line.key == "answer") {
            const auto answerFields = fields(line, 2);
            move.guess = readGuess(answerFields[0]);
            move.response = readAnswer(answerFields[1]);
        } else if (line.key == "random") {
            const std::size_t space = value.find(' ');
            if (space == std::string_view::npos)
                refuseForm(line);
            move.kind = GameMove::Kind::randomSecret;
            move.guess = readGuess(value.substr(0, space));
            move.secret = quotedShortText(value.substr(space + 1), "the drawn secret");
            readCode(move.secret.utf8(), false);
        } else {
            move.kind = line.key == "victory" ? GameMove::Kind::victory : GameMove::Kind::toggleCustom;
            move.guess = readGuess(onlyField(line));
        }
        return move;
    }

    // What follows the key and its space: a key alone is not a line of its form.
    std::string_view valueOf(const KeyedLine& line)
    {
        if (line.text.size() <= line.key.size() + 1)
            refuseForm(line);
        return line.text.substr(line.key.size() + 1);
    }

    // The words of the line's value, one space apart: exactly `count` of them.
    std::vector<std::string_view> fields(const KeyedLine& line, std::size_t count)
    {
        const std::string_view value = valueOf(line);
        std::vector<std::string_view> words;
        for (std::size_t start = 0;;) {
            const std::size_t space = value.find(' ', start);
            words.push_back(value.substr(start, space - start));
            if (words.back().empty() || words.size() > count)
                refuseForm(line);
            if (space == std::string_view::npos)
                break;
            start = space + 1;
        }
        if (words.size() != count)
            refuseForm(line);
        return words;
    }

    std::string_view onlyField(const KeyedLine& line) { return fields(line, 1)[0]; }

    [[noreturn]] void refuseForm(const KeyedLine& line)
    {
        refuseHere("expected a line like: " + std::string(line.key) + ' ' + exampleValue(line.key));
    }

    std::string exampleValue(std::string_view key) const
    {
        if (key == "program")
            return std::string(knownPrograms[0].title);
        if (key == "strategy") {
            const std::vector<std::string_view> names = writtenStrategyNames();
            return names.empty() ? "\u2026" : std::string(names.front());
        }
        return std::string(std::find_if(std::begin(keyForms), std::end(keyForms), [key](const KeyForm& form) {
                               return form.key == key;
                           })->exampleValue);
    }

    void readProgram(std::string_view title)
    {
        if (title == program_.title)
            return;
        std::vector<std::string_view> titles;
        for (const GameFileProgram& other : knownPrograms) {
            if (title == other.title)
                refuseHere("this is a game of " + std::string(title) + "; open it in " + std::string(title));
            titles.push_back(other.title);
        }
        refuseHere("unknown program " + shown(title) + " (" + alternatives(titles) + ')');
    }

    bool readCustomMode(std::string_view word)
    {
        if (word != "on" && word != "off")
            refuseHere("custom-mode is on or off, not " + shown(word));
        return word == "on";
    }

    // A guess is a code of the game, or 0000: once the answers leave no code, the next guess
    // comes from a list slot that was never filled.
    Code readGuess(std::string_view word) { return readCode(word, true); }

    Code readCode(std::string_view word, bool isGuess) { return readOrRefuse(codeOfWord(word, program_, isGuess)); }

    Response readAnswer(std::string_view word)
    {
        return readOrRefuse(answerOfWord(word, "four bulls are a \"victory\" line"));
    }

    template <class Value>
    Value readOrRefuse(WordReading<Value> reading)
    {
        if (auto* fault = std::get_if<std::string>(&reading))
            refuseHere(std::move(*fault));
        return std::get<Value>(reading);
    }

    // The names a strategy line may give: all but the program's own pick.
    std::vector<std::string_view> writtenStrategyNames() const
    {
        std::vector<std::string_view> names;
        for (std::string_view name : program_.strategyNames)
            if (name != program_.ownStrategyName)
                names.push_back(name);
        return names;
    }

    // The program's own pick is the strategy of a file without the line.
    std::string readStrategy(std::string_view word)
    {
        if (!program_.ownStrategyName.empty() && word == program_.ownStrategyName)
            refuseHere("the program's own random pick has no strategy line");
        const std::vector<std::string_view> names = writtenStrategyNames();
        if (std::find(names.begin(), names.end(), word) == names.end())
            refuseHere("unknown strategy " + shown(word) + " (" + alternatives(names) + ')');
        return std::string(word);
    }

    // The note of answers: answers and counts, as the game writes them.
    std::string readNote(std::string_view value)
    {
        const std::u32string characters = quotedCharacters(value, "the note", pendingNoteLimit);
        const bool plain = std::all_of(characters.begin(), characters.end(), [](char32_t c) {
            return c == U' ' || c == U':' || (c < 0x80 && isDigit(char(c)));
        });
        if (!plain)
            refuseHere("the note holds only digits, colons and spaces");
        if (characters.empty())
            refuseHere("an empty note is left out");
        return std::string(characters.begin(), characters.end());
    }

    ShortText quotedShortText(std::string_view value, const std::string& noun)
    {
        return ShortText(quotedCharacters(value, noun, std::size_t(ShortText::maxLength)));
    }

    std::u32string quotedCharacters(std::string_view value, const std::string& noun, std::size_t maxLength)
    {
        Unquoting unquoting = unquote(value, noun, maxLength);
        if (!unquoting.fault.empty())
            refuseHere(std::move(unquoting.fault));
        return std::move(unquoting.characters);
    }

    GameFileLines lines_;
    const GameFileProgram& program_;
    // The line of each key that comes once, in the order read.
    std::vector<std::pair<std::string_view, int>> onceOnlyLines_;
    GameRecord record_;
};

std::string moveLine(const GameMove& move)
{
    const std::string guess = codeDigits(move.guess);
    switch (move.kind) {
    case GameMove::Kind::answer:
        return "answer " + guess + ' ' + answerText(move.response);
    case GameMove::Kind::victory:
        return "victory " + guess;
    case GameMove::Kind::randomSecret:
        return "random " + guess + ' ' + quotedText(move.secret.characters());
    case GameMove::Kind::toggleCustom:
        break;
    }
    return "toggle " + guess;
}

} // namespace

std::span<const GameFileProgram> gameFilePrograms()
{
    return knownPrograms;
}

std::string writeGameFile(const GameRecord& record, const GameFileProgram& program)
{
    std::string text = formatLine + '\n';
    text += "program " + std::string(program.title) + '\n';
    text += "secret " + quotedText(record.secret.characters()) + '\n';
    text += std::string("custom-mode ") + (record.customMode ? "on" : "off") + '\n';
    if (!record.strategy.empty())
        text += "strategy " + record.strategy + '\n';
    if (!record.pendingNote.empty())
        text += "note " + quotedText(std::u32string(record.pendingNote.begin(), record.pendingNote.end())) + '\n';
    for (const GameMove& move : record.moves)
        text += moveLine(move) + '\n';
    text += "guess " + codeDigits(record.openGuess) + '\n';
    return text;
}

GameFileReading readGameFile(std::string_view text, const GameFileProgram& expected)
{
    try {
        checkWholeText(text);
        return GameFileReader(text, expected).read();
    } catch (GameFileError& error) {
        return std::move(error);
    }
}

std::string gameFileMessage(const GameFileError& error, std::string_view source)
{
    return "Cannot read a game from " + escapedForOneLine(source) + ": " + error.text();
}

} // namespace quaddig
