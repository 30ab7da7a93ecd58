// "Puzzles…": today's puzzle, or any kind and grade at random or by number, opened from both menus
// and by --puzzle; the clues as a screen reader reads them, each kind solved through the window's
// controls, a losing pick's reply, and the making of a puzzle off the window's thread.

#include "window/puzzles/puzzle_window.h"

#include "app/command_line.h"
#include "app/program.h"
#include "core/scoring.h"
#include "display/palette.h"
#include "puzzles/kept_puzzle.h"
#include "puzzles/puzzle_maker.h"
#include "repeated_digits/repeated_digit_game.h"
#include "support/code_breaking_services.h"
#include "support/file_contents.h"
#include "support/menu_reading.h"
#include "support/scripted_random.h"
#include "support/window_fixture.h"
#include "window/guess_my_code/code_breaking_opening.h"
#include "window/guess_my_code/code_breaking_window.h"
#include "saved_games/player_statistics_store.h"
#include "saved_games/puzzle_statistics_store.h"
#include "saved_games/puzzle_store.h"
#include "codebreaking/iso_date.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace quaddig {
namespace {

using namespace std::chrono;
using testing::FixedClock;
using testing::ScriptedRandom;

// A fixed day for the fixture's clock, so "today's puzzle" is the same one on every run and its
// heading and clues can be written out in the tests.
constexpr year_month_day january2{year(2027), January, day(2)};

// Goes through UTF-8 so that a code can be compared with, and joined to, the text of labels.
QString text(Code code)
{
    return QString::fromStdString(code.text().utf8());
}

// Each test makes its own window with open(). The random source and the clock are handed to that
// window, and TearDown deletes it while both still exist, since members are destroyed only after
// TearDown has run.
class Puzzles : public ::testing::Test {
public:
    // Sends the standard data and settings folders to test locations before the first test of the
    // suite, so what a window stores does not mix with a player's own files.
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
    // The settings are cleared last, once the windows are gone, so that nothing one test stored in
    // them reaches the next. If a test has already deleted the window, the pointer is null and the
    // delete does nothing.
    void TearDown() override
    {
        delete window;
        testing::closeTopLevelWidgets();
        QSettings().clear();
    }

    // Waits first for the window to be active, which the checks of focus need, and then for its
    // puzzle. The assertions here leave only this helper when they fail: the test that called it
    // goes on.
    void open(const ProgramDescription& program = quaddigProgram())
    {
        // Set before the window is made, so that the right day is in place whenever the window
        // first asks for it.
        clock.day = january2;
        window = new PuzzleWindow(nullptr, program, random, clock);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        waitUntilMade();
    }
    // Runs the event loop until the window has its puzzle, which also lets the finished puzzle be
    // delivered. It returns as soon as the making ends and fails after 30 seconds.
    void waitUntilMade() const { ASSERT_TRUE(QTest::qWaitFor([this] { return !window->making(); }, 30000)); }
    // The puzzle of the kind, grade and number, chosen as the player chooses it.
    void choose(PuzzleKind kind, PuzzleGrade grade, int number)
    {
        // The cast relies on the choices being listed in the order of the enumerators. A kind or
        // grade inserted in only one of the two places would make the tests choose the wrong
        // puzzle.
        window->kindChoice()->setCurrentIndex(int(kind));
        window->gradeChoice()->setCurrentIndex(int(grade));
        window->numberChoice()->setValue(number);
        window->numberButton()->click();
        // The click returns while the puzzle is still being made, so without this wait a caller
        // could read the puzzle before it.
        waitUntilMade();
    }
    // Types and submits as a player would, with Return in place of the answer button.
    void answer(const QString& typed)
    {
        window->answerField()->setFocus();
        // What an earlier answer left in the field is selected, so the typed characters replace it
        // instead of being added to it.
        window->answerField()->selectAll();
        QTest::keyClicks(window->answerField(), typed);
        QTest::keyClick(window->answerField(), Qt::Key_Return);
    }
    // Dereferences without a check, so it may be called only when the making has ended, as it has
    // after open() or choose(). Take the reference again after choosing another puzzle.
    const Puzzle& puzzle() const { return *window->session().puzzle(); }

