#include "session/game_session.h"

#include "core/scoring.h"
#include "display/palette.h"
#include "display/raster_canvas.h"
#include "distinct_digits/distinct_digit_game.h"
#include "repeated_digits/repeated_digit_game.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quaddig {
namespace {

using testing::ScriptedRandom;

// A keeper that keeps in memory, and can be told to fail. `kept` is the game of the session's
// own name; `earlier`, when set before the session begins, a game that an earlier run kept.
class KeeperInMemory final : public GameKeeper {
public:
    std::string newName() override { return "session-" + std::to_string(++namesGiven); }
    std::optional<std::string> keepGame(const std::string& name, const GameRecord& record) override
    {
        ++writes;
        if (failure)
            return failure;
        games[name] = {name, record, ++clock, "2027-01-02 20:3" + std::to_string(clock % 10)};
        if (name.starts_with("session-"))
            kept = record;
        return std::nullopt;
    }
    std::optional<std::string> restoreGame(const KeptGame& game) override
    {
        if (failure)
            return failure;
        games[game.name] = game;
        return std::nullopt;
    }
    void forgetGame(const std::string& name) override
    {
        games.erase(name);
        if (name.starts_with("session-"))
            kept.reset();
    }
    std::vector<KeptGame> keptGames() override
    {
        if (earlier)
            keepGame("earlier", *std::exchange(earlier, std::nullopt));
        std::vector<KeptGame> latestFirst;
        for (const auto& [name, game] : games)
            latestFirst.push_back(game);
        std::sort(latestFirst.begin(), latestFirst.end(),
                  [](const KeptGame& a, const KeptGame& b) { return a.keptAt > b.keptAt; });
        return latestFirst;
    }
    std::string place() const override { return "/saved/kept-games"; }

    std::optional<GameRecord> kept;
    int writes = 0;
    std::optional<std::string> failure;
    std::optional<GameRecord> earlier;
    std::map<std::string, KeptGame> games;
    int namesGiven = 0;
    std::int64_t clock = 0;
};

class Session : public ::testing::TestWithParam<const GameRules*> {
public:
    Session()
    {
        session.onChange([this] { ++changes; });
        session.onKeepingProblem([this](const std::string& problem) { problems.push_back(problem); });
    }

    void start(int firstGuess = 1234)
    {
        random.thenDraw(firstGuess, 10000);
        session.start();
    }
    // The player types `secret` into the entry field, which custom mode off leaves open.
    void startGameWithSecret(const std::u32string& secret)
    {
        session.toggleCustomMode();
        session.toggleCustomMode();
        session.editEntry(secret);
        session.newGame();
    }
    Response honestAnswer(Code secret) const
    {
        const Score score = scoreCodes(session.game().state().guess, secret);
        return {score.bulls, score.cows};
    }

    ScriptedRandom random;
    RasterCanvas canvas{1100, 1100, palette::silver};
    ProgramDescription program{"Quaddig", *GetParam(), palette::black};
    GameSession session{program, random, canvas};
    int changes = 0;
    std::vector<std::string> problems;
};

TEST_P(Session, EveryCommandTellsItsListenersOnce)
{
    start();
    EXPECT_EQ(changes, 1) << "start";
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"answer", [&] { session.answer({0, 1}); }},
        {"victory", [&] { session.victory(); }},
        {"Random", [&] { session.drawRandomSecret(); }},
        {"the toggle", [&] { session.toggleCustomMode(); }},
        {"typing", [&] { session.editEntry(U"12"); }},
        {"New game", [&] { session.newGame(); }},
        {"an answer changed", [&] {
             session.answer({0, 0});
             changes = 0;
             session.changeAnswer(1, {0, 1});
         }},
        {"undo", [&] { session.undo(); }},
        {"redo", [&] { session.redo(); }},
    };
    for (const auto& [name, command] : commands) {
        changes = 0;
        command();
        EXPECT_EQ(changes, 1) << name;
    }
}

