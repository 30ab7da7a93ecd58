#include "session/game_session.h"

#include "core/responses.h"
#include "core/scoring.h"
#include "display/palette.h"
#include "display/raster_canvas.h"
#include "distinct_digits/distinct_digit_game.h"
#include "record/log_text.h"
#include "repeated_digits/repeated_digit_game.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace quaddig {
namespace {

constexpr auto programStrategyNames =
    std::apply([](const auto&... strategy) { return std::array{strategy.name...}; }, strategyNames);

// The strategies by the titles that Copy game gives them.
std::vector<StrategyTitle> englishTitles()
{
    std::vector<StrategyTitle> titles;
    for (const StrategyNames& names : strategyNames)
        titles.push_back({std::string(names.name), std::string(names.title)});
    return titles;
}

// A session of one program without a window, as the window starts it.
struct PlainSession {
    explicit PlainSession(const GameRules& rules, std::uint64_t seed = 1)
        : random(seed), program{rules.codeSet == CodeSet::anyDigits ? "Quaddig2" : "Quaddig", rules, palette::black},
          fileProgram{program.title, rules.codeSet, programStrategyNames, programStrategyNames.front()}
    {
        session.start();
    }

    // What Copy game puts on the clipboard as text.
    std::string copiedText() const { return session.gameText(); }

    GameFileReading readBack() const { return readLogText(copiedText(), fileProgram, englishTitles()); }

