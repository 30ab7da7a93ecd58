#include "record/text_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace quaddig {
namespace {

TEST(PlainNumber, TakesDigitsAloneWithoutLeadingZerosUpToTheMost)
{
    struct Case {
        const char* text;
        long most;
        std::optional<long> number;
    };
    const Case cases[] = {
        {"0", 9, 0},          {"7", 9, 7},         {"10", 9, std::nullopt},  {"999999", 999999, 999999},
        {"1000000", 999999, std::nullopt},         {"07", 99, std::nullopt}, {"00", 99, std::nullopt},
        {"", 99, std::nullopt}, {"-1", 99, std::nullopt}, {"+1", 99, std::nullopt}, {"1 ", 99, std::nullopt},
        {"1a", 99, std::nullopt}, {"99999999999999999999999", 999, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plainNumber(c.text, c.most), c.number) << '"' << c.text << "\" up to " << c.most;
}

TEST(WholeTextError, NamesAnEmptyTextAndOneBeyondTheLimit)
{
    EXPECT_EQ(wholeTextError(""), (TextError{0, "it is empty"}));
    EXPECT_EQ(wholeTextError(std::string(maxTextBytes + 1, 'x')), (TextError{0, "it is larger than 1 MiB"}));
    EXPECT_EQ(wholeTextError(std::string(maxTextBytes, 'x')), std::nullopt);
    EXPECT_EQ((TextError{0, "it is empty"}).text(), "it is empty");
    EXPECT_EQ((TextError{3, "a blank line"}).text(), "line 3: a blank line");
}

std::vector<std::pair<int, std::string>> linesOf(std::string_view text, bool asWritten)
{
    TextLines lines(text);
    std::vector<std::pair<int, std::string>> read;
    while (const auto line = asWritten ? lines.nextAsWritten() : lines.next())
        read.emplace_back(line->number, std::string(line->text));
    return read;
}

TEST(TextLines, GivesTheLinesThatHoldAnythingTrimmedOrEveryLineAsWritten)
{
    const std::string_view text = "a \r\n\n \t\nb\r\nc";
    EXPECT_EQ(linesOf(text, false), (std::vector<std::pair<int, std::string>>{{1, "a"}, {4, "b"}, {5, "c"}}));
    EXPECT_EQ(linesOf(text, true),
              (std::vector<std::pair<int, std::string>>{{1, "a \r"}, {2, ""}, {3, " \t"}, {4, "b\r"}, {5, "c"}}));
    EXPECT_EQ(linesOf("a\n", true), (std::vector<std::pair<int, std::string>>{{1, "a"}}))
        << "the line feed that ends the last line begins no line";
}

TEST(TextLines, NumberStaysAtTheLastLineHandedOut)
{
    TextLines lines("a\n\n\n");
    ASSERT_TRUE(lines.next());
    EXPECT_FALSE(lines.next());
    EXPECT_EQ(lines.number(), 1);
}

} // namespace
} // namespace quaddig