TEST_P(Session, TheControlsFollowRandomTheToggleAndTyping)
{
    start();
    EXPECT_EQ(session.controls(), (ControlsState{U"XXXX", false}));
    session.drawRandomSecret();
    EXPECT_EQ(session.controls().entryText, session.game().state().secret.characters());
    EXPECT_TRUE(session.controls().newGameEnabled);
    session.toggleCustomMode();
    EXPECT_TRUE(session.customMode());
    EXPECT_EQ(session.controls(), (ControlsState{U"XXXX", true}));
    session.toggleCustomMode();
    session.editEntry(U"5071");
    session.newGame();
    EXPECT_EQ(session.game().state().secret, ShortText(U"5071"));
    EXPECT_FALSE(session.customMode());
}

TEST_P(Session, TypingForgetsWhatWasTakenBack)
{
    start();
    session.answer({0, 1});
    session.answer({1, 0});
    session.undo();
    ASSERT_TRUE(session.canRedo());
    session.editEntry(U"1");
    EXPECT_FALSE(session.canRedo());
    EXPECT_TRUE(session.canUndo()) << "typing is not a move of its own";
}

// A picker that asks one code, whatever the answers.
class OneCodePicker final : public GuessPicker {
public:
    Code firstGuess() const override { return Code(5678); }
    std::optional<Code> nextGuess(const GameState&) const override { return Code(5678); }
};

TEST_P(Session, AChosenPickerPlaysInPlaceOfTheStrategyFromTheNextGame)
{
    const OneCodePicker picker;
    session.chooseStrategy(StrategyKind::mean);
    start();
    session.chooseGuessPicker(&picker);
    EXPECT_EQ(session.gameStrategy(), StrategyKind::mean) << "the game in progress keeps its picker";
    session.newGame();
    EXPECT_EQ(session.game().state().guess, Code(5678));
    session.answer({0, 1});
    EXPECT_EQ(session.game().state().guess, Code(5678));
    EXPECT_EQ(session.record().strategy, "") << "no strategy of the program's to name";
    session.chooseGuessPicker(nullptr);
    session.newGame();
    EXPECT_EQ(session.gameStrategy(), StrategyKind::mean) << "the strategy again";
}

TEST_P(Session, TheChosenStrategyPlaysFromTheNextGameAndAnOpenedGameKeepsItsOwn)
{
    session.chooseStrategy(StrategyKind::mean);
    start();
    EXPECT_EQ(session.gameStrategy(), StrategyKind::mean);
    EXPECT_EQ(session.record().strategy, "mean");

    session.chooseStrategy(StrategyKind::minimax);
    session.answer({0, 1});
    EXPECT_EQ(session.gameStrategy(), StrategyKind::mean) << "the game in progress keeps its strategy";
    session.newGame();
    EXPECT_EQ(session.gameStrategy(), StrategyKind::minimax);

    session.chooseStrategy(StrategyKind::random);
    session.newGame();
    EXPECT_EQ(session.record().strategy, "");
    GameRecord withMean = session.record();
    withMean.strategy = "mean";
    session.openGame(withMean);
    EXPECT_EQ(session.gameStrategy(), StrategyKind::mean);
    EXPECT_EQ(session.chosenStrategy(), StrategyKind::random);
}

TEST_P(Session, CopyGameNamesTheStrategyThatPicksTheGuessesUnlessItIsTheProgramsOwn)
{
    start();
    const std::string log = session.gameText();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.find("Guessing"), std::string::npos);

    session.chooseStrategy(StrategyKind::minimax);
    session.newGame();
    EXPECT_TRUE(session.gameText().ends_with("\nGuessing: Fewest guesses at worst\n")) << session.gameText();
    const StrategyTitle titles[] = {{"mean", "В среднем"}, {"minimax", "В худшем"}};
    EXPECT_TRUE(session.gameText(titles).ends_with("\nGuessing: В худшем\n")) << "in the player's language";
}

