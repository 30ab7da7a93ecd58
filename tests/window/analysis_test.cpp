// "Analysis…": the window beside the game that explains each turn, opened by Ctrl+I or the menu,
// brought up to date by every move, read aloud, copied, and closed by Escape.

#include "app/program.h"
#include "window/dialogs/analysis_window.h"
#include "window/game/main_window.h"
#include "window/shared/strategy_choice.h"

#include "core/scoring.h"
#include "support/scripted_random.h"
#include "support/table_columns.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <QtCharts/QChart>

#include <gtest/gtest.h>

namespace quaddig {
namespace {

using testing::columnsCutShort;
using testing::ScriptedRandom;

class Analysis : public ::testing::Test {
public:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &window)
                top->close();
    }

    // Gives null if no window opened, so callers assert on the result before using it.
    AnalysisWindow* openAnalysis()
    {
        QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
        AnalysisWindow* analysis = analysisWindowOf(&window);
        if (analysis != nullptr) {
            // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
            EXPECT_TRUE(QTest::qWaitFor([analysis] { return QApplication::activeWindow() == analysis; }));
        }
        return analysis;
    }
    // A game whose guesses are set: each answer with the guess it answered, then the guess on
    // screen.
    void openGameOf(const std::vector<std::pair<Code, Response>>& answers, Code guessOnScreen)
    {
        // The moves keep the order of the answers, so the first pair becomes answer 1. The open
        // guess is stored apart from them, as it has no answer yet.
        GameRecord record;
        for (const auto& [guess, response] : answers)
            record.moves.push_back({.kind = GameMove::Kind::answer, .guess = guess, .response = response, .secret = {}});
        record.openGuess = guessOnScreen;
        window.openGame(record);
    }
    void answerFor(Code secret)
    {
        // Scores the guess now on screen, so it has to be called again for every turn.
        const Score score = scoreCodes(window.game().state().guess, secret);
        // The button is found by its caption, for example "Б= 1  К= 3" for one bull and three
        // cows. The return in the loop leaves after the first match, and the failure below is
        // reached only when no caption fits.
        const QString caption = QStringLiteral("Б= %1  К= %2").arg(score.bulls).arg(score.cows);
        for (int button = 1; button <= MainWindow::responseButtonCount; ++button)
            if (window.responseButton(button)->text() == caption)
                return QTest::mouseClick(window.responseButton(button), Qt::LeftButton);
        ADD_FAILURE() << "no button " << caption.toStdString();
    }
    // The bars run by bulls and then by cows: 0:0 to 0:4, 1:0 to 1:3, 2:0 to 2:2, 3:0 and 4:0. The
    // buttons differ from this, with 0:4 next to last. The chart stores floating-point values, and
    // the counts come back as whole numbers.
    static std::vector<int> barsOf(const AnalysisWindow& analysis)
    {
        std::vector<int> bars;
        for (int index = 0; index < analysis.splitBars()->count(); ++index)
            bars.push_back(int(analysis.splitBars()->at(index)));
        return bars;
    }
    // The row must exist and have an item in each column, because item() gives null for an empty
    // cell.
    static QStringList rowOf(const AnalysisWindow& analysis, int row)
    {
        QStringList cells;
        for (int column = 0; column < analysis.guessTable()->columnCount(); ++column)
            cells << analysis.guessTable()->item(row, column)->text();
        return cells;
    }

    ScriptedRandom random;
    bool quitCalled = false;
    // Comes last because it takes random, and its callback writes to quitCalled.
    MainWindow window{quaddigProgram(), random, [this] { quitCalled = true; }};
};