    // Holds no scripted draws unless a test adds some with thenDraw.
    ScriptedRandom random;
    FixedClock clock;
    // Becomes null by itself when the window is deleted, so TearDown cannot delete it twice.
    QPointer<PuzzleWindow> window;
};

// The pinned clues of Quaddig's puzzle of 2027-01-02 (docs/puzzles.md), each read as it shows.
TEST_F(Puzzles, OpensOnTodaysPuzzleWithItsCluesAsAScreenReaderReadsThem)
{
    open();
    EXPECT_EQ(window->headingLabel()->text(), "Today's puzzle, 2027-01-02: Name the code, hard");
    // These clues leave one code, 7456. The second rules out 3, 9, 0 and 1; the fourth then needs
    // the 4, which makes it the third's only cow, so 8 and 2 are out. The fifth puts 5 in the
    // third place, and the first needs 6 beside it but not in front. With 4 neither first nor
    // last, only 7456 remains.
    const QStringList clues{"6532: 0 bulls, 2 cows", "3901: 0 bulls, 0 cows", "4829: 0 bulls, 1 cow",
                            "9104: 0 bulls, 1 cow", "0958: 1 bull, 0 cows"};
    QListWidget* list = window->clueList();
    // Stops the test here when the count is wrong, since the loop below would otherwise ask the
    // list for rows it does not have.
    ASSERT_EQ(list->count(), clues.size());
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Name), "Clues");
    for (int row = 0; row < clues.size(); ++row) {
        // The row shows its number but the accessible name leaves it out: the first row shows "1.
        // 6532: 0 bulls, 2 cows" and is read as "6532: 0 bulls, 2 cows".
        EXPECT_EQ(list->item(row)->text(), QStringLiteral("%1. ").arg(row + 1) + clues[row]);
        QAccessibleInterface* item = read->child(row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(QAccessible::Name), clues[row]);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window->answerField())->text(QAccessible::Name), "Your answer");
    // The focus starts in the answer field, so the player can type without clicking first.
    EXPECT_EQ(window->focusWidget(), window->answerField());
    EXPECT_TRUE(window->board()->isVisible());
    // The choice of another puzzle starts from this one's.
    EXPECT_EQ(window->kindChoice()->currentText(), "Name the code");
    EXPECT_EQ(window->gradeChoice()->currentText(), "hard");
    // The expected number is worked out from the program's title and the date, the same two things
    // that settle today's puzzle.
    EXPECT_EQ(window->numberChoice()->value(), int(todaysPuzzle("Quaddig", january2).number));
}

// The board paints the codes that fit each clue alone in the colour of its turn, the last over
// the others, and says of a cell only its code: together the clues would name the code.
TEST_F(Puzzles, TheBoardShowsEachCluesCodesInItsTurnsColour)
{
    open();
    // std::get throws if the proof is of another kind. It holds here because the puzzle of the
    // fixed day is a "Name the code" one.
    const Code code = std::get<NameTheCodeProof>(puzzle().proof).code;
    GuessBoardPicture* board = window->board();
    EXPECT_EQ(board->cellText(code), text(code));
    const QImage picture = board->grab().toImage();
    // Samples the middle of a cell, away from its edges, and turns the pixel into the palette's
    // own colour type so that the two can be compared.
    const auto colourAt = [&](Code at) {
        const QColor colour = picture.pixelColor(board->cellRect(at).center());
        return Colour{std::uint8_t(colour.red()), std::uint8_t(colour.green()), std::uint8_t(colour.blue())};
    };
    // The code fits every clue: it shows in the last clue's colour.
    EXPECT_EQ(colourAt(code), *turnColourOf(4));
    // A code that fits one clue alone shows in that clue's colour; one that fits none, sky blue.
    for (int turn = 0; turn < 5; ++turn) {
        const GivenAnswer& clue = puzzle().clues[std::size_t(turn)];
        // The two sides of the comparison must agree for each clue: the score has to match for the
        // clue itself and must not match for the other four. For the first clue 5601 is such a
        // code: it scores 0 bulls and 2 cows against 6532, but 2 bulls against 3901, nothing
        // against 4829, 1 and 1 against 9104, and 2 cows against 0958.
        const Code fitsThisAlone = *std::ranges::find_if(codesOf(CodeSet::distinctDigits), [&](Code each) {
            return std::ranges::all_of(puzzle().clues, [&](const GivenAnswer& other) {
                return (&other == &clue) == (scoreCodes(other.guess, each) == Score{other.response.bulls,
                                                                                     other.response.cows});
            });
        });
        EXPECT_EQ(colourAt(fitsThisAlone), *turnColourOf(turn)) << turn << ": " << fitsThisAlone;
    }
    // 1234 is one such code: it scores 1 bull and 1 cow against 6532, where the clue says 0 and 2,
    // and misses the other four clues as well. The result is dereferenced unchecked, which these
    // clues allow.
    const Code fitsNone = *std::ranges::find_if(codesOf(CodeSet::distinctDigits), [&](Code each) {
        return std::ranges::none_of(puzzle().clues, [&](const GivenAnswer& clue) {
            return scoreCodes(clue.guess, each) == Score{clue.response.bulls, clue.response.cows};
        });
    });
    EXPECT_EQ(colourAt(fitsNone), palette::skyBlue);
}

