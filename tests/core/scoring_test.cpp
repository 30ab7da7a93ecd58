#include "core/scoring.h"

#include <gtest/gtest.h>

namespace quaddig {
namespace {

struct ScoreCase {
    std::u32string_view guess;
    std::u32string_view secret;
    Score quaddig;  // the guess scored against the secret
    Score quaddig2; // the secret scored against the guess
};

// (guess, secret) and the score each program shows in its log.
const ScoreCase scoreCases[] = {
    {U"1234", U"1234", {4, 0}, {4, 0}},
    {U"1234", U"4321", {0, 4}, {0, 4}},
    {U"1234", U"5678", {0, 0}, {0, 0}},
    {U"1234", U"1122", {1, 1}, {1, 1}},
    {U"1122", U"1234", {1, 1}, {1, 1}},
    {U"1111", U"1234", {1, 0}, {1, 0}},
    {U"1122", U"2211", {0, 4}, {0, 4}},
    {U"1123", U"3211", {0, 4}, {0, 4}},
    {U"0123", U"XXXX", {0, 0}, {0, 0}},
    {U"0123", U"", {0, 0}, {0, 0}},
    {U"1234", U"12", {2, 0}, {2, 0}},
    {U"1234", U"21", {0, 2}, {0, 2}},
    // Letters typed into the secret are never taken for the marks of used positions.
    {U"1234", U"1B34", {3, 0}, {3, 0}},
    {U"1234", U"B2B4", {2, 0}, {2, 0}},
    {U"1234", U"A234", {3, 0}, {3, 0}},
    {U"1234", U"A2A4", {2, 0}, {2, 0}},
    {U"1234", U"ЖЖ12", {0, 2}, {0, 2}},
};

TEST(ScoreByMarking, GivesEachProgramsScoreOfTheGuessAgainstTheSecret)
{
    for (const ScoreCase& c : scoreCases) {
        const ShortText guess(c.guess);
        const ShortText secret(c.secret);
        EXPECT_EQ(scoreByMarking(guess, secret), c.quaddig) << guess << " against " << secret;
        EXPECT_EQ(scoreByMarking(secret, guess), c.quaddig2) << secret << " against " << guess;
    }
}

TEST(ScoreByMarking, ShortSecretsCompareOnlyThePositionsTheyHave)
{
    EXPECT_EQ(scoreByMarking(ShortText(U"12"), ShortText(U"123")), (Score{2, 0}));
    EXPECT_EQ(scoreByMarking(ShortText(U"31"), ShortText(U"1")), (Score{0, 1}));
}

TEST(Ati, FindsTheFirstPositionHoldingTheCharacter)
{
    EXPECT_EQ(ati(U'2', ShortText(U"1224")), 2);
    EXPECT_EQ(ati(U'9', ShortText(U"1224")), 0);
    EXPECT_EQ(ati(U'4', ShortText(U"12")), 0);
}

TEST(ScoreCodes, AgreesWithMarkingForEveryCodeAgainstManyGuesses)
{
    for (int guessNumber = 0; guessNumber < 10000; guessNumber += 37) {
        const Code guess(guessNumber);
        for (int number = 0; number < 10000; ++number) {
            const Code code(number);
            ASSERT_EQ(scoreCodes(guess, code), scoreByMarking(guess.text(), code.text())) << guess << ' ' << code;
        }
    }
}

TEST(ScoreCodes, FullCodeSetAgainst0000KeepsTheCodesWithoutZeroAtNothing)
{
    int withoutZero = 0;
    for (Code code : codesOf(CodeSet::anyDigits))
        withoutZero += scoreCodes(code, Code(0)) == Score{0, 0};
    EXPECT_EQ(withoutZero, 6561);
}

} // namespace
} // namespace quaddig
