#include "core/codes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quaddig {
namespace {

TEST(CodeText, PadsWithLeadingZerosToFourCharacters)
{
    const std::pair<int, std::u32string_view> cases[] = {
        {0, U"0000"}, {7, U"0007"}, {9, U"0009"}, {10, U"0010"}, {45, U"0045"},
        {99, U"0099"}, {100, U"0100"}, {123, U"0123"}, {4821, U"4821"}, {9999, U"9999"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(codeText(number), ShortText(text)) << number;
}

TEST(CodeSet, DistinctDigitWalkHasEveryCodeOfFourDifferentDigitsInAscendingOrder)
{
    const auto codes = codesOf(CodeSet::distinctDigits);
    ASSERT_EQ(codes.size(), 5040u);
    EXPECT_EQ(codes[0], Code(123));
    EXPECT_EQ(codes[1], Code(124));
    EXPECT_EQ(codes[2], Code(125));
    EXPECT_EQ(codes[5038], Code(9875));
    EXPECT_EQ(codes[5039], Code(9876));
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end(), [](Code a, Code b) { return a.number() < b.number(); }));
    EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), hasDistinctDigits));
    for (int repeated : {12, 1231, 5555})
        EXPECT_EQ(std::count(codes.begin(), codes.end(), Code(repeated)), 0) << repeated;
}

TEST(CodeSet, FullWalkHasTheTenThousandCodesInOrder)
{
    const auto codes = codesOf(CodeSet::anyDigits);
    ASSERT_EQ(codes.size(), 10000u);
    for (int number = 0; number < 10000; ++number)
        ASSERT_EQ(codes[std::size_t(number)].number(), number);
}

TEST(CodeList, StartsWithEverySlotAt0000AndCountsFromSlotOne)
{
    CodeList list(1500);
    EXPECT_EQ(list.capacity(), 1500);
    EXPECT_EQ(list.slot(1), Code(0));
    EXPECT_EQ(list.slot(1500), Code(0));
    int count = 0;
    list.append(count, Code(4567));
    list.append(count, Code(9876));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list.slot(1), Code(4567));
    EXPECT_EQ(list.slot(2), Code(9876));
}

TEST(CodeList, NeverReachesPastItsCapacity)
{
    CodeList list(3);
    int count = 3;
    list.append(count, Code(1234));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(list.firstSlots(5040).size(), 3u);
    EXPECT_EQ(list.firstSlots(-1).size(), 0u);
    EXPECT_THROW(list.slot(4), std::out_of_range);
}

TEST(ShortText, KeepsTheFirstFourCharactersNotBytes)
{
    EXPECT_EQ(ShortText(U"123456"), ShortText(U"1234"));
    const ShortText cyrillic = ShortText::fromUtf8("ЖЁЛТЫЙ");
    EXPECT_EQ(cyrillic.length(), 4);
    EXPECT_EQ(cyrillic.utf8(), "ЖЁЛТ");
    const ShortText symbols = ShortText::fromUtf8("♣😀€x!");
    EXPECT_EQ(symbols.characters(), U"♣😀€x");
    EXPECT_EQ(ShortText::fromUtf8("\xff" "1").characters(), U"\uFFFD1");
}

} // namespace
} // namespace quaddig