// Goes through one whole puzzle in order, since each check builds on the tries before it: a
// refused entry, a wrong code, the right code, then the copied result.
TEST_F(Puzzles, NameTheCodeTellsAWrongCodesContradictionThenSolvesAndSharesWithoutTheCode)
{
    open();
    const Code code = std::get<NameTheCodeProof>(puzzle().proof).code;
    // 1 comes twice, so this entry is refused with a hint and is not counted: the next answer is
    // still reported as the first try.
    answer(QStringLiteral("1123"));
    EXPECT_EQ(window->verdictLabel()->text(), "Type a code of four different digits.");
    // Guards against the one case where 1234 would be the answer itself. For this day's 7456 the
    // wrong code is 1234, which the first clue already contradicts.
    const Code wrong = code == Code(1234) ? Code(5678) : Code(1234);
    answer(text(wrong));
    EXPECT_TRUE(window->verdictLabel()->text().startsWith("Not " + text(wrong) + ": clue "));
    EXPECT_EQ(window->triesLabel()->text(), "1 try so far.");
    EXPECT_FALSE(window->copyResultButton()->isEnabled());
    answer(text(code));
    EXPECT_EQ(window->verdictLabel()->text(), "Right: the code is " + text(code) + ".");
    // The wrong code and the right one make two; 1123 is not among them.
    EXPECT_EQ(window->triesLabel()->text(), "Solved in 2 tries.");
    EXPECT_FALSE(window->answerField()->isEnabled());
    ASSERT_TRUE(window->copyResultButton()->isEnabled());
    // The answer field has just been disabled, so the focus moves to the button that is useful
    // next, where Ctrl+C copies the result.
    EXPECT_EQ(window->focusWidget(), window->copyResultButton());
    // Emptied first, so that the text checked below can only have come from this key press.
    QApplication::clipboard()->clear();
    QTest::keyClick(window->copyResultButton(), Qt::Key_C, Qt::ControlModifier);
    // One mark for each counted try, in order: a cross for the wrong code, a tick for the right
    // one. Neither code appears, so the result can be shared without giving the puzzle away.
    EXPECT_EQ(QApplication::clipboard()->text(), "Quaddig puzzle 2027-01-02: Name the code, hard\nSolved in 2 tries\n✗✓\n");
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("Copied"))->isVisible());
}