TEST_P(Session, KeepsTheGameAfterEveryMoveAndForgetsItOnceFourBullsEndIt)
{
    KeeperInMemory keeper;
    session.keepGamesIn(keeper);
    start();
    EXPECT_EQ(keeper.writes, 0) << "a game without a move is not worth keeping";
    session.answer({0, 1});
    ASSERT_TRUE(keeper.kept.has_value());
    EXPECT_EQ(*keeper.kept, session.record());
    session.answer({1, 0});
    session.undo();
    EXPECT_EQ(*keeper.kept, session.record()) << "a move taken back is no longer kept";
    session.redo();
    session.victory();
    EXPECT_FALSE(keeper.kept.has_value());
    EXPECT_TRUE(session.won());
    session.answer({1, 1});
    EXPECT_FALSE(session.won()) << "an answer after four bulls goes on with the game";
    EXPECT_TRUE(keeper.kept.has_value());
}

TEST_P(Session, AKeeperThatFailsIsToldOnceWithTheProgramAndThePlace)
{
    KeeperInMemory keeper;
    keeper.failure = "the disk is full";
    session.keepGamesIn(keeper);
    start();
    session.answer({0, 1});
    session.answer({0, 0});
    EXPECT_EQ(keeper.writes, 2);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "Quaddig cannot keep the game in progress in /saved/kept-games: the disk is full.");
}

TEST_P(Session, ResumeOpensTheGameThatAnEarlierRunKept)
{
    start();
    session.answer({0, 1});
    session.answer({1, 0});
    const GameRecord earlierGame = session.record();
    const std::vector<std::string> earlierLog = session.screen().logLines();

    ScriptedRandom otherRandom;
    RasterCanvas otherCanvas{1100, 1100, palette::silver};
    GameSession later(program, otherRandom, otherCanvas);
    EXPECT_FALSE(later.canResume());
    EXPECT_EQ(later.keptGameAnswerCount(), std::nullopt);
    KeeperInMemory keeper;
    keeper.earlier = earlierGame;
    later.keepGamesIn(keeper);
    EXPECT_TRUE(later.canResume());
    EXPECT_EQ(later.keptGameAnswerCount(), 2);
    later.start();
    later.resume();
    EXPECT_EQ(later.record(), earlierGame);
    EXPECT_EQ(later.screen().logLines(), earlierLog);
    later.undo();
    EXPECT_NE(later.record(), earlierGame) << "the resumed game is one move that undo takes back";
}

TEST_P(Session, NewGameMakesTheNewGameTheKeptOne)
{
    KeeperInMemory keeper;
    session.keepGamesIn(keeper);
    start();
    session.answer({0, 1});
    session.answer({1, 0});
    const GameRecord played = session.record();
    session.newGame();
    ASSERT_TRUE(keeper.kept.has_value());
    EXPECT_NE(*keeper.kept, played);
    EXPECT_EQ(*keeper.kept, session.record());
    EXPECT_TRUE(keeper.kept->moves.empty());
}

// A game of `answers` answers, as an earlier run would have kept it.
GameRecord gameOfAnswers(const ProgramDescription& program, int answers)
{
    ScriptedRandom random;
    random.thenDraw(1234, 10000);
    RasterCanvas canvas{1100, 1100, palette::silver};
    GameSession earlier(program, random, canvas);
    earlier.start();
    for (int answer = 0; answer < answers; ++answer)
        earlier.answer({0, answer % 2});
    return earlier.record();
}

TEST_P(Session, AGameOfAnEarlierRunStaysOfferedWhateverTheNewStartPlays)
{
    KeeperInMemory keeper;
    keeper.earlier = gameOfAnswers(program, 6);
    const GameRecord earlier = *keeper.earlier;
    session.keepGamesIn(keeper);
    start();
    session.answer({0, 0});
    session.undo();
    session.answer({0, 1});
    ASSERT_TRUE(keeper.games.contains("earlier"));
    EXPECT_EQ(keeper.games.at("earlier").record, earlier);
    EXPECT_EQ(keeper.games.size(), 2u) << "the new game is kept beside it";
    EXPECT_TRUE(session.canResume());
    EXPECT_EQ(session.keptGameAnswerCount(), 6);
    session.resume();
    EXPECT_EQ(session.record(), earlier);
}

