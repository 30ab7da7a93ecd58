// What a screen reader finds in the window: the controls named in words, and the board and log
// as text that follows the game.

#include "app/program.h"
#include "window/game/main_window.h"

#include "display/board_description.h"
#include "support/window_fixture.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <vector>

namespace quaddig {
namespace {

// What the tests need is copied out of the event, which belongs to its sender. The object is kept
// for comparison and not dereferenced, so an entry may outlast it.
struct HeardEvent {
    QAccessible::Event type;
    QObject* object;
};

// Every accessibility event, as a screen reader would get it.
std::vector<HeardEvent> heardEvents;

// QAccessible takes a plain function as its handler, with no place for a context, which is why the
// events go into a variable of the namespace rather than into the fixture.
void hear(QAccessibleEvent* event)
{
    heardEvents.push_back({event->type(), event->object()});
}

class Accessibility : public testing::WindowFixture {
protected:
    // Qt sends accessibility events only while a screen reader is active, which the platform
    // alone can say.
    static void SetUpTestSuite()
    {
        // The handler goes in before the events are switched on, and TearDownTestSuite undoes the
        // two in reverse. Both are global to the process, so they are set once for the suite and
        // taken back for the tests of other suites.
        QAccessible::installUpdateHandler(hear);
        setScreenReaderActive(true);
    }
    static void TearDownTestSuite()
    {
        setScreenReaderActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    static void setScreenReaderActive(bool active)
    {
        // Reached through Qt's private headers, as the public interface has no such switch. A
        // platform plugin without accessibility support gives null, which the assertion reports.
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(platform, nullptr);
        platform->setActive(active);
    }

    void SetUp() override
    {
        // The base sets the window up first. The events this raises are then dropped, so each test
        // hears just what its own actions cause.
        WindowFixture::SetUp();
        heardEvents.clear();
    }

    static QAccessibleInterface* interfaceOf(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
    // The board is a child of the window's interface without being one of its controls, so it is
    // reached by position, as the last child. The const_cast is there because Qt's query takes a
    // non-const object.
    QAccessibleInterface* board() const
    {
        QAccessibleInterface* windowInterface = interfaceOf(const_cast<MainWindow*>(&window));
        return windowInterface->child(windowInterface->childCount() - 1);
    }
    QString boardText(QAccessible::Text type) const { return board()->text(type); }
    QString guessText() const { return QString::fromStdString(state().guess.text().utf8()); }
    // Looks through everything heard since the last clear, in any order. A test that wants to know
    // what one click caused has to clear heardEvents before it.
    static bool heard(QAccessible::Event type, QObject* object)
    {
        return std::ranges::any_of(
            heardEvents, [&](const HeardEvent& event) { return event.type == type && event.object == object; });
    }
    QObject* boardObject() const { return board()->object(); }
};

TEST_P(Accessibility, ControlsAreNamedInWordsAndDescribedWhileTheirCaptionsStay)
{
    // The names stand in the order of the buttons, so button n has the name at n − 1. There are 14
    // and not 15, since 3 bulls and 1 cow cannot occur: with three digits in place, the fourth has
    // no wrong place left to stand in.
    const char* const responseNames[] = {
        "0 bulls, 0 cows", "0 bulls, 1 cow",  "0 bulls, 2 cows", "0 bulls, 3 cows", "1 bull, 0 cows",
        "1 bull, 1 cow",   "1 bull, 2 cows",  "1 bull, 3 cows",  "2 bulls, 0 cows", "2 bulls, 1 cow",
        "2 bulls, 2 cows", "3 bulls, 0 cows", "0 bulls, 4 cows", "4 bulls, 0 cows",
    };
    for (int number = 1; number <= MainWindow::responseButtonCount; ++number) {
        QPushButton* button = window.responseButton(number);
        QAccessibleInterface* spoken = interfaceOf(button);
        ASSERT_NE(spoken, nullptr) << number;
        EXPECT_EQ(spoken->role(), QAccessible::Button) << number;
        EXPECT_EQ(spoken->text(QAccessible::Name), responseNames[number - 1]) << number;
        EXPECT_FALSE(spoken->text(QAccessible::Description).isEmpty()) << number;
        EXPECT_TRUE(button->text().startsWith("Б= ")) << "caption of " << number;
    }
    // Four bulls end the game and three do not, so the description has to tell more than the
    // general meaning of a score.
    EXPECT_NE(interfaceOf(window.responseButton(14))->text(QAccessible::Description),
              interfaceOf(window.responseButton(12))->text(QAccessible::Description));

    QAccessibleInterface* entry = interfaceOf(window.entryField());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->role(), QAccessible::EditableText);
    EXPECT_EQ(entry->text(QAccessible::Name), "Secret");
    EXPECT_FALSE(entry->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(entry->text(QAccessible::Value), "XXXX");

    struct Command {
        QPushButton* button;
        QString caption;
    };
    const Command commands[] = {
        {window.customToggle(), "Custom off"}, {window.newGameButton(), "New game"}, {window.randomButton(), "Random"}};
    for (const Command& command : commands) {
        QAccessibleInterface* spoken = interfaceOf(command.button);
        EXPECT_EQ(spoken->text(QAccessible::Name), command.caption);
        EXPECT_FALSE(spoken->text(QAccessible::Description).isEmpty()) << command.caption.toStdString();
        EXPECT_EQ(command.button->text(), command.caption);
    }
}

TEST_P(Accessibility, BoardIsTheWindowsLastChildWithoutFocusOrPixels)
{
    QAccessibleInterface* windowInterface = interfaceOf(&window);
    // The 14 response buttons and four more controls, the entry field, Custom, New game and
    // Random, make 18. Children count from 0, so the board has index 18 and the window 19 children
    // in all.
    const int controlCount = MainWindow::responseButtonCount + 4;
    ASSERT_EQ(windowInterface->childCount(), controlCount + 1);
    QAccessibleInterface* spokenBoard = board();
    ASSERT_NE(spokenBoard, nullptr);
    // Asking for the interface of the board's object must lead back to the same interface. Events
    // carry the object, and a screen reader finds the board through it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(spokenBoard->object()), spokenBoard);
    EXPECT_EQ(windowInterface->indexOfChild(spokenBoard), controlCount);
    EXPECT_EQ(spokenBoard->parent(), windowInterface);
    EXPECT_EQ(spokenBoard->text(QAccessible::Name), "Board and log");
    EXPECT_FALSE(spokenBoard->state().focusable);
    EXPECT_FALSE(spokenBoard->state().invisible);
    // Accessible rectangles and childAt() work in screen coordinates, so the window's points are
    // mapped before they are compared.
    const QPoint cellOnScreen = window.mapToGlobal(QPoint(400, 400));
    EXPECT_TRUE(spokenBoard->rect().contains(cellOnScreen));
    EXPECT_EQ(windowInterface->childAt(cellOnScreen.x(), cellOnScreen.y()), spokenBoard);
    const QPoint buttonOnScreen = window.mapToGlobal(window.randomButton()->geometry().center());
    EXPECT_EQ(windowInterface->childAt(buttonOnScreen.x(), buttonOnScreen.y()), interfaceOf(window.randomButton()));
    EXPECT_EQ(QApplication::focusWidget(), window.responseButton(1));
}

TEST_P(Accessibility, BoardReadsTheGuessTheCodesInPlayAndTheLog)
{
    // The secret is "XXXX", which every guess scores 0:0 against.
    const QString codeSetSize = QString::number(window.game().codeSetSize());
    const QString firstGuess = guessText();
    // The line holds the number, the guess, its score against the secret, and the size of the code
    // set after the star. With distinct digits that is 10·9·8·7 = 5040, and with repeats 10000.
    const QString firstLine = "1  " + firstGuess + " 0:0 *" + codeSetSize;
    EXPECT_EQ(boardText(QAccessible::Description), "Guess 1: " + firstGuess + ". " + codeSetSize + " codes in play");
    EXPECT_EQ(boardText(QAccessible::Value), firstLine);

    // The click answers 0:1, yet both lines of the log go on showing 0:0: they show the score
    // against the secret XXXX, not the answer given. The answer shows in the number of survivors.
    click(window.responseButton(2));
    const QString survivors = QString::number(state().survivorCount);
    EXPECT_EQ(boardText(QAccessible::Description), "Guess 2: " + guessText() + ". " + survivors + " codes in play");
    const QString log = boardText(QAccessible::Value);
    EXPECT_EQ(log, firstLine + "\n2  " + guessText() + " 0:0 +" + survivors);

    // Screen readers read longer text through this interface piece by piece, so its length and its
    // contents have to agree with the value.
    QAccessibleTextInterface* text = board()->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), log.size());
    EXPECT_EQ(text->text(0, text->characterCount()), log);