// A click on a line and then on an answer, or the answer keys on the list: the bulls, then the
// cows.
TEST_F(Puzzles, FindTheWrongAnswerTakesALineAndItsAnswerByAClickOrTheAnswerKeys)
{
    open(quaddig2Program());
    choose(PuzzleKind::findTheWrongAnswer, PuzzleGrade::medium, 42);
    EXPECT_EQ(window->headingLabel()->text(), "Puzzle 42: Find the wrong answer, medium");
    EXPECT_FALSE(window->answerField()->isVisible());
    EXPECT_EQ(window->focusWidget(), window->clueList());
    const auto& proof = std::get<WrongAnswerProof>(puzzle().proof);
    // The proof counts lines from 1, as the player sees them, while the clues are indexed from 0.
    const Response given = puzzle().clues[std::size_t(proof.line - 1)].response;
    // An answer that is neither the one shown nor the right one, so that picking it on the wrong
    // line earns the reply for a half-right pick: the line is found but not its answer.
    const Response other = std::ranges::find_if(possibleAnswers, [&](Response each) {
        return each != given && each != proof.rightResponse;
    })[0];
    QListWidget* list = window->clueList();
    // A list takes its mouse events on its viewport, and visualItemRect gives the row's place in
    // the viewport's coordinates, so the click has to be sent there and not to the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(proof.line - 1)).center());
    EXPECT_EQ(list->currentRow(), proof.line - 1);
    // Answers for the line that the click above made current, and counts as the first try.
    window->responseButton(other)->click();
    EXPECT_TRUE(window->verdictLabel()->text().startsWith(QStringLiteral("Line %1 is the wrong one, but not ").arg(proof.line)))
        << window->verdictLabel()->text().toStdString();
    list->setFocus();
    // The digit keys follow one another from Key_0, so adding the count gives its key: 1 bull and
    // 2 cows are typed as 1 and then 2. The line is still the one clicked before.
    QTest::keyClick(list, Qt::Key(Qt::Key_0 + proof.rightResponse.bulls));
    EXPECT_EQ(window->session().tries(), 1) << "the bulls wait for the cows";
    QTest::keyClick(list, Qt::Key(Qt::Key_0 + proof.rightResponse.cows));
    EXPECT_TRUE(window->session().solved());
    EXPECT_TRUE(window->verdictLabel()->text().startsWith(QStringLiteral("Right: the answer of line %1 is wrong").arg(proof.line)));
}

// Plays two puzzles in one window. Each is solved before the next is chosen, so choosing does not
// raise the question about leaving a puzzle that has tries, which nothing here would answer.
TEST_F(Puzzles, WinInNAnswersALosingPickWithTheScoreThatDefeatsItAndARightOneWithItsProof)
{
    open();
    struct Case {
        PuzzleKind kind;
        PuzzleGrade grade;
        int number;
    };
    for (const Case& each : {Case{PuzzleKind::winInTwo, PuzzleGrade::hard, 4}, Case{PuzzleKind::winInThree, PuzzleGrade::easy, 3}}) {
        choose(each.kind, each.grade, each.number);
        const auto& proof = std::get<WinningGuessesProof>(puzzle().proof);
        // Checked for each puzzle: the tree must not be there before the solution, nor be left
        // showing from the puzzle solved before.
        EXPECT_FALSE(window->proofTree()->isVisible());
        // The first code in the set that is not among the winning guesses. The search is
        // dereferenced unchecked, so it needs a puzzle in which some code loses.
        const Code losing = *std::ranges::find_if(codesOf(CodeSet::distinctDigits), [&](Code code) {
            return std::ranges::find(proof.winningGuesses, code) == proof.winningGuesses.end();
        });
        answer(text(losing));
        const QString lost = window->verdictLabel()->text();
        EXPECT_TRUE(lost.startsWith("Not " + text(losing) + ": answered ")) << lost.toStdString();
        // The number of codes left depends on the pick, so both the singular and the plural are
        // accepted.
        EXPECT_TRUE(lost.contains(" codes (") || lost.contains(" code (")) << lost.toStdString();
        EXPECT_FALSE(window->proofTree()->isVisible());

        // Any of the winning guesses would do; the first is taken, and the proof shown must then
        // be the one for that guess.
        answer(text(proof.winningGuesses.front()));
        EXPECT_TRUE(window->verdictLabel()->text().startsWith("Right: " + text(proof.winningGuesses.front())));
        // One losing pick and one winning one. The second puzzle ends with the same words, so the
        // count starts again with each puzzle.
        EXPECT_EQ(window->triesLabel()->text(), "Solved in 2 tries.");
        ASSERT_TRUE(window->proofTree()->isVisible());
        QTreeWidgetItem* root = window->proofTree()->topLevelItem(0);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->text(0), "Guess " + text(proof.winningGuesses.front()));
        EXPECT_TRUE(root->isExpanded());
        ASSERT_GT(root->childCount(), 0);
        EXPECT_TRUE(root->child(0)->text(0).startsWith("After ")) << root->child(0)->text(0).toStdString();
    }
}

