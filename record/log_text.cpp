#include "log_text.h"

#include "game_words.h"
#include "quoted_text.h"
#include "text_lines.h"

#include "core/pending_note.h"
#include "core/scoring.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace quaddig {
namespace {

constexpr std::string_view victoryLine = "Victory!";
constexpr std::string_view guessingKey = "Guessing:";
constexpr std::string_view fourBullsInTheLog = "four bulls write \"Victory!\"";

[[noreturn]] void refuse(int line, std::string what)
{
    throw GameFileError{line, std::move(what)};
}

std::string codeDigits(Code code)
{
    return code.text().utf8();
}

std::string codeCount(int count)
{
    return std::to_string(count) + (count == 1 ? " code" : " codes");
}

std::string_view withoutSpacesAtTheEnd(std::string_view text)
{
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool isPlainNote(std::string_view note)
{
    return std::all_of(note.begin(), note.end(), [](char c) { return c == ' ' || c == ':' || isDigit(c); });
}

// The digits at the front of `rest`, which it drops from `rest`.
std::string_view takeDigits(std::string_view& rest)
{
    const std::size_t end = std::min(rest.find_first_not_of("0123456789"), rest.size());
    const std::string_view digits = rest.substr(0, end);
    rest.remove_prefix(end);
    return digits;
}

// A line number or a count as the game writes it; none for anything else, or for more digits
// than any log needs.
std::optional<int> numberOf(std::string_view digits)
{
    const std::optional<long> number = plainNumber(digits, 999'999);
    return number ? std::optional(int(*number)) : std::nullopt;
}

// The game writes a space after every answer of a note, and so a note without a count at its end
// ends in a space, which the log does not show.
bool endsInAnAnswer(std::string_view note)
{
    const std::size_t size = note.size();
    return size >= 3 && isDigit(note[size - 3]) && note[size - 2] == ':' && isDigit(note[size - 1])
        && (size == 3 || note[size - 4] == ' ');
}

// Two notes as a message quotes them: whole where they are short, else each from the answer or
// count where they first differ.
std::pair<std::string, std::string> whereNotesPart(std::string_view expected, std::string_view written)
{
    constexpr std::size_t shortNote = 20;
    if (std::max(expected.size(), written.size()) <= shortNote)
        return {shown(expected), shown(written)};
    const std::size_t alike = std::size_t(std::ranges::mismatch(expected, written).in1 - expected.begin());
    const std::size_t wordStart = alike == 0 ? 0 : expected.rfind(' ', alike - 1) + 1;
    const std::string cut = wordStart == 0 ? "" : "\u2026";
    return {shown(cut + std::string(expected.substr(wordStart))), shown(cut + std::string(written.substr(wordStart)))};
}

// "1:2 0:1 5040" begins with the answer "1:2".
std::string_view firstWord(std::string_view text)
{
    return text.substr(0, text.find(' '));
}

// One guess of the log, as its line shows it.
struct LoggedGuess {
    int line = 0;
    Code guess;
    // Outside custom mode as the guess was drawn: its score against the secret, and how many codes
    // were in play.
    std::optional<Response> score;
    int count = 0;
    // In custom mode as the guess was answered: the note written at the end of its line, which
    // begins with the answer.
    std::optional<std::string_view> note;
    Response writtenAnswer;
};

struct Log {
    std::vector<LoggedGuess> guesses;
    bool victory = false;
    std::string strategy;
};

// The lines of a log from top to bottom: its guesses, then "Victory!" and "Guessing: ..." when
// Copy game wrote them.
class LogParser {
public:
    LogParser(const GameFileProgram& program, std::span<const StrategyTitle> strategyTitles)
        : program_(program), strategyTitles_(strategyTitles)
    {
    }

    Log read(std::string_view text)
    {
        TextLines lines(text);
        while (const std::optional<NumberedLine> line = lines.next())
            readLine(*line);
        if (log_.guesses.empty())
            refuse(0, "it holds only blank lines");
        return std::move(log_);
    }

private:
    void readLine(const NumberedLine& line)
    {
        if (guessingRead_)
            refuse(line.number, shown(line.text) + " after the \"Guessing\" line, which ends the log");
        if (log_.guesses.empty())
            readGuessLine(line);
        else if (line.text == victoryLine)
            readVictory(line);
        else if (line.text.starts_with(guessingKey))
            readGuessing(line);
        else if (log_.victory)
            refuse(line.number, shown(line.text) + " after \"Victory!\", which follows the log's last line");
        else
            readGuessLine(line);
    }

    void readVictory(const NumberedLine& line)
    {
        if (log_.victory)
            refuse(line.number, "\"Victory!\" again");
        log_.victory = true;
    }

    void readGuessing(const NumberedLine& line)
    {
        std::string_view title = line.text.substr(guessingKey.size());
        if (title.starts_with(' '))
            title.remove_prefix(1);
        log_.strategy = strategyTitled(title);
        guessingRead_ = true;
    }

    // The strategy of a title the program knows and a game file can name; none for the others.
    std::string strategyTitled(std::string_view title) const
    {
        const auto& names = program_.strategyNames;
        for (const StrategyTitle& known : strategyTitles_)
            if (known.title == title && known.name != program_.ownStrategyName
                && std::find(names.begin(), names.end(), known.name) != names.end())
                return known.name;
        return {};
    }

    // "2  4536 1:0 +126", "2  4536 " (trimmed), or either with the note of custom mode behind.
    void readGuessLine(const NumberedLine& line)
    {
        std::string_view rest = line.text;
        takeLineNumber(rest, line);
        LoggedGuess logged;
        logged.line = line.number;
        const std::string_view word = firstWord(rest);
        logged.guess = readOrRefuse(codeOfWord(word, program_, true), line);
        rest.remove_prefix(word.size());
        if (!rest.empty()) {
            rest.remove_prefix(1);
            if (beginsWithScore(rest))
                takeScore(rest, logged, line);
            else
                logged.note = rest;
        }
        if (logged.note)
            logged.writtenAnswer = readOrRefuse(answerOfWord(firstWord(*logged.note), fourBullsInTheLog), line);
        log_.guesses.push_back(logged);
    }

    void takeLineNumber(std::string_view& rest, const NumberedLine& line)
    {
        const std::string_view digits = takeDigits(rest);
        const std::optional<int> number = numberOf(digits);
        if (!number || !rest.starts_with("  "))
            refuseForm(line);
        const int expected = int(log_.guesses.size()) + 1;
        if (*number != expected)
            refuse(line.number,
                   "expected line " + std::to_string(expected) + " of the log, found line " + std::string(digits));
        rest.remove_prefix(2);
    }

    static bool beginsWithScore(std::string_view rest)
    {
        return rest.size() >= 5 && isDigit(rest[0]) && rest[1] == ':' && isDigit(rest[2]) && rest[3] == ' '
            && (rest[4] == '*' || rest[4] == '+');
    }

    // "1:0 +126": the score, and the count behind "*" or "+". In custom mode the note follows the
    // count at once, its answer's bulls the last digit before the first colon.
    void takeScore(std::string_view rest, LoggedGuess& logged, const NumberedLine& line)
    {
        logged.score = Response{rest[0] - '0', rest[2] - '0'};
        const char marker = rest[4];
        rest.remove_prefix(5);
        std::string_view digits = takeDigits(rest);
        if (rest.starts_with(':') && !digits.empty()) {
            logged.note = std::string_view(digits.data() + digits.size() - 1, rest.size() + 1);
            digits.remove_suffix(1);
            rest = {};
        }
        const std::optional<int> count = numberOf(digits);
        if (!count || !rest.empty())
            refuseForm(line);
        checkCountMarker(marker, *count, line);
        logged.count = *count;
    }

    // The first line counts the program's whole code set behind "*"; every later one, behind "+",
    // the codes that the answers left.
    void checkCountMarker(char marker, int count, const NumberedLine& line) const
    {
        const int setSize = codeSetSize(program_.codeSet);
        if (log_.guesses.empty() && (marker != '*' || count != setSize))
            refuse(line.number, "expected *" + std::to_string(setSize) + ", the codes of " + std::string(program_.title)
                                    + ", found " + marker + std::to_string(count));
        if (!log_.guesses.empty() && marker != '+')
            refuse(line.number, "expected \"+\" before the count (\"*\" belongs to the first line)");
    }

    [[noreturn]] void refuseForm(const NumberedLine& line) const
    {
        if (log_.guesses.empty())
            refuse(line.number, "not the log of a game (its lines are like \"1  4821 0:2 *5040\")");
        const std::string number = std::to_string(log_.guesses.size() + 1);
        refuse(line.number, "expected a log line like \"" + number + "  4536 1:0 +126\" or \"" + number + "  4536\"");
    }

    template <class Value>
    static Value readOrRefuse(WordReading<Value> reading, const NumberedLine& line)
    {
        if (auto* fault = std::get_if<std::string>(&reading))
            refuse(line.number, std::move(*fault));
        return std::get<Value>(reading);
    }

    const GameFileProgram& program_;
    std::span<const StrategyTitle> strategyTitles_;
    Log log_;
    bool guessingRead_ = false;
};

// The answers that the game notes outside custom mode and writes with the next answer in custom
// mode (GameState::pendingNote), as the log is played again. A game that starts outside custom
// mode goes on with the note of the game before it, which only its first written answer shows.
struct NoteSoFar {
    std::string known;
    bool endsInNoteOfTheStart = false;
};

// The log played again line by line: each answer written or inferred from the counts, the codes
// still in play, the secrets that still get every score shown, and the moves of the record.
class LogReplay {
public:
    LogReplay(const Log& log, const GameFileProgram& program)
        : log_(log), program_(program), candidates_(codesOf(program.codeSet).begin(), codesOf(program.codeSet).end()),
          secrets_(candidates_)
    {
    }

    GameRecord play()
    {
        record_.customMode = !log_.guesses.front().score;
        note_ = record_.customMode ? NoteSoFar{std::to_string(candidates_.size()), false} : NoteSoFar{"", true};
        for (std::size_t index = 0; index < log_.guesses.size(); ++index)
            playLine(index);
        const LoggedGuess& last = log_.guesses.back();
        if (log_.victory)
            addMove({GameMove::Kind::victory, last.guess, {}, {}}, last.line);
        record_.openGuess = last.guess;
        if (!secrets_.empty() && scoreSeen_)
            record_.secret = secrets_.front().text();
        record_.strategy = log_.strategy;
        return std::move(record_);
    }

private:
    void playLine(std::size_t index)
    {
        const LoggedGuess& logged = log_.guesses[index];
        if (logged.score)
            narrowSecrets(logged);
        if (index + 1 == log_.guesses.size()) {
            if (logged.note)
                refuse(logged.line, "an answer at the end of the last line, with no guess after it");
            return;
        }
        const LoggedGuess& next = log_.guesses[index + 1];
        checkModeOfNextLine(logged, next);
        const Response answer = logged.note ? logged.writtenAnswer : inferredAnswer(logged, next);
        note_.known = (answerText(answer) + ' ' + note_.known).substr(0, pendingNoteLimit);
        if (logged.note)
            checkWrittenNote(logged);
        narrowCandidates(logged.guess, answer);
        if (logged.note)
            note_ = {std::to_string(candidates_.size()), false};
        if (logged.score.has_value() == logged.note.has_value())
            addMove({GameMove::Kind::toggleCustom, logged.guess, {}, {}}, logged.line);
        addMove({GameMove::Kind::answer, logged.guess, answer, {}}, logged.line);
    }

    // Custom mode writes the answer at the end of the guess's line, and the next guess without
    // a score; outside it the answer goes unwritten and the next guess is scored.
    static void checkModeOfNextLine(const LoggedGuess& logged, const LoggedGuess& next)
    {
        if (logged.note && next.score)
            refuse(next.line, "a score after an answer written in custom mode (on line " + std::to_string(logged.line)
                                  + ")");
        if (!logged.note && !next.score)
            refuse(logged.line, "no answer at the end of the line, where custom mode writes it");
    }

    // The answer to an unwritten guess: the one that leaves the count on the next line.
    Response inferredAnswer(const LoggedGuess& logged, const LoggedGuess& next) const
    {
        std::array<int, 25> codesByScore{};
        for (Code code : candidates_) {
            const Score score = scoreCodes(logged.guess, code);
            ++codesByScore[std::size_t(score.bulls * 5 + score.cows)];
        }
        std::vector<Response> fitting;
        for (Response answer : possibleAnswers)
            if (codesByScore[std::size_t(answer.bulls * 5 + answer.cows)] == next.count)
                fitting.push_back(answer);
        if (logged.score && std::ranges::find(fitting, *logged.score) != fitting.end())
            return *logged.score;
        if (fitting.size() != 1)
            refuseUnclearAnswer(logged, next, fitting);
        return fitting.front();
    }

    [[noreturn]] static void refuseUnclearAnswer(const LoggedGuess& logged, const LoggedGuess& next,
                                                 const std::vector<Response>& fitting)
    {
        const std::string guess = codeDigits(logged.guess) + " (line " + std::to_string(logged.line) + ')';
        if (fitting.empty())
            refuse(next.line, "no answer to " + guess + " leaves " + codeCount(next.count));
        std::vector<std::string> answers;
        for (Response answer : fitting)
            answers.push_back(answerText(answer));
        refuse(next.line, "the answer to " + guess + " is unclear: "
                              + alternatives(std::vector<std::string_view>(answers.begin(), answers.end()))
                              + " would each leave " + codeCount(next.count));
    }

    // The note that custom mode wrote must be the game's own; the first one may show the note that
    // the game began with, which the record then keeps.
    void checkWrittenNote(const LoggedGuess& logged)
    {
        const std::string_view written = *logged.note;
        const std::string_view known = note_.known;
        const std::string_view expected = withoutSpacesAtTheEnd(known);
        if (written == expected)
            return;
        const bool showsNoteOfTheStart = note_.endsInNoteOfTheStart && known.size() < pendingNoteLimit;
        if (!showsNoteOfTheStart) {
            const auto [expectedPart, writtenPart] = whereNotesPart(expected, written);
            refuse(logged.line, "expected " + expectedPart + " at the end of the line, found " + writtenPart);
        }
        const std::string_view noteOfTheStart = written.substr(std::min(known.size(), written.size()));
        if (!written.starts_with(known) || written.size() > pendingNoteLimit || !isPlainNote(noteOfTheStart)) {
            const auto [expectedPart, writtenPart] = whereNotesPart(known, written);
            refuse(logged.line, "expected the end of the line to begin " + expectedPart + ", found " + writtenPart);
        }
        record_.pendingNote = std::string(noteOfTheStart) + (endsInAnAnswer(noteOfTheStart) ? " " : "");
    }

    void narrowCandidates(Code guess, Response answer)
    {
        const Score kept{answer.bulls, answer.cows};
        std::erase_if(candidates_, [&](Code code) { return scoreCodes(guess, code) != kept; });
    }

    // A game without a secret scores 0:0 throughout, which no code may get.
    void narrowSecrets(const LoggedGuess& logged)
    {
        const Score shownScore{logged.score->bulls, logged.score->cows};
        std::erase_if(secrets_, [&](Code code) { return scoreCodes(logged.guess, code) != shownScore; });
        const bool firstScore = !scoreSeen_;
        scoreSeen_ = true;
        onlyNoScores_ = onlyNoScores_ && shownScore == Score{0, 0};
        if (secrets_.empty() && !onlyNoScores_)
            refuse(logged.line, "no code of " + std::string(program_.title) + " scores " + answerText(*logged.score)
                                    + " against " + codeDigits(logged.guess)
                                    + (firstScore ? "" : " and as the lines above say"));
    }

    void addMove(const GameMove& move, int line)
    {
        if (record_.moves.size() >= std::size_t(maxGameFileMoves))
            refuse(line, "more than " + std::to_string(maxGameFileMoves) + " moves");
        record_.moves.push_back(move);
    }

    const Log& log_;
    const GameFileProgram& program_;
    std::vector<Code> candidates_;
    std::vector<Code> secrets_;
    bool scoreSeen_ = false;
    bool onlyNoScores_ = true;
    NoteSoFar note_;
    GameRecord record_;
};

void checkWholeText(std::string_view text)
{
    if (std::optional<GameFileError> error = wholeTextError(text))
        throw *error;
    if (std::optional<GameFileError> error = firstEncodingError(text))
        throw *error;
}

} // namespace

GameFileReading readLogText(std::string_view text, const GameFileProgram& program,
                            std::span<const StrategyTitle> strategyTitles)
{
    try {
        checkWholeText(text);
        const Log log = LogParser(program, strategyTitles).read(text);
        return LogReplay(log, program).play();
    } catch (GameFileError& error) {
        return std::move(error);
    }
}

std::string guessingLine(std::string_view strategyTitle)
{
    return std::string(guessingKey) + ' ' + std::string(strategyTitle) + '\n';
}

bool looksLikeGameFile(std::string_view text)
{
    const std::optional<NumberedLine> firstLine = TextLines(text).next();
    if (!firstLine)
        return false;
    std::string_view first = firstLine->text;
    if (first.starts_with(byteOrderMark))
        first.remove_prefix(byteOrderMark.size());
    return first.starts_with(gameFileFormatName);
}

GameFileReading readPastedGame(std::string_view text, const GameFileProgram& program,
                               std::span<const StrategyTitle> strategyTitles)
{
    GameFileReading asGameFile = readGameFile(text, program);
    if (std::holds_alternative<GameRecord>(asGameFile))
        return asGameFile;
    GameFileReading asLog = readLogText(text, program, strategyTitles);
    if (std::holds_alternative<GameRecord>(asLog) || !looksLikeGameFile(text))
        return asLog;
    return asGameFile;
}

} // namespace quaddig
