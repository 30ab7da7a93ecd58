#include "duel/duel_session.h"

#include "core/honest_play.h"
#include "core/scoring.h"
#include "display/palette.h"
#include "display/raster_canvas.h"
#include "distinct_digits/distinct_digit_game.h"
#include "repeated_digits/repeated_digit_game.h"
#include "support/code_breaking_services.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quaddig {
namespace {

using testing::FixedClock;
using testing::PreferencesInMemory;
using testing::ScriptedRandom;

constexpr Code playerSecret{1234};

Response honestAnswer(Code guess, Code secret)
{
    const Score score = scoreCodes(guess, secret);
    return {score.bulls, score.cows};
}

// How many guesses strong play takes against `secret`.
int strongGuessesAgainst(const GameRules& rules, Code secret)
{
    FixedSeedRandom random(1);
    Game game(rules, random);
    game.useGuessPicker(guessPickerFor(StrategyKind::mean, rules.codeSet));
    return playHonestly(game, secret, 20);
}

class Duel : public ::testing::TestWithParam<const GameRules*> {
public:
    Duel() { duel.chooseStrength(DuelStrength::strong); }

    Code programCode() const { return duel.playerSide().record().code; }

    // The player's guesses: misses, then the program's code at guess `guesses`.
    std::vector<std::string> playerBreaksAt(int guesses) const
    {
        std::vector<std::string> typed;
        for (Code code : codesOf(GetParam()->codeSet))
            if (int(typed.size()) + 1 < guesses && code != programCode())
                typed.push_back(code.text().utf8());
        typed.push_back(programCode().text().utf8());
        return typed;
    }

    // Plays the duel to its end: the player types `guesses` in turn, and answers the program's
    // guesses by `answerOf` when the secret is in mind.
    void play(const std::vector<std::string>& guesses, const std::function<Response(Code)>& answerOf = {})
    {
        std::size_t next = 0;
        while (const std::optional<DuelSide> side = duel.turn()) {
            if (*side == DuelSide::player) {
                ASSERT_LT(next, guesses.size()) << "the player has run out of guesses";
                duel.editGuess(guesses[next++]);
                duel.guessTyped();
            } else if (duel.secretInMind()) {
                duel.answer(answerOf(duel.programGuess()));
            } else {
                duel.programGuesses();
            }
            ASSERT_LT(duel.playerGuessCount() + duel.programGuessCount(), 60);
        }
    }

    int strongGuesses() const { return strongGuessesAgainst(*GetParam(), playerSecret); }

