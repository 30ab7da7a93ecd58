#include "strategy/guess_figures.h"
#include "strategy/guess_symmetries.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace quaddig {
namespace {

struct Answer {
    Code guess;
    Score score;
};

std::vector<Code> codesLeftBy(CodeSet set, const std::vector<Answer>& answers)
{
    std::vector<Code> left;
    for (Code code : codesOf(set))
        if (std::all_of(answers.begin(), answers.end(),
                        [code](const Answer& answer) { return scoreCodes(answer.guess, code) == answer.score; }))
            left.push_back(code);
    return left;
}

std::vector<Code> guessesOf(const std::vector<Answer>& answers)
{
    std::vector<Code> guesses;
    for (const Answer& answer : answers)
        guesses.push_back(answer.guess);
    return guesses;
}

// Parts by answer, 0:0 to 4:0 as the buttons stand.
using Split = std::array<int, responseCount>;

// Any first guess of four different digits: 0:0 leaves the 6·5·4·3 codes of the other six digits,
// 4:0 the guess itself, and so on.
TEST(GuessFigures, OfAnyFirstGuessOfQuaddigAreTheKnownSplit)
{
    constexpr Split known{360, 1440, 1260, 264, 9, 480, 720, 216, 8, 180, 72, 6, 24, 1};
    const auto everyCode = codesOf(CodeSet::distinctDigits);
    for (Code guess : {Code(123), Code(9876), Code(5031)}) {
        const GuessFigures figures = figuresOf(guess, everyCode);
        EXPECT_EQ(figures.parts, known) << guess;
        EXPECT_EQ(figures.largestPart, 1440);
        EXPECT_NEAR(figures.expectedLeft, 931.4073, 1e-4);
        EXPECT_NEAR(figures.bits, 2.77115, 1e-5);
        EXPECT_TRUE(figures.inPlay);
    }
}

// 1122 against the 10000 codes, by counting: say i and j of the first two places hold a 1 and a 2,
// k and l of the last two; the other places hold one of the 8 other digits. Bulls are i + l, and
// the digits in common min(i + k, 2) + min(j + l, 2). So 0:0 is 8^4; 0:4 only 2211; 2:2 1212,
// 1221, 2112 and 2121; 3:0 one wrong digit, 4 places × 9; 1:3 cannot happen.
TEST(GuessFigures, OfARepeatedDigitGuessOfQuaddig2AreWorkedOutByHand)
{
    constexpr Split known{4096, 2048, 384, 32, 1, 2048, 800, 68, 0, 418, 64, 4, 36, 1};
    const GuessFigures figures = figuresOf(Code(1122), codesOf(CodeSet::anyDigits));
    EXPECT_EQ(figures.parts, known);
    EXPECT_EQ(figures.largestPart, 4096);
    EXPECT_NEAR(figures.expectedLeft, 2613.9061, 1e-4);
    EXPECT_NEAR(figures.bits, 2.28657, 1e-5);
}

// 0123 at 0:0 and 4567 at 2:2 leave the six codes that swap two digits of 4567. Of those, 4576
// meets 5467 at 0:4, the other four at 1:3, itself at 4:0.
TEST(GuessFigures, AfterTwoAnswersAreThoseOfTheCodesLeft)
{
    const auto inPlay = codesLeftBy(CodeSet::distinctDigits, {{Code(123), {0, 0}}, {Code(4567), {2, 2}}});
    const std::vector<Code> swaps{Code(4576), Code(4657), Code(4765), Code(5467), Code(6547), Code(7564)};
    ASSERT_EQ(inPlay, swaps);
    const GuessFigures figures = figuresOf(Code(4576), inPlay);
    Split known{};
    known[std::size_t(responseIndex({0, 4}))] = 1;
    known[std::size_t(responseIndex({1, 3}))] = 4;
    known[std::size_t(winningResponse)] = 1;
    EXPECT_EQ(figures.parts, known);
    EXPECT_EQ(figures.largestPart, 4);
    EXPECT_NEAR(figures.expectedLeft, 17.0 / 6, 1e-9);
    EXPECT_NEAR(figures.bits, 1.25163, 1e-5);
    // Out of play, 0147 does better: 0:2 for the three with 7 out of place, 1:1 for two, 2:0 for
    // 4567's swap of 5 and 6. No guess leaves fewer than three.
    const auto everyCode = codesOf(CodeSet::distinctDigits);
    const auto bestForMean = bestGuesses(StrategyKind::mean, everyCode, inPlay, 3);
    ASSERT_EQ(bestForMean.size(), 3u);
    EXPECT_EQ(bestForMean[0].guess, Code(147));
    EXPECT_EQ(bestForMean[1].guess, Code(157));
    EXPECT_EQ(bestForMean[2].guess, Code(164));
    for (const GuessFigures& better : bestForMean) {
        EXPECT_NEAR(better.expectedLeft, 14.0 / 6, 1e-9);
        EXPECT_EQ(better.largestPart, 3);
        EXPECT_FALSE(better.inPlay);
    }
    EXPECT_EQ(bestGuesses(StrategyKind::minimax, everyCode, inPlay, 1).front().largestPart, 3);
}

TEST(GuessFigures, OfNoCodesInPlayAreNothing)
{
    const GuessFigures figures = figuresOf(Code(123), {});
    EXPECT_EQ(figures.parts, Split{});
    EXPECT_EQ(figures.expectedLeft, 0);
    EXPECT_EQ(figures.bits, 0);
}

struct GameSoFar {
    const char* name;
    CodeSet set;
    std::vector<Answer> answers;
};

class BestGuesses : public ::testing::TestWithParam<GameSoFar> {};

// Every guess splits the codes in play as the lowest of its kind does, so weighing one of each kind
// finds the best guess that weighing them all finds; the kinds count every guess.
TEST_P(BestGuesses, WeighedByKindAreThoseOfWeighingEveryGuess)
{
    const GameSoFar& game = GetParam();
    const auto everyCode = codesOf(game.set);
    const auto inPlay = codesLeftBy(game.set, game.answers);
    const auto asked = guessesOf(game.answers);
    const GuessSymmetries symmetries(asked);
    ASSERT_TRUE(symmetries.keep(inPlay));
    std::vector<std::optional<PartitionSizes>> splitOfKind(10000);
    for (Code guess : everyCode) {
        auto& split = splitOfKind[std::size_t(symmetries.lowestAlike(guess).number())];
        if (!split)
            split = partitionSizes(symmetries.lowestAlike(guess), inPlay);
        ASSERT_EQ(partitionSizes(guess, inPlay), *split) << guess;
    }
    for (StrategyKind kind : {StrategyKind::mean, StrategyKind::minimax}) {
        const auto byKind = bestGuesses(kind, everyCode, inPlay, everyCode.size(), &symmetries);
        const auto everyOne = bestGuesses(kind, everyCode, inPlay, 1);
        EXPECT_EQ(byKind.front().guess, everyOne.front().guess);
        const int counted = std::accumulate(byKind.begin(), byKind.end(), 0,
                                            [](int sum, const GuessFigures& figures) { return sum + figures.alike; });
        EXPECT_EQ(counted, int(everyCode.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, BestGuesses,
    ::testing::Values(GameSoFar{"QuaddigFirstTurn", CodeSet::distinctDigits, {}},
                      GameSoFar{"QuaddigOneAnswer", CodeSet::distinctDigits, {{Code(123), {1, 1}}}},
                      GameSoFar{"QuaddigTwoAnswers", CodeSet::distinctDigits,
                                {{Code(123), {0, 2}}, {Code(1456), {1, 0}}}},
                      GameSoFar{"Quaddig2FirstTurn", CodeSet::anyDigits, {}},
                      GameSoFar{"Quaddig2OneAnswer", CodeSet::anyDigits, {{Code(112), {0, 1}}}},
                      GameSoFar{"Quaddig2TwoAnswers", CodeSet::anyDigits,
                                {{Code(1122), {1, 0}}, {Code(1334), {0, 1}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Codes that no answers leave, as a game whose answers contradict each other may hold: the kinds
// of guess would not split them alike.
TEST(GuessSymmetries, SeeCodesThatNoAnswersLeave)
{
    const std::vector<Code> asked{Code(123)};
    EXPECT_FALSE(GuessSymmetries(asked).keep(std::vector<Code>{Code(1234), Code(4567)}));
    EXPECT_FALSE(GuessSymmetries({}).keep(std::vector<Code>{Code(1234)}));
    EXPECT_TRUE(GuessSymmetries(asked).keep(codesLeftBy(CodeSet::distinctDigits, {{Code(123), {2, 1}}})));
}

} // namespace
} // namespace quaddig
