#include "game_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quaddig {
namespace {

constexpr std::string_view formatLine = "quaddig-game 1";
constexpr std::string_view formatPrefix = "quaddig-game ";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// A message quotes this many characters of what it refuses, and an ellipsis for the rest.
constexpr std::size_t shownCharacterLimit = 20;
constexpr char32_t replacementCharacter = 0xFFFD;
constexpr const char* carriageReturn = "a carriage return (lines end with a line feed alone)";

constexpr GameFileProgram knownPrograms[] = {
    {"Quaddig", CodeSet::distinctDigits},
    {"Quaddig2", CodeSet::anyDigits},
};

// The thirteen answer buttons; four bulls is the victory, a move of its own.
constexpr Response possibleAnswers[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2},
                                        {1, 3}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {0, 4}};

// The code point at the front of `bytes` and its length in bytes, by the strict rules of UTF-8:
// shortest form, no surrogates, nothing past U+10FFFF. Nothing for a malformed sequence.
std::optional<char32_t> decodeUtf8(std::string_view bytes, std::size_t& length)
{
    const auto byteAt = [bytes](std::size_t i) { return i < bytes.size() ? unsigned(std::uint8_t(bytes[i])) : 0u; };
    const unsigned lead = byteAt(0);
    length = 1;
    if (lead < 0x80)
        return char32_t(lead);
    unsigned secondLow = 0x80;
    unsigned secondHigh = 0xBF;
    std::size_t continuationCount = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuationCount = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuationCount = 2;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;  // shortest form
        secondHigh = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuationCount = 3;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF; // up to U+10FFFF
    } else {
        return std::nullopt;
    }
    char32_t codePoint = lead & (0x3F >> continuationCount);
    for (std::size_t i = 1; i <= continuationCount; ++i) {
        const unsigned next = byteAt(i);
        if (next < (i == 1 ? secondLow : 0x80) || next > (i == 1 ? secondHigh : 0xBF))
            return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    length = continuationCount + 1;
    return codePoint;
}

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

std::string quoted(std::u32string_view characters)
{
    std::string out = "\"";
    for (char32_t c : characters)
        appendQuotedCharacter(out, c);
    return out + '"';
}

// The code points of `utf8`; a malformed byte counts as U+FFFD.
std::u32string decodeAll(std::string_view utf8)
{
    std::u32string characters;
    while (!utf8.empty()) {
        std::size_t length = 1;
        characters += decodeUtf8(utf8, length).value_or(replacementCharacter);
        utf8.remove_prefix(length);
    }
    return characters;
}

// What a message quotes of the text it refuses: safe to show on one line, and short.
std::string shown(std::string_view utf8)
{
    const std::u32string characters = decodeAll(utf8);
    if (characters.size() <= shownCharacterLimit)
        return quoted(characters);
    std::string out = quoted(std::u32string_view(characters).substr(0, shownCharacterLimit));
    out.insert(out.size() - 1, "\u2026");
    return out;
}

std::string codePointName(char32_t c)
{
    const std::string hex = upperHex(c);
    return "U+" + std::string(hex.size() < 4 ? 4 - hex.size() : 0, '0') + hex;
}

std::string codeDigits(Code code)
{
    return code.text().utf8();
}

