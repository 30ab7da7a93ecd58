// The text form of a game of Guess my code kept between runs: every part of a game written and
// read back, and every text that is not one refused at its line.

#include "codebreaking/kept_code_breaking.h"

#include "codebreaking/todays_code.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace quaddig {
namespace {

using namespace std::chrono;

constexpr year_month_day aDay{year(2026), December, day(16)};

CodeBreakingRecord everyPart()
{
    CodeBreakingRecord record;
    record.code = todaysCode(CodeSet::distinctDigits, aDay);
    record.guesses = {Code(1234), Code(5678)};
    record.hintsTaken = 3;
    record.hintShown = true;
    record.todaysCodeOf = aDay;
    record.digitNotes.moveOn(7);
    record.digitNotes.moveOn(0);
    record.digitNotes.moveOn(0);
    record.coachNamedCode = true;
    return record;
}

TEST(KeptCodeBreaking, WritesEveryPartOfTheGameAndReadsItBack)
{
    const CodeBreakingRecord record = everyPart();
    const std::string text = writeKeptCodeBreaking(record);
    EXPECT_EQ(text, "quaddig-guess-my-code 1\ncodes four-different-digits\ncode " + record.code.text().utf8()
                        + "\nguess 1234\nguess 5678\nhints 3\nhint-shown\ntodays-code 2026-12-16\nnote 0 not-in-code\n"
                          "note 7 in-code\ncoach-named-the-code\n");
    EXPECT_EQ(readKeptCodeBreaking(text), KeptCodeBreakingReading(record));

    CodeBreakingRecord fresh;
    fresh.set = CodeSet::anyDigits;
    fresh.code = Code(33);
    EXPECT_EQ(writeKeptCodeBreaking(fresh), "quaddig-guess-my-code 1\ncodes any-digits\ncode 0033\n");
    EXPECT_EQ(readKeptCodeBreaking(writeKeptCodeBreaking(fresh)), KeptCodeBreakingReading(fresh));
    // As another editor saves it: Windows line ends, a blank line, no line end at the end.
    EXPECT_EQ(readKeptCodeBreaking("quaddig-guess-my-code 1\r\n\r\ncodes any-digits\r\ncode 0033"),
              KeptCodeBreakingReading(fresh));
}

struct Broken {
    const char* text;
    int line;
    const char* what;
};

class KeptCodeBreakingRefuses : public ::testing::TestWithParam<Broken> {};

TEST_P(KeptCodeBreakingRefuses, AtTheLineThatIsWrong)
{
    const KeptCodeBreakingReading reading = readKeptCodeBreaking(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<KeptCodeBreakingError>(reading)) << GetParam().text;
    const auto& error = std::get<KeptCodeBreakingError>(reading);
    EXPECT_EQ(error.line, GetParam().line) << GetParam().text;
    EXPECT_EQ(error.what, GetParam().what) << GetParam().text;
}

#define KEPT_START "quaddig-guess-my-code 1\ncodes four-different-digits\ncode 5071\n"

INSTANTIATE_TEST_SUITE_P(
    EveryWrongLine, KeptCodeBreakingRefuses,
    ::testing::Values(
        Broken{"", 1, "not a kept game of Guess my code, which starts \"quaddig-guess-my-code 1\""},
        Broken{"quaddig-player-statistics 1\n", 1,
               "not a kept game of Guess my code, which starts \"quaddig-guess-my-code 1\""},
        Broken{"quaddig-guess-my-code 2\n", 1, "an unknown version, \"quaddig-guess-my-code 2\""},
        Broken{"quaddig-guess-my-code 1\n", 1, "the text ends before its \"codes\" line"},
        Broken{"quaddig-guess-my-code 1\ncodes any-digits\n", 2, "the text ends before its \"code\" line"},
        Broken{"quaddig-guess-my-code 1\ncode 5071\n", 2,
               "\"code 5071\" in place of \"codes four-different-digits\" or \"codes any-digits\""},
        Broken{"quaddig-guess-my-code 1\ncodes any-digits\nguess 1234\n", 3,
               "\"guess 1234\" in place of the code, as \"code 5071\""},
        Broken{"quaddig-guess-my-code 1\ncodes four-different-digits\ncode 5075\n", 3,
               "\"code 5075\": not a code of four different digits"},
        Broken{KEPT_START "guess 123\n", 4, "\"guess 123\": not a code of four different digits"},
        Broken{KEPT_START "guess 1234\nguess 5678\nguess 1234\n", 6, "\"guess 1234\": 1234 was guessed before"},
        Broken{KEPT_START "guess 5071\n", 4,
               "\"guess 5071\": the code itself, and a kept game is one still going on"},
        Broken{KEPT_START "hints 1\nguess 1234\n", 5, "\"guess 1234\" after the entries that follow the guesses"},
        Broken{KEPT_START "guess 1234\nhints 3\n", 5,
               "\"hints 3\": not a number of hints from 1 to the turns played, 2"},
        Broken{KEPT_START "hints 01\n", 4, "\"hints 01\": not a number of hints from 1 to the turns played, 1"},
        Broken{KEPT_START "hints 1\nhints 1\n", 5, "\"hints 1\": \"hints\" given twice"},
        Broken{KEPT_START "todays-code 2026-02-30\n", 4, "\"todays-code 2026-02-30\": not a date, as \"todays-code 2026-12-16\""},
        Broken{KEPT_START "todays-code 2026-12-16\n", 4, "\"todays-code 2026-12-16\": the code is not the code of that day"},
        Broken{KEPT_START "note 7 in\n", 4, "\"note 7 in\": not a note, as \"note 7 in-code\" or \"note 7 not-in-code\""},
        Broken{KEPT_START "note 7 in-code\nnote 7 not-in-code\n", 5, "\"note 7 not-in-code\": \"note 7\" given twice"},
        Broken{KEPT_START "hint-shown\n", 4, "\"hint-shown\" without a \"hints\" line before it"},
        Broken{KEPT_START "lost 1\n", 4, "unknown entry \"lost 1\""}));

} // namespace
} // namespace quaddig
