#pragma once

#include "puzzle.h"
#include "puzzle_judge.h"
#include "puzzle_services.h"
#include "puzzle_statistics.h"
#include "todays_puzzle.h"

#include "codebreaking/guess_board.h"
#include "codebreaking/session_services.h"
#include "core/game.h"
#include "core/random.h"
#include "core/text_pattern.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace quaddig {

// The session's words, English unless the window gives them in the player's language. Patterns
// fill in "%1", "%2"... (core/text_pattern.h).
struct PuzzleSessionTexts {
    static constexpr char translationContext[] = "PuzzleSessionTexts";
    std::string nameTheCode = playerText("PuzzleSessionTexts", "Name the code");
    std::string findTheWrongAnswer = playerText("PuzzleSessionTexts", "Find the wrong answer");
    std::string winInTwo = playerText("PuzzleSessionTexts", "Win in 2");
    std::string winInThree = playerText("PuzzleSessionTexts", "Win in 3");
    std::string easy = playerText("PuzzleSessionTexts", "easy");
    std::string medium = playerText("PuzzleSessionTexts", "medium");
    std::string hard = playerText("PuzzleSessionTexts", "hard");
    //: the date, the kind, the grade
    std::string todaysHeading = playerText("PuzzleSessionTexts", "Today's puzzle, %1: %2, %3");
    //: the puzzle's number, the kind, the grade
    std::string numberedHeading = playerText("PuzzleSessionTexts", "Puzzle %1: %2, %3");
    // What the player is asked, by kind; Win in N with N as %1.
    std::string nameTheCodeTask =
        playerText("PuzzleSessionTexts", "Exactly one code fits every clue. Type it as your answer.");
    std::string findTheWrongAnswerTask =
        playerText("PuzzleSessionTexts", "One answer is wrong: with it mended, a code fits every clue. Pick its line "
                                         "and the answer it should have been.");
    //: the guesses to win within
    std::string winTask = playerText("PuzzleSessionTexts", "Pick a next guess that breaks the code within %1 guesses, "
                                                           "this one included, whatever the answers.");
    // A clue as the list and a screen reader say it: "1234: 1 bull, 2 cows".
    //: a guess, its bulls, its cows
    std::string clue = playerText("PuzzleSessionTexts", "%1: %2, %3");
    CountedPhrase bulls = englishCount("bull", "bulls");
    CountedPhrase cows = englishCount("cow", "cows");
    CountedPhrase codes = englishCount("code", "codes");
    std::string making = playerText("PuzzleSessionTexts", "Making the puzzle…");
    // Refusals.
    std::string notADistinctCode = playerText("PuzzleSessionTexts", "Type a code of four different digits.");
    std::string notACode = playerText("PuzzleSessionTexts", "Type a code of four digits.");
    std::string pickALine = playerText("PuzzleSessionTexts", "Pick the line of the wrong answer first.");
    //: the answer
    std::string notAnAnswer = playerText("PuzzleSessionTexts", "%1 is not an answer that a code can give.");
    //: the line
    std::string answerGiven =
        playerText("PuzzleSessionTexts", "That is the answer that line %1 gives: pick the one it should have been.");
    // Verdicts.
    //: the code
    std::string codeRight = playerText("PuzzleSessionTexts", "Right: the code is %1.");
    //: the code named, the clue's number, its guess, the score against the code named, the clue's answer
    std::string codeWrong =
        playerText("PuzzleSessionTexts", "Not %1: clue %2's guess %3 would score %4 against it, not %5.");
    //: the line, its right answer
    std::string wrongAnswerRight =
        playerText("PuzzleSessionTexts", "Right: the answer of line %1 is wrong; it should have been %2.");
    //: the line, the answer tried
    std::string rightLineOnly =
        playerText("PuzzleSessionTexts", "Line %1 is the wrong one, but not %2: try another answer for it.");
    //: the line
    std::string wrongLine = playerText("PuzzleSessionTexts", "Not line %1: its answer is not the wrong one.");
    //: the guess, the guesses to win within
    std::string pickWins = playerText("PuzzleSessionTexts", "Right: %1 breaks the code within %2 guesses, this one "
                                                            "included, whatever the answers. Explore the proof below.");
    //: the guess, the answer that defeats it, how many codes it leaves, those codes
    std::string pickLoses = playerText(
        "PuzzleSessionTexts", "Not %1: answered %2, it leaves %3 (%4), which the guesses left cannot all break.");
    // The answer shown at the player's asking.
    //: the code
    std::string codeShown = playerText("PuzzleSessionTexts", "The code was %1.");
    //: the line, its right answer
    std::string wrongAnswerShown =
        playerText("PuzzleSessionTexts", "The wrong answer was on line %1: it should have been %2.");
    //: a winning guess, how many guesses win
    std::string winningShown =
        playerText("PuzzleSessionTexts", "%1 wins, one of %2 guesses that do. Explore its proof below.");
    // Notes.
    std::string practice =
        playerText("PuzzleSessionTexts", "Practice: today's puzzle counts once a day, on its first play.");
    //: why
    std::string notInStatistics = playerText("PuzzleSessionTexts", "This puzzle is not in your statistics: %1");
    std::string leftUnsolved = playerText("PuzzleSessionTexts", "The puzzle before counts as not solved.");
    //: why
    std::string keptPuzzleLost =
        playerText("PuzzleSessionTexts", "The puzzle kept from the last time could not be brought back: %1");