TEST_F(Analysis, OpensBesideTheGameWithTheSplitOfTheFirstGuess)
{
    AnalysisWindow* analysis = openAnalysis();
    ASSERT_NE(analysis, nullptr);
    EXPECT_FALSE(analysis->isModal());
    EXPECT_EQ(analysis->inPlayLabel()->text(), "5040 codes in play.");
    // The bars add up to all 5040 codes. Weighing each by its own size gives the average below:
    // the sum of the squares, without the 1 for four bulls, is 4694293, and divided by 5040 that
    // is 931.41.
    EXPECT_EQ(barsOf(*analysis),
              (std::vector<int>{360, 1440, 1260, 264, 9, 480, 720, 216, 8, 180, 72, 6, 24, 1}));
    const QString guess = QString::fromStdU32String(window.game().state().guess.text().characters());
    EXPECT_EQ(rowOf(*analysis, 0), (QStringList{"The guess on screen", guess, "yes", "931.41", "1440", "2.77", ""}));
    // Every first guess is as good as another: the lowest stands for all of them.
    EXPECT_EQ(rowOf(*analysis, 1), (QStringList{"Fewest on average", "0123", "yes", "931.41", "1440", "2.77", "5040"}));
    EXPECT_EQ(analysis->guessTable()->rowCount(), 3);
    EXPECT_TRUE(analysis->contradictionLabel()->isHidden());
}

// 0123 at 0:0 and 4567 at 2:2 leave the six codes that swap two digits of 4567; the guess on
// screen, 4576, splits them 1, 4 and itself, and 0147, out of play, better.
TEST_F(Analysis, AfterTwoAnswersListsTheCodesAndComparesTheGuess)
{
    // Code(123) is 0123, as a code is made from its number and the leading zero drops out. The
    // first answer leaves the digits 4 to 9, and the second says that all four digits are right
    // with two in place, which can be chosen in six ways.
    openGameOf({{Code(123), {0, 0}}, {Code(4567), {2, 2}}}, Code(4576));
    AnalysisWindow* analysis = openAnalysis();
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->inPlayLabel()->text(), "6 codes in play: 4576 4657 4765 5467 6547 7564");
    // 5467 scores 0:4 against 4576 (bar 4), 4576 itself scores 4:0 (bar 13), and the other four
    // score 1:3 (bar 8).
    EXPECT_EQ(barsOf(*analysis), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 0, 1}));
    // (1·1 + 4·4 + 1·0) / 6 = 2.83. The four bulls count as 0, since nothing is left to find after
    // them.
    EXPECT_EQ(analysis->guessFiguresLabel()->text(),
              "4576 leaves 2.83 codes on average, 4 at most, and its answer tells 1.25 bits.");
    // 0147 splits the six into 3, 2 and 1, so the average is (9 + 4 + 1) / 6 = 2.33. It is not in
    // play itself, so no part counts as 0.
    EXPECT_EQ(rowOf(*analysis, 1), (QStringList{"Fewest on average", "0147", "no", "2.33", "3", "1.46", "24"}));
    EXPECT_EQ(analysis->guessTable()->rowCount(), 7);
    EXPECT_EQ(analysis->splitChart()->accessibleName(), "How 4576 splits the codes in play");
    EXPECT_TRUE(analysis->splitChart()->accessibleDescription().startsWith("0:0: 0, 0:1: 0, 0:2: 0, 0:3: 0, 0:4: 1,"));
}

// The game goes on while the window is open, and the window follows every move: an answer,
// undo, redo, and an answer changed.
TEST_F(Analysis, FollowsEveryMove)
{
    AnalysisWindow* analysis = openAnalysis();
    ASSERT_NE(analysis, nullptr);
    // The whole window as text, so that one comparison covers the labels, the split and the table.
    const QString first = analysis->analysisText();
    answerFor(Code(9876));
    const QString second = analysis->analysisText();
    EXPECT_NE(second, first);
    EXPECT_NE(analysis->inPlayLabel()->text(), "5040 codes in play.");
    window.undoAction()->trigger();
    EXPECT_EQ(analysis->analysisText(), first);
    window.redoAction()->trigger();
    EXPECT_EQ(analysis->analysisText(), second);
    // Picks an answer that differs from the one given, 0:1 if that was 0:0 and 0:0 otherwise.
    // Without this the change could be no change, and the text would rightly stay the same.
    const Response other = window.game().state().respBulls == 0 && window.game().state().respCows == 0
        ? Response{0, 1}
        : Response{0, 0};
    window.changeAnswer(1, other);
    EXPECT_NE(analysis->analysisText(), second);
    // A changed answer is one move, so a single undo brings the second text back.
    window.undoAction()->trigger();
    EXPECT_EQ(analysis->analysisText(), second);
    QTest::mouseClick(window.randomButton(), Qt::LeftButton);
    QTest::mouseClick(window.newGameButton(), Qt::LeftButton);
    EXPECT_EQ(analysis->inPlayLabel()->text(), "5040 codes in play.");
    EXPECT_EQ(analysis->splitChart()->accessibleName(),
              "How " + QString::fromStdU32String(window.game().state().guess.text().characters())
                  + " splits the codes in play");
}

