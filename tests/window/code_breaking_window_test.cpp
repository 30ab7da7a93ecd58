// "Guess my code…": the window in which the player breaks the program's code, opened by Ctrl+G or
// the menu beside the game; its guesses, refusals and end, and the coach's parts, each on or off
// and remembered.

#include "window/guess_my_code/code_breaking_window.h"

#include "app/program.h"
#include "codebreaking/todays_code.h"
#include "display/palette.h"
#include "saved_games/code_breaking_store.h"
#include "saved_games/player_statistics_store.h"
#include "support/code_breaking_services.h"
#include "support/scripted_random.h"
#include "window/guess_my_code/code_breaking_opening.h"
#include "window/shared/program_icon.h"
#include "window/dialogs/strategy_chart.h"
#include "support/file_contents.h"
#include "support/kept_code_breaking_games.h"
#include "support/menu_reading.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ctime>

namespace quaddig {
namespace {

using testing::FixedClock;
using testing::ScriptedRandom;
using testing::StatisticsHeard;

// The rows of the list of guesses as the player reads them.
QStringList listed(const CodeBreakingWindow& window)
{
    QStringList rows;
    QTreeWidget* list = window.guessList();
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            if (!list->isColumnHidden(column))
                cells << list->topLevelItem(row)->text(column);
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// What a question of the window asked, and the caption of its default button.
struct Question {
    QString text;
    QString byDefault;
};

// Clicks the button captioned `answer` in the next question that the window asks, once it shows,
// and keeps what it asked in `asked`.
void answerNextQuestion(const QString& answer, Question& asked)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer, &asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        timer->stop();
        timer->deleteLater();
        asked = {box->text(), box->defaultButton() == nullptr ? QString() : box->defaultButton()->text()};
        for (QAbstractButton* button : box->buttons())
            if (button->text() == answer)
                button->click();
    });
    timer->start(10);
}

class CodeBreaking : public ::testing::Test {
public:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
    void SetUp() override
    {
        QSettings().clear();
        // Each test starts its game afresh, whatever game of Guess my code another test left.
        testing::forgetKeptCodeBreakingGames(quaddigProgram());
    }
    void TearDown() override
    {
        delete window;
        testing::closeTopLevelWidgets();
        QSettings().clear();
    }

    // A window alone, as --guess opens it, whose code is `code`.
    void open(CodeSet set, Code code)
    {
        for (int digit : code.digits())
            random.thenDraw(digit, 10);
        window = new CodeBreakingWindow(nullptr, set, set == CodeSet::distinctDigits ? "Quaddig" : "Quaddig2", random,
                                        clock);
        auto statistics = std::make_unique<StatisticsHeard>();
        heard = statistics.get();
        window->recordGamesIn(std::move(statistics));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void type(const QString& typed)
    {
        window->guessField()->setFocus();
        window->guessField()->selectAll();
        QTest::keyClicks(window->guessField(), typed);
    }
    void guess(const QString& typed)
    {
        type(typed);
        QTest::keyClick(window->guessField(), Qt::Key_Return);
    }
    void waitForTheReview() const
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->reviewUpToDate(); }, 60000));
    }

    // The games that ended, as the statistics heard them.
    int gamesOver() const { return heard == nullptr ? 0 : int(heard->games.size()); }
    // The text of a cell of the review, or "(missing)" where the table has none.
    QString reviewCell(int row, int column) const
    {
        const QTableWidgetItem* item = window->reviewTable()->item(row, column);
        return item == nullptr ? QStringLiteral("(missing)") : item->text();
    }

    ScriptedRandom random;
    FixedClock clock;
    QPointer<CodeBreakingWindow> window;
    StatisticsHeard* heard = nullptr;
};

TEST_F(CodeBreaking, ScoresEachGuessAsTheButtonsWriteItAndEndsAtFourBulls)
{
    open(CodeSet::distinctDigits, Code(5071));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Quaddig")));
    // At first the codes that fit stay untold: once one is left, they would name the code unasked.
    EXPECT_FALSE(window->coachChoice(CoachPart::codesThatFit)->isChecked());
    window->coachChoice(CoachPart::codesThatFit)->setChecked(true);
    EXPECT_EQ(window->focusWidget(), window->guessField());
    EXPECT_FALSE(window->reviewPanel()->isVisible());
    guess(QStringLiteral("1234"));
    guess(QStringLiteral("5017"));
    EXPECT_EQ(listed(*window), (QStringList{"1 | 1234 | Б= 0  К= 1 | 1,440", "2 | 5017 | Б= 2  К= 2 | 5"}));
    EXPECT_EQ(window->guessField()->text(), QString());
    EXPECT_EQ(window->fittingLabel()->text(), QStringLiteral("5 codes fit the scores: 0517 5071 5107 5710 7015"));
    EXPECT_FALSE(window->outcomeLabel()->isVisible());
    EXPECT_EQ(gamesOver(), 0);

    guess(QStringLiteral("5071"));
    EXPECT_EQ(window->outcomeLabel()->text(), QStringLiteral("Found in 3 guesses"));
    EXPECT_TRUE(window->outcomeLabel()->isVisible());
    EXPECT_FALSE(window->guessField()->isEnabled());
    EXPECT_FALSE(window->showCodeButton()->isEnabled());
    EXPECT_TRUE(window->copyResultButton()->isEnabled());
    EXPECT_EQ(gamesOver(), 1);
    EXPECT_TRUE(window->reviewPanel()->isVisible());
    waitForTheReview();
    EXPECT_EQ(window->reviewTable()->rowCount(), 3);
    EXPECT_EQ(reviewCell(0, 0), QStringLiteral("1234"));
    EXPECT_EQ(reviewCell(0, 2), QStringLiteral("5,040"));
    EXPECT_EQ(reviewCell(0, 5), QStringLiteral("0.00"));
    EXPECT_TRUE(window->closingLabel()->text().startsWith(QStringLiteral("Found in 3 guesses. Perfect play")));
    // The result to share gives the scores, never the code; only today's code's names the day.
    using namespace std::chrono;
    clock.day = year_month_day{year(2026), December, day(16)};
    window->copyResultButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Quaddig: 3 guesses\n○···\n●●○○\n●●●●\n");
    window->todaysCodeButton()->click();
    EXPECT_TRUE(listed(*window).isEmpty());
    guess(QString::fromStdString(todaysCode(CodeSet::distinctDigits, year_month_day{year(2026), December, day(16)}).text().utf8()));
    EXPECT_EQ(window->outcomeLabel()->text(), QStringLiteral("Found in 1 guess"));

    // A new code, by its key: a new game, told once more when it ends.
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(listed(*window).isEmpty());
    EXPECT_TRUE(window->guessField()->isEnabled());
    EXPECT_FALSE(window->reviewPanel()->isVisible());
    window->showCodeButton()->click();
    EXPECT_TRUE(window->outcomeLabel()->text().startsWith(QStringLiteral("Given up after 0 guesses: the code was ")));
    EXPECT_EQ(gamesOver(), 3);
}

