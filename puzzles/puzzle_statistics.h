#pragma once

#include "puzzle.h"
#include "todays_puzzle.h"

#include "core/text_pattern.h"
#include "record/text_lines.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace quaddig {

// A puzzle that the player finished, solved or given up.
struct FinishedPuzzle {
    PuzzleKind kind = PuzzleKind::nameTheCode;
    PuzzleGrade grade = PuzzleGrade::easy;
    // The answers given, the last of them right when solved.
    PuzzleResult result;
    // The day whose puzzle it was, when it was that day's puzzle and finished on that day.
    std::optional<std::chrono::year_month_day> todaysPuzzleOf;
};

// The record of the puzzles of one kind and grade.
struct PuzzleFigures {
    // The puzzles solved, by the tries that each took.
    std::map<int, long> solvedByTries;
    long givenUp = 0;
    // The wrong tries of the puzzles given up, all together.
    long triesGivenUp = 0;

    long solved() const;
    long finished() const { return solved() + givenUp; }
    // Every try, right or wrong, of every puzzle finished.
    long tries() const;
    // Over the puzzles solved; none before the first.
    std::optional<double> averageTriesToSolve() const;

    bool operator==(const PuzzleFigures&) const = default;
};

// The player's record of the puzzles finished: for each kind and grade, the puzzles solved by
// their tries and those given up; beside them, the result of today's puzzle of each day that the
// player finished it, the first game of it on its day alone, so that a puzzle whose answer the
// player has seen counts once.
class PuzzleStatistics {
public:
    // Puts `finished` on record and says so; false, and nothing changed, for a game of today's
    // puzzle on a day that has its result already (practice), and for a result that no game ends
    // with (solved without a try, or tries beyond maxTriesOnRecord).
    bool record(const FinishedPuzzle& finished);
    void addSolved(PuzzleKind kind, PuzzleGrade grade, int tries, long puzzles = 1);
    void addGivenUp(PuzzleKind kind, PuzzleGrade grade, long puzzles = 1, long tries = 0);
    // The result of `day`'s puzzle, unless the day has one already. False when it had.
    bool addDaily(std::chrono::year_month_day day, PuzzleResult result);
    void clear() { *this = {}; }

    const PuzzleFigures& figuresOf(PuzzleKind kind, PuzzleGrade grade) const;
    // Every kind and grade together.
    PuzzleFigures allFigures() const;

    // The result of each day's puzzle that the player finished, the earliest first.
    const std::map<std::chrono::sys_days, PuzzleResult>& dailyResults() const { return daily_; }
    std::optional<PuzzleResult> dailyResultOf(std::chrono::year_month_day day) const;
    // A game of `day`'s puzzle is on record already, so that another is practice.
    bool todaysPuzzleRecorded(std::chrono::year_month_day day) const { return dailyResultOf(day).has_value(); }
    // The days whose puzzle the player solved.
    int daysSolved() const;
    // The days in a row, up to `today`, whose puzzle the player solved: counted up to yesterday
    // while today's puzzle may still come, and none once today's or yesterday's was given up or
    // missed.
    int daysInARow(std::chrono::year_month_day today) const;
    // The most days in a row whose puzzle the player solved, at any time.
    int mostDaysInARow() const;
    // The results of the days from 29 days before `today` to `today`, the earliest first.
    std::vector<std::pair<std::chrono::year_month_day, PuzzleResult>> lastThirtyDays(
        std::chrono::year_month_day today) const;

    bool operator==(const PuzzleStatistics&) const = default;

private:
    std::array<PuzzleFigures, puzzleKinds.size() * puzzleGrades.size()> figures_{};
    std::map<std::chrono::sys_days, PuzzleResult> daily_;
};

// Where the puzzles finished are recorded, as a puzzle session asks of the program around it.
class PuzzleStatisticsRecorder {
public:
    virtual ~PuzzleStatisticsRecorder() = default;

    // Records `finished`, which the session hands over once; a game of today's puzzle on a day
    // that has its result already adds nothing. Why not, in words, when it cannot.
    virtual std::optional<std::string> record(const FinishedPuzzle& finished) = 0;
    // A game of `day`'s puzzle is on record already, so that another is practice.
    virtual bool todaysPuzzleRecorded(std::chrono::year_month_day day) const = 0;
};

// The most tries of a puzzle, and the most puzzles or tries of a line, that the text form takes.
inline constexpr int maxTriesOnRecord = 1'000'000;
inline constexpr long maxCountOnALine = 1'000'000'000;

// The count of the statistics beyond what the text form takes, in words; none when they fit it.
// Recording one more puzzle can pass it only after a billion.
std::optional<std::string> pastTheTextForm(const PuzzleStatistics& statistics);

using PuzzleStatisticsReading = std::variant<PuzzleStatistics, TextError>;