// Win in 3 takes up to a second to make: the window answers all the while, and the making runs on
// the thread pool, not on the window's thread.
TEST_F(Puzzles, MakingAPuzzleLeavesTheWindowAnswering)
{
    open(quaddig2Program());
    // Sets the controls one by one instead of calling choose(), because choose() waits for the
    // puzzle and the time before it is ready is what this test looks at.
    window->kindChoice()->setCurrentIndex(int(PuzzleKind::winInThree));
    window->gradeChoice()->setCurrentIndex(int(PuzzleGrade::medium));
    window->numberChoice()->setValue(1);
    window->numberButton()->click();
    // No events have run since the click, so the making cannot have been reported as finished yet.
    // If the click made the puzzle itself, this would be false.
    ASSERT_TRUE(window->making()) << "the click returned before the puzzle was made";
    EXPECT_GE(QThreadPool::globalInstance()->activeThreadCount(), 1);
    EXPECT_EQ(window->taskLabel()->text(), "Making the puzzle…");
    EXPECT_FALSE(window->answerField()->isEnabled());
    int ticks = 0;
    QTimer ticking;
    // Counts only the timeouts that come while the puzzle is being made. A making that held up the
    // window's thread would let none through.
    QObject::connect(&ticking, &QTimer::timeout, [&] { ticks += window->making() ? 1 : 0; });
    ticking.start(5);
    waitUntilMade();
    // More than 3 ticks at 5 ms apart means the event loop kept running for about 20 ms or longer
    // of the making.
    EXPECT_GT(ticks, 3) << "the window's events ran while the puzzle was made";
    EXPECT_EQ(window->headingLabel()->text(), "Puzzle 1: Win in 3, medium");
    EXPECT_TRUE(window->answerField()->isEnabled());
}

// Another puzzle chosen while one is made: the one made first is dropped, the last chosen shows.
TEST_F(Puzzles, ThePuzzleChosenLastIsTheOneThatShows)
{
    // Neither puzzle is chosen through choose(), which would wait for the first to be finished, so
    // the second request comes while the first is still being made.
    open(quaddig2Program());
    window->kindChoice()->setCurrentIndex(int(PuzzleKind::winInThree));
    window->gradeChoice()->setCurrentIndex(int(PuzzleGrade::medium));
    window->numberChoice()->setValue(1);
    window->numberButton()->click();
    window->kindChoice()->setCurrentIndex(int(PuzzleKind::nameTheCode));
    window->gradeChoice()->setCurrentIndex(int(PuzzleGrade::easy));
    window->numberChoice()->setValue(5);
    window->numberButton()->click();
    waitUntilMade();
    EXPECT_EQ(window->headingLabel()->text(), "Puzzle 5: Name the code, easy");
    EXPECT_EQ(puzzle().kind, PuzzleKind::nameTheCode);
    EXPECT_EQ(puzzle().number, 5u);
    // The same rules, kind, grade and number give the same puzzle, so one made here directly shows
    // how many clues the window should list.
    const Puzzle made = makePuzzle(repeatedDigitRules(), PuzzleKind::nameTheCode, PuzzleGrade::easy, 5);
    EXPECT_EQ(window->clueList()->count(), int(made.clues.size()));
}

// A puzzle left after an answer counts as not solved: the window asks first, and No stays.
TEST_F(Puzzles, AsksBeforeLeavingAPuzzleWithAnAnswer)
{
    open();
    answer(QStringLiteral("1234"));
    // The question is a modal box, and the click that raises it does not return until the box is
    // closed. Whatever answers it must therefore be running before that click.
    auto* timer = new QTimer;
    QString asked;
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer keeps looking every 10 ms until the box is up.
        if (box == nullptr)
            return;
        timer->stop();
        timer->deleteLater();
        // The text is read before the click, which closes the box.
        asked = box->text();
        box->defaultButton()->click();
    });
    timer->start(10);
    // Puts a number in place for the random button to draw. It must not show: the heading checked
    // below is still that of today's puzzle.
    random.thenDraw(77, int(puzzleNumberLimit));
    window->randomButton()->click();
    EXPECT_EQ(asked, "Leave this puzzle for another? It counts as not solved.");
    EXPECT_EQ(window->session().tries(), 1) << "Keep playing is the default";
    EXPECT_EQ(window->headingLabel()->text(), "Today's puzzle, 2027-01-02: Name the code, hard");
}