// What is refused is said in a line of the window, never in a dialog, and stays typed to be
// corrected; the field takes digits only.
TEST_F(CodeBreaking, RefusesInALineOfTheWindow)
{
    struct Refused {
        CodeSet set;
        const char* typed;
        const char* field;
        const char* line;
    };
    const Refused cases[] = {
        {CodeSet::distinctDigits, "4412", "4412", "4412: Quaddig's codes have four different digits"},
        {CodeSet::distinctDigits, "12a3", "123", "123: a guess is four digits"},
        {CodeSet::anyDigits, "", "", "Type four digits to guess"},
    };
    for (const Refused& refused : cases) {
        open(refused.set, Code(5071));
        guess(QString::fromUtf8(refused.typed));
        EXPECT_EQ(window->guessField()->text(), QString::fromUtf8(refused.field)) << refused.typed;
        EXPECT_EQ(window->noteLabel()->text(), QString::fromUtf8(refused.line)) << refused.typed;
        EXPECT_TRUE(listed(*window).isEmpty()) << refused.typed;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << refused.typed;
        delete window;
    }
    // Typed again, the refusal gives way to what the coach says of the new text, and stays gone.
    open(CodeSet::distinctDigits, Code(5071));
    guess(QStringLiteral("4412"));
    type(QStringLiteral("4413"));
    EXPECT_EQ(window->noteLabel()->text(), QString());
    window->coachChoice(CoachPart::hints)->setChecked(false);
    EXPECT_EQ(window->noteLabel()->text(), QString());
    delete window;

    open(CodeSet::anyDigits, Code(5071));
    guess(QStringLiteral("4412"));
    EXPECT_EQ(listed(*window).size(), 1);
}

// A guess that cannot be the code is pointed out as it is typed, and can still be played.
TEST_F(CodeBreaking, PointsOutAGuessThatCannotBeTheCodeAndLetsItBePlayed)
{
    open(CodeSet::distinctDigits, Code(5071));
    guess(QStringLiteral("1234"));
    type(QStringLiteral("5678"));
    EXPECT_EQ(window->noteLabel()->text(),
              QStringLiteral("5678 cannot be the code: against guess 1 (1234) it would score Б= 0  К= 0, not Б= 0  К= 1."));
    type(QStringLiteral("5671"));
    EXPECT_EQ(window->noteLabel()->text(), QString());
    type(QStringLiteral("5678"));
    QTest::keyClick(window->guessField(), Qt::Key_Return);
    EXPECT_EQ(listed(*window).size(), 2);

    window->coachChoice(CoachPart::cannotBeTheCode)->setChecked(false);
    type(QStringLiteral("9999"));
    type(QStringLiteral("9876"));
    EXPECT_EQ(window->noteLabel()->text(), QString());
}

// H asks for the hint wherever the focus is, the field included; the game is then marked as
// helped.
TEST_F(CodeBreaking, GivesTheMeanStrategysGuessAsAHintAndMarksTheGame)
{
    open(CodeSet::distinctDigits, Code(5071));
    EXPECT_FALSE(window->hintLabel()->isVisible());
    QTest::keyClick(window->guessField(), Qt::Key_H);
    EXPECT_EQ(window->guessField()->text(), QString());
    EXPECT_EQ(window->hintLabel()->text(),
              QStringLiteral("Hint: 0123, which needs 5.21 guesses on average from here, this one included: "
                             "the fewest, proved."));
    EXPECT_FALSE(window->hintButton()->isEnabled());
    guess(QStringLiteral("0123"));
    EXPECT_EQ(window->hintLabel()->text(), QStringLiteral("1 hint taken in this game."));
    EXPECT_TRUE(window->hintButton()->isEnabled());
    guess(QStringLiteral("5071"));
    EXPECT_EQ(window->outcomeLabel()->text(), QStringLiteral("Found in 2 guesses, 1 hint taken"));
}