    // Each text above given by playerText, for the window to give in the player's language.
    auto all()
    {
        return std::tie(nameTheCode, findTheWrongAnswer, winInTwo, winInThree, easy, medium, hard, todaysHeading,
                        numberedHeading, nameTheCodeTask, findTheWrongAnswerTask, winTask, clue, making,
                        notADistinctCode, notACode, pickALine, notAnAnswer, answerGiven, codeRight, codeWrong,
                        wrongAnswerRight, rightLineOnly, wrongLine, pickWins, pickLoses, codeShown,
                        wrongAnswerShown, winningShown, practice, notInStatistics, leftUnsolved, keptPuzzleLost);
    }
    const std::string& kindName(PuzzleKind kind) const;
    const std::string& gradeName(PuzzleGrade grade) const;
    // "1 bull, 2 cows".
    std::string answerWords(Response response) const;
};

// The making of a puzzle, to be run once, on any thread: it touches nothing of the session.
using PuzzleWork = std::function<Puzzle()>;

// Puzzles in progress, between the puzzles' engine and the window: the puzzle chosen (the day's,
// a kind and grade at random, or one by its number), made off the window's thread; the player's
// answers judged and counted, and told in words; the end recorded once, the day's puzzle once a
// day; the result to share. Each command changes what it changes, keeps the puzzle, records its
// end, then tells every listener; the window shows the session again from the queries.
class PuzzleSession {
public:
    // `title` names the program in the shared result; numbers at random come from `random` and
    // today's puzzle follows `clock`: both must outlive the session. It starts on today's puzzle.
    PuzzleSession(const GameRules& rules, std::string title, RandomSource& random, const Clock& clock);

