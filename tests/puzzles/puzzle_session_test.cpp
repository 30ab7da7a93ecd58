// The puzzle in progress without a window: the puzzle chosen and made off the caller's thread, the
// answers judged, counted and told, today's puzzle counted once a day, the result shared without
// the answer, and the puzzle kept between runs.

#include "plain_puzzle_checks.h"

#include "distinct_digits/distinct_digit_game.h"
#include "puzzles/puzzle_maker.h"
#include "puzzles/puzzle_session.h"
#include "repeated_digits/repeated_digit_game.h"

#include "support/code_breaking_services.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace quaddig {
namespace {

using namespace std::chrono;
using testing::FixedClock;
using testing::ScriptedRandom;

// Plays a PuzzleSession through its public calls, with a fixed clock and scripted draws in place
// of the real ones. The session hands out the making of a puzzle as a callable; the helpers here
// run it at once and give the result back through puzzleMade, after which there are clues to read
// and answers to judge. The tests mostly take right and wrong answers from the puzzle's own proof
// rather than writing them down. Two recording classes stand in for the statistics and the kept
// puzzle; they live in the test body, so a second session can be given what the first one left.
constexpr year_month_day january2{year(2027), January, day(2)};

// Each finished puzzle as the statistics heard it; `refusal`, when set, is why none can be.
class RecorderHeard final : public PuzzleStatisticsRecorder {
public:
    // In the order heard, including puzzles that were refused, so its size counts the calls to
    // record.
    std::vector<FinishedPuzzle> finished;
    std::optional<std::string> refusal;

    // Notes the puzzle before answering, so a test can see what was offered even when `refusal`
    // turns it down. An empty return value means that the puzzle went on record.
    std::optional<std::string> record(const FinishedPuzzle& puzzle) override
    {
        finished.push_back(puzzle);
        return refusal;
    }
    // With `refusal` set nothing counts as recorded. A puzzle that is not today's puzzle has an
    // empty todaysPuzzleOf, which equals no day, so numbered puzzles never match here.
    bool todaysPuzzleRecorded(year_month_day day) const override
    {
        return !refusal && std::ranges::any_of(finished, [&](const FinishedPuzzle& each) {
            return each.todaysPuzzleOf == day;
        });
    }
};

// The puzzle kept, as the keeper last heard it.
class KeeperHeard final : public PuzzleKeeper {
public:
    std::optional<PuzzleRecord> kept;
    int keptCount = 0;

    // Each call replaces the record before it, so `kept` is the latest state and not a history.
    // The empty return value says that keeping it worked.
    std::optional<std::string> keepPuzzle(const PuzzleRecord& record) override
    {
        kept = record;
        ++keptCount;
        return std::nullopt;
    }
    void forgetPuzzle() override { kept.reset(); }
};

class PuzzleSessionTest : public ::testing::Test {
protected:
    // The day has to be set before the first session is made, because a new session starts on the
    // puzzle of the clock's day.
    PuzzleSessionTest() { clock.day = january2; }

    // Makes a session that replaces the one before. The fixture owns a single session, so a second
    // call destroys the first and leaves references to it dangling: a test copies what it still
    // needs from the old one beforehand. The default title is the one that the tests pass to
    // todaysPuzzle() when they work out the expected choice.
    PuzzleSession& session(const GameRules& rules = distinctDigitRules(), std::string title = "Quaddig")
    {
        made_ = std::make_unique<PuzzleSession>(rules, std::move(title), random, clock);
        made_->onChange([this] { ++changes; });
        return *made_;
    }
    // Runs the making that the session hands out, here rather than on another thread.
    static void make(PuzzleSession& puzzles)
    {
        // ASSERT_TRUE leaves only this helper, not the test that called it; it is here so that an
        // empty optional is not dereferenced on the next line.
        std::optional<PuzzleWork> work = puzzles.puzzleWork();
        ASSERT_TRUE(work);
        puzzles.puzzleMade((*work)());
    }
    // Chooses a numbered puzzle and has it made, so that puzzle() and its proof can be read on
    // return. No other making may be out at the time, or the session hands out no work and make()
    // fails.
    static void choose(PuzzleSession& puzzles, PuzzleKind kind, PuzzleGrade grade, std::uint32_t number)
    {
        puzzles.numberedPuzzle(kind, grade, number);
        // Both codes have four different digits, so either is judged as an answer under the
        // distinct digit rules instead of being refused as mistyped.
        make(puzzles);
    }
    // A code of the program that is not `code`.
    static Code otherThan(Code code) { return code == Code(1234) ? Code(5678) : Code(1234); }