    ScriptedRandom random;
    RasterCanvas canvas{1100, 1100, palette::silver};
    ProgramDescription program{"Quaddig", *GetParam(), palette::black};
    PreferencesInMemory preferences;
    FixedClock clock;
    DuelSession duel{program, random, canvas, preferences, clock};
};

TEST_P(Duel, ThePlayerStartsAndTheSidesTakeTurns)
{
    ASSERT_TRUE(duel.startWithSecret("1234"));
    EXPECT_EQ(duel.starter(), DuelSide::player);
    EXPECT_EQ(duel.turn(), DuelSide::player);
    duel.programGuesses();
    EXPECT_EQ(duel.programGuessCount(), 0) << "the program does not guess out of turn";
    duel.editGuess(playerBreaksAt(3).front());
    duel.guessTyped();
    EXPECT_EQ(duel.turn(), DuelSide::program);
    duel.guessTyped();
    EXPECT_EQ(duel.playerGuessCount(), 1) << "the player does not guess out of turn";
    duel.programGuesses();
    EXPECT_EQ(duel.programGuessCount(), 1);
    EXPECT_EQ(duel.turn(), DuelSide::player);
    EXPECT_EQ(duel.result().outcome, DuelOutcome::playing);
}

TEST_P(Duel, TheSideThatBreaksFirstInItsRoundWins)
{
    const int programGuesses = strongGuesses();
    ASSERT_GE(programGuesses, 3);
    ASSERT_TRUE(duel.startWithSecret("1234"));
    play(playerBreaksAt(programGuesses - 1));
    EXPECT_EQ(duel.result(), (DuelResult{DuelOutcome::playerWins, programGuesses - 1, programGuesses - 1, {}}))
        << "the program still had its guess of the round";
    EXPECT_FALSE(duel.turn());

    ASSERT_TRUE(duel.startWithSecret("1234"));
    EXPECT_EQ(duel.starter(), DuelSide::program) << "the side that starts changes with every duel";
    EXPECT_EQ(duel.result().outcome, DuelOutcome::playing);
    play(playerBreaksAt(programGuesses + 2));
    EXPECT_EQ(duel.result(), (DuelResult{DuelOutcome::programWins, programGuesses, programGuesses, {}}))
        << "a loss: the player still had a guess of the round, and missed";
}

TEST_P(Duel, TwoCodesBrokenInOneRoundDraw)
{
    const int programGuesses = strongGuesses();
    for (int duels = 0; duels < 2; ++duels) {
        ASSERT_TRUE(duel.startWithSecret("1234"));
        play(playerBreaksAt(programGuesses));
        EXPECT_EQ(duel.result(), (DuelResult{DuelOutcome::draw, programGuesses, programGuesses, {}}))
            << "started by " << (duel.starter() == DuelSide::player ? "the player" : "the program");
    }
}

TEST_P(Duel, EachDuelKeepsItsSecretItsOwnWay)
{
    duel.startWithSecretInMind();
    EXPECT_TRUE(duel.programSide().customMode());
    ASSERT_TRUE(duel.startWithSecret("1234"));
    EXPECT_FALSE(duel.programSide().customMode());
    EXPECT_EQ(duel.programSide().game().state().secret, ShortText(U"1234"));
    EXPECT_EQ(duel.playerGuessCount(), 0);
    play(playerBreaksAt(20));
    EXPECT_EQ(duel.result().outcome, DuelOutcome::programWins);
    EXPECT_EQ(duel.programGuessCount(), strongGuesses());
    duel.startWithSecretInMind();
    EXPECT_TRUE(duel.programSide().customMode());
    EXPECT_EQ(duel.programGuessCount(), 0);
    EXPECT_EQ(duel.playerGuessCount(), 0);
    EXPECT_EQ(duel.starter(), DuelSide::player);
}

TEST_P(Duel, ASecretThatIsNotACodeStartsNothing)
{
    const bool distinct = GetParam()->codeSet == CodeSet::distinctDigits;
    EXPECT_EQ(duel.startWithSecret("1123"), !distinct);
    for (const char* typed : {"", "123", "12345", "12a4"})
        EXPECT_FALSE(duel.startWithSecret(typed)) << typed;
}

TEST_P(Duel, HonestAnswersInMindAreCheckedByTheSecretTypedAtTheEnd)
{
    duel.startWithSecretInMind();
    play(playerBreaksAt(9), [](Code guess) { return honestAnswer(guess, playerSecret); });
    ASSERT_EQ(duel.result().outcome, DuelOutcome::awaitingSecret);
    EXPECT_FALSE(duel.revealSecret("12"));
    ASSERT_TRUE(duel.revealSecret("1234"));
    EXPECT_EQ(duel.result().outcome, DuelOutcome::programWins);
}

TEST_P(Duel, AWrongAnswerInMindIsNoWinAndIsNamed)
{
    duel.startWithSecretInMind();
    // The second answer is off by a cow; the program goes on guessing, and the player finds the
    // code first.
    int answers = 0;
    Code wronglyAnswered;
    Response given;
    play(playerBreaksAt(2), [&](Code guess) {
        Response answer = honestAnswer(guess, playerSecret);
        if (++answers == 2) {
            wronglyAnswered = guess;
            answer.cows = answer.cows == 0 ? 1 : answer.cows - 1;
            given = answer;
        }
        return answer;
    });
    ASSERT_EQ(duel.result().outcome, DuelOutcome::awaitingSecret);
    ASSERT_TRUE(duel.revealSecret("1234"));
    const DuelResult result = duel.result();
    EXPECT_EQ(result.outcome, DuelOutcome::wrongAnswer);
    EXPECT_EQ(result.wrongAnswer,
              (WrongAnswer{2, wronglyAnswered, given, honestAnswer(wronglyAnswered, playerSecret)}));
}

TEST_P(Duel, FourBullsGivenToTheWrongCodeAreTheWrongAnswer)
{
    duel.startWithSecretInMind();
    play(playerBreaksAt(8), [](Code) { return Response{4, 0}; });
    ASSERT_TRUE(duel.revealSecret("1234"));
    const DuelResult result = duel.result();
    EXPECT_EQ(result.outcome, DuelOutcome::wrongAnswer);
    ASSERT_TRUE(result.wrongAnswer);
    EXPECT_EQ(result.wrongAnswer->guessNumber, 1);
    EXPECT_EQ(result.wrongAnswer->given, (Response{4, 0}));
}

// An answer to `second` that no code of `set` gives along with `firstAnswer` to `first`.
Response answerThatLeavesNoCode(CodeSet set, Code first, Response firstAnswer, Code second)
{
    for (int bulls = 0; bulls <= 4; ++bulls)
        for (int cows = 0; bulls + cows <= 4; ++cows) {
            bool fits = false;
            for (Code code : codesOf(set))
                fits = fits || (honestAnswer(first, code) == firstAnswer && honestAnswer(second, code) == Response{bulls, cows});
            if (!fits && Response{bulls, cows} != Response{4, 0})
                return {bulls, cows};
        }
    return {4, 0};
}

TEST_P(Duel, AnAnswerThatLeavesNoCodeIsToldAtOnce)
{
    const std::vector<std::string> guesses = playerBreaksAt(5);
    duel.startWithSecretInMind();
    duel.editGuess(guesses[0]);
    duel.guessTyped();
    const Code first = duel.programGuess();
    const Response firstAnswer = honestAnswer(first, playerSecret);
    duel.answer(firstAnswer);
    duel.editGuess(guesses[1]);
    duel.guessTyped();
    duel.answer(answerThatLeavesNoCode(GetParam()->codeSet, first, firstAnswer, duel.programGuess()));
    ASSERT_TRUE(duel.noCodeFits());
    EXPECT_FALSE(duel.contradiction().empty()) << "told at once, before the program's next turn";
    duel.editGuess(guesses[2]);
    duel.guessTyped();
    ASSERT_EQ(duel.turn(), DuelSide::program);
    duel.answer({0, 0});
    EXPECT_EQ(duel.programGuessCount(), 2) << "no guess while no code fits";
    const AnsweredGuess second = answeredGuesses(duel.record().programSide).at(1);
    duel.changeAnswer(second.number, honestAnswer(second.guess, playerSecret));
    EXPECT_FALSE(duel.noCodeFits());
    EXPECT_TRUE(duel.contradiction().empty());
    duel.answer(honestAnswer(duel.programGuess(), playerSecret));
    EXPECT_EQ(duel.programGuessCount(), 3);
}

TEST_P(Duel, TheRecordHoldsBothSides)
{
    ASSERT_TRUE(duel.startWithSecret("1234"));
    play(playerBreaksAt(2));
    const DuelRecord record = duel.record();
    EXPECT_EQ(record.starter, DuelSide::player);
    EXPECT_EQ(record.strength, DuelStrength::strong);
    EXPECT_EQ(record.programPlay, DuelPlay::strong);
    EXPECT_EQ(duel.programSide().gameStrategy(), StrategyKind::mean);
    EXPECT_EQ(record.playerSecret, playerSecret);
    EXPECT_EQ(record.playerSide.guesses.size(), 2u);
    EXPECT_EQ(answeredGuesses(record.programSide).size(), 2u);
}

TEST_P(Duel, BothSidesAreReviewedOnceTheDuelIsSettled)
{
    const int programGuesses = strongGuesses();
    duel.startWithSecretInMind();
    play(playerBreaksAt(programGuesses + 3), [](Code guess) { return honestAnswer(guess, playerSecret); });
    EXPECT_TRUE(duel.playerSide().game().givenUp()) << "the program's code shows once the duel is lost";
    EXPECT_EQ(duel.playerSide().game().revealedCode(), programCode());
    EXPECT_FALSE(duel.programReviewWork()) << "not before the secret in mind is typed";
    EXPECT_FALSE(duel.playerReviewWork());
    ASSERT_TRUE(duel.revealSecret("1234"));
    ASSERT_EQ(duel.result().outcome, DuelOutcome::programWins);

    while (std::optional<ReviewWork> work = duel.programReviewWork())
        duel.programReviewWorkedOut((*work)());
    while (std::optional<ReviewWork> work = duel.playerReviewWork())
        duel.playerReviewWorkedOut((*work)());
    ASSERT_EQ(duel.programReview().rows.size(), std::size_t(programGuesses));
    EXPECT_EQ(duel.programReview().rows.back().codesAfter, 1) << "the last guess is the secret";
    for (const GuessReview& row : duel.programReview().rows)
        EXPECT_EQ(row.cost, 0) << "strong play's guesses cost nothing";
    EXPECT_EQ(duel.playerReview().rows.size(), std::size_t(programGuesses));
    const std::vector<ScoredGuess> scored = duel.programScoredGuesses();
    EXPECT_EQ(scored.back().score, (Score{4, 0}));
    EXPECT_EQ(scored.back().codesFitting, 1);
}

TEST_P(Duel, MatchedPlayFollowsThePlayersGames)
{
    duel.chooseStrength(DuelStrength::matched);
    duel.matchPlayer({{40, 10}});
    ASSERT_TRUE(duel.startWithSecret("1234")) << "the mix holds from the next duel on";
    EXPECT_EQ(duel.programPlay(), DuelPlay::careless);
    EXPECT_EQ(duel.record().programPlay, DuelPlay::careless);
    play(playerBreaksAt(12));
    EXPECT_NE(duel.result().outcome, DuelOutcome::playing);

    PlayerStatistics strongPlayer;
    strongPlayer.addFound(2, 10);
    strongPlayer.addGivenUp(30);
    duel.matchPlayer(strongPlayer);
    ASSERT_TRUE(duel.startWithSecret("1234"));
    EXPECT_EQ(duel.programPlay(), DuelPlay::strong);
    EXPECT_EQ(duel.programSide().gameStrategy(), StrategyKind::mean);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Duel, ::testing::Values(&distinctDigitRules(), &repeatedDigitRules()),
                         [](const auto& info) { return info.index == 0 ? "Quaddig" : "Quaddig2"; });

} // namespace
} // namespace quaddig