// Each digit's note goes round at a click or Alt and the digit; what the scores prove shows only
// when asked for.
TEST_F(CodeBreaking, NotesTheDigitsAndShowsWhatTheScoresProveWhenAsked)
{
    open(CodeSet::distinctDigits, Code(5071));
    QToolButton* seven = window->digitButton(7);
    EXPECT_EQ(seven->text(), QStringLiteral("7"));
    seven->click();
    EXPECT_EQ(seven->text(), QStringLiteral("7✓"));
    EXPECT_EQ(seven->toolTip(), QStringLiteral("7: your note: in the code"));
    QTest::keyClick(window->guessField(), Qt::Key_7, Qt::AltModifier);
    EXPECT_EQ(seven->text(), QStringLiteral("7✗"));
    EXPECT_TRUE(seven->font().strikeOut());
    EXPECT_EQ(window->guessField()->text(), QString());

    guess(QStringLiteral("2349"));
    EXPECT_EQ(window->digitButton(2)->toolTip(), QStringLiteral("2: no note"));
    window->coachChoice(CoachPart::provedDigits)->setChecked(true);
    EXPECT_EQ(window->digitButton(2)->toolTip(), QStringLiteral("2: no note; the scores prove it is not in the code"));
    // Proved absent, a digit fades rather than standing out.
    EXPECT_FALSE(window->digitButton(2)->font().bold());
    EXPECT_TRUE(window->digitButton(2)->styleSheet().contains(QStringLiteral("color: #9a9a9a")));
    EXPECT_FALSE(window->digitButton(5)->font().bold());

    // A guess was made: the new code asks first.
    Question asked;
    answerNextQuestion(QStringLiteral("Give up"), asked);
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(seven->text(), QStringLiteral("7"));
    // Notes taken before the first guess stay through whatever else the player does.
    seven->click();
    window->coachChoice(CoachPart::codesThatFit)->setChecked(false);
    QTest::keyClick(window->guessField(), Qt::Key_H);
    EXPECT_EQ(seven->text(), QStringLiteral("7✓"));
}

// The field has the focus on opening, after every command and when the window shows again; once
// the game is over the player goes on from "New code". A pasted code loses its spaces, a guess
// played before is refused, and "Copy result", or Ctrl+C, says that it copied.
TEST_F(CodeBreaking, GivesTheFocusBackToTheFieldAfterEveryCommand)
{
    open(CodeSet::distinctDigits, Code(5071));
    EXPECT_EQ(window->guessField()->placeholderText(), QStringLiteral("four different digits"));
    EXPECT_EQ(window->focusWidget(), window->guessField());
    const auto focusAfterClicking = [&](QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton);
        return window->focusWidget();
    };
    EXPECT_EQ(focusAfterClicking(window->hintButton()), window->guessField());
    EXPECT_EQ(focusAfterClicking(window->digitButton(3)), window->guessField());
    EXPECT_EQ(focusAfterClicking(window->coachChoice(CoachPart::codesThatFit)), window->guessField());
    EXPECT_EQ(focusAfterClicking(window->todaysCodeButton()), window->guessField());
    for (int digit : Code(5071).digits())
        random.thenDraw(digit, 10);
    EXPECT_EQ(focusAfterClicking(window->newCodeButton()), window->guessField());

    QApplication::clipboard()->setText(QStringLiteral(" 9876 "));
    QTest::keyClick(window->guessField(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->guessField()->text(), QStringLiteral("9876"));
    QTest::keyClick(window->guessField(), Qt::Key_Return);
    EXPECT_EQ(listed(*window).size(), 1);
    guess(QStringLiteral("9876"));
    EXPECT_EQ(window->noteLabel()->text(), QStringLiteral("9876 was guess 1"));
    EXPECT_EQ(listed(*window).size(), 1);
    EXPECT_EQ(focusAfterClicking(window->guessButton()), window->guessField());

    window->hide();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(window->focusWidget(), window->guessField());

    guess(QStringLiteral("5071"));
    EXPECT_EQ(window->focusWidget(), window->newCodeButton());
    EXPECT_FALSE(window->copiedLabel()->isVisible());
    QApplication::clipboard()->clear();
    EXPECT_EQ(focusAfterClicking(window->copyResultButton()), window->newCodeButton());
    EXPECT_TRUE(window->copiedLabel()->isVisible());
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.endsWith(QStringLiteral("●●●●\n")));
    QApplication::clipboard()->clear();
    window->coachChoice(CoachPart::liveReview)->toggle();
    EXPECT_FALSE(window->copiedLabel()->isVisible());
    QTest::keyClick(window->newCodeButton(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), copied);
    EXPECT_TRUE(window->copiedLabel()->isVisible());
    EXPECT_EQ(focusAfterClicking(window->newCodeButton()), window->guessField());
    EXPECT_FALSE(window->copiedLabel()->isVisible());
}

