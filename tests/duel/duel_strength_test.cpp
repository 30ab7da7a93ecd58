#include "duel/duel_strength.h"

#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace quaddig {
namespace {

double averageOf(const GamesByGuesses& games)
{
    double guesses = 0;
    double count = 0;
    for (const auto& [length, number] : games) {
        guesses += double(length) * double(number);
        count += double(number);
    }
    return guesses / count;
}

// Every game `shift` guesses longer.
GamesByGuesses shifted(const GamesByGuesses& games, int shift)
{
    GamesByGuesses longer;
    for (const auto& [length, number] : games)
        longer[length + shift] = number;
    return longer;
}

class Strength : public ::testing::TestWithParam<CodeSet> {};

TEST_P(Strength, StrongPlayIsShorterOnAverageAndRelentlessAtWorst)
{
    const GamesByGuesses& beginner = programGameLengths(StrategyKind::random, GetParam());
    const GamesByGuesses& strong = programGameLengths(StrategyKind::mean, GetParam());
    const GamesByGuesses& relentless = programGameLengths(StrategyKind::minimax, GetParam());
    EXPECT_LT(averageOf(strong), averageOf(relentless));
    EXPECT_LT(averageOf(relentless), averageOf(beginner));
    EXPECT_LE(relentless.rbegin()->first, strong.rbegin()->first);
}

TEST_P(Strength, TheMatchedShareFollowsThePlayer)
{
    const GamesByGuesses& beginner = programGameLengths(StrategyKind::random, GetParam());
    const GamesByGuesses& strong = programGameLengths(StrategyKind::mean, GetParam());
    EXPECT_EQ(matchedStrongShare(shifted(beginner, 2), GetParam()), 0) << "weaker than a beginner";
    EXPECT_EQ(matchedStrongShare(shifted(strong, -1), GetParam()), 1) << "stronger than strong play";
    EXPECT_EQ(matchedStrongShare({}, GetParam()), 0.5) << "no game yet";
    // A player whose games are half a beginner's and half strong play's has an even chance
    // against a program that plays each in half its duels.
    long beginnerGames = 0;
    long strongGames = 0;
    for (const auto& [length, games] : beginner)
        beginnerGames += games;
    for (const auto& [length, games] : strong)
        strongGames += games;
    GamesByGuesses halfAndHalf;
    for (const auto& [length, games] : beginner)
        halfAndHalf[length] += games * strongGames;
    for (const auto& [length, games] : strong)
        halfAndHalf[length] += games * beginnerGames;
    EXPECT_NEAR(matchedStrongShare(halfAndHalf, GetParam()), 0.5, 1e-9);
    EXPECT_LT(matchedStrongShare(shifted(halfAndHalf, 1), GetParam()), 0.5) << "a weaker player, a weaker program";
}

TEST(DuelStrategy, MatchedDrawsStrongPlayByItsShare)
{
    testing::ScriptedRandom random;
    random.thenDraw(29, 100).thenDraw(30, 100);
    EXPECT_EQ(duelStrategy(DuelStrength::matched, 0.3, random), StrategyKind::mean);
    EXPECT_EQ(duelStrategy(DuelStrength::matched, 0.3, random), StrategyKind::random);
    EXPECT_EQ(duelStrategy(DuelStrength::relentless, 0.3, random), StrategyKind::minimax);
    EXPECT_EQ(duelStrategy(DuelStrength::beginner, 1, random), StrategyKind::random);
    EXPECT_EQ(random.drawCount, 2) << "only matched draws";
}

INSTANTIATE_TEST_SUITE_P(BothCodeSets, Strength, ::testing::Values(CodeSet::distinctDigits, CodeSet::anyDigits),
                         [](const auto& info) { return info.index == 0 ? "Quaddig" : "Quaddig2"; });

} // namespace
} // namespace quaddig
