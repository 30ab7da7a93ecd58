/*
 * Checks the puzzle of the day against fixed values: the kind, grade and number that a program
 * name and a date give, the clues that a number gives, the draw of a random number and the text in
 * which a result is shared. The expected values are literals, so a change in the derivation or in
 * the puzzle maker shows here even where the program still agrees with itself. The number 623974
 * links two tests: one derives it from a date, another makes its puzzle.
 */
#include "distinct_digits/distinct_digit_game.h"
#include "puzzles/puzzle_maker.h"
#include "puzzles/todays_puzzle.h"
#include "repeated_digits/repeated_digit_game.h"

#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quaddig {
namespace {

using namespace std::chrono;

constexpr year_month_day january2{year(2027), January, day(2)};

// Worked out apart from the program, from the derivation in docs/puzzles.md: 2027-01-02 is a
// Saturday, 20820 days after 1970-01-01.
TEST(TodaysPuzzle, FollowsFromTheProgramAndTheDate)
{
    // One date with two program names gives the same kind and grade but another number, so the two
    // programs do not share a day's puzzle.
    EXPECT_EQ(todaysPuzzle("Quaddig", january2), (PuzzleChoice{PuzzleKind::nameTheCode, PuzzleGrade::hard, 623974}));
    EXPECT_EQ(todaysPuzzle("Quaddig2", january2), (PuzzleChoice{PuzzleKind::nameTheCode, PuzzleGrade::hard, 583196}));
    EXPECT_EQ(todaysPuzzle("Quaddig", year_month_day{year(2027), January, day(4)}),
              (PuzzleChoice{PuzzleKind::winInTwo, PuzzleGrade::easy, 78041}));
}

TEST(TodaysPuzzle, TakesTheKindsInTurnAndTheGradesByTheDayOfTheWeek)
{
    const sys_days monday = sys_days(year_month_day{year(2027), January, day(4)});
    const PuzzleGrade byWeekday[7] = {PuzzleGrade::easy,   PuzzleGrade::easy, PuzzleGrade::medium, PuzzleGrade::medium,
                                      PuzzleGrade::medium, PuzzleGrade::hard, PuzzleGrade::hard};
    // Twenty-eight is the least common multiple of four kinds and seven weekdays, so each pairing
    // comes up once. Offset 5, a Saturday, takes kind (5 + 2) % 4 = 3 and is hard.
    for (int offset = 0; offset < 28; ++offset) {
        const PuzzleChoice today = todaysPuzzle("Quaddig", year_month_day(monday + days(offset)));
        EXPECT_EQ(today.kind, puzzleKinds[std::size_t(offset + 2) % 4]) << offset;
        EXPECT_EQ(today.grade, byWeekday[offset % 7]) << offset;
        EXPECT_LT(today.number, puzzleNumberLimit);
        EXPECT_NE(today.number, todaysPuzzle("Quaddig", year_month_day(monday + days(offset + 1))).number);
    }
}

std::string cluesText(const Puzzle& puzzle)
{
    std::ostringstream text;
    for (const GivenAnswer& clue : puzzle.clues)
        text << clue.guess << " " << clue.response.bulls << ":" << clue.response.cows << ", ";
    return text.str();
}

// The same puzzles on every machine and with every compiler: the clues as this program makes them.
TEST(TodaysPuzzle, ANumberGivesThePuzzleBack)
{
    EXPECT_EQ(cluesText(makePuzzle(distinctDigitRules(), PuzzleKind::nameTheCode, PuzzleGrade::hard, 623974)),
              "6532 0:2, 3901 0:0, 4829 0:1, 9104 0:1, 0958 1:0, ");
    EXPECT_EQ(cluesText(makePuzzle(repeatedDigitRules(), PuzzleKind::findTheWrongAnswer, PuzzleGrade::medium, 42)),
              "1229 0:2, 9431 1:1, 7951 0:2, 9372 1:0, 9160 2:2, 9118 3:0, 9198 3:0, 9063 1:0, ");
    EXPECT_EQ(cluesText(makePuzzle(distinctDigitRules(), PuzzleKind::winInThree, PuzzleGrade::medium, 42)),
              "9358 1:0, 6078 0:1, 9240 1:1, ");
}

TEST(TodaysPuzzle, DrawsANumberAtRandomBelowTheLimit)
{
    testing::ScriptedRandom random;
    // The draws are laid down before use and taken in the same order: the lowest number, the
    // middle one and the highest.
    random.thenDraw(0, int(puzzleNumberLimit)).thenDraw(int(puzzleNumberLimit / 2), int(puzzleNumberLimit));
    random.thenDraw(int(puzzleNumberLimit) - 1, int(puzzleNumberLimit));
    EXPECT_EQ(randomPuzzleNumber(random), 0u);
    EXPECT_EQ(randomPuzzleNumber(random), puzzleNumberLimit / 2);
    EXPECT_EQ(randomPuzzleNumber(random), puzzleNumberLimit - 1);
}

TEST(TodaysPuzzle, SharesTheResultWithoutTheAnswer)
{
    const PuzzleChoice today{PuzzleKind::winInThree, PuzzleGrade::hard, 1234};
    // With a date the heading shows the date, without one the puzzle's number. A failed try is a
    // cross and the solving one a tick: two tries with success give ✗✓, three without give ✗✗✗.
    EXPECT_EQ(sharedResult("Quaddig", today, january2, {2, true}),
              "Quaddig puzzle 2027-01-02: Win in 3, hard\nSolved in 2 tries\n✗✓\n");
    EXPECT_EQ(sharedResult("Quaddig2", today, std::nullopt, {1, true}),
              "Quaddig2 puzzle 1234: Win in 3, hard\nSolved in 1 try\n✓\n");
    EXPECT_EQ(sharedResult("Quaddig", {PuzzleKind::findTheWrongAnswer, PuzzleGrade::easy, 7}, january2, {3, false}),
              "Quaddig puzzle 2027-01-02: Find the wrong answer, easy\nNot solved after 3 tries\n✗✗✗\n");
}

} // namespace
} // namespace quaddig