// "Puzzles…" beside "Guess my code…" in the game's menu, and by Ctrl+P, opens one window.
TEST(PuzzlesFromTheGame, OpenOnceFromTheMenuOrByCtrlP)
{
    // This test does not use the fixture, so it has to switch to the test locations itself.
    QStandardPaths::setTestModeEnabled(true);
    testing::WindowUnderTest game(quaddigProgram());
    game.showUntilActive();
    const QStringList menu = testing::menuSeenAt(game.window, QPoint(400, 400));
    const auto at = menu.indexOf(QStringLiteral("Guess my code…"));
    ASSERT_GE(at, 0);
    // value() gives an empty string past the end of the list, so a menu that stops at "Guess my
    // code…" fails the check instead of reading out of range.
    EXPECT_EQ(menu.value(at + 1), "Puzzles…");
    testing::menuSeenAt(game.window, QPoint(400, 400), {}, QStringLiteral("Puzzles…"));
    PuzzleWindow* opened = puzzleWindowOf(&game.window);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_TRUE(opened->headingLabel()->text().startsWith("Today's puzzle, "));
    // Escape hides the window without deleting it, which is why the same pointer can be used for
    // the checks that follow.
    QTest::keyClick(opened, Qt::Key_Escape);
    EXPECT_FALSE(opened->isVisible());
    // A shortcut works only in the active window, so the game has to be in front again before
    // Ctrl+P is sent.
    game.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
    QTest::keyClick(&game.window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(opened->isVisible());
    // Counts the windows, since a second one opened by the shortcut could pass the other checks
    // unnoticed.
    EXPECT_EQ(game.window.findChildren<PuzzleWindow*>().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened->making(); }, 30000));
    testing::closeTopLevelWidgets(&game.window);
}

// Guess my code alone, as --guess starts it, has "Puzzles…" in its menu; --puzzle opens the
// puzzles alone, as the program's window.
TEST(PuzzlesAlone, OpenFromGuessMyCodesMenuOrTheCommandLine)
{
    QStandardPaths::setTestModeEnabled(true);
    ScriptedRandom random;
    QPointer<CodeBreakingWindow> guessing = openCodeBreaking(nullptr, quaddigProgram(), random);
    ASSERT_TRUE(QTest::qWaitForWindowActive(guessing));
    // The whole menu is compared, so an entry added, renamed or moved has to be changed here too.
    const QStringList menu{"How to play…", "About Quaddig…", "Statistics…", "Puzzles…", "Duel…", "Quit"};
    EXPECT_EQ(testing::menuSeenAt(*guessing, QPoint(5, 5), {}, QStringLiteral("Puzzles…")), menu);
    PuzzleWindow* fromGuessing = puzzleWindowOf(guessing);
    ASSERT_NE(fromGuessing, nullptr);
    EXPECT_TRUE(fromGuessing->isVisible());
    // The making is allowed to finish before the windows are deleted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fromGuessing->making(); }, 30000));
    delete guessing;

    const ProgramDescription& program = quaddig2Program();
    EXPECT_TRUE(puzzlesOnCommandLine({QStringLiteral("kodfeld2"), QStringLiteral("--puzzle")}, program));
    EXPECT_FALSE(puzzlesOnCommandLine({QStringLiteral("kodfeld2"), QStringLiteral("--guess")}, program));
    // With both options given, --puzzle does not open the puzzles alone.
    EXPECT_FALSE(puzzlesOnCommandLine({QStringLiteral("kodfeld2"), QStringLiteral("--puzzle"), QStringLiteral("--guess")},
                                      program));
    QPointer<PuzzleWindow> alone = openPuzzles(nullptr, program, random);
    ASSERT_TRUE(QTest::qWaitForWindowActive(alone));
    EXPECT_EQ(alone->windowType(), Qt::Window);
    EXPECT_EQ(alone->windowTitle(), "Puzzles: Quaddig2");
    EXPECT_TRUE(alone->headingLabel()->text().startsWith("Today's puzzle, "));
    EXPECT_EQ(testing::menuSeenAt(*alone, QPoint(5, 5)), (QStringList{"How to play…", "About Quaddig2…", "Quit"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alone->making(); }, 30000));
    // Quitting deletes this window, but maybe only once events have run, so the test waits for the
    // guarded pointer to become null.
    alone->quitAction()->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return alone.isNull(); }));
}