// "Show the code", "New code", Ctrl+N and "Today's code" ask first once a guess was made, "Keep
// playing" the default; a game let go counts as given up, and the next game says so. Before the
// first guess nothing is asked.
TEST_F(CodeBreaking, AsksBeforeGivingUpAGameInWhichThePlayerGuessed)
{
    open(CodeSet::distinctDigits, Code(5071));
    for (int digit : Code(5071).digits())
        random.thenDraw(digit, 10);
    window->newCodeButton()->click();
    EXPECT_EQ(gamesOver(), 0);
    guess(QStringLiteral("1234"));

    const QString leaving = QStringLiteral("Leave this game for a new code? It counts as given up, and its code is shown.");
    struct Leave {
        std::function<void()> command;
        QString question;
    };
    const Leave leaves[] = {
        {[&] { window->showCodeButton()->click(); },
         QStringLiteral("Show the code and give this game up? It counts as given up.")},
        {[&] { window->newCodeButton()->click(); }, leaving},
        {[&] { QTest::keyClick(window->guessField(), Qt::Key_N, Qt::ControlModifier); }, leaving},
        {[&] { window->todaysCodeButton()->click(); },
         QStringLiteral("Leave this game for today's code? It counts as given up, and its code is shown.")},
    };
    for (const Leave& leave : leaves) {
        // Back in the window once the question is answered, as a window manager gives it back.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        Question asked;
        answerNextQuestion(QStringLiteral("Keep playing"), asked);
        leave.command();
        EXPECT_EQ(asked.text, leave.question);
        EXPECT_EQ(asked.byDefault, QStringLiteral("Keep playing"));
        EXPECT_EQ(listed(*window).size(), 1) << asked.text.toStdString();
        EXPECT_EQ(gamesOver(), 0);
        EXPECT_EQ(window->focusWidget(), window->guessField());
    }

    Question asked;
    answerNextQuestion(QStringLiteral("Give up"), asked);
    window->newCodeButton()->click();
    EXPECT_TRUE(listed(*window).isEmpty());
    ASSERT_EQ(gamesOver(), 1);
    EXPECT_EQ(heard->games[0].outcome, "Given up after 1 guess: the code was 5071");
    EXPECT_EQ(window->noteLabel()->text(), QStringLiteral("The game before counts as given up: its code was 5071."));
    guess(QStringLiteral("1234"));
    EXPECT_EQ(window->noteLabel()->text(), QString());
    answerNextQuestion(QStringLiteral("Give up"), asked);
    window->showCodeButton()->click();
    EXPECT_TRUE(window->outcomeLabel()->text().startsWith(QStringLiteral("Given up after 1 guess: the code was ")));
    EXPECT_EQ(gamesOver(), 2);
    EXPECT_EQ(window->focusWidget(), window->newCodeButton());
}

