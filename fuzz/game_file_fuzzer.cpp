// libFuzzer's entry: any bytes as a game file and as the log of a game of either program, and the
// same bytes as a record to write and read back.
#include "core/pending_note.h"
#include "core/responses.h"
#include "core/utf8.h"
#include "display/blank_canvas.h"
#include "distinct_digits/distinct_digit_game.h"
#include "record/game_file.h"
#include "record/log_text.h"
#include "record/text_lines.h"
#include "repeated_digits/repeated_digit_game.h"
#include "session/game_screen.h"
#include "strategy/strategies.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace quaddig {
namespace {

constexpr std::size_t messageLimit = 300;
constexpr std::size_t fuzzedMoveLimit = 2000;

[[noreturn]] void fail(const char* what, std::string_view detail)
{
    std::fprintf(stderr, "game file fuzzer: %s\n%.*s\n", what, int(std::min<std::size_t>(detail.size(), 2000)),
                 detail.data());
    std::abort();
}

// The strategies by the names the programs give them, their own random pick first, as the
// window passes them to the reader.
constexpr auto programStrategyNames =
    std::apply([](const auto&... strategy) { return std::array{strategy.name...}; }, strategyNames);
static_assert(strategyNames.front().kind == StrategyKind::random);

GameFileProgram withStrategies(const GameFileProgram& program)
{
    return {program.title, program.codeSet, programStrategyNames, programStrategyNames.front()};
}

// Strict UTF-8 with nothing that a message box or a terminal would act on: no controls, no line
// or paragraph separators, no direction marks.
bool isOnePlainLine(std::string_view text)
{
    while (!text.empty()) {
        const std::optional<Utf8Character> character = frontUtf8Character(text);
        if (!character)
            return false;
        const char32_t c = character->codePoint;
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || (c >= 0x200E && c <= 0x200F)
            || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
            return false;
        text.remove_prefix(character->length);
    }
    return true;
}

void checkError(const GameFileError& error, std::string_view text)
{
    const auto lineCount = std::count(text.begin(), text.end(), '\n') + 1;
    if (error.line < 0 || error.line > lineCount + 1)
        fail("an error outside the text's lines", error.text());
    const std::string message = gameFileMessage(error, "game.quaddig");
    if (error.what.empty() || message.size() > messageLimit || !isOnePlainLine(message))
        fail("a message that is not one short plain line", message);
}

// The lines of `text` as the readers take them: those that hold anything, without the blanks
// and the carriage return at their ends, each ended by a line feed.
std::string linesAsRead(std::string_view text)
{
    std::string lines;
    TextLines reader(text);
    while (const std::optional<NumberedLine> line = reader.next())
        (lines += line->text) += '\n';
    return lines;
}

// Whatever the reader accepts is the writer's text for its record, but for line ends and blanks.
void checkReading(std::string_view text)
{
    for (const GameFileProgram& known : gameFilePrograms()) {
        const GameFileProgram program = withStrategies(known);
        const GameFileReading reading = readGameFile(text, program);
        if (const auto* record = std::get_if<GameRecord>(&reading)) {
            if (writeGameFile(*record, program) != linesAsRead(text))
                fail("an accepted text that is written differently", text);
        } else {
            checkError(std::get<GameFileError>(reading), text);
        }
    }
}

// The strategies by the titles that Copy game gives them.
std::vector<StrategyTitle> strategyTitles()
{
    std::vector<StrategyTitle> titles;
    for (const StrategyNames& names : strategyNames)
        titles.push_back({std::string(names.name), std::string(names.title)});
    return titles;
}

// What Copy game gives for `record` played again in a new window of the program, less the line
// that names the strategy.
std::string replayedLog(const GameRecord& record, CodeSet codeSet)
{
    FixedSeedRandom random(1);
    Game game(codeSet == CodeSet::anyDigits ? repeatedDigitRules() : distinctDigitRules(), random);
    BlankCanvas canvas;
    GameScreen screen(game, canvas);
    screen.replay(record, screen.freshStart(record));
    return screen.gameText();
}

std::string withoutStrategyLine(std::string lines)
{
    const std::size_t lastLine = lines.rfind('\n', lines.size() - 2) + 1;
    if (std::string_view(lines).substr(lastLine).starts_with("Guessing:"))
        lines.erase(lastLine);
    return lines;
}

// Whatever the log's reader accepts is a record that a game file keeps, and it plays again to
// the same log.
void checkLogReading(std::string_view text)
{
    static const std::vector<StrategyTitle> titles = strategyTitles();
    for (const GameFileProgram& known : gameFilePrograms()) {
        const GameFileProgram program = withStrategies(known);
        const GameFileReading reading = readLogText(text, program, titles);
        if (const auto* error = std::get_if<GameFileError>(&reading)) {
            checkError(*error, text);
            continue;
        }
        const GameRecord& record = std::get<GameRecord>(reading);
        const std::string gameFile = writeGameFile(record, program);
        if (readGameFile(gameFile, program) != reading)
            fail("an accepted log whose record does not read back from its game file", text);
        if (replayedLog(record, program.codeSet) != withoutStrategyLine(linesAsRead(text)))
            fail("an accepted log that plays again to another log", text);
    }
}

// A note of answers as long as the game keeps, or none.
std::string noteFrom(FuzzedDataProvider& bytes)
{
    std::string note(bytes.ConsumeIntegralInRange<std::size_t>(0, pendingNoteLimit), ' ');
    for (char& c : note)
        c = bytes.PickValueInArray({'0', '4', ':', ' '});
    return note;
}

// A record the game could make, from the bytes: any secret at all, codes of the program, any of
// its strategies.
GameRecord recordFrom(FuzzedDataProvider& bytes, const GameFileProgram& program)
{
    const auto codes = codesOf(program.codeSet);
    const auto code = [&] { return codes[bytes.ConsumeIntegralInRange<std::size_t>(0, codes.size() - 1)]; };
    const auto guess = [&] { return bytes.ConsumeIntegralInRange(0, 15) == 0 ? Code(0) : code(); };
    GameRecord record;
    std::u32string secret(bytes.ConsumeIntegralInRange<std::size_t>(0, ShortText::maxLength), U' ');
    for (char32_t& c : secret)
        c = bytes.ConsumeIntegral<char32_t>();
    record.secret = ShortText(secret);
    record.customMode = bytes.ConsumeBool();
    const std::string_view strategy = bytes.PickValueInArray(programStrategyNames);
    record.strategy = strategy == program.ownStrategyName ? "" : std::string(strategy);
    record.pendingNote = noteFrom(bytes);
    while (bytes.remaining_bytes() > 0 && record.moves.size() < fuzzedMoveLimit) {
        GameMove move;
        move.guess = guess();
        move.kind = GameMove::Kind(bytes.ConsumeIntegralInRange(0, 3));
        if (move.kind == GameMove::Kind::answer)
            move.response = bytes.PickValueInArray(possibleAnswers);
        if (move.kind == GameMove::Kind::randomSecret)
            move.secret = code().text();
        record.moves.push_back(move);
    }
    record.openGuess = guess();
    return record;
}

// Every record the game could make is read back as it was.
void checkWriting(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider bytes(data, size);
    const GameFileProgram program = withStrategies(gameFilePrograms()[bytes.ConsumeBool() ? 1 : 0]);
    const GameRecord record = recordFrom(bytes, program);
    const std::string text = writeGameFile(record, program);
    const GameFileReading reading = readGameFile(text, program);
    if (const auto* error = std::get_if<GameFileError>(&reading))
        fail(("a written record that is refused: " + error->text()).c_str(), text);
    if (std::get<GameRecord>(reading) != record)
        fail("a written record that reads back differently", text);
}

} // namespace
} // namespace quaddig

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    quaddig::checkReading(text);
    quaddig::checkLogReading(text);
    quaddig::checkWriting(data, size);
    return 0;
}