TEST_F(Analysis, OfAnswersThatNoCodeFitsSaysWhichMayBeWrong)
{
    // The first two answers strike out 0 to 7. That leaves 8 and 9, too few for four different
    // digits.
    openGameOf({{Code(123), {0, 0}}, {Code(4567), {0, 0}}, {Code(8901), {0, 0}}}, Code(2345));
    AnalysisWindow* analysis = openAnalysis();
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->inPlayLabel()->text(), "0 codes in play.");
    EXPECT_EQ(barsOf(*analysis), std::vector<int>(14, 0));
    EXPECT_EQ(analysis->guessTable()->rowCount(), 1);
    EXPECT_FALSE(analysis->contradictionLabel()->isHidden());
    // The tooltip has to carry the same words. It starts them with a small letter, so the
    // comparison below leaves out the first character.
    const QString diagnosis = analysis->contradictionLabel()->text();
    // With the other two answers kept, only the digits 4, 5, 6 and 7 remain, in 24 orders. Against
    // 4567 these score 0:4 nine times, 1:3 eight times, 2:2 six times and 4:0 once, and that last
    // one is the "1 more change".
    EXPECT_EQ(diagnosis, "No code fits the answers. Answer 2 (4567, 0:0) fits with 0:4 (9 codes), 1:3 (8 codes) or "
                         "2:2 (6 codes), and 1 more change. Right-click the log to change it.");
    // As the tooltip over the board says it.
    EXPECT_TRUE(window.boardToolTip(QPoint(13, 13)).contains(diagnosis.mid(1)));
    EXPECT_TRUE(analysis->analysisText().contains(analysis->contradictionLabel()->text()));
}

// What the window shows is a table that assistive technology reads, and the text that Ctrl+C
// copies; Escape closes the window, and the game keeps going with the focus it had.
TEST_F(Analysis, IsReadAloudCopiedAndClosedByEscape)
{
    // Gives the focus a known place before the window opens, to which it must return at the end.
    window.responseButton(1)->setFocus();
    AnalysisWindow* analysis = openAnalysis();
    ASSERT_NE(analysis, nullptr);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(analysis->guessTable());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 3);
    EXPECT_EQ(table->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), "0123");
    EXPECT_TRUE(analysis->splitChart()->accessibleDescription().contains("0:1: 1440"));

    analysis->guessTable()->setFocus();
    // Emptied first, so that text from an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    // The key goes to the table, which has the focus, and must still copy the whole analysis and
    // not just a cell.
    QTest::keyClick(analysis->guessTable(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, analysis->analysisText());
    EXPECT_TRUE(copied.startsWith("Analysis: Quaddig\n5040 codes in play.\nHow ")) << copied.toStdString();
    EXPECT_TRUE(copied.contains("Fewest on average\t0123\tyes\t931.41\t1440\t2.77\t5040"));

    QTest::keyClick(analysis->guessTable(), Qt::Key_Escape);
    QApplication::processEvents();
    // Escape must stay within the analysis window and not reach the game as a wish to quit.
    EXPECT_FALSE(quitCalled);
    EXPECT_FALSE(analysis->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), window.responseButton(1));
}

