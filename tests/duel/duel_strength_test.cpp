/*
 * Checks how strongly the program's plays perform and how a duel's strength is turned into a play.
 * The parameterised tests take the distribution of game lengths of each play, for both code sets,
 * and compare averages or build imaginary players from them to test the matched mix. The remaining
 * tests script the random draws, so that the exact boundary of each share can be checked.
 */
#include "duel/duel_strength.h"

#include "core/game.h"
#include "distinct_digits/distinct_digit_game.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace quaddig {
namespace {

// Mean length weighted by the number of games: one game of 5 and three of 6 give (5 + 18) / 4 =
// 5.75. There must be at least one game, or this divides zero by zero.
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

long gamesIn(const GamesByGuesses& games)
{
    long count = 0;
    for (const auto& [length, number] : games)
        count += number;
    return count;
}

// Every game `shift` guesses longer.
GamesByGuesses shifted(const GamesByGuesses& games, int shift)
{
    GamesByGuesses longer;
    for (const auto& [length, number] : games)
        longer[length + shift] = number;
    return longer;
}

// A player whose games are, in equal shares, those of `one` and of `other`.
GamesByGuesses halfAndHalf(const GamesByGuesses& one, const GamesByGuesses& other)
{
    // Each count is multiplied by the other player's total, so both contribute the same number of
    // games without fractions: totals of 2 and 3 become 6 and 6. Adding rather than assigning
    // keeps lengths that both players have.
    GamesByGuesses mixed;
    for (const auto& [length, games] : one)
        mixed[length] += games * gamesIn(other);
    for (const auto& [length, games] : other)
        mixed[length] += games * gamesIn(one);
    return mixed;
}

class Strength : public ::testing::TestWithParam<CodeSet> {
public:
    const GamesByGuesses& lengths(DuelPlay play) const { return programGameLengths(play, GetParam()); }
};

TEST_P(Strength, ThePlaysGrowStrongerInTheirOrder)
{
    EXPECT_LT(averageOf(lengths(DuelPlay::strong)), averageOf(lengths(DuelPlay::relentless)));
    EXPECT_LT(averageOf(lengths(DuelPlay::relentless)), averageOf(lengths(DuelPlay::beginner)));
    EXPECT_LT(averageOf(lengths(DuelPlay::beginner)) + 1, averageOf(lengths(DuelPlay::careless)));
    // The last key is the longest game. Relentless needs more guesses on average than strong, but
    // its worst game must not be longer.
    EXPECT_LE(lengths(DuelPlay::relentless).rbegin()->first, lengths(DuelPlay::strong).rbegin()->first);
    EXPECT_FALSE(lengths(DuelPlay::careless).contains(0)) << "every careless game ends";
}

TEST_P(Strength, TheMatchedMixGivesAnEvenChance)
{
    // Against a player whose games are half of one play's and half of the next's, a program that
    // plays each in half its duels wins as often as it loses.
    const MatchedMix upper = matchedMix(halfAndHalf(lengths(DuelPlay::beginner), lengths(DuelPlay::strong)), GetParam());
    EXPECT_NEAR(upper.strongShare, 0.5, 1e-9);
    EXPECT_EQ(upper.carelessShare, 0);
    const MatchedMix lower = matchedMix(halfAndHalf(lengths(DuelPlay::beginner), lengths(DuelPlay::careless)), GetParam());
    EXPECT_EQ(lower.strongShare, 0);
    EXPECT_NEAR(lower.carelessShare, 0.5, 1e-9);
}

TEST_P(Strength, TheMatchedMixStopsAtTheWeakestAndStrongestPlays)
{
    // Players beyond either end: three guesses worse than careless, and one guess better than
    // strong. The share stops at 1 instead of going past it.
    EXPECT_EQ(matchedMix(shifted(lengths(DuelPlay::careless), 3), GetParam()), (MatchedMix{0, 1}));
    EXPECT_EQ(matchedMix(shifted(lengths(DuelPlay::strong), -1), GetParam()), (MatchedMix{1, 0}));
    EXPECT_EQ(matchedMix({}, GetParam()), (MatchedMix{0.5, 0})) << "no game yet";
}

TEST(DuelPlayOfStrength, MatchedDrawsItsPlayByTheMix)
{
    testing::ScriptedRandom random;
    // The draws are used up in this order by the matched calls below. Against a share of 0.3, draw
    // 29 of 100 falls inside and 30 outside; against 0.2 the same holds for 19 and 20.
    random.thenDraw(29, 100).thenDraw(30, 100).thenDraw(19, 100).thenDraw(20, 100);
    EXPECT_EQ(duelPlay(DuelStrength::matched, {0.3, 0}, random), DuelPlay::strong);
    EXPECT_EQ(duelPlay(DuelStrength::matched, {0.3, 0}, random), DuelPlay::beginner);
    EXPECT_EQ(duelPlay(DuelStrength::matched, {0, 0.2}, random), DuelPlay::careless);
    EXPECT_EQ(duelPlay(DuelStrength::matched, {0, 0.2}, random), DuelPlay::beginner);
    // Each fixed strength gets a mix that would lead matched to a different play, so a mix wrongly
    // applied would show.
    EXPECT_EQ(duelPlay(DuelStrength::relentless, {1, 0}, random), DuelPlay::relentless);
    EXPECT_EQ(duelPlay(DuelStrength::beginner, {1, 0}, random), DuelPlay::beginner);
    EXPECT_EQ(duelPlay(DuelStrength::strong, {0, 1}, random), DuelPlay::strong);
    EXPECT_EQ(random.drawCount, 4) << "only matched draws";
}

TEST(CarelessPicker, GuessesAnyCodeByItsShareElseTheRandomPick)
{
    testing::ScriptedRandom random;
    const CarelessPicker picker(CodeSet::distinctDigits, random);
    GameState state(distinctDigitRules().listCapacity);
    state.candidateCount = 3;
    const int share = int(carelessness * 1000);
    // A first draw just below the share makes the picker draw again, for an index among the 5040
    // codes of four different digits (10 * 9 * 8 * 7). A draw equal to the share is already
    // outside it and yields no guess.
    random.thenDraw(share - 1, 1000).thenDraw(7, 5040).thenDraw(share, 1000);
    EXPECT_EQ(picker.nextGuess(state), codesOf(CodeSet::distinctDigits)[7]);
    EXPECT_EQ(picker.nextGuess(state), std::nullopt);
    state.candidateCount = 0;
    EXPECT_EQ(picker.nextGuess(state), std::nullopt) << "no code fits: the rules' pick follows";
}

// The names follow the position in Values, so reordering the code sets would swap them.
INSTANTIATE_TEST_SUITE_P(BothCodeSets, Strength, ::testing::Values(CodeSet::distinctDigits, CodeSet::anyDigits),
                         [](const auto& info) { return info.index == 0 ? "Quaddig" : "Quaddig2"; });

} // namespace
} // namespace quaddig