    // Called after every command.
    void onChange(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // From now on each puzzle that ends goes on record in `recorder`, which must outlive the session.
    void recordPuzzlesIn(PuzzleStatisticsRecorder& recorder);
    // From now on the puzzle in progress is kept by `keeper`, which must outlive the session.
    void keepPuzzlesIn(PuzzleKeeper& keeper) { keeper_ = &keeper; }

    // The puzzle that `kept` holds, with its answers judged again once it is made, in place of the
    // puzzle chosen, and kept by this session from now on; false, and nothing changed, unless it is
    // a puzzle of this program with answers of its kind.
    bool resume(const PuzzleRecord& kept);
    // The puzzle kept from an earlier run could not be read, for the reason `why`: told until the
    // next puzzle.
    void keptPuzzleLost(std::string why);

    // Another puzzle. One left after an answer, unsolved, counts as not solved: the window asks
    // first (leavingCountsAsNotSolved()).
    void todaysPuzzle();
    void randomPuzzle(PuzzleKind kind, PuzzleGrade grade);
    // Nothing for a number from puzzleNumberLimit on.
    void numberedPuzzle(PuzzleKind kind, PuzzleGrade grade, std::uint32_t number);

    // The making of the puzzle chosen, while it is not made and no making is out; its puzzle comes
    // back by puzzleMade().
    std::optional<PuzzleWork> puzzleWork();
    // What the work handed out made: shown when it is the puzzle chosen by now, else dropped for
    // the next work.
    void puzzleMade(Puzzle puzzle);

    // An answer typed: the code named in Name the code, the guess picked in Win in N; refused
    // unless it is a code of the program.
    void tryCode(std::string_view typed);
    // In Find the wrong answer: `line` (from 1) should have had `response`.
    void tryWrongAnswer(int line, Response response);
    // The player asks for the answer: the puzzle ends, not solved.
    void showAnswer();

    const PuzzleChoice& choice() const { return choice_; }
    PuzzleKind kind() const { return choice_.kind; }
    // The day whose puzzle it is, when it is the day's.
    const std::optional<std::chrono::year_month_day>& todaysPuzzleOf() const { return todaysPuzzleOf_; }
    // The day's puzzle after its first play that day, which goes on no record.
    bool practice() const { return practice_; }
    // The puzzle chosen is still being made.
    bool making() const { return !puzzle_; }
    // The puzzle once it is made.
    const Puzzle* puzzle() const { return puzzle_ ? &*puzzle_ : nullptr; }
    int tries() const { return int(tries_.size()); }
    const std::vector<PuzzleTry>& triesMade() const { return tries_; }
    bool solved() const { return solved_; }
    // Solved, or its answer shown.
    bool over() const { return solved_ || answerShown_; }
    bool canTry() const { return puzzle_ && !over(); }
    bool canShowAnswer() const { return canTry(); }
    // Leaving the puzzle for another counts it as not solved: it had an answer and goes on.
    bool leavingCountsAsNotSolved() const { return !tries_.empty() && !over(); }
    // The last command ended the puzzle.
    bool justEnded() const { return justEnded_; }

    // "Today's puzzle, 2027-01-02: Name the code, hard", "Puzzle 42: Win in 3, medium".
    std::string heading(const PuzzleSessionTexts& texts = {}) const;
    // What the player is asked.
    std::string task(const PuzzleSessionTexts& texts = {}) const;
    // The clues, each as "1234: 1 bull, 2 cows"; none while the puzzle is made.
    std::vector<std::string> clueTexts(const PuzzleSessionTexts& texts = {}) const;
    // The last answer's verdict, the refusal of the last command, or the answer shown.
    std::string verdict(const PuzzleSessionTexts& texts = {}) const;
    // What else the player is told: practice, the statistics, the puzzle kept.
    std::string note(const PuzzleSessionTexts& texts = {}) const;
    // The last answer was judged right.
    bool lastTryRight() const { return lastRight_; }
    // In Win in N, the tree that proves the winning guess picked or shown.
    const std::optional<ProofTree>& proofShown() const { return proof_; }
    // The board of the clues: each clue's codes in the colour of its turn.
    const GuessBoard& board() const { return board_; }
    // What to share once the puzzle is over, without the answer; empty before.
    std::string sharedResult() const;

    // The puzzle in progress as a keeper keeps it.
    PuzzleRecord record() const;
    // Why the keeper could not keep the puzzle, the first time it could not.
    const std::optional<std::string>& keepingProblem() const { return keepingProblem_; }

private:
    enum class Refusal { none, notACode, pickALine, notAnAnswer, answerGiven };
    struct Judged {
        PuzzleTry attempt;
        NamedCodeVerdict named;
        WrongAnswerVerdict wrongAnswer;
        WinningPickVerdict pick;
    };

    void choose(PuzzleChoice choice, std::optional<std::chrono::year_month_day> todays);
    void judge(const PuzzleTry& attempt);
    void afterTry(bool wasOver);
    void keepPuzzleInProgress();
    void recordFinished();
    bool todaysPuzzleRecorded(std::chrono::year_month_day day) const;
    void tellListeners();
    std::string answerShownText(const PuzzleSessionTexts& texts) const;

    GameRules rules_;
    std::string title_;
    RandomSource& random_;
    const Clock& clock_;
    PuzzleStatisticsRecorder* recorder_ = nullptr;
    PuzzleKeeper* keeper_ = nullptr;
    PuzzleChoice choice_;
    std::optional<std::chrono::year_month_day> todaysPuzzleOf_;
    bool practice_ = false;
    std::optional<Puzzle> puzzle_;
    bool workOut_ = false;
    std::vector<PuzzleTry> tries_;
    // The answers kept from an earlier run, judged again once the puzzle is made.
    std::vector<PuzzleTry> triesToReplay_;
    std::optional<Judged> last_;
    Refusal refusal_ = Refusal::none;
    // The answer that the last refusal refused.
    PuzzleTry refusedTry_;
    bool lastRight_ = false;
    bool solved_ = false;
    bool answerShown_ = false;
    bool justEnded_ = false;
    std::optional<ProofTree> proof_;
    // The day whose puzzle this session recorded last.
    std::optional<std::chrono::year_month_day> todaysPuzzleRecordedOn_;
    std::optional<std::string> statisticsProblem_;
    std::optional<std::string> keptPuzzleLost_;
    bool leftUnsolved_ = false;
    bool keptAPuzzle_ = false;
    std::optional<std::string> keepingProblem_;
    GuessBoard board_;
    std::vector<std::function<void()>> listeners_;
};

} // namespace quaddig
