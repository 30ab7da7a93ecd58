/*
 * Checks how finished puzzles are counted, how today's puzzles form runs of days, and how the
 * figures are written, read back and put into words. Most tests build a PuzzleStatistics through
 * record(), which sorts a result by kind and grade and, when it has a day, also keeps it as that
 * day's result. One set of results, someStatistics(), serves the writing, reading and wording
 * tests, so a change to it has to be carried into the hand-written text and the expected words.
 * The reader is held to the exact form that the writer produces, except for the order of lines and
 * the last line end.
 */
#include "puzzles/puzzle_statistics.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace quaddig {

// A failure shows the statistics in their text form.
void PrintTo(const PuzzleStatistics& statistics, std::ostream* out)
{
    *out << writePuzzleStatistics(statistics);
}

namespace {

using namespace std::chrono;
using enum PuzzleKind;
using enum PuzzleGrade;

// A day just after New Year, so that counting back from it crosses a year's end.
constexpr year_month_day january2{year(2027), January, day(2)};

// Goes through sys_days, which counts single days, so months and years roll over by themselves. A
// negative count goes back: 29 days before 2027-01-02 is 2026-12-04.
year_month_day daysAfter(year_month_day start, int count)
{
    return year_month_day(sys_days(start) + days(count));
}

// A solved puzzle; without a day it counts as any other puzzle and leaves the daily results alone.
FinishedPuzzle solvedIn(int tries, PuzzleKind kind = nameTheCode, PuzzleGrade grade = easy,
                        std::optional<year_month_day> todaysPuzzleOf = std::nullopt)
{
    return {kind, grade, {tries, true}, todaysPuzzleOf};
}

// The same for a puzzle given up, where 0 tries is a proper value: the answer was shown before any
// was tried.
FinishedPuzzle givenUpAfter(int tries, PuzzleKind kind = nameTheCode, PuzzleGrade grade = easy,
                            std::optional<year_month_day> todaysPuzzleOf = std::nullopt)
{
    return {kind, grade, {tries, false}, todaysPuzzleOf};
}

TEST(PuzzleStatistics, CountEachKindAndGradeApartAndTogether)
{
    // Five results for one kind and grade and a single one for another, so that a mix-up between
    // the two would show in the figures.
    PuzzleStatistics statistics;
    for (const FinishedPuzzle& finished :
         {solvedIn(1, winInThree, hard), solvedIn(3, winInThree, hard), solvedIn(1, winInThree, hard),
          givenUpAfter(4, winInThree, hard), givenUpAfter(0, winInThree, hard), solvedIn(2, findTheWrongAnswer, easy)})
        EXPECT_TRUE(statistics.record(finished));
    const PuzzleFigures& hardWinInThree = statistics.figuresOf(winInThree, hard);
    // Maps the number of tries to the number of puzzles solved in that many: two in 1 try, one in
    // 3.
    EXPECT_EQ(hardWinInThree.solvedByTries, (std::map<int, long>{{1, 2}, {3, 1}}));
    EXPECT_EQ(hardWinInThree.solved(), 3);
    EXPECT_EQ(hardWinInThree.givenUp, 2);
    EXPECT_EQ(hardWinInThree.finished(), 5);
    // Puzzles given up bring in their tries too: 1 + 3 + 1 solved and 4 + 0 given up make 9.
    EXPECT_EQ(hardWinInThree.tries(), 9);
    // Averages over the solved puzzles alone: 5 tries for 3 puzzles. The comparison is exact, so
    // the average must be a single division of whole sums; a running average could differ in the
    // last bits.
    EXPECT_EQ(hardWinInThree.averageTriesToSolve(), 5.0 / 3);
    // Asking for a kind and grade with nothing on record gives empty figures, not an error. One
    // check changes the grade, the next the kind.
    EXPECT_EQ(statistics.figuresOf(winInThree, medium), PuzzleFigures());
    EXPECT_EQ(statistics.figuresOf(winInTwo, hard), PuzzleFigures());
    EXPECT_EQ(statistics.figuresOf(findTheWrongAnswer, easy).solvedByTries, (std::map<int, long>{{2, 1}}));

    // The sum over both groups: 3 + 1 solved, 5 + 1 finished, 9 + 2 tries, and (5 + 2) / 4 as the
    // average, which is not the average of the two averages.
    const PuzzleFigures all = statistics.allFigures();
    EXPECT_EQ(all.solved(), 4);
    EXPECT_EQ(all.finished(), 6);
    EXPECT_EQ(all.tries(), 11);
    EXPECT_EQ(all.averageTriesToSolve(), 7.0 / 4);
    // Nothing solved means no average rather than a division by zero.
    EXPECT_EQ(PuzzleFigures().averageTriesToSolve(), std::nullopt);
}

TEST(PuzzleStatistics, RefuseAResultThatNoGameEndsWith)
{
    PuzzleStatistics statistics;
    // Solving takes at least one try, a game has at most maxTriesOnRecord, and tries cannot be
    // negative.
    EXPECT_FALSE(statistics.record(solvedIn(0)));
    EXPECT_FALSE(statistics.record(solvedIn(maxTriesOnRecord + 1)));
    // Comes with a day, so the comparison below also shows that a refused result does not use up
    // that day's puzzle.
    EXPECT_FALSE(statistics.record(givenUpAfter(-1, nameTheCode, easy, january2)));
    EXPECT_EQ(statistics, PuzzleStatistics());
}

// Once a day's puzzle is on record its answer is known: a game of it again that day is practice and
// counts nowhere, while another puzzle of the same day counts as any other.
TEST(PuzzleStatistics, CountTodaysPuzzleOnceOnItsFirstGame)
{
    PuzzleStatistics statistics;
    EXPECT_FALSE(statistics.todaysPuzzleRecorded(january2));
    // The first game of the day is given up, the less flattering result, and it must stand against
    // the better one that follows.
    EXPECT_TRUE(statistics.record(givenUpAfter(2, nameTheCode, hard, january2)));
    EXPECT_TRUE(statistics.todaysPuzzleRecorded(january2));
    EXPECT_FALSE(statistics.record(solvedIn(1, nameTheCode, hard, january2)));
    // Same kind and grade but no day, so it is a different puzzle and counts.
    EXPECT_TRUE(statistics.record(solvedIn(1, nameTheCode, hard)));
    EXPECT_EQ(statistics.dailyResultOf(january2), (PuzzleResult{2, false}));
    // The one solved in 1 try is the puzzle without a day; had the repeat been counted as well,
    // this would be 2. The daily puzzle given up is in these figures too, on the next line.
    EXPECT_EQ(statistics.figuresOf(nameTheCode, hard).solvedByTries, (std::map<int, long>{{1, 1}}));
    EXPECT_EQ(statistics.figuresOf(nameTheCode, hard).givenUp, 1);
    EXPECT_EQ(statistics.dailyResults().size(), 1U);
    EXPECT_EQ(statistics.daysSolved(), 0);
}

// `solved` holds the offsets from 2026-12-29 of the days solved, `givenUp` of those given up.
struct Run {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::vector<int> solved;
    std::vector<int> givenUp;
    // An offset from the same day as the two lists. It need not be in either of them: then today's
    // puzzle has not been played yet.
    int today;
    int daysInARow;
    int mostDaysInARow;
};

// A run ends today, or yesterday while today's puzzle is still to come: days 0 to 4 solved give 5
// on day 4 and on day 5, but 0 on day 6. Giving up breaks the run at once, even today. The most
// days ever stays when the present run ends: days 0, 1, 2, 4, 5 give 2 now and 3 at best.
const Run runs[] = {
    {"NoneYet", {}, {}, 0, 0, 0},
    {"OverTheYearsEnd", {0, 1, 2, 3, 4}, {}, 4, 5, 5},
    {"TodaysPuzzleStillToCome", {0, 1, 2, 3, 4}, {}, 5, 5, 5},
    {"YesterdayMissed", {0, 1, 2, 3, 4}, {}, 6, 0, 5},
    {"AfterAMissedDay", {0, 1, 2, 4, 5}, {}, 5, 2, 3},
    {"TodayGivenUp", {0, 1, 2}, {3}, 3, 0, 3},
    {"AfterADayGivenUp", {0, 1, 2, 4}, {3}, 4, 1, 3},
    {"GivenUpOnly", {}, {0, 1}, 1, 0, 0},
    // 2027-02-28 and 2027-03-01, one day apart in a year that is not a leap year.
    {"OverTheEndOfFebruary", {61, 62}, {}, 62, 2, 2},
};

class DaysInARow : public ::testing::TestWithParam<Run> {};

// Adds the daily results directly, without a kind and grade, since runs depend on nothing but the
// day and whether it was solved.
TEST_P(DaysInARow, CountTheDaysSolvedUpToTodayAndTheMostEver)
{
    constexpr year_month_day december29{year(2026), December, day(29)};
    PuzzleStatistics statistics;
    for (int day : GetParam().solved)
        ASSERT_TRUE(statistics.addDaily(daysAfter(december29, day), {3, true}));
    // Added after the solved days, so in AfterADayGivenUp day 3 arrives later than day 4: the run
    // must follow the dates and not the order of adding.
    for (int day : GetParam().givenUp)
        ASSERT_TRUE(statistics.addDaily(daysAfter(december29, day), {3, false}));
    EXPECT_EQ(statistics.daysInARow(daysAfter(december29, GetParam().today)), GetParam().daysInARow);
    EXPECT_EQ(statistics.mostDaysInARow(), GetParam().mostDaysInARow);
    // Counts the days solved whether or not they form a run.
    EXPECT_EQ(statistics.daysSolved(), int(GetParam().solved.size()));
}

// Names each case after its Run, so a failure tells which one it was instead of an index.
INSTANTIATE_TEST_SUITE_P(Runs, DaysInARow, ::testing::ValuesIn(runs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleStatistics, ShowTheLastThirtyDaysUpToToday)
{
    PuzzleStatistics statistics;
    // Both edges of the span: today is one of the thirty, so 29 days back is the oldest shown and
    // 30 days back is out. Tomorrow's result is left out as well.
    for (int day : {-40, -30, -29, -1, 0, 1})
        statistics.addDaily(daysAfter(january2, day), {1, true});
    std::vector<year_month_day> shown;
    for (const auto& [day, result] : statistics.lastThirtyDays(january2))
        shown.push_back(day);
    // The order is checked along with the choice: oldest day first.
    EXPECT_EQ(shown, (std::vector{daysAfter(january2, -29), daysAfter(january2, -1), january2}));
}

// Chosen to reach the cases of the text form: two equal results that share a line, two puzzles
// given up whose tries add up to 5, one given up after 0 tries, and two daily results, which
// appear in the figures of their kind as well as under their day.
PuzzleStatistics someStatistics()
{
    PuzzleStatistics statistics;
    statistics.record(solvedIn(1, nameTheCode, easy));
    statistics.record(solvedIn(1, nameTheCode, easy));
    statistics.record(solvedIn(2, nameTheCode, easy, january2));
    statistics.record(givenUpAfter(3, winInThree, hard));
    statistics.record(givenUpAfter(2, winInThree, hard));
    statistics.record(givenUpAfter(0, findTheWrongAnswer, medium, daysAfter(january2, 1)));
    return statistics;
}

// Written out by hand from someStatistics().
constexpr std::string_view someStatisticsText = "quaddig-puzzle-statistics 1\n"
                                                "solved name-the-code easy 1 2\n"
                                                "solved name-the-code easy 2 1\n"
                                                "given-up find-the-wrong-answer medium 1 0\n"
                                                "given-up win-in-3 hard 2 5\n"
                                                "daily 2027-01-02 solved 2\n"
                                                "daily 2027-01-03 given-up 0\n";

TEST(PuzzleStatistics, WriteTheirTextFormAndReadItBack)
{
    // Checked against the text written by hand and not only by reading it back, as a mistake
    // shared by writer and reader would pass the round trip.
    EXPECT_EQ(writePuzzleStatistics(someStatistics()), someStatisticsText);
    // Without results the first line is still written, so that the reader can recognise the form.
    EXPECT_EQ(writePuzzleStatistics(PuzzleStatistics()), "quaddig-puzzle-statistics 1\n");
    for (const PuzzleStatistics& statistics : {someStatistics(), PuzzleStatistics()}) {
        const PuzzleStatisticsReading reading = readPuzzleStatistics(writePuzzleStatistics(statistics));
        // The streamed part is evaluated only when the assertion fails, and then the variant does
        // hold a TextError, so std::get does not throw.
        ASSERT_TRUE(std::holds_alternative<PuzzleStatistics>(reading)) << std::get<TextError>(reading).text();
        EXPECT_EQ(std::get<PuzzleStatistics>(reading), statistics);
    }
}

TEST(PuzzleStatistics, ReadTheLinesInAnyOrderAndWithoutTheLastLineEnd)
{
    // The lines of the hand-written text, shuffled: daily lines may come before the figures they
    // belong with, and the last line has no line feed.
    const PuzzleStatisticsReading reading = readPuzzleStatistics("quaddig-puzzle-statistics 1\n"
                                                                 "daily 2027-01-03 given-up 0\n"
                                                                 "given-up win-in-3 hard 2 5\n"
                                                                 "solved name-the-code easy 2 1\n"
                                                                 "daily 2027-01-02 solved 2\n"
                                                                 "given-up find-the-wrong-answer medium 1 0\n"
                                                                 "solved name-the-code easy 1 2");
    ASSERT_TRUE(std::holds_alternative<PuzzleStatistics>(reading)) << std::get<TextError>(reading).text();
    EXPECT_EQ(std::get<PuzzleStatistics>(reading), someStatistics());
}

struct RefusedText {
    const char* text;
    // The whole message, with the number of the line at fault, counted from 1.
    const char* error;
};

TEST(PuzzleStatistics, RefuseWhatTheyDoNotWriteAtItsLine)
{
    const std::string form = "quaddig-puzzle-statistics 1\n";
    // Shared by the cases whose first line is not this form. The table below keeps pointers into
    // the string, so it has to live as long as the table.
    const std::string notTheForm =
        "line 1: not the puzzle statistics' text form, which starts \"quaddig-puzzle-statistics 1\"";
    // From the first line through the spelling of entries to the ranges of numbers and repeats.
    // Exactly one space stands between words, and numbers have no leading zeros. A number too long
    // for an integer is told as out of range, like 1000001 tries. Tries given up may reach
    // 1000000000 because they are a sum over puzzles, while solved tries are those of one game. A
    // repeat is judged by what identifies the line: kind, grade and tries for solved, kind and
    // grade for given-up, the date for daily.
    const std::vector<RefusedText> refused = {
        {"", notTheForm.c_str()},
        {"quaddig-player-statistics 1\n", notTheForm.c_str()},
        {"\xEF\xBB\xBFquaddig-puzzle-statistics 1\n", notTheForm.c_str()},
        {"quaddig-puzzle-statistics 2\n", "line 1: an unknown version, \"quaddig-puzzle-statistics 2\""},
        {"quaddig-puzzle-statistics 1\r\n", "line 1: a carriage return (a line ends with a line feed alone)"},
        {"quaddig-puzzle-statistics 1\n\nsolved win-in-2 easy 1 1\n", "line 2: a blank line"},
        {"quaddig-puzzle-statistics 1\nsolved win-in-4 easy 1 1\n", "line 2: unknown entry \"solved win-in-4 easy 1 1\""},
        {"quaddig-puzzle-statistics 1\nsolved win-in-2 Easy 1 1\n", "line 2: unknown entry \"solved win-in-2 Easy 1 1\""},
        {"quaddig-puzzle-statistics 1\nsolved win-in-2 easy 1\n", "line 2: unknown entry \"solved win-in-2 easy 1\""},
        {"quaddig-puzzle-statistics 1\nsolved win-in-2  easy 1 1\n",
         "line 2: unknown entry \"solved win-in-2  easy 1 1\""},
        {"quaddig-puzzle-statistics 1\ngiven-up win-in-2 easy 1 1 \n",
         "line 2: unknown entry \"given-up win-in-2 easy 1 1 \""},
        {"quaddig-puzzle-statistics 1\nlost win-in-2 easy 1 1\n", "line 2: unknown entry \"lost win-in-2 easy 1 1\""},
        {"quaddig-puzzle-statistics 1\nsolved win-in-2 easy 0 1\n",
         "line 2: \"0\" is not a number of tries from 1 to 1000000"},
        {"quaddig-puzzle-statistics 1\nsolved win-in-2 easy 01 1\n",
         "line 2: \"01\" is not a number of tries from 1 to 1000000"},
        {"quaddig-puzzle-statistics 1\nsolved win-in-2 easy 1000001 1\n",
         "line 2: \"1000001\" is not a number of tries from 1 to 1000000"},
        {"quaddig-puzzle-statistics 1\nsolved win-in-2 easy 1 0\n",
         "line 2: \"0\" is not a number of puzzles from 1 to 1000000000"},
        {"quaddig-puzzle-statistics 1\nsolved win-in-2 easy 1 -1\n",
         "line 2: \"-1\" is not a number of puzzles from 1 to 1000000000"},
        {"quaddig-puzzle-statistics 1\ngiven-up win-in-2 easy 0 0\n",
         "line 2: \"0\" is not a number of puzzles from 1 to 1000000000"},
        {"quaddig-puzzle-statistics 1\ngiven-up win-in-2 easy 1 1000000001\n",
         "line 2: \"1000000001\" is not a number of tries from 0 to 1000000000"},
        {"quaddig-puzzle-statistics 1\ngiven-up win-in-2 easy 99999999999999999999 0\n",
         "line 2: \"99999999999999999999\" is not a number of puzzles from 1 to 1000000000"},
        {"quaddig-puzzle-statistics 1\nsolved win-in-2 easy 1 1\nsolved win-in-2 easy 2 1\nsolved win-in-2 easy 1 3\n",
         "line 4: \"solved win-in-2 easy 1\" given twice"},
        {"quaddig-puzzle-statistics 1\ngiven-up win-in-2 easy 1 1\ngiven-up win-in-2 easy 2 0\n",
         "line 3: \"given-up win-in-2 easy\" given twice"},
        {"quaddig-puzzle-statistics 1\ndaily 2027-02-29 solved 1\n", "line 2: \"2027-02-29\" is not a date, as 2027-01-02"},
        {"quaddig-puzzle-statistics 1\ndaily 2027-1-02 solved 1\n", "line 2: \"2027-1-02\" is not a date, as 2027-01-02"},
        {"quaddig-puzzle-statistics 1\ndaily 2027-01-02 found 1\n", "line 2: unknown entry \"daily 2027-01-02 found 1\""},
        {"quaddig-puzzle-statistics 1\ndaily 2027-01-02 solved\n", "line 2: unknown entry \"daily 2027-01-02 solved\""},
        {"quaddig-puzzle-statistics 1\ndaily 2027-01-02 solved 0\n",
         "line 2: \"0\" is not a number of tries from 1 to 1000000"},
        {"quaddig-puzzle-statistics 1\ndaily 2027-01-02 given-up 00\n",
         "line 2: \"00\" is not a number of tries from 0 to 1000000"},
        {"quaddig-puzzle-statistics 1\ndaily 2027-01-02 solved 1\ndaily 2027-01-02 given-up 1\n",
         "line 3: \"daily 2027-01-02\" given twice"},
    };
    for (const RefusedText& each : refused) {
        const PuzzleStatisticsReading reading = readPuzzleStatistics(each.text);
        // Stops here if the text was accepted, before std::get asks for an error that is not
        // there. The text is printed to tell which case it was.
        ASSERT_TRUE(std::holds_alternative<TextError>(reading)) << each.text;
        EXPECT_EQ(std::get<TextError>(reading).text(), each.error) << each.text;
    }
}

// Statistics that the reader would refuse would cost every puzzle on record.
TEST(PuzzleStatistics, TellACountPastTheTextForm)
{
    PuzzleStatistics statistics;
    // Puts the line for 2 tries right at the limit in one call, which is still allowed.
    statistics.addSolved(winInTwo, medium, 2, maxCountOnALine);
    EXPECT_EQ(pastTheTextForm(statistics), std::nullopt);
    // Solved in 3 tries, so it goes on a line of its own. The limit is on each line and not on
    // their sum, which is now past it.
    statistics.record(solvedIn(3, winInTwo, medium));
    EXPECT_EQ(pastTheTextForm(statistics), std::nullopt);
    // Record() itself does not stop at the limit; this takes the 2 tries line to 1000000001, and
    // it is pastTheTextForm that tells before the text is written.
    statistics.record(solvedIn(2, winInTwo, medium));
    EXPECT_EQ(pastTheTextForm(statistics), "the statistics count at most 1000000000 puzzles and tries of each kind");
    PuzzleStatistics givenUp;
    givenUp.addGivenUp(winInTwo, medium, 1, maxCountOnALine);
    // Adds one puzzle and one try to the figures given up, so the one that stood at the limit goes
    // over it.
    givenUp.record(givenUpAfter(1, winInTwo, medium));
    EXPECT_NE(pastTheTextForm(givenUp), std::nullopt);
}

TEST(PuzzleStatistics, SayTheirFiguresInTheWordsGiven)
{
    // Today is January 3, the day given up, so the present run is 0 while the longest stays at 1
    // from January 2.
    const PuzzleStatisticsInWords words = inWords(someStatistics(), daysAfter(january2, 1));
    EXPECT_EQ(words.solved, "Puzzles solved: 3 of 6");
    // Solved and given up together: 1 + 1 + 2 + 3 + 2 + 0.
    EXPECT_EQ(words.tries, "Tries: 9");
    // Three puzzles solved in 1 + 1 + 2 tries: 4 / 3, given to one decimal.
    EXPECT_EQ(words.averageTries, "Tries to solve, on average: 1.3");
    EXPECT_EQ(words.daysSolved, "Today's puzzles solved: 1");
    EXPECT_EQ(words.daysInARow, "Days in a row: 0");
    EXPECT_EQ(words.mostDaysInARow, "Most days in a row: 1");
    // Kinds and grades with nothing finished are left out. The order does not follow the
    // recording, where Win in 3 came before Find the wrong answer.
    EXPECT_EQ(words.byKindAndGrade, (std::vector<std::string>{"Name the code, easy: 3 of 3 solved, 4 tries",
                                                               "Find the wrong answer, medium: 0 of 1 solved, 0 tries",
                                                               "Win in 3, hard: 0 of 2 solved, 5 tries"}));
    EXPECT_EQ(words.lastThirtyDays,
              (std::vector<std::string>{"2027-01-02: solved in 2 tries", "2027-01-03: given up after 0 tries"}));

    PuzzleStatisticsTexts texts;
    // The places are numbered and here stand the other way round: %1 is the number solved and %2
    // the number finished, so a translation may reorder them.
    texts.solved = "%2 / %1";
    texts.winInThree = "W3";
    // Marks the numbers that go through `count`, to show where the caller's own way of writing
    // numbers is used. In the lines by kind the tries stay as plain digits.
    texts.count = [](long value) { return "<" + std::to_string(value) + ">"; };
    // Today is January 2 this time: the puzzle given up on January 3 lies ahead and does not break
    // the run, which is 1.
    const PuzzleStatisticsInWords given = inWords(someStatistics(), january2, texts);
    EXPECT_EQ(given.solved, "<6> / <3>");
    EXPECT_EQ(given.byKindAndGrade.back(), "W3, hard: <0> of <2> solved, 5 tries");
    EXPECT_EQ(given.daysInARow, "Days in a row: <1>");

    const PuzzleStatisticsInWords none = inWords(PuzzleStatistics(), january2);
    EXPECT_EQ(none.solved, "Puzzles solved: 0 of 0");
    // No text at all rather than an average of 0, so the caller can leave the line out.
    EXPECT_EQ(none.averageTries, std::nullopt);
    EXPECT_TRUE(none.byKindAndGrade.empty());
    EXPECT_TRUE(none.lastThirtyDays.empty());
}

} // namespace
} // namespace quaddig
