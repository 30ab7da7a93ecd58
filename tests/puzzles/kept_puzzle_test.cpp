// The text of a puzzle in progress: written and read back for every kind, and refused at the line
// where it goes wrong.

#include "puzzles/kept_puzzle.h"

#include <gtest/gtest.h>

namespace quaddig {
namespace {

using namespace std::chrono;

// The written text is compared word for word as well as read back, because a writer and a reader
// that changed together would still agree with each other while older texts stopped being
// readable.
TEST(KeptPuzzle, ReadsBackWhatItWritesOfEveryKind)
{
    // Only this record has a date, so only its text has a "todays-puzzle" line, between the number
    // and the tries.
    const PuzzleRecord named{CodeSet::distinctDigits, {PuzzleKind::nameTheCode, PuzzleGrade::hard, 623974},
                             year_month_day{year(2027), January, day(2)},
                             {PuzzleTry::named(Code(1234)), PuzzleTry::named(Code(5071))}};
    EXPECT_EQ(writeKeptPuzzle(named), "quaddig-puzzle 1\ncodes four-different-digits\nkind name-the-code\ngrade hard\n"
                                      "number 623974\ntodays-puzzle 2027-01-02\ntry 1234\ntry 5071\n");
    const PuzzleRecord mended{CodeSet::anyDigits, {PuzzleKind::findTheWrongAnswer, PuzzleGrade::medium, 42},
                              std::nullopt, {PuzzleTry::mended(3, {1, 2}), PuzzleTry::mended(10, {0, 0})}};
    EXPECT_EQ(writeKeptPuzzle(mended), "quaddig-puzzle 1\ncodes any-digits\nkind find-the-wrong-answer\ngrade medium\n"
                                       "number 42\ntry 3 1 2\ntry 10 0 0\n");
    const PuzzleRecord picked{CodeSet::anyDigits, {PuzzleKind::winInThree, PuzzleGrade::easy, 0}, std::nullopt,
                              {PuzzleTry::named(Code(1122))}};
    for (const PuzzleRecord& record : {named, mended, picked})
        EXPECT_EQ(readKeptPuzzle(writeKeptPuzzle(record)), KeptPuzzleReading(record)) << writeKeptPuzzle(record);
    // Carriage returns, a blank line and trailing spaces do not matter: this text reads as the
    // same record as the plain one.
    EXPECT_EQ(readKeptPuzzle("quaddig-puzzle 1\r\n\ncodes any-digits  \nkind win-in-3\ngrade easy\nnumber 0\ntry 1122\n"),
              KeptPuzzleReading(picked));
}

TEST(KeptPuzzle, RefusesAnythingElseAtItsLine)
{
    const std::string head = "quaddig-puzzle 1\ncodes four-different-digits\nkind name-the-code\ngrade easy\nnumber 7\n";
    // The same head for the kind whose tries take three numbers, so that a bare code is refused
    // there.
    const std::string wrongAnswer =
        "quaddig-puzzle 1\ncodes four-different-digits\nkind find-the-wrong-answer\ngrade easy\nnumber 7\n";
    struct Case {
        std::string text;
        int line;
        std::string startOfWhat;
    };
    // An entry that is missing is reported at the last line present, or at 0 for an empty text.
    // Among the tries, 3 bulls with 1 cow is refused because three digits in place leave no
    // misplaced fourth, and 4 bulls is refused too.
    const Case cases[] = {
        {"", 0, "it is empty"},
        {"quaddig-puzzle 2\n", 1, "an unknown version"},
        {"quaddig-guess-my-code 1\n", 1, "not a kept puzzle"},
        {"quaddig-puzzle 1\ncodes some\n", 2, "\"codes some\" in place of"},
        {"quaddig-puzzle 1\ncodes any-digits\nkind win-in-4\n", 3, "\"kind win-in-4\" in place of"},
        {"quaddig-puzzle 1\ncodes any-digits\nkind win-in-2\ngrade easiest\n", 4, "\"grade easiest\" in place of"},
        {"quaddig-puzzle 1\ncodes any-digits\nkind win-in-2\ngrade easy\nnumber 1000000\n", 5, "\"number 1000000\""},
        {"quaddig-puzzle 1\ncodes any-digits\nkind win-in-2\ngrade easy\nnumber 007\n", 5, "\"number 007\""},
        {head, 5, "the text ends before its first \"try\" line"},
        {"quaddig-puzzle 1\ncodes any-digits\nkind win-in-2\n", 3, "the text ends before its \"grade\" line"},
        {head + "try 1123\n", 6, "\"try 1123\": not a code of four different digits"},
        {head + "todays-puzzle 2027-02-30\n", 6, "\"todays-puzzle 2027-02-30\": not a date"},
        {head + "try 1234\ntodays-puzzle 2027-01-02\n", 7, "unknown entry"},
        {wrongAnswer + "try 1234\n", 6, "\"try 1234\": not a line"},
        {wrongAnswer + "try 0 1 2\n", 6, "\"try 0 1 2\": not a line"},
        {wrongAnswer + "try 3 3 1\n", 6, "\"try 3 3 1\": not a line"},
        {wrongAnswer + "try 3 4 0\n", 6, "\"try 3 4 0\": not a line"},
        {head + "hint\n", 6, "unknown entry \"hint\""},
    };
    for (const Case& each : cases) {
        const KeptPuzzleReading reading = readKeptPuzzle(each.text);
        const auto* error = std::get_if<TextError>(&reading);
        // The pointer is null when the text was read as a puzzle, so the test has to stop here
        // before it looks into the error.
        ASSERT_NE(error, nullptr) << each.text;
        EXPECT_EQ(error->line, each.line) << each.text;
        // Only the start of the message is compared, which leaves the rest of its wording free to
        // change.
        EXPECT_TRUE(error->what.starts_with(each.startOfWhat)) << each.text << "\n" << error->what;
    }
}

} // namespace
} // namespace quaddig