// The puzzle in progress outlives the window: opened again, it goes on with its tries, and it is
// forgotten once solved.
TEST(PuzzlesKept, AWindowOpenedAgainGoesOnWithTheTriesMade)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString keptPath = PuzzleStore::forProgram(quaddigProgram()).filePath();
    // A puzzle left by an earlier run would be taken up again, and its tries would be counted with
    // the one made here.
    QFile::remove(keptPath);
    ScriptedRandom random;
    QString verdict;
    Code answer;
    {
        // No clock is passed, so today's puzzle may be of any kind. The code below therefore has a
        // way to make one wrong try for each kind of proof.
        QPointer<PuzzleWindow> first = openPuzzles(nullptr, quaddigProgram(), random);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !first->making(); }, 30000));
        const Puzzle& puzzle = *first->session().puzzle();
        const auto* named = std::get_if<NameTheCodeProof>(&puzzle.proof);
        const auto* winning = std::get_if<WinningGuessesProof>(&puzzle.proof);
        if (const auto* wrong = std::get_if<WrongAnswerProof>(&puzzle.proof)) {
            first->clueList()->setCurrentRow(wrong->line == 1 ? 1 : 0);
            first->responseButton(puzzle.clues[0].response == Response{0, 0} ? Response{0, 1} : Response{0, 0})->click();
        } else {
            answer = named ? named->code : winning->winningGuesses.front();
            // Searches the codes of four different digits, which this program accepts as answers,
            // for one that does not solve the puzzle.
            const Code other = *std::ranges::find_if(codesOf(CodeSet::distinctDigits), [&](Code each) {
                return named ? each != answer : std::ranges::find(winning->winningGuesses, each) == winning->winningGuesses.end();
            });
            first->answerField()->setText(text(other));
            first->answerButton()->click();
        }
        ASSERT_EQ(first->session().tries(), 1);
        // Copied before the window goes, to be compared with what the second window says.
        verdict = first->verdictLabel()->text();
        delete first;
    }
    ASSERT_TRUE(QFile::exists(keptPath));
    QPointer<PuzzleWindow> again = openPuzzles(nullptr, quaddigProgram(), random);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !again->making(); }, 30000));
    EXPECT_EQ(again->session().tries(), 1);
    EXPECT_EQ(again->verdictLabel()->text(), verdict);
    EXPECT_EQ(again->triesLabel()->text(), "1 try so far.");
    // Set going before the click below, which does not return while the question is open. It
    // presses "Show it" by its caption.
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            for (QAbstractButton* button : box->buttons())
                if (button->text() == "Show it")
                    button->click();
    });
    again->showAnswerButton()->click();
    EXPECT_TRUE(again->session().over());
    EXPECT_FALSE(QFile::exists(keptPath)) << "forgotten once it ends";
    delete again;
}