TEST_F(Analysis, OfQuaddig2WeighsItsFiveKindsOfFirstGuess)
{
    ScriptedRandom random2;
    // The fixture's own window runs the other program, so this test builds a second one with a
    // random source of its own.
    MainWindow window2{quaddig2Program(), random2, [] {}};
    window2.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window2));
    window2.analysisAction()->trigger();
    AnalysisWindow* analysis = analysisWindowOf(&window2);
    ASSERT_NE(analysis, nullptr);
    // Here digits may repeat, so all numbers from 0000 to 9999 are codes.
    EXPECT_EQ(analysis->inPlayLabel()->text(), "10000 codes in play.");
    EXPECT_EQ(rowOf(*analysis, 1)[1], "0123");
    EXPECT_EQ(rowOf(*analysis, 4)[1], "0123");
    // With repeats allowed, first guesses differ by how their digits repeat, and the lowest code
    // stands for its kind: 0012 for one pair, 0123 for four different digits.
    EXPECT_EQ(rowOf(*analysis, 5)[1], "0012");
    EXPECT_EQ(rowOf(*analysis, 4)[4], "3048");
    // window2 is destroyed when the test body ends, before TearDown() could close its analysis.
    analysis->close();
}

// The table's width is settled before the window opens, for the widest figures of any turn: every
// column shows whole at the opening size, whatever the turn, and the window stays on the screen.
TEST_F(Analysis, ShowsEveryColumnWholeAtItsOpeningSizeOnTheScreen)
{
    struct Case {
        const char* turn;
        std::vector<std::pair<Code, Response>> answers;
        Code guessOnScreen;
    };
    const Case cases[] = {
        {"the first guess", {}, Code(123)},
        {"two answers", {{Code(123), {0, 0}}, {Code(4567), {2, 2}}}, Code(4576)},
        {"no code in play", {{Code(123), {0, 0}}, {Code(4567), {0, 0}}, {Code(8901), {0, 0}}}, Code(2345)},
    };
    AnalysisWindow* analysis = openAnalysis();
    ASSERT_NE(analysis, nullptr);
    const QSize openingSize = analysis->size();
    for (const Case& c : cases) {
        openGameOf(c.answers, c.guessOnScreen);
        QApplication::processEvents();
        EXPECT_EQ(columnsCutShort(*analysis->guessTable()).join(", ").toStdString(), "") << c.turn;
        EXPECT_EQ(analysis->size(), openingSize) << c.turn;
        EXPECT_TRUE(analysis->screen()->availableGeometry().contains(analysis->frameGeometry())) << c.turn;
    }
}

// The count axis marks whole numbers of codes from 0, and reaches the highest bar.
TEST_F(Analysis, CountsTheCodesLeftInWholeNumbers)
{
    struct Case {
        const char* turn;
        std::vector<std::pair<Code, Response>> answers;
        Code guessOnScreen;
        int highestBar;
    };
    const Case cases[] = {
        {"the first guess", {}, Code(123), 1440},
        {"two answers", {{Code(123), {0, 0}}, {Code(4567), {2, 2}}}, Code(4576), 4},
        {"one answer", {{Code(123), {0, 1}}}, Code(1456), 378},
        {"no code in play", {{Code(123), {0, 0}}, {Code(4567), {0, 0}}, {Code(8901), {0, 0}}}, Code(2345), 0},
    };
    AnalysisWindow* analysis = openAnalysis();
    ASSERT_NE(analysis, nullptr);
    for (const Case& c : cases) {
        openGameOf(c.answers, c.guessOnScreen);
        const std::vector<int> bars = barsOf(*analysis);
        const int highest = *std::max_element(bars.begin(), bars.end());
        EXPECT_EQ(highest, c.highestBar) << c.turn;
        const auto* axis = qobject_cast<QValueAxis*>(analysis->splitChart()->chart()->axes(Qt::Vertical).front());
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->min(), 0) << c.turn;
        EXPECT_GE(axis->max(), std::max(highest, 1)) << c.turn;
        ASSERT_GE(axis->tickCount(), 2) << c.turn;
        const double step = axis->max() / (axis->tickCount() - 1);
        EXPECT_GE(step, 1) << c.turn;
        EXPECT_EQ(step, std::round(step)) << c.turn << ": a step of " << step;
        EXPECT_EQ(axis->minorTickCount(), 0) << c.turn;
    }
}