// Today's code is marked in the title and above the list with its date, and counts once a day: played
// again it is practice, said so, and left out of the statistics, which show the day's result.
TEST_F(CodeBreaking, CountsTodaysCodeOnceADayAndMarksIt)
{
    const ProgramDescription& program = quaddigProgram();
    PlayerStatisticsStore kept(PlayerStatisticsStore::forProgram(program).filePath());
    ASSERT_EQ(kept.clear(), std::nullopt);
    window = openCodeBreaking(nullptr, program, random);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Guess my code: Quaddig"));
    EXPECT_FALSE(window->todaysCodeLabel()->isVisible());
    const std::chrono::year_month_day today = localClock().today();
    const QString date = QString::fromStdString(isoDate(today));
    const QString todays = QString::fromStdString(todaysCode(CodeSet::distinctDigits, today).text().utf8());
    for (int round = 1; round <= 2; ++round) {
        window->todaysCodeButton()->click();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Guess my code: Quaddig, today's code of ") + date);
        EXPECT_TRUE(window->todaysCodeLabel()->isVisible());
        EXPECT_EQ(window->todaysCodeLabel()->text(),
                  round == 1 ? QStringLiteral("Today's code of %1.").arg(date)
                             : QStringLiteral("Today's code of %1, played again: practice, not counted.").arg(date));
        guess(todays);
        window->copyResultButton()->click();
        EXPECT_EQ(QApplication::clipboard()->text(),
                  QStringLiteral("Quaddig %1%2: 1 guess\n●●●●\n").arg(date, round == 1 ? QString() : QStringLiteral(", practice")));
    }
    EXPECT_EQ(window->noteLabel()->text(), QStringLiteral("Practice: today's code counts once a day, on its first game."));
    PlayerStatistics expected;
    expected.addFound(1);
    expected.addDaily(today, {DailyResult::Outcome::found, 1});
    EXPECT_EQ(kept.load(), StatisticsLoading(expected));

    window->statisticsButton()->click();
    auto* shown = window->findChild<QDialog*>(QStringLiteral("PlayerStatistics"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->findChild<QLabel*>(QStringLiteral("daysInARow"))->text(), QStringLiteral("1"));
    EXPECT_EQ(shown->findChild<QLabel*>(QStringLiteral("lastThirtyDays"))->text(), date + QStringLiteral(": found in 1 guess"));
    ASSERT_EQ(kept.clear(), std::nullopt);
}

// What the scores prove has a legend; a note that the shown proof contradicts is flagged; the proof's box
// is unavailable while the notes are off.
TEST_F(CodeBreaking, FlagsANoteThatTheProofContradicts)
{
    open(CodeSet::distinctDigits, Code(5071));
    EXPECT_FALSE(window->digitLegend()->isVisible());
    window->coachChoice(CoachPart::provedDigits)->setChecked(true);
    EXPECT_TRUE(window->digitLegend()->isVisible());
    EXPECT_TRUE(window->digitLegend()->text().startsWith(QStringLiteral("✓ and ✗ are your notes. Green: ")));
    guess(QStringLiteral("2349"));
    QToolButton* two = window->digitButton(2);
    two->click();
    EXPECT_EQ(two->text(), QStringLiteral("2✓!"));
    EXPECT_EQ(two->toolTip(),
              QStringLiteral("2: your note: in the code; the scores prove it is not in the code, against your note"));
    EXPECT_TRUE(two->styleSheet().contains(QStringLiteral("border")));
    two->click();
    EXPECT_EQ(two->text(), QStringLiteral("2✗"));
    EXPECT_FALSE(two->styleSheet().contains(QStringLiteral("border")));

    window->coachChoice(CoachPart::digitNotes)->setChecked(false);
    EXPECT_FALSE(window->coachChoice(CoachPart::provedDigits)->isEnabled());
    EXPECT_FALSE(window->digitLegend()->isVisible());
    window->coachChoice(CoachPart::digitNotes)->setChecked(true);
    EXPECT_TRUE(window->coachChoice(CoachPart::provedDigits)->isEnabled());
    EXPECT_TRUE(window->coachChoice(CoachPart::provedDigits)->isChecked());
}

// Every part off is a plain game, and each choice is the next window's.
TEST_F(CodeBreaking, CoachPartsAreRememberedAndAllOffIsAPlainGame)
{
    open(CodeSet::anyDigits, Code(3303));
    for (CoachPart part : everyCoachPart)
        window->coachChoice(part)->setChecked(false);
    guess(QStringLiteral("3330"));
    EXPECT_EQ(listed(*window), QStringList{"1 | 3330 | Б= 2  К= 2"});
    EXPECT_FALSE(window->fittingLabel()->isVisible());
    EXPECT_FALSE(window->hintButton()->isVisible());
    EXPECT_FALSE(window->digitButton(0)->isVisible());
    EXPECT_FALSE(window->reviewPanel()->isVisible());
    QTest::keyClick(window->guessField(), Qt::Key_H);
    EXPECT_FALSE(window->game().hint());
    delete window;

    open(CodeSet::anyDigits, Code(3303));
    for (CoachPart part : everyCoachPart)
        EXPECT_FALSE(window->coachChoice(part)->isChecked());
    window->coachChoice(CoachPart::liveReview)->setChecked(true);
    guess(QStringLiteral("0123"));
    EXPECT_TRUE(window->reviewPanel()->isVisible());
    waitForTheReview();
    EXPECT_EQ(window->reviewTable()->rowCount(), 1);
    EXPECT_TRUE(window->closingLabel()->text().startsWith(QStringLiteral("1 guess so far.")));
}

// Each game that ends goes once into the player's statistics of the program, which "Statistics…"
// shows.
TEST_F(CodeBreaking, CountsEachGameThatEndsInThePlayersStatistics)
{
    const ProgramDescription& program = quaddigProgram();
    PlayerStatisticsStore kept(PlayerStatisticsStore::forProgram(program).filePath());
    ASSERT_EQ(kept.clear(), std::nullopt);
    for (int digit : {5, 0, 7, 1})
        random.thenDraw(digit, 10);
    window = openCodeBreaking(nullptr, program, random);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    guess(QStringLiteral("1234"));
    guess(QStringLiteral("5071"));
    guess(QStringLiteral("5071"));
    window->newCodeButton()->click();
    window->showCodeButton()->click();
    PlayerStatistics expected;
    expected.addFound(2);
    expected.addGivenUp();
    EXPECT_EQ(kept.load(), StatisticsLoading(expected));

    window->statisticsButton()->click();
    auto* shown = window->findChild<QDialog*>(QStringLiteral("PlayerStatistics"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    ASSERT_EQ(kept.clear(), std::nullopt);
}

// A game that cannot be recorded says so under the field, and the line stays until the next game,
// whatever the window does meanwhile.
TEST_F(CodeBreaking, SaysUntilTheNextGameThatAGameCouldNotBeRecorded)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("player-statistics.txt"));
    ASSERT_TRUE(testing::writeFile(path, "not the statistics\n"));
    const auto store = std::make_shared<PlayerStatisticsStore>(path);
    const StatisticsLoading loading = store->load();
    const auto* unreadable = std::get_if<QString>(&loading);
    ASSERT_NE(unreadable, nullptr);
    const QString told = QStringLiteral("This game is not in your statistics: ") + *unreadable;
    open(CodeSet::distinctDigits, Code(5071));
    window->recordGamesIn(std::make_unique<StoredStatistics>(store));
    guess(QStringLiteral("1234"));
    EXPECT_EQ(window->noteLabel()->text(), QString());
    guess(QStringLiteral("5071"));
    EXPECT_EQ(window->outcomeLabel()->text(), QStringLiteral("Found in 2 guesses"));
    EXPECT_EQ(window->noteLabel()->text(), told);
    window->coachChoice(CoachPart::codesThatFit)->setChecked(true);
    QTest::keyClick(window, Qt::Key_7, Qt::AltModifier);
    waitForTheReview();
    EXPECT_EQ(window->noteLabel()->text(), told);
    EXPECT_EQ(testing::readAllOf(path), "not the statistics\n");

    window->newCodeButton()->click();
    EXPECT_EQ(window->noteLabel()->text(), QString());
}

// Today's code is the code of the player's own date: in a time zone fourteen hours ahead of UTC
// and in one twelve hours behind it, at any moment one of them has another date than UTC.
TEST_F(CodeBreaking, TodaysCodeFollowsThePlayersDateRatherThanUtcs)
{
    using namespace std::chrono;
    struct Zone {
        const char* tz;
        hours fromUtc;
    };
    const QByteArray zoneBefore = qgetenv("TZ");
    const bool zoneWasSet = qEnvironmentVariableIsSet("TZ");
    for (const Zone zone : {Zone{"<+14>-14", hours(14)}, Zone{"<-12>12", hours(-12)}}) {
        qputenv("TZ", zone.tz);
        tzset();
        const auto dateThere = [&] { return year_month_day(floor<days>(system_clock::now() + zone.fromUtc)); };
        year_month_day there;
        year_month_day seen;
        do {
            there = dateThere();
            seen = localClock().today();
        } while (dateThere() != there);
        EXPECT_TRUE(seen == there) << zone.tz;

        window = new CodeBreakingWindow(nullptr, CodeSet::distinctDigits, QStringLiteral("Quaddig"), random);
        window->todaysCodeButton()->click();
        guess(QString::fromStdString(todaysCode(CodeSet::distinctDigits, there).text().utf8()));
        EXPECT_EQ(window->outcomeLabel()->text(), QStringLiteral("Found in 1 guess")) << zone.tz;
        delete window;
    }
    if (zoneWasSet)
        qputenv("TZ", zoneBefore);
    else
        qunsetenv("TZ");
    tzset();
}

// The player's board: every code of the game while the codes that fit stay hidden; once the game
// is over, the codes that fit after each guess in the colours of the game's board, stepped through
// by its arrows or the review's rows, each cell saying its code and what ruled it out.
TEST_F(CodeBreaking, TheBoardShowsTheCodesThatFitAfterEachGuessOnceAskedOrOver)
{
    open(CodeSet::distinctDigits, Code(5071));
    GuessBoardView* board = window->boardView();
    GuessBoardPicture* picture = board->picture();
    EXPECT_FALSE(window->coachChoice(CoachPart::fittingOnBoard)->isChecked());
    EXPECT_GE(picture->cellPitch(), 3);
    const auto colourOf = [picture](int code) {
        picture->repaint();
        return QColor(picture->grab().toImage().pixel(picture->cellRect(Code(code)).center())).rgb() | 0xff000000u;
    };
    guess(QStringLiteral("1234"));
    guess(QStringLiteral("5017"));
    EXPECT_EQ(board->stepLabel()->text(), QStringLiteral("Every code of the game"));
    EXPECT_EQ(colourOf(7015), palette::skyBlue.pixel());
    EXPECT_EQ(picture->cellText(Code(1234)), QStringLiteral("1234"));
    EXPECT_FALSE(board->backButton()->isEnabled());

    window->coachChoice(CoachPart::fittingOnBoard)->setChecked(true);
    EXPECT_EQ(board->stepLabel()->text(), QStringLiteral("After guess 2 of 2: 5 codes fit"));
    EXPECT_EQ(picture->accessibleDescription(), QStringLiteral("5 codes fit"));
    EXPECT_EQ(colourOf(7015), palette::white.pixel());
    EXPECT_EQ(colourOf(1234), palette::skyBlue.pixel());
    EXPECT_EQ(colourOf(1233), palette::black.pixel());
    window->coachChoice(CoachPart::fittingOnBoard)->setChecked(false);

    guess(QStringLiteral("5071"));
    waitForTheReview();
    EXPECT_EQ(board->stepLabel()->text(), QStringLiteral("After guess 3 of 3: 1 code fits"));
    EXPECT_EQ(picture->cellText(Code(7015)), QStringLiteral("7015 was ruled out by guess 3 (5071, Б= 4  К= 0)"));
    EXPECT_FALSE(board->onButton()->isEnabled());
    board->backButton()->click();
    EXPECT_EQ(board->stepLabel()->text(), QStringLiteral("After guess 2 of 3: 5 codes fit"));
    EXPECT_EQ(picture->cellText(Code(7015)), QStringLiteral("7015 fits the scores of 2 guesses"));
    EXPECT_EQ(colourOf(7015), palette::white.pixel());
    const QRect firstRow = window->reviewTable()->visualRect(window->reviewTable()->model()->index(0, 0));
    QTest::mouseClick(window->reviewTable()->viewport(), Qt::LeftButton, {}, firstRow.center());
    EXPECT_EQ(board->stepLabel()->text(), QStringLiteral("After guess 1 of 3: 1,440 codes fit"));
    EXPECT_EQ(colourOf(7015), palette::aqua.pixel());

    // The keyboard reaches a cell, which the screen reader hears.
    picture->setFocus();
    QTest::keyClick(picture, Qt::Key_End);
    EXPECT_EQ(picture->keyboardCell(), Code(9999));
    QTest::keyClick(picture, Qt::Key_Up);
    EXPECT_EQ(picture->keyboardCell(), Code(9998));
    EXPECT_EQ(picture->accessibleDescription(), QStringLiteral("1,440 codes fit. 9998 is not a code of this game"));
    EXPECT_EQ(picture->codeAt(picture->cellRect(Code(5071)).center()), Code(5071));
}

// At three pixels a cell, as a laptop's screen leaves the board, each cell is filled whole in its
// turn's colour rather than framed in grey; from six pixels on, cells keep the game's frames.
TEST(CodeBreakingBoard, SmallCellsShowTheirColourWhole)
{
    ScriptedRandom random;
    testing::PreferencesInMemory preferences;
    testing::FixedClock clock;
    CodeBreakingSession session(CodeSet::distinctDigits, "Quaddig", random, preferences, clock);
    session.newCode();
    session.setCoachPart(CoachPart::fittingOnBoard, true);
    for (const char* guessed : {"1234", "5678"}) {
        session.editGuess(guessed);
        session.guessTyped();
    }
    struct SessionBoard final : ShownBoard {
        explicit SessionBoard(const CodeBreakingSession& session) : session(session) {}
        const GuessBoard& board() const override { return session.board(); }
        int guessesShown() const override { return session.boardGuessesShown(); }
        BoardPainting painting() const override { return BoardPainting::fittingAfterEachGuess; }
        const CodeBreakingSession& session;
    } shown(session);
    GuessBoardPicture picture(shown, nullptr);
    Code fitting;
    for (Code code : codesOf(CodeSet::distinctDigits))
        if (session.board().fitsAfter(code, 2))
            fitting = code;
    const auto colourShares = [&](int side) {
        picture.resize(side, side);
        picture.showSession();
        const QImage image = picture.grab().toImage();
        const QRect cell = picture.cellRect(fitting);
        int turnColoured = 0;
        int grey = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QRgb pixel = image.pixel(x, y) | 0xff000000u;
                turnColoured += pixel == palette::white.pixel() ? 1 : 0;
                grey += pixel == palette::gray.pixel() ? 1 : 0;
            }
        return std::pair(turnColoured, grey);
    };
    const auto [smallColour, smallGrey] = colourShares(310);
    ASSERT_EQ(picture.cellPitch(), 3);
    EXPECT_EQ(smallColour, 9);
    EXPECT_EQ(smallGrey, 0);
    const auto [largeColour, largeGrey] = colourShares(820);
    ASSERT_EQ(picture.cellPitch(), 8);
    EXPECT_EQ(largeColour, 36);
    EXPECT_EQ(largeGrey, 28);
}