std::string answerText(Response response)
{
    return std::to_string(response.bulls) + ':' + std::to_string(response.cows);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

[[noreturn]] void refuse(int line, std::string what)
{
    throw GameFileError{line, std::move(what)};
}

// The first line names the format and its version.
void checkFormatLine(std::string_view line)
{
    if (line == formatLine)
        return;
    if (line.size() == formatLine.size() + 1 && line.starts_with(formatLine) && line.back() == '\r')
        refuse(1, carriageReturn);
    if (line.starts_with(byteOrderMark))
        refuse(1, "a byte order mark before \"quaddig-game 1\"");
    if (line.starts_with(formatPrefix)) {
        const std::string_view version = line.substr(formatPrefix.size());
        const bool isNumber = !version.empty() && version.size() <= 9 && version.front() != '0'
            && std::all_of(version.begin(), version.end(), isDigit);
        if (isNumber)
            refuse(1, "version " + std::string(version)
                          + " of the game file, which this program cannot read (it reads version 1)");
    }
    refuse(1, "not a game file (its first line must be \"quaddig-game 1\")");
}

// The text as a whole: not empty, not too long, a game file by its first line (before anything
// else, so that any other file is called what it is), UTF-8 throughout.
void checkWholeText(std::string_view text)
{
    if (text.empty())
        refuse(0, "it is empty");
    if (text.size() > maxGameFileBytes)
        refuse(0, "it is larger than 1 MiB");
    checkFormatLine(text.substr(0, text.find('\n')));
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        if (!decodeUtf8(text.substr(i), length))
            refuse(line, "not UTF-8 text (byte 0x" + upperHex(std::uint8_t(text[i])) + " at column "
                             + std::to_string(i - lineStart + 1) + ')');
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
        i += length;
    }
}

// The longest note the game keeps.
constexpr std::size_t maxNoteLength = 256;

std::string lengthInWords(std::size_t length)
{
    return length == std::size_t(ShortText::maxLength) ? "four characters" : std::to_string(length) + " characters";
}

// Where in the file a key belongs. The keys of one stage follow each other in this order; only
// the moves repeat.
enum class Stage { format, program, secret, customMode, strategy, note, moves, done };

struct KeyForm {
    std::string_view key;
    Stage stage;
    // A line of this key, shown when a line does not take its form.
    std::string_view example;
};

constexpr KeyForm keyForms[] = {
    {"program", Stage::program, "program Quaddig"},
    {"secret", Stage::secret, "secret \"1234\""},
    {"custom-mode", Stage::customMode, "custom-mode off"},
    {"strategy", Stage::strategy, "strategy mean"},
    {"note", Stage::note, "note \"0:1 1:0\""},
    {"answer", Stage::moves, "answer 1234 0:2"},
    {"victory", Stage::moves, "victory 1234"},
    {"random", Stage::moves, "random 1234 \"5678\""},
    {"toggle", Stage::moves, "toggle 1234"},
    {"guess", Stage::moves, "guess 1234"},
};

// The key that a stage begins with; the moves may be none, so theirs is the guess that follows.
std::string_view keyOfStage(Stage stage)
{
    for (const KeyForm& form : keyForms)
        if (form.stage == stage && stage != Stage::moves && stage != Stage::note && stage != Stage::strategy)
            return form.key;
    return "guess";
}

// The lines of a game file, one after the other, into a record.
class RecordReader {
public:
    explicit RecordReader(const GameFileProgram& program) : program_(program) {}

    void readLine(int number, std::string_view line)
    {
        number_ = number;
        if (line.find('\r') != std::string_view::npos)
            refuse(number_, carriageReturn);
        if (stage_ == Stage::format) {
            stage_ = Stage::program; // checked with the whole text
            return;
        }
        if (line.empty())
            refuse(number_, "empty line");
        const std::string_view key = line.substr(0, line.find(' '));
        const auto form = std::find_if(std::begin(keyForms), std::end(keyForms),
                                       [key](const KeyForm& known) { return known.key == key; });
        if (form == std::end(keyForms))
            refuse(number_, "unknown key " + shown(key));
        // The strategy and the note are written only when the game has them.
        if (stage_ == Stage::strategy && form->stage != Stage::strategy)
            stage_ = Stage::note;
        if (stage_ == Stage::note && form->stage != Stage::note)
            stage_ = Stage::moves;
        checkPlace(*form);
        readValue(*form, line);
    }