    EXPECT_TRUE(heard(QAccessible::DescriptionChanged, boardObject()));
    EXPECT_TRUE(heard(QAccessible::TextInserted, boardObject()));
}

TEST_P(Accessibility, EveryMoveThatChangesTheLogIsAnnounced)
{
    click(window.customToggle());
    click(window.responseButton(5));
    // Either event is accepted, as both tell a screen reader that the text has changed.
    EXPECT_TRUE(heard(QAccessible::TextInserted, boardObject()) || heard(QAccessible::TextUpdated, boardObject()));
    heardEvents.clear();
    click(window.responseButton(14));
    EXPECT_TRUE(boardText(QAccessible::Description).endsWith("Victory!"));
    EXPECT_TRUE(heard(QAccessible::DescriptionChanged, boardObject()));
    heardEvents.clear();
    // The log shrinks to the one line of the new game, so the change is an update of the text and
    // not an insertion. The line ends after the guess, with no score.
    click(window.newGameButton());
    EXPECT_TRUE(boardText(QAccessible::Description).startsWith("Guess 1: "));
    EXPECT_EQ(boardText(QAccessible::Value), "1  " + guessText() + " ");
    EXPECT_TRUE(heard(QAccessible::TextUpdated, boardObject())) << "the log was wiped";
    heardEvents.clear();
    // Random fills the entry field and leaves the guess and the log alone, so announcing the board
    // again would be mere noise.
    click(window.randomButton());
    EXPECT_FALSE(heard(QAccessible::DescriptionChanged, boardObject())) << "nothing on the board changed";
}

TEST_P(Accessibility, ContradictionIsDescribedWithTheWayBack)
{
    // Every "0 bulls, 0 cows" strikes the guess's digits out, the guess among them.
    for (int answers = 0; answers < 12 && state().survivorCount > 0; ++answers)
        click(window.responseButton(1));
    // Two answers are enough with distinct digits: ten digits less four and four leave two, too
    // few for a code. With repeats each answer strikes out at least one digit, so ten suffice, and
    // the loop's limit of 12 is there to stop a game that does not converge.
    ASSERT_EQ(state().survivorCount, 0);
    const QString description = boardText(QAccessible::Description);
    EXPECT_TRUE(description.contains("0 codes in play")) << description.toStdString();
    EXPECT_TRUE(description.contains("0 codes in play: no code fits the answers. Answer ")) << description.toStdString();
    EXPECT_TRUE(description.endsWith("Right-click the log to change it.")) << description.toStdString();
    EXPECT_TRUE(heard(QAccessible::DescriptionChanged, boardObject()));
}

// After a sentence with its own full stop, the victory follows without a second one.
TEST_P(Accessibility, VictoryAfterAContradictionIsOneMoreSentence)
{
    for (int answers = 0; answers < 12 && state().survivorCount > 0; ++answers)
        click(window.responseButton(1));
    ASSERT_EQ(state().survivorCount, 0);
    // Four bulls are accepted even when no code fits, and the explanation of the contradiction
    // stays in the description with the victory after it.
    click(window.responseButton(MainWindow::responseButtonCount));
    const QString description = boardText(QAccessible::Description);
    EXPECT_TRUE(description.endsWith("to change it. Victory!")) << description.toStdString();
    EXPECT_FALSE(description.contains("..")) << description.toStdString();
}

TEST_P(Accessibility, TheNoticeOfAContradictionIsAnAlertOnce)
{
    for (int answers = 0; answers < 12 && state().survivorCount > 0; ++answers)
        click(window.responseButton(1));
    ASSERT_EQ(state().survivorCount, 0);
    // The alert has to come from the notice itself, whose description repeats its visible text, so
    // that what is spoken matches what is shown.
    Notice* notice = window.contradictionNotice();
    ASSERT_TRUE(notice->isVisible());
    EXPECT_TRUE(heard(QAccessible::Alert, notice));
    EXPECT_EQ(notice->accessibleDescription(), notice->text());
    heardEvents.clear();
    // One more 0:0 leaves the contradiction as it was. The notice need not interrupt the player
    // again, and clearing the events first makes a second alert show up.
    click(window.responseButton(1));
    EXPECT_FALSE(heard(QAccessible::Alert, notice)) << "the same contradiction, told again";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Accessibility, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return std::string(info.param->title); });

} // namespace
} // namespace quaddig
