#include "core/random.h"

#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace quaddig {
namespace {

using testing::ScriptedRandom;

TEST(Draws, TruncateTheScaledReal)
{
    ScriptedRandom random;
    random.thenDraw(927, 10000).thenDraw(9, 10).thenSlot(1440, 1440).thenDraw(0, 1);
    EXPECT_EQ(drawBelow(random, 10000), 927);
    EXPECT_EQ(drawBelow(random, 10), 9);
    EXPECT_EQ(slotDraw(random, 1440), 1440);
    EXPECT_EQ(slotDraw(random, 0), 1);
}

TEST(QuaddigFirstGuess, ReadsTheDrawTextAndDrawsAgainUntilTheDigitsDiffer)
{
    const std::pair<int, int> accepted[] = {{1023, 1023}, {927, 9270}, {4821, 4821}};
    for (const auto& [draw, guess] : accepted) {
        ScriptedRandom random;
        random.thenDraw(draw, 10000);
        EXPECT_EQ(ramdomDistinctDigits(random), Code(guess)) << draw;
    }
    ScriptedRandom random;
    for (int redrawn : {12, 5, 0, 1123, 9900})
        random.thenDraw(redrawn, 10000);
    random.thenDraw(5082, 10000);
    EXPECT_EQ(ramdomDistinctDigits(random), Code(5082));
    EXPECT_EQ(random.drawCount, 6);
    EXPECT_EQ(random.seedCount, 0);
}

TEST(Quaddig2FirstGuess, SeedsThenPadsTheDrawTextWithZeros)
{
    const std::pair<int, int> cases[] = {{4821, 4821}, {482, 4820}, {48, 4800}, {4, 4000}, {0, 0}};
    for (const auto& [draw, guess] : cases) {
        ScriptedRandom random;
        random.thenDraw(draw, 10000);
        EXPECT_EQ(ramdomAnyDigits(random), Code(guess)) << draw;
        EXPECT_EQ(random.seedCount, 1);
        EXPECT_EQ(random.drawCount, 1);
    }
}

TEST(QuaddigFirstGuess, NeverBeginsWithZeroAndFavoursCodesEndingInZero)
{
    ScriptedRandom random; // nothing scripted: a fixed-seed generator
    std::map<int, int> timesDrawn;
    constexpr int draws = 504000;
    for (int i = 0; i < draws; ++i)
        ++timesDrawn[ramdomDistinctDigits(random).number()];
    int endingInZero = 0;
    int otherwise = 0;
    for (const auto& [number, times] : timesDrawn) {
        ASSERT_GE(number, 1000) << "begins with 0";
        (number % 10 == 0 ? endingInZero : otherwise) += times;
    }
    EXPECT_EQ(timesDrawn.size(), 4536u); // 5040 less the 504 that begin with 0
    // 504 codes at 2/5040 each against 4032 codes at 1/5040 each.
    EXPECT_NEAR(double(endingInZero) / draws, 1008.0 / 5040, 0.005);
    EXPECT_NEAR(double(otherwise) / draws, 4032.0 / 5040, 0.005);
}

TEST(Quaddig2FirstGuess, FavoursTrailingZerosAndNeverGives0001To0999)
{
    std::map<int, int> timesDrawn;
    // The shape of the distribution, over every draw once: a000 four times, ab00 three, abc0 two.
    for (int draw = 0; draw < 10000; ++draw) {
        ScriptedRandom scripted;
        scripted.thenDraw(draw, 10000);
        ++timesDrawn[ramdomAnyDigits(scripted).number()];
    }
    EXPECT_EQ(timesDrawn[7000], 4);
    EXPECT_EQ(timesDrawn[7300], 3);
    EXPECT_EQ(timesDrawn[7350], 2);
    EXPECT_EQ(timesDrawn[7351], 1);
    EXPECT_EQ(timesDrawn[0], 1);
    for (int number = 1; number <= 999; ++number)
        ASSERT_EQ(timesDrawn.count(number), 0u) << number;
}

TEST(RandomSecret, QuaddigDrawsFourDifferentDigitsAfterSeeding)
{
    ScriptedRandom random;
    for (int digit : {0, 0, 7, 0, 7, 1, 1, 0, 2})
        random.thenDraw(digit, 10);
    EXPECT_EQ(bik011DistinctDigits(random), ShortText(U"0712"));
    EXPECT_EQ(random.seedCount, 1);
    EXPECT_TRUE(random.scriptUsedUp());
}

TEST(RandomSecret, Quaddig2DrawsAnyFourDigits)
{
    ScriptedRandom random;
    for (int digit : {7, 7, 7, 7})
        random.thenDraw(digit, 10);
    EXPECT_EQ(bik011AnyDigits(random), ShortText(U"7777"));
    EXPECT_EQ(random.seedCount, 1);
    EXPECT_EQ(random.drawCount, 4);
}

TEST(RandomSecret, QuaddigsSecretsAreUniformOverTheDistinctDigitSet)
{
    ScriptedRandom source; // nothing scripted: a fixed-seed generator
    constexpr int draws = 100800;
    int beginningWithZero = 0;
    for (int i = 0; i < draws; ++i) {
        const ShortText secret = bik011DistinctDigits(source);
        ASSERT_TRUE(hasDistinctDigits(Code(std::stoi(secret.utf8())))) << secret;
        beginningWithZero += secret.at(1) == U'0';
    }
    EXPECT_NEAR(double(beginningWithZero) / draws, 0.1, 0.005);
}

TEST(NextGuessPick, TakesADrawnSlotThatDiffersFromTheGuess)
{
    CodeList list(10);
    int count = 0;
    for (int number : {1456, 2345, 9872})
        list.append(count, Code(number));
    ScriptedRandom random;
    random.thenSlot(2, 3).thenSlot(3, 3);
    EXPECT_EQ(pickNextGuess(random, list, count, Code(2345)), Code(9872));
    EXPECT_EQ(random.drawCount, 2);
}

TEST(NextGuessPick, GivesUpAfterTwoHundredDrawsOfTheGuess)
{
    CodeList list(10);
    int count = 0;
    list.append(count, Code(1234));
    ScriptedRandom random;
    EXPECT_EQ(pickNextGuess(random, list, count, Code(1234)), Code(1234));
    EXPECT_EQ(random.drawCount, 200);
}

TEST(NextGuessPick, OverAnEmptyListTakesWhateverSlotOneHolds)
{
    CodeList list(10);
    ScriptedRandom random;
    EXPECT_EQ(pickNextGuess(random, list, 0, Code(4567)), Code(0));
    EXPECT_EQ(random.drawCount, 1);
    EXPECT_EQ(pickNextGuess(random, list, 0, Code(0)), Code(0));
    EXPECT_EQ(random.drawCount, 201);
}

} // namespace
} // namespace quaddig

namespace quaddig {
namespace {

TEST(Draws, StayBelowTheirBoundForTheLargestReal)
{
    struct AlmostOne final : RandomSource {
        double nextReal() override { return std::nextafter(1.0, 0.0); }
        void seedFromClock() override {}
    } random;
    for (int k : {1, 10, 10000, 8193, 1 << 20})
        EXPECT_EQ(drawBelow(random, k), k - 1) << k;
    for (int n : {0, 1, 2, 1024, 1440, 4096, 6561, 10000})
        EXPECT_EQ(slotDraw(random, n), std::max(n, 1)) << n;
}

} // namespace
} // namespace quaddig