// The text form: a first line naming the format and its version; for each kind and grade, a line
// for each number of tries that puzzles solved took (the tries, then the puzzles), and one for
// the puzzles given up (the puzzles, then their tries), where there are any; then a line for each
// day whose puzzle was finished, solved or given up, with its tries:
//   quaddig-puzzle-statistics 1
//   solved name-the-code easy 1 3
//   solved name-the-code easy 2 1
//   given-up win-in-3 hard 2 5
//   daily 2027-01-02 solved 2
//   daily 2027-01-03 given-up 0
std::string writePuzzleStatistics(const PuzzleStatistics& statistics);

// The statistics of a text that writePuzzleStatistics gave, in any order of its lines, and
// nothing else: an unknown format, entry, kind or grade, a number that is not written as the
// writer writes it, a line given twice, a blank line or a carriage return are refused at their
// line.
PuzzleStatisticsReading readPuzzleStatistics(std::string_view text);

// The statistics' words, English unless the window gives them in the player's language.
struct PuzzleStatisticsTexts {
    static constexpr char translationContext[] = "PuzzleStatisticsTexts";
    std::string nameTheCode = playerText("PuzzleStatisticsTexts", "Name the code");
    std::string findTheWrongAnswer = playerText("PuzzleStatisticsTexts", "Find the wrong answer");
    std::string winInTwo = playerText("PuzzleStatisticsTexts", "Win in 2");
    std::string winInThree = playerText("PuzzleStatisticsTexts", "Win in 3");
    std::string easy = playerText("PuzzleStatisticsTexts", "easy");
    std::string medium = playerText("PuzzleStatisticsTexts", "medium");
    std::string hard = playerText("PuzzleStatisticsTexts", "hard");
    //: the puzzles solved, the puzzles finished
    std::string solved = playerText("PuzzleStatisticsTexts", "Puzzles solved: %1 of %2");
    //: every answer given to a puzzle finished
    std::string tries = playerText("PuzzleStatisticsTexts", "Tries: %1");
    //: over the puzzles solved
    std::string averageTries = playerText("PuzzleStatisticsTexts", "Tries to solve, on average: %1");
    std::string daysSolved = playerText("PuzzleStatisticsTexts", "Today's puzzles solved: %1");
    std::string daysInARow = playerText("PuzzleStatisticsTexts", "Days in a row: %1");
    std::string mostDaysInARow = playerText("PuzzleStatisticsTexts", "Most days in a row: %1");
    //: a kind of puzzle, its grade, the puzzles of them solved, those finished, every try
    std::string kindAndGrade = playerText("PuzzleStatisticsTexts", "%1, %2: %3 of %4 solved, %5");
    //: a day, then how its puzzle went
    std::string day = playerText("PuzzleStatisticsTexts", "%1: %2");
    std::string noneYet = playerText("PuzzleStatisticsTexts", "No puzzle finished yet.");
    CountedPhrase triesTaken = englishCount("try", "tries");
    CountedPhrase solvedInTries = [](int tries) { return "solved in " + englishCount("try", "tries")(tries); };
    CountedPhrase givenUpAfterTries = [](int tries) { return "given up after " + englishCount("try", "tries")(tries); };
    // The numbers and figures as the player's language writes them.
    std::function<std::string(long)> count = [](long value) { return std::to_string(value); };
    std::function<std::string(double)> figure = [](double value) {
        const long tenths = std::lround(value * 10);
        return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
    };

    // Each text above given by playerText, for the window to give in the player's language.
    auto all()
    {
        return std::tie(nameTheCode, findTheWrongAnswer, winInTwo, winInThree, easy, medium, hard, solved, tries,
                        averageTries, daysSolved, daysInARow, mostDaysInARow, kindAndGrade, day, noneYet);
    }
};

// "Win in 3", "hard", in the words of `texts`.
const std::string& nameOf(PuzzleKind kind, const PuzzleStatisticsTexts& texts);
const std::string& nameOf(PuzzleGrade grade, const PuzzleStatisticsTexts& texts);

// The statistics as the player reads them, each a line of its own.
struct PuzzleStatisticsInWords {
    // "Puzzles solved: 12 of 15"
    std::string solved;
    // "Tries: 31"
    std::string tries;
    // "Tries to solve, on average: 1.8"; none before a puzzle is solved.
    std::optional<std::string> averageTries;
    // "Today's puzzles solved: 9"
    std::string daysSolved;
    // "Days in a row: 3"
    std::string daysInARow;
    // "Most days in a row: 5"
    std::string mostDaysInARow;
    // For each kind and grade with a puzzle finished, in the order of puzzleKinds and puzzleGrades:
    // "Win in 3, hard: 2 of 3 solved, 7 tries".
    std::vector<std::string> byKindAndGrade;
    // For each of the last thirty days whose puzzle was finished, the earliest first:
    // "2027-01-02: solved in 2 tries".
    std::vector<std::string> lastThirtyDays;
};

PuzzleStatisticsInWords inWords(const PuzzleStatistics& statistics, std::chrono::year_month_day today,
                                const PuzzleStatisticsTexts& texts = {});

} // namespace quaddig
