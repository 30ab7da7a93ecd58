#include "codebreaking/code_breaking_game.h"

#include "plain_play.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quaddig {
namespace {

using testing::GameWithCode;
using testing::ScriptedRandom;
using testing::scriptCode;

struct Turn {
    const char* typed;
    const char* score;
};

struct WholeGame {
    const char* name;
    CodeSet set;
    Code code;
    std::vector<Turn> turns;
    const char* outcome;
};

// A failed case names itself.
void PrintTo(const WholeGame& each, std::ostream* out)
{
    *out << each.name;
}

// The scores are worked out by hand; the last guess of each game finds the code.
const WholeGame wholeGames[] = {
    {"QuaddigFoundInFour",
     CodeSet::distinctDigits,
     Code(5071),
     {{"1234", "Б= 0  К= 1"}, {"4701", "Б= 1  К= 2"}, {"5017", "Б= 2  К= 2"}, {"5071", "Б= 4  К= 0"}},
     "Found in 4 guesses"},
    {"QuaddigFoundAtOnce", CodeSet::distinctDigits, Code(123), {{"0123", "Б= 4  К= 0"}}, "Found in 1 guess"},
    {"Quaddig2FoundInThree",
     CodeSet::anyDigits,
     Code(3303),
     {{"3330", "Б= 2  К= 2"}, {"0000", "Б= 1  К= 0"}, {"3303", "Б= 4  К= 0"}},
     "Found in 3 guesses"},
    {"Quaddig2ZerosAround",
     CodeSet::anyDigits,
     Code(9),
     {{"9000", "Б= 2  К= 2"}, {"0009", "Б= 4  К= 0"}},
     "Found in 2 guesses"},
};

class WholeGames : public ::testing::TestWithParam<WholeGame> {};

TEST_P(WholeGames, ScoreEveryGuessAndShowTheCodeOnlyOnceFound)
{
    const WholeGame& played = GetParam();
    GameWithCode withCode(played.set, played.code);
    CodeBreakingGame& game = withCode.game();
    for (const Turn& turn : played.turns) {
        EXPECT_FALSE(game.over());
        EXPECT_EQ(game.revealedCode(), std::nullopt);
        EXPECT_EQ(game.outcome(), "");
        game.guess(turn.typed);
        ASSERT_EQ(game.refusal("Quaddig"), "") << turn.typed;
        EXPECT_EQ(game.guesses().back().guess.text().utf8(), turn.typed);
        EXPECT_EQ(scoreCaption(game.guesses().back().score), turn.score) << turn.typed;
    }
    EXPECT_EQ(game.guessCount(), int(played.turns.size()));
    EXPECT_TRUE(game.found());
    EXPECT_FALSE(game.givenUp());
    EXPECT_EQ(game.revealedCode(), played.code);
    EXPECT_EQ(game.outcome(), played.outcome);
}

TEST_P(WholeGames, TakeNoGuessOnceFound)
{
    const WholeGame& played = GetParam();
    GameWithCode withCode(played.set, played.code);
    CodeBreakingGame& game = withCode.game();
    for (const Turn& turn : played.turns)
        game.guess(turn.typed);
    game.guess("9876");
    EXPECT_EQ(game.refusal("Quaddig"), "9876: the game is over, start a new code to guess again");
    EXPECT_EQ(game.guessCount(), int(played.turns.size()));
    game.giveUp();
    EXPECT_TRUE(game.found());
    EXPECT_FALSE(game.givenUp());
    EXPECT_EQ(game.outcome(), played.outcome);
}

INSTANTIATE_TEST_SUITE_P(, WholeGames, ::testing::ValuesIn(wholeGames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodeBreakingGame, GivingUpShowsTheCodeAndEndsTheGame)
{
    GameWithCode withCode(CodeSet::distinctDigits, Code(5071), {Code(1234)});
    CodeBreakingGame& game = withCode.game();
    game.giveUp();
    EXPECT_TRUE(game.givenUp());
    EXPECT_FALSE(game.found());
    EXPECT_EQ(game.revealedCode(), Code(5071));
    EXPECT_EQ(game.outcome(), "Given up after 1 guess: the code was 5071");
    game.guess("5071");
    EXPECT_EQ(game.guessCount(), 1);
    EXPECT_NE(game.refusal("Quaddig"), "");
}

// A new code is drawn through the random source, and the game before it is forgotten.
TEST(CodeBreakingGame, NewCodeDrawsAgainAndStartsAfresh)
{
    for (CodeSet set : {CodeSet::distinctDigits, CodeSet::anyDigits}) {
        ScriptedRandom random;
        scriptCode(random, Code(5071));
        CodeBreakingGame game(set, random);
        game.guess("1234");
        game.takeHint();
        game.giveUp();
        scriptCode(random, Code(6789));
        game.newCode();
        EXPECT_TRUE(random.scriptUsedUp());
        EXPECT_FALSE(game.over());
        EXPECT_EQ(game.guessCount(), 0);
        EXPECT_EQ(game.hintsTaken(), 0);
        EXPECT_EQ(game.hint(), std::nullopt);
        EXPECT_EQ(game.codesThatFit().size(), std::size_t(codeSetSize(set)));
        game.guess("6789");
        EXPECT_EQ(game.outcome(), "Found in 1 guess");
    }
}

// Drawn codes are codes of the game: Quaddig never draws a repeated digit.
TEST(CodeBreakingGame, DrawsOnlyCodesOfItsSet)
{
    ScriptedRandom random;
    // The second and fourth draws repeat a digit and are drawn again.
    random.thenDraw(4, 10).thenDraw(4, 10).thenDraw(1, 10).thenDraw(4, 10).thenDraw(2, 10).thenDraw(7, 10);
    CodeBreakingGame game(CodeSet::distinctDigits, random);
    game.giveUp();
    EXPECT_EQ(game.revealedCode(), Code(4127));
}

struct TypedGuess {
    CodeSet set;
    const char* typed;
    // Empty when the guess is taken.
    const char* refusal;
};

// What the player may type: four digits, different ones in Quaddig.
TEST(CodeBreakingGame, RefusesWhatIsNoCodeOfTheGame)
{
    const TypedGuess typedGuesses[] = {
        {CodeSet::distinctDigits, "4412", "4412: Quaddig's codes have four different digits"},
        {CodeSet::distinctDigits, "1231", "1231: Quaddig's codes have four different digits"},
        {CodeSet::distinctDigits, "0123", ""},
        {CodeSet::anyDigits, "4412", ""},
        {CodeSet::anyDigits, "0000", ""},
        {CodeSet::distinctDigits, "", "Type four digits to guess"},
        {CodeSet::anyDigits, "123", "123: a guess is four digits"},
        {CodeSet::anyDigits, "12345", "12345: a guess is four digits"},
        {CodeSet::distinctDigits, "12a4", "12a4: a guess is four digits"},
        {CodeSet::distinctDigits, " 123", " 123: a guess is four digits"},
        {CodeSet::anyDigits, "-123", "-123: a guess is four digits"},
        {CodeSet::anyDigits, "１２３４", "１２３４: a guess is four digits"},
    };
    for (const TypedGuess& each : typedGuesses) {
        const char* title = each.set == CodeSet::distinctDigits ? "Quaddig" : "Quaddig2";
        GameWithCode withCode(each.set, Code(5071));
        CodeBreakingGame& game = withCode.game();
        game.guess(each.typed);
        EXPECT_EQ(game.refusal(title), each.refusal) << title << " " << each.typed;
        EXPECT_EQ(game.guessCount(), std::string(each.refusal).empty() ? 1 : 0) << each.typed;
    }
}

// A guess played before tells nothing new: it is refused by its number, and the game goes on.
TEST(CodeBreakingGame, RefusesAGuessPlayedBefore)
{
    GameWithCode withCode(CodeSet::anyDigits, Code(9), {Code(1234), Code(9000)});
    CodeBreakingGame& game = withCode.game();
    game.guess("9000");
    EXPECT_EQ(game.refusal("Quaddig2"), "9000 was guess 2");
    game.guess("1234");
    EXPECT_EQ(game.refusal("Quaddig2"), "1234 was guess 1");
    EXPECT_EQ(game.guessCount(), 2);
    game.guess("0009");
    EXPECT_TRUE(game.found());
}

// The refusal holds until the next command, in the words the window gives.
TEST(CodeBreakingGame, TellsARefusalUntilTheNextCommandInTheWordsGiven)
{
    GameWithCode withCode(CodeSet::distinctDigits, Code(5071));
    CodeBreakingGame& game = withCode.game();
    game.guess("4412");
    CodeBreakingTexts texts;
    texts.repeatedDigit = "%1: в %2 все цифры кода разные";
    EXPECT_EQ(game.refusal("Quaddig", texts), "4412: в Quaddig все цифры кода разные");
    game.guess("4512");
    EXPECT_EQ(game.refusal("Quaddig"), "");
    game.guess("x");
    game.takeHint();
    EXPECT_EQ(game.refusal("Quaddig"), "");
}

TEST(CodeBreakingGame, TellsEveryCommandToItsListeners)
{
    GameWithCode withCode(CodeSet::anyDigits, Code(3303));
    CodeBreakingGame& game = withCode.game();
    int changes = 0;
    game.onChange([&changes] { ++changes; });
    game.guess("1234");
    game.guess("12");
    game.takeHint();
    game.giveUp();
    game.guess("3303");
    game.newCode();
    EXPECT_EQ(changes, 6);
}

// A hint counts once a turn, is gone with the next guess, and marks the found game.
TEST(CodeBreakingGame, MarksAGameInWhichAHintWasTaken)
{
    GameWithCode withCode(CodeSet::distinctDigits, Code(5071));
    CodeBreakingGame& game = withCode.game();
    EXPECT_EQ(game.hint(), std::nullopt);
    game.takeHint();
    game.takeHint();
    ASSERT_TRUE(game.hint());
    EXPECT_EQ(game.hint()->guess, Code(123));
    EXPECT_EQ(game.hintsTaken(), 1);
    game.guess("0123");
    EXPECT_EQ(game.hint(), std::nullopt);
    game.guess("4567");
    game.takeHint();
    EXPECT_EQ(game.hintsTaken(), 2);
    game.guess("5071");
    EXPECT_EQ(game.outcome(), "Found in 3 guesses, 2 hints taken");
    game.takeHint();
    EXPECT_EQ(game.hintsTaken(), 2);
    EXPECT_EQ(game.hint(), std::nullopt);
}

TEST(CodeBreakingGame, WritesTheEndInTheWordsGiven)
{
    CodeBreakingTexts texts;
    texts.found = "Код найден: %1";
    texts.guesses = [](int count) { return std::to_string(count) + " попыток"; };
    GameWithCode withCode(CodeSet::distinctDigits, Code(5071), {Code(1234), Code(5071)});
    EXPECT_EQ(withCode.game().outcome(texts), "Код найден: 2 попыток");
}

TEST(TypedCode, ReadsFourDigitsAndNothingElse)
{
    EXPECT_EQ(typedCode("0007"), Code(7));
    EXPECT_EQ(typedCode("9999"), Code(9999));
    for (const char* notACode : {"", "007", "00070", "00 7", "+007", "0x07", "٠١٢٣"})
        EXPECT_EQ(typedCode(notACode), std::nullopt) << notACode;
}

} // namespace
} // namespace quaddig