// With no code in play there is nothing to split: the window says so, and leaves the figures of
// the guess on screen blank rather than noughts.
TEST_F(Analysis, WithNoCodeInPlaySaysSoRatherThanNoughts)
{
    openGameOf({{Code(123), {0, 0}}, {Code(4567), {0, 0}}, {Code(8901), {0, 0}}}, Code(2345));
    AnalysisWindow* analysis = openAnalysis();
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->guessFiguresLabel()->text(), "No code fits the answers: 2345 has none to split.");
    EXPECT_EQ(rowOf(*analysis, 0), (QStringList{"The guess on screen", "2345", "no", "–", "–", "–", ""}));
    EXPECT_FALSE(analysis->analysisText().contains("0.00"));
}

// "Б= 4  К= 0" ends the game: the window says that it is won and by which secret, without the
// codes in play and guesses of the turn before; undo brings that turn back.
TEST_F(Analysis, AfterFourBullsShowsTheGameWon)
{
    openGameOf({{Code(123), {0, 0}}, {Code(4567), {2, 2}}}, Code(4576));
    AnalysisWindow* analysis = openAnalysis();
    ASSERT_NE(analysis, nullptr);
    const QString turn = analysis->analysisText();
    QTest::mouseClick(window.responseButton(MainWindow::responseButtonCount), Qt::LeftButton);
    EXPECT_EQ(analysis->inPlayLabel()->text(), "Won: the secret is 4576.");
    EXPECT_TRUE(analysis->guessFiguresLabel()->text().isEmpty());
    EXPECT_TRUE(analysis->splitChart()->isHidden());
    EXPECT_TRUE(analysis->guessTable()->isHidden());
    EXPECT_EQ(analysis->analysisText(), "Analysis: Quaddig\nWon: the secret is 4576.\n"
                                        "4576 was picked by the strategy “As the original: a random code in play”.\n");
    // What is left stands at the top of the window.
    EXPECT_LT(analysis->pickedByLabel()->geometry().bottom(), analysis->height() / 4);

    window.undoAction()->trigger();
    EXPECT_FALSE(analysis->splitChart()->isHidden());
    EXPECT_FALSE(analysis->guessTable()->isHidden());
    EXPECT_EQ(analysis->analysisText(), turn);
}

// The window names the strategy that picked the guess on screen: the strategy of the game in
// progress, not the one chosen for the next game.
TEST_F(Analysis, NamesTheStrategyThatPickedTheGuess)
{
    struct Case {
        StrategyKind kind;
        const char* title;
    };
    const Case cases[] = {
        {StrategyKind::random, "As the original: a random code in play"},
        {StrategyKind::mean, "Fewest guesses on average"},
        {StrategyKind::minimax, "Fewest guesses at worst"},
    };
    AnalysisWindow* analysis = openAnalysis();
    ASSERT_NE(analysis, nullptr);
    for (const Case& c : cases) {
        window.chooseStrategy(c.kind);
        QTest::mouseClick(window.randomButton(), Qt::LeftButton);
        QTest::mouseClick(window.newGameButton(), Qt::LeftButton);
        answerFor(Code(9876));
        const QString guess = QString::fromStdU32String(window.game().state().guess.text().characters());
        const QString picked = guess + " was picked by the strategy “" + c.title + "”.";
        EXPECT_EQ(analysis->pickedByLabel()->text().toStdString(), picked.toStdString());
        EXPECT_TRUE(analysis->analysisText().contains("\n" + picked + "\n"));
        // Another choice is for the next game.
        const StrategyKind other = c.kind == StrategyKind::random ? StrategyKind::mean : StrategyKind::random;
        window.chooseStrategy(other);
        window.undoAction()->trigger();
        window.redoAction()->trigger();
        EXPECT_EQ(analysis->pickedByLabel()->text().toStdString(), picked.toStdString())
            << "after choosing " << strategyTitle(other).toStdString();
    }
}

} // namespace
} // namespace quaddig