    FixedSeedRandom random;
    RasterCanvas canvas{1100, 1100, palette::silver};
    ProgramDescription program;
    GameFileProgram fileProgram;
    GameSession session{program, random, canvas};
};

// The game of `record` opened in a fresh session shows the log that `played` shows, and Copy game
// gives the same text.
void expectSameLogWhenOpened(const PlainSession& played, const GameRecord& record)
{
    PlainSession opened(played.program.rules, 99);
    opened.session.openGame(record);
    EXPECT_EQ(opened.copiedText(), played.copiedText());
    EXPECT_EQ(opened.session.screen().logLines(), played.session.screen().logLines());
}

struct HonestGame {
    const char* name;
    const GameRules* rules;
    int secret;
    bool customMode;
    StrategyKind strategy;
    // The custom toggle before the answer to this line (from 1); 0 for none.
    int toggleBeforeLine = 0;
    // The game stops after this many answers, before its victory.
    int answerLimit = 20;
};

void PrintTo(const HonestGame& game, std::ostream* out)
{
    *out << game.name;
}

// Every guess answered with its score against the secret, four bulls once it is found.
void playHonestly(PlainSession& played, const HonestGame& game)
{
    GameSession& session = played.session;
    session.chooseStrategy(game.strategy);
    session.toggleCustomMode();
    if (!game.customMode) {
        session.toggleCustomMode();
        session.editEntry(codeText(game.secret).characters());
    }
    session.newGame();
    for (int line = 1; line <= game.answerLimit; ++line) {
        const Score score = scoreCodes(session.game().state().guess, Code(game.secret));
        if (score == Score{4, 0})
            return session.victory();
        if (line == game.toggleBeforeLine)
            session.toggleCustomMode();
        session.answer({score.bulls, score.cows});
    }
}

const HonestGame honestGames[] = {
    {"QuaddigSecretKnown", &distinctDigitRules(), 5071, false, StrategyKind::random},
    {"QuaddigCustom", &distinctDigitRules(), 5071, true, StrategyKind::random},
    {"QuaddigMean", &distinctDigitRules(), 9876, false, StrategyKind::mean},
    {"QuaddigCustomMinimax", &distinctDigitRules(), 1234, true, StrategyKind::minimax},
    {"QuaddigUnfinished", &distinctDigitRules(), 5071, false, StrategyKind::random, 0, 2},
    {"QuaddigCustomUnfinished", &distinctDigitRules(), 5071, true, StrategyKind::random, 0, 2},
    {"QuaddigToggledOnAtLine3", &distinctDigitRules(), 5071, false, StrategyKind::random, 3},
    {"QuaddigToggledOnAtLine1", &distinctDigitRules(), 3456, false, StrategyKind::mean, 1},
    {"QuaddigToggledOffAtLine3Unfinished", &distinctDigitRules(), 5071, true, StrategyKind::random, 3, 3},
    {"Quaddig2SecretKnown", &repeatedDigitRules(), 3303, false, StrategyKind::random},
    {"Quaddig2Custom", &repeatedDigitRules(), 3303, true, StrategyKind::random},
    {"Quaddig2Mean", &repeatedDigitRules(), 7777, false, StrategyKind::mean},
    {"Quaddig2CustomMinimax", &repeatedDigitRules(), 3303, true, StrategyKind::minimax},
    {"Quaddig2ToggledOnAtLine2", &repeatedDigitRules(), 3303, false, StrategyKind::random, 2},
    {"Quaddig2ToggledOffAtLine2", &repeatedDigitRules(), 4, true, StrategyKind::minimax, 2, 2},
};

class LogTextReplay : public ::testing::TestWithParam<HonestGame> {};

TEST_P(LogTextReplay, CopiedLogOpensAsTheSameGame)
{
    PlainSession played(*GetParam().rules);
    playHonestly(played, GetParam());
    const GameFileReading reading = played.readBack();
    ASSERT_TRUE(std::holds_alternative<GameRecord>(reading))
        << std::get<GameFileError>(reading).text() << '\n' << played.copiedText();
    const GameRecord& record = std::get<GameRecord>(reading);
    EXPECT_EQ(record.strategy, played.session.record().strategy);
    EXPECT_EQ(answeredGuesses(record).size(), answeredGuesses(played.session.record()).size());
    expectSameLogWhenOpened(played, record);
}

TEST_P(LogTextReplay, CopiedLogReadsAsTheGamePlayedExceptWhatTheLogDoesNotShow)
{
    const HonestGame& game = GetParam();
    PlainSession played(*game.rules);
    playHonestly(played, game);
    const GameFileReading reading = played.readBack();
    ASSERT_TRUE(std::holds_alternative<GameRecord>(reading)) << std::get<GameFileError>(reading).text();
    GameRecord record = std::get<GameRecord>(reading);
    GameRecord expected = played.session.record();
    // A score shown against the secret may be got by lower codes too; custom mode shows none.
    if (game.customMode && game.toggleBeforeLine == 0) {
        EXPECT_EQ(record.secret, ShortText(U"XXXX"));
    }
    record.secret = expected.secret;
    EXPECT_EQ(record, expected);
}

INSTANTIATE_TEST_SUITE_P(HonestGames, LogTextReplay, ::testing::ValuesIn(honestGames),
                         [](const auto& info) { return std::string(info.param.name); });

// Outside custom mode the log shows no answer: where the count after it fits two answers and the
// guess shows no score to choose between them, the log cannot be read.
TEST(LogTextReplay, AnswerThatTheCountLeavesUnclearIsRefused)
{
    PlainSession played(repeatedDigitRules());
    playHonestly(played, {"Quaddig2ToggledOffAtLine2", &repeatedDigitRules(), 1, true, StrategyKind::minimax, 2, 2});
    ASSERT_EQ(played.copiedText(), "1  0123 1:1 10000\n2  0145\n3  0617 0:0 +246\nGuessing: Fewest guesses at worst\n");
    const GameFileError unclear{3, "the answer to 0145 (line 2) is unclear: 1:0 or 1:1 would each leave 246 codes"};
    EXPECT_EQ(played.readBack(), GameFileReading(unclear));
}

// The answers noted outside custom mode go on from game to game, and the first answer written in
// custom mode shows them.
TEST(LogTextReplay, NoteOfTheGameBeforeShowsAndIsKept)
{
    PlainSession played(distinctDigitRules());
    GameSession& session = played.session;
    session.answer({0, 1});
    session.answer({1, 0});
    session.newGame();
    session.answer({0, 0});
    session.toggleCustomMode();
    session.answer({1, 1});
    const GameFileReading reading = played.readBack();
    ASSERT_TRUE(std::holds_alternative<GameRecord>(reading)) << std::get<GameFileError>(reading).text();
    EXPECT_EQ(std::get<GameRecord>(reading).pendingNote, session.record().pendingNote);
    EXPECT_FALSE(session.record().pendingNote.empty());
    expectSameLogWhenOpened(played, std::get<GameRecord>(reading));
}

// The score shown, or four bulls once the guess is the secret.
void answerAsScored(GameSession& session)
{
    const GameState& state = session.game().state();
    if (state.scoreBulls == 4)
        return session.victory();
    session.answer({state.scoreBulls, state.scoreCows});
}

// Moves at random: any answer, four bulls, the toggle, "Random" and new games, as a careless player
// makes them. The log leaves out too much to read every such game, but whatever it reads opens
// as the game that was copied.
void playAtRandom(GameSession& session, std::uint64_t seed, int moveCount)
{
    FixedSeedRandom choices(seed);
    for (int move = 0; move < moveCount; ++move) {
        const int pick = drawBelow(choices, 40);
        if (pick < 13)
            session.answer(responsesInButtonOrder[std::size_t(pick)]);
        else if (pick < 15)
            session.victory();
        else if (pick < 18)
            session.toggleCustomMode();
        else if (pick < 19)
            session.drawRandomSecret();
        else if (pick < 20)
            session.newGame();
        else
            answerAsScored(session);
    }
}

TEST(LogTextReplay, GamesPlayedAtRandomOpenAsCopiedWheneverTheirLogReads)
{
    int read = 0;
    int refused = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        for (const GameRules* rules : {&distinctDigitRules(), &repeatedDigitRules()}) {
            PlainSession played(*rules, seed);
            playAtRandom(played.session, seed, 30);
            const GameFileReading reading = played.readBack();
            if (const auto* record = std::get_if<GameRecord>(&reading)) {
                SCOPED_TRACE(played.copiedText());
                expectSameLogWhenOpened(played, *record);
                ++read;
            } else {
                ++refused;
            }
        }
    }
    EXPECT_GE(read, 20);
    EXPECT_GE(refused, 1);
}

} // namespace
} // namespace quaddig