TEST_P(Session, TwoWindowsKeepTheirGamesSideBySideAndAVictoryForgetsOnlyItsOwn)
{
    KeeperInMemory keeper;
    session.keepGamesIn(keeper);
    start();
    ScriptedRandom otherRandom;
    otherRandom.thenDraw(5678, 10000);
    RasterCanvas otherCanvas{1100, 1100, palette::silver};
    GameSession other(program, otherRandom, otherCanvas);
    other.keepGamesIn(keeper);
    other.start();

    session.answer({0, 1});
    other.answer({1, 1});
    session.answer({0, 2});
    ASSERT_EQ(keeper.games.size(), 2u);
    EXPECT_EQ(keeper.games.at("session-1").record, session.record());
    EXPECT_EQ(keeper.games.at("session-2").record, other.record());
    other.victory();
    ASSERT_EQ(keeper.games.size(), 1u);
    EXPECT_EQ(keeper.games.at("session-1").record, session.record());
}

TEST_P(Session, ResumeTakesTheLatestGameOutOfTheOfferAndUndoPutsItBack)
{
    KeeperInMemory keeper;
    keeper.keepGame("older", gameOfAnswers(program, 2));
    keeper.keepGame("latest", gameOfAnswers(program, 3));
    const KeptGame latest = keeper.games.at("latest");
    session.keepGamesIn(keeper);
    start();
    ASSERT_EQ(session.keptGames().size(), 2u);
    EXPECT_EQ(session.keptGames()[0].name, "latest");
    session.answer({0, 1});
    const GameRecord beforeResume = session.record();

    session.resume();
    EXPECT_EQ(session.record(), latest.record);
    ASSERT_EQ(session.keptGames().size(), 1u);
    EXPECT_EQ(session.keptGames()[0].name, "older");
    EXPECT_FALSE(keeper.games.contains("latest")) << "the window's own game holds it now";
    EXPECT_EQ(keeper.games.at("session-1").record, latest.record);

    session.undo();
    EXPECT_EQ(session.record(), beforeResume);
    EXPECT_EQ(keeper.games.at("session-1").record, beforeResume);
    ASSERT_EQ(session.keptGames().size(), 2u);
    EXPECT_EQ(session.keptGames()[0], latest);
    EXPECT_EQ(keeper.games.at("latest"), latest) << "kept again as it was";

    session.redo();
    EXPECT_EQ(session.record(), latest.record);
    EXPECT_EQ(session.keptGames().size(), 1u);
    EXPECT_FALSE(keeper.games.contains("latest"));

    session.resume();
    EXPECT_TRUE(session.keptGames().empty());
    EXPECT_FALSE(session.canResume());
    EXPECT_EQ(keeper.games.size(), 1u);
}

TEST_P(Session, AGameSetAsideIsNoLongerKeptUntilBroughtBack)
{
    KeeperInMemory keeper;
    keeper.keepGame("older", gameOfAnswers(program, 2));
    keeper.keepGame("latest", gameOfAnswers(program, 3));
    const KeptGame latest = keeper.games.at("latest");
    session.keepGamesIn(keeper);
    start();
    EXPECT_FALSE(session.canBringBack());
    session.setAside();
    EXPECT_FALSE(keeper.games.contains("latest"));
    ASSERT_EQ(session.keptGames().size(), 1u);
    EXPECT_EQ(session.keptGameAnswerCount(), 2) << "the older game is now the one Resume opens";
    ASSERT_TRUE(session.canBringBack());
    session.answer({0, 1});
    session.bringBack();
    EXPECT_FALSE(session.canBringBack());
    EXPECT_EQ(keeper.games.at("latest"), latest);
    ASSERT_EQ(session.keptGames().size(), 2u);
    EXPECT_EQ(session.keptGames()[0], latest);
}

