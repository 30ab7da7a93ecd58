#include "core/text_pattern.h"

#include <gtest/gtest.h>

namespace quaddig {
namespace {

TEST(TextPattern, FillsEachPlaceholderWithItsValueInTheOrderThePatternGives)
{
    EXPECT_EQ(fillPattern("%1 to %2", {"answer 2", "0:2"}), "answer 2 to 0:2");
    EXPECT_EQ(fillPattern("%2 — %1", {"a", "b"}), "b — a");
    EXPECT_EQ(fillPattern("%1%1", {"ab"}), "abab");
    // A value that holds a placeholder is not filled again.
    EXPECT_EQ(fillPattern("%1 and %2", {"%2", "x"}), "%2 and x");
    // A "%" without a value to fill stays.
    EXPECT_EQ(fillPattern("100% of %3, %", {"a"}), "100% of %3, %");
    EXPECT_EQ(fillPattern("", {"a"}), "");
}

TEST(TextPattern, EnglishCountsTakeTheSingularForOneAlone)
{
    const CountedPhrase codes = englishCount("code", "codes");
    EXPECT_EQ(codes(0), "0 codes");
    EXPECT_EQ(codes(1), "1 code");
    EXPECT_EQ(codes(2), "2 codes");
    EXPECT_EQ(codes(21), "21 codes");
}

} // namespace
} // namespace quaddig