// A kept puzzle that reads but cannot go on here, such as one of the other program, is kept aside
// as it was, as one that cannot be read is, out of the way of the next puzzle kept.
TEST(PuzzlesKept, OneThatCannotGoOnIsKeptAsideAsItWas)
{
    QStandardPaths::setTestModeEnabled(true);
    const PuzzleStore store = PuzzleStore::forProgram(quaddigProgram());
    QFile::remove(store.unreadablePath());
    // Well formed, but with the other program's code set: 1122 repeats digits, which the codes of
    // this program do not. It fails for what it says, not for how it is written.
    PuzzleRecord othersPuzzle{CodeSet::anyDigits, {PuzzleKind::nameTheCode, PuzzleGrade::easy, 7}, std::nullopt,
                              {PuzzleTry::named(Code(1122))}};
    const QByteArray keptText = QByteArray::fromStdString(writeKeptPuzzle(othersPuzzle));
    // The folder may not exist yet, as no window has stored anything in it before this point.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(store.filePath()).path()));
    ASSERT_TRUE(testing::writeFile(store.filePath(), keptText));
    ScriptedRandom random;
    QPointer<PuzzleWindow> window = openPuzzles(nullptr, quaddigProgram(), random);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->making(); }, 30000));
    // The try in the kept file is not carried over to the puzzle the window opens on instead.
    EXPECT_EQ(window->session().tries(), 0);
    EXPECT_TRUE(window->noteLabel()->text().contains(QStringLiteral("it is not a puzzle of this program")))
        << window->noteLabel()->text().toStdString();
    EXPECT_FALSE(QFile::exists(store.filePath()));
    // Compared byte for byte with what was written, so a file read and written anew in another
    // form would not pass.
    EXPECT_EQ(testing::readAllOf(store.unreadablePath()), keptText);
    delete window;
    QFile::remove(store.unreadablePath());
}

// A puzzle that ends goes into the player's puzzle statistics, which "Statistics…" shows beside
// the games of Guess my code; today's puzzle played again is practice and counts no more.
TEST(PuzzlesRecorded, InThePlayersStatisticsBesideTheGames)
{
    QStandardPaths::setTestModeEnabled(true);
    const ProgramDescription& program = quaddigProgram();
    // All three files are removed because each would change the outcome: a kept puzzle would be
    // resumed, and earlier statistics would add to the counts of exactly 1 below.
    QFile::remove(PuzzleStore::forProgram(program).filePath());
    QFile::remove(PuzzleStatisticsStore::forProgram(program).filePath());
    QFile::remove(PlayerStatisticsStore::forProgram(program).filePath());
    ScriptedRandom random;
    QPointer<PuzzleWindow> window = openPuzzles(nullptr, program, random);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->making(); }, 30000));
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            for (QAbstractButton* button : box->buttons())
                if (button->text() == "Show it")
                    button->click();
    });
    window->showAnswerButton()->click();
    ASSERT_TRUE(window->session().over());
    // Loaded by a new store from the file, so this checks what was written to disk and not what
    // the window holds in memory.
    const PuzzleStatisticsLoading loading = PuzzleStatisticsStore::forProgram(program).load();
    ASSERT_TRUE(std::holds_alternative<PuzzleStatistics>(loading));
    const PuzzleStatistics& recorded = std::get<PuzzleStatistics>(loading);
    // A puzzle given up counts as finished as well as given up, though no try was made.
    EXPECT_EQ(recorded.allFigures().finished(), 1);
    EXPECT_EQ(recorded.allFigures().givenUp, 1);
    EXPECT_TRUE(recorded.todaysPuzzleRecorded(localClock().today()));

    // The same puzzle once more on the same day. It is not played to its end; the note already
    // tells the player that it will not count.
    window->todaysButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->making(); }, 30000));
    EXPECT_EQ(window->noteLabel()->text(), "Practice: today's puzzle counts once a day, on its first play.");

    window->statisticsButton()->click();
    auto* dialog = window->findChild<QDialog*>(QStringLiteral("PlayerStatistics"));
    ASSERT_NE(dialog, nullptr);
    auto* figures = dialog->findChild<QLabel*>(QStringLiteral("puzzleFigures"));
    ASSERT_NE(figures, nullptr);
    EXPECT_TRUE(figures->isVisible());
    // Still one puzzle and no tries: starting the practice round has added nothing.
    EXPECT_TRUE(figures->text().startsWith("Puzzles solved: 0 of 1\nTries: 0\n")) << figures->text().toStdString();
    EXPECT_TRUE(figures->text().contains(QString::fromStdString(isoDate(localClock().today())) + ": given up after 0 tries"))
        << figures->text().toStdString();
    delete window;
}

} // namespace
} // namespace quaddig