    GameRecord finish(int endLine)
    {
        if (stage_ != Stage::done)
            refuse(endLine, "the text ends before its \"" + std::string(keyOfStage(stage_)) + "\" line");
        return std::move(record_);
    }

private:
    // A key that is missing, given twice or after the last line is refused here.
    void checkPlace(const KeyForm& form)
    {
        const bool isGuess = form.key == "guess";
        const Stage firstLineIndex = isGuess ? Stage::done : form.stage;
        if (form.stage < stage_ || stage_ == Stage::done) {
            if (form.stage == Stage::moves && !isGuess)
                refuse(number_, shown(form.key) + " after the \"guess\" line, which ends the record");
            if (firstLines_[std::size_t(firstLineIndex)] == 0)
                refuse(number_, shown(form.key) + " belongs before the moves");
            refuse(number_, shown(form.key) + " again (first on line "
                                + std::to_string(firstLines_[std::size_t(firstLineIndex)]) + ')');
        }
        if (form.stage > stage_)
            refuse(number_, "expected \"" + std::string(keyOfStage(stage_)) + "\", found " + shown(form.key));
        firstLines_[std::size_t(firstLineIndex)] = number_;
    }

    void readValue(const KeyForm& form, std::string_view line)
    {
        const std::string_view value = line.substr(std::min(line.size(), form.key.size() + 1));
        if (line.size() <= form.key.size() + 1 || line[form.key.size()] != ' ')
            refuseForm(form);
        switch (form.stage) {
        case Stage::program:
            readProgram(fields(form, value, 1)[0]);
            break;
        case Stage::secret:
            record_.secret = readQuotedText(value, "the secret");
            break;
        case Stage::customMode:
            record_.customMode = readCustomMode(fields(form, value, 1)[0]);
            break;
        case Stage::strategy:
            record_.strategy = readStrategy(fields(form, value, 1)[0]);
            break;
        case Stage::note:
            record_.pendingNote = readNote(value);
            break;
        default:
            readMoveOrGuess(form, value);
            return;
        }
        stage_ = Stage(int(stage_) + 1);
    }

    void readMoveOrGuess(const KeyForm& form, std::string_view value)
    {
        if (form.key == "guess") {
            record_.openGuess = readGuess(fields(form, value, 1)[0]);
            stage_ = Stage::done;
            return;
        }
        if (record_.moves.size() >= std::size_t(maxGameFileMoves))
            refuse(number_, "more than " + std::to_string(maxGameFileMoves) + " moves");
        record_.moves.push_back(readMove(form, value));
    }

    GameMove readMove(const KeyForm& form, std::string_view value)
    {
        GameMove move;
        if (form.key == "answer") {
            const auto answerFields = fields(form, value, 2);
            move.guess = readGuess(answerFields[0]);
            move.response = readAnswer(answerFields[1]);
        } else if (form.key == "random") {
            const std::size_t space = value.find(' ');
            if (space == std::string_view::npos)
                refuseForm(form);
            move.kind = GameMove::Kind::randomSecret;
            move.guess = readGuess(value.substr(0, space));
            move.secret = readQuotedText(value.substr(space + 1), "the drawn secret");
            readCode(move.secret.utf8(), false);
        } else {
            move.kind = form.key == "victory" ? GameMove::Kind::victory : GameMove::Kind::toggleCustom;
            move.guess = readGuess(fields(form, value, 1)[0]);
        }
        return move;
    }

    // The words of `value`, one space apart: exactly `count` of them.
    std::vector<std::string_view> fields(const KeyForm& form, std::string_view value, std::size_t count)
    {
        std::vector<std::string_view> words;
        for (std::size_t start = 0;;) {
            const std::size_t space = value.find(' ', start);
            words.push_back(value.substr(start, space - start));
            if (words.back().empty() || words.size() > count)
                refuseForm(form);
            if (space == std::string_view::npos)
                break;
            start = space + 1;
        }
        if (words.size() != count)
            refuseForm(form);
        return words;
    }

    [[noreturn]] void refuseForm(const KeyForm& form)
    {
        refuse(number_, "expected a line like: " + std::string(form.example));
    }

    void readProgram(std::string_view title)
    {
        if (title == program_.title)
            return;
        for (const GameFileProgram& other : knownPrograms)
            if (title == other.title)
                refuse(number_, "this is a game of " + std::string(title) + "; open it in " + std::string(title));
        refuse(number_, "unknown program " + shown(title) + " (Quaddig or Quaddig2)");
    }