    ScriptedRandom random;
    FixedClock clock;
    int changes = 0;

private:
    std::unique_ptr<PuzzleSession> made_;
};

// The code as a player would type it and as the verdicts spell it.
std::string text(Code code)
{
    return code.text().utf8();
}

TEST_F(PuzzleSessionTest, StartsOnTodaysPuzzleAndHandsOutItsMakingOnce)
{
    PuzzleSession& puzzles = session();
    // Worked out apart from the session, from the title and the day alone, so both have to arrive
    // at the same choice.
    EXPECT_EQ(puzzles.choice(), todaysPuzzle("Quaddig", january2));
    EXPECT_TRUE(puzzles.making());
    EXPECT_EQ(puzzles.heading(), "Today's puzzle, 2027-01-02: Name the code, hard");
    EXPECT_TRUE(puzzles.clueTexts().empty());
    EXPECT_FALSE(puzzles.canTry());
    // Taken by hand rather than with make(), to look at the session while the work is out: a
    // second request gets nothing until puzzleMade has been called.
    std::optional<PuzzleWork> work = puzzles.puzzleWork();
    ASSERT_TRUE(work);
    EXPECT_FALSE(puzzles.puzzleWork()) << "one making at a time";
    puzzles.puzzleMade((*work)());
    ASSERT_FALSE(puzzles.making());
    // Empty for another reason than before: the chosen puzzle is made, so there is nothing left to
    // make.
    EXPECT_FALSE(puzzles.puzzleWork());
    EXPECT_TRUE(puzzles.canTry());
    // The pinned clues of today's puzzle (docs/puzzles.md), as the list says them.
    const std::vector<std::string> expected{"6532: 0 bulls, 2 cows", "3901: 0 bulls, 0 cows", "4829: 0 bulls, 1 cow",
                                            "9104: 0 bulls, 1 cow", "0958: 1 bull, 0 cows"};
    EXPECT_EQ(puzzles.clueTexts(), expected);
    // The board shows the clues as guesses already made, one for each of the five above.
    EXPECT_EQ(puzzles.board().guessCount(), 5);
}

TEST_F(PuzzleSessionTest, DropsAPuzzleMadeForAnEarlierChoice)
{
    PuzzleSession& puzzles = session();
    // This work belongs to the choice at the start. The choice changes on the next line while the
    // work is still out, as happens when a player picks another puzzle before the first is ready.
    std::optional<PuzzleWork> todays = puzzles.puzzleWork();
    puzzles.numberedPuzzle(PuzzleKind::winInTwo, PuzzleGrade::easy, 5);
    EXPECT_EQ(puzzles.heading(), "Puzzle 5: Win in 2, easy");
    EXPECT_FALSE(puzzles.puzzleWork()) << "the first making is still out";
    // Hands in the puzzle of the earlier choice. It must not appear under the new heading, so the
    // session goes on making; but its return frees the session to hand out the work for puzzle 5,
    // which make() then takes.
    puzzles.puzzleMade((*todays)());
    EXPECT_TRUE(puzzles.making());
    make(puzzles);
    ASSERT_NE(puzzles.puzzle(), nullptr);
    EXPECT_EQ(puzzles.puzzle()->kind, PuzzleKind::winInTwo);
    EXPECT_EQ(puzzles.puzzle()->number, 5u);

    // Scripts the draw that randomPuzzle makes for its number: 4321, out of puzzleNumberLimit.
    random.thenDraw(4321, int(puzzleNumberLimit));
    puzzles.randomPuzzle(PuzzleKind::findTheWrongAnswer, PuzzleGrade::hard);
    EXPECT_EQ(puzzles.choice(), (PuzzleChoice{PuzzleKind::findTheWrongAnswer, PuzzleGrade::hard, 4321}));
    // The limit itself is already out of range, so the largest number is one below it. The refused
    // call leaves the whole choice as it was, with number 4321.
    puzzles.numberedPuzzle(PuzzleKind::nameTheCode, PuzzleGrade::easy, puzzleNumberLimit);
    EXPECT_EQ(puzzles.choice().number, 4321u) << "no puzzle has that number";
}

TEST_F(PuzzleSessionTest, NameTheCodeTellsTheClueThatAWrongCodeContradictsAndCountsOnlyCodesJudged)
{
    PuzzleSession& puzzles = session();
    choose(puzzles, PuzzleKind::nameTheCode, PuzzleGrade::medium, 7);
    // The proof is a variant whose alternative follows the kind of puzzle; std::get throws if the
    // two do not agree. The code is copied, so it stays valid when the puzzle changes.
    const Code code = std::get<NameTheCodeProof>(puzzles.puzzle()->proof).code;
    // 1123 has its 1 twice and 12a4 has a letter. Neither is a code under these rules, so both are
    // refused before judging and the number of tries stays 0.
    puzzles.tryCode("1123");
    EXPECT_EQ(puzzles.verdict(), "Type a code of four different digits.");
    puzzles.tryCode("12a4");
    EXPECT_EQ(puzzles.tries(), 0);

    const Code wrong = otherThan(code);
    puzzles.tryCode(text(wrong));
    EXPECT_EQ(puzzles.tries(), 1);
    EXPECT_FALSE(puzzles.solved());
    // Captures the clue's number and its guess, so that the checks below can look up that very
    // clue. Which clue is named depends on the puzzle, hence a pattern and not a fixed text.
    const std::regex told("Not " + text(wrong) + ": clue ([0-9])'s guess ([0-9]{4}) would score [0-4] bulls?, [0-4] "
                          "cows? against it, not [0-4] bulls?, [0-4] cows?\\.");
    std::smatch parts;
    // Kept in a variable because the matches in `parts` point into this string and are read
    // further down.
    const std::string verdict = puzzles.verdict();
    ASSERT_TRUE(std::regex_match(verdict, parts, told)) << verdict;
    // The verdict counts clues from 1, as a player does, while the vector counts from 0.
    const GivenAnswer& clue = puzzles.puzzle()->clues[std::size_t(std::stoi(parts[1]) - 1)];
    EXPECT_EQ(parts[2], text(clue.guess));
    // Scores the pair with the plain scorer of the checks, apart from the session's own reasoning:
    // the clue named must really disagree with the wrong code.
    EXPECT_NE(testing::plainScore(clue.guess, wrong), clue.response);

    puzzles.tryCode(text(code));
    // justEnded() holds right after the answer that ends the puzzle; a resumed puzzle is checked
    // further down not to set it.
    EXPECT_TRUE(puzzles.solved() && puzzles.over() && puzzles.justEnded());
    EXPECT_EQ(puzzles.verdict(), "Right: the code is " + text(code) + ".");
    EXPECT_EQ(puzzles.tries(), 2);
    puzzles.tryCode(text(wrong));
    EXPECT_EQ(puzzles.tries(), 2) << "a solved puzzle takes no more answers";
}

TEST_F(PuzzleSessionTest, FindTheWrongAnswerTellsWhetherTheLineOrTheAnswerWasRight)
{
    PuzzleSession& puzzles = session(repeatedDigitRules(), "Quaddig2");
    choose(puzzles, PuzzleKind::findTheWrongAnswer, PuzzleGrade::medium, 42);
    const auto& proof = std::get<WrongAnswerProof>(puzzles.puzzle()->proof);
    // The wrong answer as the puzzle prints it. Lines are numbered from 1, hence the subtraction.
    const Response given = puzzles.puzzle()->clues[std::size_t(proof.line - 1)].response;
    const int otherLine = proof.line == 1 ? 2 : 1;
    const Response otherAnswer = given == Response{0, 0} ? Response{0, 1} : Response{0, 0};
    // An answer for the right line that is neither the printed one, which would be refused, nor
    // the true one, which would solve the puzzle. It is the first such answer in possibleAnswers.
    const Response wrongFix = std::ranges::find_if(possibleAnswers, [&](Response each) {
        return each != given && each != proof.rightResponse;
    })[0];

    puzzles.tryCode("1234");
    puzzles.tryWrongAnswer(proof.line, given);
    EXPECT_EQ(puzzles.verdict(), "That is the answer that line " + std::to_string(proof.line) +
                                     " gives: pick the one it should have been.");
    puzzles.tryWrongAnswer(proof.line, {3, 1});
    EXPECT_EQ(puzzles.verdict(), "3 bulls, 1 cow is not an answer that a code can give.");
    puzzles.tryWrongAnswer(99, {0, 0});
    EXPECT_EQ(puzzles.tries(), 0) << "refusals are no tries";

    puzzles.tryWrongAnswer(otherLine, otherAnswer);
    EXPECT_EQ(puzzles.verdict(), "Not line " + std::to_string(otherLine) + ": its answer is not the wrong one.");
    puzzles.tryWrongAnswer(proof.line, wrongFix);
    EXPECT_EQ(puzzles.verdict(), "Line " + std::to_string(proof.line) + " is the wrong one, but not " +
                                     PuzzleSessionTexts().answerWords(wrongFix) + ": try another answer for it.");
    EXPECT_FALSE(puzzles.solved());
    puzzles.tryWrongAnswer(proof.line, proof.rightResponse);
    EXPECT_TRUE(puzzles.solved());
    // The wrong line, the right line with a wrong answer, and the solution: three judged answers,
    // and none of the four refusals.
    EXPECT_EQ(puzzles.tries(), 3);
    EXPECT_EQ(puzzles.verdict(), "Right: the answer of line " + std::to_string(proof.line) +
                                     " is wrong; it should have been " +
                                     PuzzleSessionTexts().answerWords(proof.rightResponse) + ".");
}

TEST_F(PuzzleSessionTest, WinInNAnswersALosingPickWithItsDefeatAndARightOneWithItsProof)
{
    for (const PuzzleKind kind : {PuzzleKind::winInTwo, PuzzleKind::winInThree}) {
        // A new session for each kind, so the tries and the verdict of the first round do not
        // reach the second.
        PuzzleSession& puzzles = session();
        choose(puzzles, kind, PuzzleGrade::easy, 3);
        const auto& proof = std::get<WinningGuessesProof>(puzzles.puzzle()->proof);
        // The first code that is not among the winning guesses. The binary search relies on
        // winningGuesses being sorted by number; with another order it could take a winning guess
        // for a losing one.
        const auto losing = std::ranges::find_if(codesOf(CodeSet::distinctDigits), [&](Code code) {
            return !std::ranges::binary_search(proof.winningGuesses, code,
                                               [](Code a, Code b) { return a.number() < b.number(); });
        });
        puzzles.tryCode(text(*losing));
        EXPECT_FALSE(puzzles.solved());
        EXPECT_FALSE(puzzles.proofShown());
        const std::string lost = puzzles.verdict();
        // Only the start and the end of the verdict are pinned; the part between holds the defeat
        // itself, which differs from puzzle to puzzle.
        EXPECT_TRUE(lost.starts_with("Not " + text(*losing) + ": answered ")) << lost;
        EXPECT_TRUE(lost.ends_with("), which the guesses left cannot all break.")) << lost;

        // The last of the winning guesses, while the sharing test further down plays the first: a
        // puzzle may have several right answers, and the proof shown must be for the one played.
        puzzles.tryCode(text(proof.winningGuesses.back()));
        EXPECT_TRUE(puzzles.solved());
        ASSERT_TRUE(puzzles.proofShown());
        EXPECT_EQ(puzzles.proofShown()->guess, proof.winningGuesses.back());
        EXPECT_EQ(puzzles.verdict(), "Right: " + text(proof.winningGuesses.back()) + " breaks the code within " +
                                         std::to_string(guessesToWin(kind)) +
                                         " guesses, this one included, whatever the answers. Explore the proof below.");
    }
}

TEST_F(PuzzleSessionTest, TodaysPuzzleCountsOnceADayAndAgainItIsPractice)
{
    RecorderHeard recorder;
    PuzzleSession& puzzles = session();
    // Has to come before the puzzle is finished, since the result is handed to the recorder by the
    // answer that ends it.
    puzzles.recordPuzzlesIn(recorder);
    make(puzzles);
    const Code code = std::get<NameTheCodeProof>(puzzles.puzzle()->proof).code;
    puzzles.tryCode(text(otherThan(code)));
    puzzles.tryCode(text(code));
    ASSERT_EQ(recorder.finished.size(), 1u);
    EXPECT_EQ(recorder.finished[0].todaysPuzzleOf, january2);
    // One wrong code and then the right one: 2 tries, solved.
    EXPECT_EQ(recorder.finished[0].result, (PuzzleResult{2, true}));
    EXPECT_EQ(recorder.finished[0].kind, todaysPuzzle("Quaddig", january2).kind);
    EXPECT_EQ(recorder.finished[0].grade, todaysPuzzle("Quaddig", january2).grade);

    // Chooses the same day's puzzle again. The recorder already has January 2, so this game is
    // practice, and solving it leaves the record at one puzzle.
    puzzles.todaysPuzzle();
    make(puzzles);
    EXPECT_TRUE(puzzles.practice());
    EXPECT_EQ(puzzles.note(), "Practice: today's puzzle counts once a day, on its first play.");
    puzzles.tryCode(text(code));
    EXPECT_EQ(recorder.finished.size(), 1u) << "practice goes on no record";

    // The next run knows it from the statistics alone.
    PuzzleSession& nextRun = session();
    nextRun.recordPuzzlesIn(recorder);
    EXPECT_TRUE(nextRun.practice());
    // The session reads the clock again when todaysPuzzle() is called, so moving the day is enough
    // to get a new puzzle that counts.
    clock.day = year_month_day(sys_days(january2) + days(1));
    nextRun.todaysPuzzle();
    EXPECT_FALSE(nextRun.practice());
    EXPECT_NE(nextRun.choice(), todaysPuzzle("Quaddig", january2));
}

TEST_F(PuzzleSessionTest, APuzzleLeftAfterAnAnswerOrWhoseAnswerIsShownCountsAsNotSolved)
{
    RecorderHeard recorder;
    PuzzleSession& puzzles = session();
    puzzles.recordPuzzlesIn(recorder);
    choose(puzzles, PuzzleKind::winInTwo, PuzzleGrade::medium, 1);
    // No answer was given yet, so the choice on the next line drops this puzzle without a record.
    EXPECT_FALSE(puzzles.leavingCountsAsNotSolved());
    choose(puzzles, PuzzleKind::nameTheCode, PuzzleGrade::easy, 2);
    EXPECT_TRUE(recorder.finished.empty()) << "a puzzle without an answer is only looked at";
    const Code code = std::get<NameTheCodeProof>(puzzles.puzzle()->proof).code;
    puzzles.tryCode(text(otherThan(code)));
    EXPECT_TRUE(puzzles.leavingCountsAsNotSolved());
    // Leaving after one wrong code puts the old puzzle on record as {1, false}. The kind and grade
    // checked below are those of the puzzle left, not of the one just chosen.
    choose(puzzles, PuzzleKind::findTheWrongAnswer, PuzzleGrade::easy, 2);
    ASSERT_EQ(recorder.finished.size(), 1u);
    EXPECT_EQ(recorder.finished[0].result, (PuzzleResult{1, false}));
    EXPECT_EQ(recorder.finished[0].todaysPuzzleOf, std::nullopt);
    EXPECT_EQ(recorder.finished[0].kind, PuzzleKind::nameTheCode);
    EXPECT_EQ(recorder.finished[0].grade, PuzzleGrade::easy);
    EXPECT_EQ(puzzles.note(), "The puzzle before counts as not solved.");

    const auto& proof = std::get<WrongAnswerProof>(puzzles.puzzle()->proof);
    // Giving up without an answer is recorded too, with 0 tries, unlike leaving a puzzle that was
    // only looked at.
    puzzles.showAnswer();
    EXPECT_TRUE(puzzles.over() && !puzzles.solved());
    EXPECT_EQ(puzzles.verdict(), "The wrong answer was on line " + std::to_string(proof.line) +
                                     ": it should have been " +
                                     PuzzleSessionTexts().answerWords(proof.rightResponse) + ".");
    ASSERT_EQ(recorder.finished.size(), 2u);
    EXPECT_EQ(recorder.finished[1].result, (PuzzleResult{0, false}));
    // The last line would hold one mark for each try; with no tries it is empty, which gives the
    // two line ends in a row.
    EXPECT_EQ(puzzles.sharedResult(), "Quaddig puzzle 2: Find the wrong answer, easy\nNot solved after 0 tries\n\n");

    // From here the recorder turns puzzles down. The player learns the reason from the note, and
    // the puzzle still ends as usual.
    recorder.refusal = "the disk is full";
    choose(puzzles, PuzzleKind::winInTwo, PuzzleGrade::easy, 2);
    puzzles.showAnswer();
    EXPECT_EQ(puzzles.note(), "This puzzle is not in your statistics: the disk is full");
    EXPECT_TRUE(puzzles.proofShown()) << "the answer of Win in N comes with a winning guess's proof";
}

// The result to share says how it went, never the answer: no code that the puzzle's answer names.
TEST_F(PuzzleSessionTest, SharesTheResultWithoutTheAnswerOnceThePuzzleIsOver)
{
    PuzzleSession& puzzles = session();
    make(puzzles);
    const Code code = std::get<NameTheCodeProof>(puzzles.puzzle()->proof).code;
    puzzles.tryCode(text(otherThan(code)));
    EXPECT_EQ(puzzles.sharedResult(), "") << "not before it is over";
    puzzles.tryCode(text(code));
    const std::string shared = puzzles.sharedResult();
    // One mark for each try in order: a cross for the wrong code, a tick for the right one.
    EXPECT_EQ(shared, "Quaddig puzzle 2027-01-02: Name the code, hard\nSolved in 2 tries\n✗✓\n");
    EXPECT_EQ(shared.find(text(code)), std::string::npos);

    choose(puzzles, PuzzleKind::winInTwo, PuzzleGrade::hard, 4);
    const auto& proof = std::get<WinningGuessesProof>(puzzles.puzzle()->proof);
    puzzles.tryCode(text(proof.winningGuesses.front()));
    EXPECT_EQ(puzzles.sharedResult(), "Quaddig puzzle 4: Win in 2, hard\nSolved in 1 try\n✓\n");
}

// A reopened window goes on where the player left it: the same puzzle, the same answers judged.
TEST_F(PuzzleSessionTest, KeepsThePuzzleInProgressAndBringsItBackWithItsTries)
{
    KeeperHeard keeper;
    PuzzleSession& puzzles = session();
    puzzles.keepPuzzlesIn(keeper);
    make(puzzles);
    EXPECT_FALSE(keeper.kept) << "nothing to keep before an answer";
    const Code code = std::get<NameTheCodeProof>(puzzles.puzzle()->proof).code;
    puzzles.tryCode(text(otherThan(code)));
    ASSERT_TRUE(keeper.kept);
    EXPECT_EQ(*keeper.kept, puzzles.record());
    EXPECT_EQ(keeper.kept->todaysPuzzleOf, january2);
    // Copied before the next session() call destroys the session it comes from; the resumed
    // session has to arrive at the same words by judging the answer again.
    const std::string verdict = puzzles.verdict();

    RecorderHeard recorder;
    PuzzleSession& nextRun = session();
    nextRun.recordPuzzlesIn(recorder);
    nextRun.keepPuzzlesIn(keeper);
    // Only the choice and the answers come back from the record, not the puzzle: that is made
    // again, and until then there is nothing to judge the answers against.
    ASSERT_TRUE(nextRun.resume(*keeper.kept));
    EXPECT_EQ(nextRun.tries(), 0) << "judged once it is made";
    make(nextRun);
    EXPECT_EQ(nextRun.tries(), 1);
    EXPECT_EQ(nextRun.verdict(), verdict);
    // Judging the kept answers is no ending that happened just now, so nothing should be announced
    // as one.
    EXPECT_FALSE(nextRun.justEnded());
    nextRun.tryCode(text(code));
    EXPECT_FALSE(keeper.kept) << "forgotten once solved";
    ASSERT_EQ(recorder.finished.size(), 1u);
    // The try from the first session and the one from this session together make 2, and the puzzle
    // still counts for January 2.
    EXPECT_EQ(recorder.finished[0].result, (PuzzleResult{2, true}));
    EXPECT_EQ(recorder.finished[0].todaysPuzzleOf, january2);

    // The kind asks for a line and an answer, but the kept try names a code, so the record
    // contradicts itself and is refused as a whole.
    const PuzzleRecord wrongKind{CodeSet::distinctDigits, {PuzzleKind::findTheWrongAnswer, PuzzleGrade::easy, 1},
                                 std::nullopt, {PuzzleTry::named(Code(1234))}};
    EXPECT_FALSE(nextRun.resume(wrongKind));
    // Sound in itself, but kept under rules that allow repeated digits, while this session plays
    // with distinct digits.
    const PuzzleRecord otherProgram{CodeSet::anyDigits, {PuzzleKind::nameTheCode, PuzzleGrade::easy, 1}, std::nullopt,
                                    {PuzzleTry::named(Code(1234))}};
    EXPECT_FALSE(nextRun.resume(otherProgram));
    EXPECT_TRUE(nextRun.over()) << "nothing changed";
}

} // namespace
} // namespace quaddig