TEST_P(Session, AtMostTenGamesStayKeptTheLatest)
{
    KeeperInMemory keeper;
    for (int number = 1; number <= 12; ++number)
        keeper.keepGame("game-" + std::to_string(number), gameOfAnswers(program, 1));
    session.keepGamesIn(keeper);
    start();
    EXPECT_EQ(session.keptGames().size(), 12u);
    EXPECT_EQ(keeper.games.size(), 12u) << "nothing is forgotten before the window keeps a game";
    session.answer({0, 1});
    EXPECT_EQ(keeper.games.size(), KeptGames::most);
    EXPECT_EQ(session.keptGames().size(), KeptGames::most - 1);
    EXPECT_TRUE(keeper.games.contains("session-1"));
    EXPECT_FALSE(keeper.games.contains("game-3"));
    EXPECT_TRUE(keeper.games.contains("game-4"));
}

TEST_P(Session, AContradictionIsToldOnTheBoardAndEndedByAChangeOfAnswer)
{
    start();
    startGameWithSecret(U"5071");
    EXPECT_EQ(session.contradiction(), "");
    const Code secret(5071);
    const Response trueFirst = honestAnswer(secret);
    const Response wrongFirst = trueFirst == Response{0, 0} ? Response{3, 0} : Response{0, 0};
    session.answer(wrongFirst);
    for (int turn = 0; turn < 8 && session.game().state().survivorCount > 0; ++turn)
        session.answer(honestAnswer(secret) == Response{4, 0} ? Response{0, 0} : honestAnswer(secret));
    ASSERT_EQ(session.game().state().survivorCount, 0);

    const std::string contradiction = session.contradiction();
    EXPECT_NE(contradiction.find("no code fits the answers"), std::string::npos) << contradiction;
    EXPECT_NE(session.cellDescription(5071).find(contradiction), std::string::npos);
    EXPECT_TRUE(session.turnAnalysis().inPlay.empty());
    EXPECT_EQ(int(session.changeableLines().size()), session.game().state().turnIndex);
    const std::optional<AnswerChange> likeliest = session.likeliestChange();
    ASSERT_TRUE(likeliest.has_value());
    const std::vector<AnswerChoice> onItsLine = session.answerChoices(likeliest->answer);
    ASSERT_FALSE(onItsLine.empty());
    EXPECT_EQ(onItsLine.front().response, likeliest->to) << "the likeliest change comes first in its line's menu";
    EXPECT_EQ(onItsLine.front().codesFitting, likeliest->codesFitting);
    EXPECT_TRUE(onItsLine.front().endsContradiction);

    const std::vector<AnswerChoice> choices = session.answerChoices(1);
    const auto secretsScore = std::find_if(choices.begin(), choices.end(),
                                           [](const AnswerChoice& choice) { return choice.secretsScore; });
    ASSERT_NE(secretsScore, choices.end());
    EXPECT_EQ(secretsScore->response, trueFirst);
    session.changeAnswer(1, trueFirst);
    EXPECT_GT(session.game().state().survivorCount, 0);
    EXPECT_EQ(session.contradiction(), "");
    EXPECT_EQ(session.cellDescription(5071), "5071: in play");
    EXPECT_FALSE(session.likeliestChange().has_value());
    EXPECT_EQ(int(session.turnAnalysis().inPlay.size()), session.game().state().survivorCount);
}

TEST_P(Session, ALineWithoutAnAnswerCannotBeChanged)
{
    start();
    session.answer({0, 1});
    changes = 0;
    const GameRecord before = session.record();
    session.changeAnswer(2, {1, 1});
    EXPECT_EQ(session.record(), before);
    EXPECT_TRUE(session.answerChoices(2).empty());
    EXPECT_EQ(changes, 0);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Session, ::testing::Values(&distinctDigitRules(), &repeatedDigitRules()),
                         [](const auto& info) { return info.index == 0 ? "Quaddig" : "Quaddig2"; });

} // namespace
} // namespace quaddig