    bool readCustomMode(std::string_view word)
    {
        if (word != "on" && word != "off")
            refuse(number_, "custom-mode is on or off, not " + shown(word));
        return word == "on";
    }

    // A guess is a code of the game, or 0000: once the answers leave no code, the next guess
    // comes from a list slot that was never filled.
    Code readGuess(std::string_view word) { return readCode(word, true); }

    Code readCode(std::string_view word, bool isGuess)
    {
        const std::string title(program_.title);
        if (word.size() != 4 || !std::all_of(word.begin(), word.end(), isDigit))
            refuse(number_, shown(word) + " is not a code of " + title + " (a code is four digits)");
        const Code code(std::stoi(std::string(word)));
        const auto codes = codesOf(program_.codeSet);
        const bool inCodeSet = std::binary_search(codes.begin(), codes.end(), code,
                                                  [](Code a, Code b) { return a.number() < b.number(); });
        if (!inCodeSet && !(isGuess && code == Code(0)))
            refuse(number_, std::string(word) + " is not a code of " + title + " (its digits must differ)");
        return code;
    }

    Response readAnswer(std::string_view word)
    {
        if (word.size() != 3 || !isDigit(word[0]) || word[1] != ':' || !isDigit(word[2]))
            refuse(number_, shown(word) + " is not an answer (bulls:cows, as 1:2)");
        const Response response{word[0] - '0', word[2] - '0'};
        if (response == Response{4, 0})
            refuse(number_, "4:0 is an impossible answer (four bulls are a \"victory\" line)");
        if (std::find(std::begin(possibleAnswers), std::end(possibleAnswers), response) == std::end(possibleAnswers))
            refuse(number_, std::string(word) + " is an impossible answer");
        return response;
    }

    // The program's own random pick is the strategy of a file without the line.
    std::string readStrategy(std::string_view word)
    {
        if (word == "random")
            refuse(number_, "the program's own random pick has no strategy line");
        if (word != "mean" && word != "minimax")
            refuse(number_, "unknown strategy " + shown(word) + " (mean or minimax)");
        return std::string(word);
    }

    // The note of answers: answers and counts, as the game writes them.
    std::string readNote(std::string_view value)
    {
        const std::u32string characters = readQuotedCharacters(value, "the note", maxNoteLength);
        const bool plain = std::all_of(characters.begin(), characters.end(),
                                       [](char32_t c) { return c == U' ' || c == U':' || (c >= U'0' && c <= U'9'); });
        if (!plain)
            refuse(number_, "the note holds only digits, colons and spaces");
        if (characters.empty())
            refuse(number_, "an empty note is left out");
        return std::string(characters.begin(), characters.end());
    }

    ShortText readQuotedText(std::string_view value, const std::string& noun)
    {
        return ShortText(readQuotedCharacters(value, noun, std::size_t(ShortText::maxLength)));
    }

    // A text in double quotes that makes up all of `value`, written as the writer writes it.
    std::u32string readQuotedCharacters(std::string_view value, const std::string& noun, std::size_t maxLength)
    {
        if (value.empty() || value.front() != '"')
            refuse(number_, noun + " must be in double quotes");
        std::u32string characters;
        std::size_t at = 1;
        for (;;) {
            if (at >= value.size())
                refuse(number_, noun + " has no closing quote");
            std::size_t length = 1;
            char32_t c = decodeUtf8(value.substr(at), length).value_or(replacementCharacter);
            if (c == U'"')
                break;
            if (c == U'\\') {
                c = readEscape(value, at, noun);
            } else {
                if (isWrittenAsEscape(c))
                    refuse(number_, noun + " holds " + codePointName(c) + " as it is; write it as " + unicodeEscape(c));
                at += length;
            }
            characters += c;
            if (characters.size() > maxLength)
                refuse(number_, noun + " is longer than " + lengthInWords(maxLength));
        }
        if (at + 1 != value.size())
            refuse(number_, "text after the closing quote of " + noun);
        return characters;
    }

