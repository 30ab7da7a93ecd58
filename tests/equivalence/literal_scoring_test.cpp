#include "literal_scoring.h"

#include <gtest/gtest.h>

namespace quaddig {
namespace {

TEST(LiteralScoring, ScoresByMarkingTheTexts)
{
    struct Case {
        const char* probe;
        const char* target;
        Score score;
    };
    const Case cases[] = {
        {"1234", "1234", {4, 0}}, {"1234", "4321", {0, 4}}, {"1234", "5678", {0, 0}}, {"1122", "2211", {0, 4}},
        {"1111", "1234", {1, 0}}, {"1234", "1111", {1, 0}}, {"1123", "3211", {0, 4}}, {"0012", "1200", {0, 4}},
        {"1224", "2122", {1, 2}}, {"2122", "1224", {1, 2}}, {"0000", "0000", {4, 0}}, {"0123", "1456", {0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scoreLiterally(c.probe, c.target), c.score) << c.probe << " against " << c.target;
}

// Codes only: the plain scorer stands for both of the program's scorers.
TEST(LiteralScoring, AgreesWithTheProgramsScorersOnCodes)
{
    for (int probe = 0; probe < 10000; probe += 7) {
        const std::string probeText = literalText(Code(probe));
        for (int target = 0; target < 10000; target += 13) {
            const Score literal = scoreLiterally(probeText, literalText(Code(target)));
            ASSERT_EQ(literal, scoreCodes(Code(probe), Code(target))) << probe << " against " << target;
            ASSERT_EQ(literal, scoreByMarking(Code(probe).text(), Code(target).text())) << probe << " against "
                                                                                       << target;
        }
    }
}

} // namespace
} // namespace quaddig