// A screen reader hears the scores in words, in the list and in the review, and only the columns
// that show; the review's figures are written as the player's language writes them.
TEST_F(CodeBreaking, ScoresAreReadInWordsAndHiddenColumnsAreNotThere)
{
    open(CodeSet::distinctDigits, Code(5071));
    guess(QStringLiteral("1234"));
    guess(QStringLiteral("5017"));
    QTreeWidget* list = window->guessList();
    EXPECT_EQ(list->columnCount(), 3);
    EXPECT_EQ(list->topLevelItem(0)->data(2, Qt::AccessibleTextRole).toString(), QStringLiteral("0 bulls, 1 cow"));
    EXPECT_EQ(list->topLevelItem(1)->data(2, Qt::AccessibleTextRole).toString(), QStringLiteral("2 bulls, 2 cows"));
    window->coachChoice(CoachPart::codesThatFit)->setChecked(true);
    EXPECT_EQ(list->columnCount(), 4);
    EXPECT_EQ(list->headerItem()->text(3), QStringLiteral("Codes that fit"));
    QLocale::setDefault(QLocale(QLocale::Russian));
    guess(QStringLiteral("5071"));
    waitForTheReview();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(window->reviewTable()->item(2, 1)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("4 bulls, 0 cows"));
    EXPECT_EQ(spokenGuessBars({QStringLiteral("yours"), {{1, 2}, {4, 1}}}), QStringLiteral("1 guess: 2 games, 4 guesses: 1 game"));
    EXPECT_TRUE(window->closingLabel()->text().contains(QRegularExpression(QStringLiteral(" \\d+,\\d\\d "))))
        << window->closingLabel()->text().toStdString();
}