    // The escape at `at`, which it passes.
    char32_t readEscape(std::string_view value, std::size_t& at, const std::string& noun)
    {
        const char kind = at + 1 < value.size() ? value[at + 1] : '\0';
        if (kind == '\\' || kind == '"') {
            at += 2;
            return char32_t(kind);
        }
        if (kind != 'u')
            refuse(number_, "unknown escape in " + noun + " (the escapes are \\\\, \\\" and \\u{...})");
        const std::size_t open = at + 2;
        const std::size_t close = value.find('}', open);
        const std::string_view hex =
            close == std::string_view::npos ? std::string_view() : value.substr(open + 1, close - open - 1);
        const bool wellFormed = open < value.size() && value[open] == '{' && !hex.empty() && hex.size() <= 8
            && (hex.front() != '0' || hex.size() == 1)
            && std::all_of(hex.begin(), hex.end(), [](char h) { return isDigit(h) || (h >= 'A' && h <= 'F'); });
        if (!wellFormed)
            refuse(number_, "a bad \\u escape in " + noun
                                + " (1 to 8 upper-case hexadecimal digits in braces, no leading zeros)");
        const char32_t c = char32_t(std::stoul(std::string(hex), nullptr, 16));
        if (!isWrittenAsEscape(c)) {
            std::string itself;
            appendQuotedCharacter(itself, c);
            refuse(number_,
                   noun + " writes " + codePointName(c) + " as " + unicodeEscape(c) + "; write it as " + itself);
        }
        at = close + 1;
        return c;
    }

    const GameFileProgram& program_;
    int number_ = 0;
    Stage stage_ = Stage::format;
    // The line of each key that comes once, by its stage; the guess's under Stage::done.
    std::array<int, std::size_t(Stage::done) + 1> firstLines_{};
    GameRecord record_;
};

GameRecord readRecord(std::string_view text, const GameFileProgram& expected)
{
    checkWholeText(text);
    RecordReader reader(expected);
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        reader.readLine(number, text.substr(0, end));
        if (end == std::string_view::npos)
            refuse(number, "no line end after the last line");
        text.remove_prefix(end + 1);
    }
    return reader.finish(number + 1);
}

std::string moveLine(const GameMove& move)
{
    const std::string guess = codeDigits(move.guess);
    switch (move.kind) {
    case GameMove::Kind::answer:
        return "answer " + guess + ' ' + answerText(move.response);
    case GameMove::Kind::victory:
        return "victory " + guess;
    case GameMove::Kind::randomSecret:
        return "random " + guess + ' ' + quoted(move.secret.characters());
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

std::string GameFileError::text() const
{
    return line == 0 ? what : "line " + std::to_string(line) + ": " + what;
}

std::string writeGameFile(const GameRecord& record, const GameFileProgram& program)
{
    std::string text = std::string(formatLine) + '\n';
    text += "program " + std::string(program.title) + '\n';
    text += "secret " + quoted(record.secret.characters()) + '\n';
    text += std::string("custom-mode ") + (record.customMode ? "on" : "off") + '\n';
    if (!record.strategy.empty())
        text += "strategy " + record.strategy + '\n';
    if (!record.pendingNote.empty())
        text += "note " + quoted(std::u32string(record.pendingNote.begin(), record.pendingNote.end())) + '\n';
    for (const GameMove& move : record.moves)
        text += moveLine(move) + '\n';
    text += "guess " + codeDigits(record.openGuess) + '\n';
    return text;
}

GameFileReading readGameFile(std::string_view text, const GameFileProgram& expected)
{
    try {
        return readRecord(text, expected);
    } catch (GameFileError& error) {
        return std::move(error);
    }
}

std::string gameFileMessage(const GameFileError& error, std::string_view source)
{
    std::string safeSource;
    for (char32_t c : decodeAll(source)) {
        if (isWrittenAsEscape(c))
            safeSource += unicodeEscape(c);
        else
            appendUtf8(safeSource, c);
    }
    return "Cannot read a game from " + safeSource + ": " + error.text();
}

} // namespace quaddig