// Alone, as --guess starts it, the window is the program's: its icon, the game's menu by Shift+F10
// or a right-click, How to play by F1, and Ctrl+Q ends it.
TEST(CodeBreakingAlone, IsAWindowOfTheProgramWithItsIconAndTheGamesMenu)
{
    QStandardPaths::setTestModeEnabled(true);
    ScriptedRandom random;
    for (int digit : Code(5071).digits())
        random.thenDraw(digit, 10);
    QPointer<CodeBreakingWindow> window = openCodeBreaking(nullptr, quaddigProgram(), random);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(window->windowType(), Qt::Window);
    EXPECT_EQ(window->windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_RGB32),
              programIconImage(quaddigProgram().iconColour, 32).convertToFormat(QImage::Format_RGB32));
    const QStringList menu{"How to play…", "About Quaddig…", "Statistics…", "Puzzles…", "Duel…", "Quit"};
    EXPECT_EQ(testing::menuOpenedBy([&] { QTest::keyClick(window->guessField(), Qt::Key_F10, Qt::ShiftModifier); }),
              menu);
    EXPECT_EQ(testing::menuSeenAt(*window, QPoint(5, 5)), menu);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->guessField(), Qt::Key_F1);
    auto* howToPlay = window->findChild<QDialog*>(QStringLiteral("HowToPlay"));
    ASSERT_NE(howToPlay, nullptr);
    EXPECT_TRUE(howToPlay->isVisible());
    howToPlay->close();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QSignalSpy finished(window.data(), &QDialog::finished);
    QTest::keyClick(window->guessField(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
}

// The main window opens it beside the game by Ctrl+G or its menu, once; its own picture stays.
TEST(CodeBreakingFromTheGame, OpensOnceBesideTheGameByCtrlGOrTheMenu)
{
    testing::WindowUnderTest game(quaddigProgram());
    game.showUntilActive();
    const QImage before = game.window.canvas().image();
    QTest::keyClick(&game.window, Qt::Key_G, Qt::ControlModifier);
    CodeBreakingWindow* opened = codeBreakingWindowOf(&game.window);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    opened->guessField()->setText(QStringLiteral("1234"));
    QTest::keyClick(opened->guessField(), Qt::Key_Return);
    // Closed and opened again from the menu, it is the same window with its game.
    QTest::keyClick(opened, Qt::Key_Escape);
    EXPECT_FALSE(opened->isVisible());
    testing::menuSeenAt(game.window, QPoint(400, 400), {}, QStringLiteral("Guess my code…"));
    EXPECT_EQ(game.window.findChildren<CodeBreakingWindow*>().size(), 1);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->game().guessCount(), 1);
    EXPECT_EQ(game.window.canvas().image(), before);
    testing::closeTopLevelWidgets(&game.window);
}

// The game in progress outlives the program: ended by the game window's Escape, the program
// started again brings Guess my code back where the player left it, at Ctrl+G.
TEST(CodeBreakingFromTheGame, ComesBackAfterTheGameWindowsEscape)
{
    const ProgramDescription& program = quaddigProgram();
    testing::forgetKeptCodeBreakingGames(program);
    const Code todays = todaysCode(CodeSet::distinctDigits, localClock().today());
    const QString guesses[] = {todays.number() == 1234 ? QStringLiteral("5678") : QStringLiteral("1234"),
                               todays.number() == 9870 ? QStringLiteral("6543") : QStringLiteral("9870")};
    QStringList rowsPlayed;
    {
        testing::WindowUnderTest game(program);
        game.showUntilActive();
        QTest::keyClick(&game.window, Qt::Key_G, Qt::ControlModifier);
        CodeBreakingWindow* opened = codeBreakingWindowOf(&game.window);
        ASSERT_NE(opened, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(opened));
        opened->todaysCodeButton()->click();
        for (const QString& guessed : guesses) {
            opened->guessField()->setText(guessed);
            QTest::keyClick(opened->guessField(), Qt::Key_Return);
        }
        opened->digitButton(7)->click();
        ASSERT_EQ(opened->digitButton(7)->text(), QStringLiteral("7✓"));
        rowsPlayed = listed(*opened);
        ASSERT_EQ(rowsPlayed.size(), 2);
        game.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window));
        game.pressEscape();
        EXPECT_EQ(game.quitCount, 1);
        testing::closeTopLevelWidgets(&game.window);
    }
    testing::WindowUnderTest again(program);
    again.showUntilActive();
    QTest::keyClick(&again.window, Qt::Key_G, Qt::ControlModifier);
    CodeBreakingWindow* resumed = codeBreakingWindowOf(&again.window);
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(listed(*resumed), rowsPlayed);
    EXPECT_EQ(resumed->digitButton(7)->text(), QStringLiteral("7✓"));
    EXPECT_TRUE(resumed->session().playingTodaysCode());
    EXPECT_EQ(resumed->noteLabel()->text(), QString());
    resumed->guessField()->setText(QString::fromStdString(todays.text().utf8()));
    QTest::keyClick(resumed->guessField(), Qt::Key_Return);
    EXPECT_EQ(resumed->outcomeLabel()->text(), QStringLiteral("Found in 3 guesses"));
    EXPECT_EQ(testing::keptCodeBreakingFiles(program), QStringList());
    testing::closeTopLevelWidgets(&again.window);
}

// Two windows of Guess my code at once, as two runs of --guess open them, keep a game each; the
// windows opened after them take up each game, the latest first, and the one that follows starts
// afresh.
TEST(CodeBreakingAlone, TwoWindowsKeepAGameEachAndTheNextWindowsTakeThemUp)
{
    QStandardPaths::setTestModeEnabled(true);
    const ProgramDescription& program = quaddigProgram();
    testing::forgetKeptCodeBreakingGames(program);
    ScriptedRandom random;
    const auto play = [](CodeBreakingWindow& window, const QString& guessed) {
        window.guessField()->setText(guessed);
        QTest::keyClick(window.guessField(), Qt::Key_Return);
    };
    const auto guessesOf = [](const CodeBreakingWindow& window) {
        QStringList guesses;
        for (const ScoredGuess& scored : window.game().guesses())
            guesses.push_back(QString::fromStdString(scored.guess.text().utf8()));
        return guesses;
    };
    {
        std::unique_ptr<CodeBreakingWindow> first(openCodeBreaking(nullptr, program, random));
        play(*first, QStringLiteral("1234"));
        std::unique_ptr<CodeBreakingWindow> second(openCodeBreaking(nullptr, program, random));
        EXPECT_EQ(guessesOf(*second), QStringList());
        play(*second, QStringLiteral("5678"));
        play(*first, QStringLiteral("9012"));
        play(*second, QStringLiteral("3456"));
        EXPECT_EQ(testing::keptCodeBreakingFiles(program).size(), 2);
    }
    std::unique_ptr<CodeBreakingWindow> latest(openCodeBreaking(nullptr, program, random));
    std::unique_ptr<CodeBreakingWindow> next(openCodeBreaking(nullptr, program, random));
    std::unique_ptr<CodeBreakingWindow> fresh(openCodeBreaking(nullptr, program, random));
    EXPECT_EQ(guessesOf(*latest), (QStringList{"5678", "3456"}));
    EXPECT_EQ(guessesOf(*next), (QStringList{"1234", "9012"}));
    EXPECT_EQ(guessesOf(*fresh), QStringList());
    latest.reset();
    next.reset();
    fresh.reset();
    testing::forgetKeptCodeBreakingGames(program);
}

// A kept file that cannot be read is said under the field and kept aside, out of the next game's
// way.
TEST(CodeBreakingFromTheGame, SaysAKeptGameCouldNotBeReadAndKeepsItAside)
{
    QStandardPaths::setTestModeEnabled(true);
    testing::forgetKeptCodeBreakingGames(quaddigProgram());
    // Kept as earlier versions kept it, in one file beside the folder of the games kept.
    const QString kept = CodeBreakingStore::forProgram(quaddigProgram()).earlierFile();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(kept).absolutePath()));
    ASSERT_TRUE(testing::writeFile(kept, "quaddig-guess-my-code 1\ncodes four-different-digits\ncode 1123\n"));
    testing::WindowUnderTest game(quaddigProgram());
    game.showUntilActive();
    QTest::keyClick(&game.window, Qt::Key_G, Qt::ControlModifier);
    CodeBreakingWindow* opened = codeBreakingWindowOf(&game.window);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->noteLabel()->text().startsWith(
        QStringLiteral("The game kept from the last time could not be brought back: Cannot read the game of Guess my code from ")))
        << opened->noteLabel()->text().toStdString();
    EXPECT_TRUE(opened->noteLabel()->text().endsWith(QStringLiteral("line 3: \"code 1123\": not a code of four different digits")));
    EXPECT_TRUE(listed(*opened).isEmpty());
    EXPECT_FALSE(QFile::exists(kept));
    EXPECT_EQ(testing::keptCodeBreakingFiles(quaddigProgram()), QStringList());
    const QStringList aside = testing::keptCodeBreakingFiles(quaddigProgram(), QStringLiteral("*.unreadable"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(testing::readAllOf(aside.front()), "quaddig-guess-my-code 1\ncodes four-different-digits\ncode 1123\n");
    testing::forgetKeptCodeBreakingGames(quaddigProgram());
    testing::closeTopLevelWidgets(&game.window);
}

} // namespace
} // namespace quaddig
