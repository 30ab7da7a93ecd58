// The commands that open only when asked for: undo and redo, the board's tooltips, copying the
// game, the menu from a right-click or the keys, "How to play" and "About".

#include "app/program.h"
#include "window/dialogs/help.h"
#include "window/game/main_window.h"

#include "core/scoring.h"
#include "diagnosis/answer_diagnosis.h"
#include "display/palette.h"
#include "support/menu_reading.h"
#include "support/window_fixture.h"
#include "version.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextBrowser>
#include <QFile>
#include <QTextCharFormat>
#include <QTextList>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <set>

#include <functional>

namespace quaddig {
namespace {

using testing::cellCentre;
using testing::logLine;
using testing::menuOpenedBy;
using testing::MenuReading;
using testing::menuSeenAt;

// All that undo gives back: the game, the picture and the controls.
struct Moment {
    // Comparing the whole game state, not just the guess, means undo must also give back the turn,
    // the codes left in play and the mode.
    GameState state;
    QImage picture;
    QString entryText;
    QString toggleCaption;
    bool entryEnabled;
    bool newGameEnabled;

    // Memberwise: two moments are equal only if the state, the pixels and the texts and enabled
    // states of the controls all agree. QImage compares by content, so a wrongly repainted cell
    // fails the comparison even when the game state is right.
    bool operator==(const Moment&) const = default;
};

// Runs each test once for every program in the list at the end. GetParam() points to that program,
// and tests branch on its rules.codeSet where the expected text or count depends on whether digits
// may repeat.
class Commands : public testing::WindowFixture {
public:
    // Sends the keys to the widget with the focus, as a real keyboard would, so a text field can
    // take them before the window's commands do. With no focus they go to the window. Events are
    // processed before returning, so the caller reads the finished result.
    void press(QKeySequence keys)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keySequence(focused ? focused : &window, keys);
        QApplication::processEvents();
    }
    void undo() { press(QKeySequence(Qt::CTRL | Qt::Key_Z)); }
    void redo() { press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)); }
    // The picture is a deep copy, so that later painting on the canvas cannot change a moment
    // already recorded.
    Moment moment() const
    {
        return {window.game().state(),
                window.canvas().image().copy(),
                window.entryField()->text(),
                window.customToggle()->text(),
                window.entryField()->isEnabled(),
                window.newGameButton()->isEnabled()};
    }
    // Answers so that no code is left in play: 3 bulls, then the same guess answered 0:0.
    void contradict()
    {
        // Codes that fit 3:0 differ from the guess in exactly one place, so two of them share at
        // least two places: against 1234, both 1235 and 5234 keep the 2 and the 3. Answering 0:0
        // to such a code therefore leaves none.
        answer(12);
        answer(1);
    }
};

// The menu's items alone, " (off)" after those disabled.
constexpr MenuReading itemsMarkedOff{.marksDisabledItems = true, .listsSubmenus = false};

// One row of the table below: `before` brings the game to the starting point, and `move` makes the
// step under test. `move` must be a single undoable step, because exactly one undo has to reverse
// it.
struct Sequence {
    const char* name;
    // The fixture is passed in, so the table's lambdas capture nothing and still drive the window
    // of the running test.
    std::function<void(Commands&)> before;
    std::function<void(Commands&)> move;
};

TEST_P(Commands, UndoGivesBackTheStateAndPictureBeforeEveryMoveAndRedoThoseAfterIt)
{
    const auto nothing = [](Commands&) {};
    const auto answerOneCow = [](Commands& c) { c.answer(2); };
    const auto newGame = [](Commands& c) { c.click(c.window.newGameButton()); };
    const Sequence sequences[] = {
        {"first answer", nothing, answerOneCow},
        {"third answer", [](Commands& c) { c.answer(2); c.answer(5); }, [](Commands& c) { c.answer(1); }},
        {"four bulls", answerOneCow, [](Commands& c) { c.answer(14); }},
        {"Random", answerOneCow, [](Commands& c) { c.click(c.window.randomButton()); }},
        {"the toggle", answerOneCow, [](Commands& c) { c.click(c.window.customToggle()); }},
        {"custom game", [](Commands& c) { c.click(c.window.customToggle()); c.click(c.window.newGameButton()); },
         answerOneCow},
        {"a contradiction", [](Commands& c) { c.answer(12); }, [](Commands& c) { c.answer(1); }},
        {"after a contradiction", [](Commands& c) { c.contradict(); }, answerOneCow},
        {"New game", [](Commands& c) { c.click(c.window.randomButton()); c.answer(2); c.answer(5); }, newGame},
        {"New game in custom mode", [](Commands& c) { c.click(c.window.customToggle()); c.answer(3); }, newGame},
    };
    // The sequences share one window, so each has to leave a game that the next can start from.
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        sequence.before(*this);
        // Taken after `before` and just ahead of the move, so it holds exactly what one undo must
        // restore.
        const Moment beforeMove = moment();
        sequence.move(*this);
        const Moment afterMove = moment();
        undo();
        EXPECT_TRUE(moment() == beforeMove);
        // Undo has to leave the move available for redo, or the next step would compare an
        // unchanged game.
        EXPECT_TRUE(window.redoAction()->isEnabled());
        redo();
        EXPECT_TRUE(moment() == afterMove);
        window.responseButton(1)->setFocus();
        // Ends with custom mode off whichever way the sequence left it: from on, one click turns
        // it off; from off, the first click turns it on and the second turns it off again.
        click(window.customToggle());
        if (window.game().state().customMode)
            click(window.customToggle());
        click(window.newGameButton());
        // New game does not clear the history, so later sequences run on top of the moves of
        // earlier ones. Only the latest step is undone each time.
        EXPECT_TRUE(window.undoAction()->isEnabled()) << "New game can be taken back";
    }
}

// Two answers are followed by three undos: the third finds nothing to take back and must change
// nothing.
TEST_P(Commands, UndoReachesTheStartOfTheGameAndNoFurther)
{
    const Moment start = moment();
    EXPECT_FALSE(window.undoAction()->isEnabled());
    answer(2);
    answer(5);
    undo();
    undo();
    undo();
    EXPECT_TRUE(moment() == start);
    EXPECT_FALSE(window.undoAction()->isEnabled());
    // Ctrl+Y is a second key for redo. After both answers were taken back it restores only the
    // first, so turnIndex goes from 0 to 1 and the second answer still waits to be redone.
    press(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(window.game().state().turnIndex, 1);
    // The answer still waiting for redo was 5. Giving 1 in its place starts another course of
    // play, so redo has nothing left to offer.
    answer(1);
    EXPECT_FALSE(window.redoAction()->isEnabled()) << "another answer forgets what was taken back";
}

TEST_P(Commands, InTheEntryFieldCtrlZUndoesTheTypingAndLeavesTheGameAlone)
{
    answer(2);
    QLineEdit* entry = window.entryField();
    click(entry);
    // Selecting first makes the typing replace the XXXX in the field; otherwise the digits would
    // be added to it.
    entry->selectAll();
    QTest::keyClicks(entry, "12");
    ASSERT_EQ(entry->text(), "12");
    const GameState before = window.game().state();
    // The focus is in the entry field, so the field takes the keys and undoes its own typing in
    // one step.
    undo();
    EXPECT_EQ(entry->text(), "XXXX");
    EXPECT_TRUE(window.game().state() == before);
    // One answer was given before the typing. A turnIndex of 0 would mean that the keys had
    // reached the game's undo as well.
    EXPECT_EQ(window.game().state().turnIndex, 1);
}

TEST_P(Commands, TheBoardsTooltipNamesTheCodeAndItsState)
{
    random.thenSlot(1, 1440);
    answer(13); // four cows
    const Code guess = window.game().state().guess;
    EXPECT_EQ(window.boardToolTip(cellCentre(guess.number())), QString::fromStdString(guess.text().utf8()) + ": in play");
    // The struck cell must be a code of the game, or its tooltip would say that it is not one.
    // 9999 repeats a digit, so where digits must differ 9876 stands in for it.
    const int struck = GetParam()->rules.codeSet == CodeSet::distinctDigits ? 9876 : 9999;
    const QString firstAnswer = window.boardToolTip(cellCentre(struck));
    EXPECT_TRUE(firstAnswer.endsWith("struck out by answer 1, 0:4")) << firstAnswer.toStdString();
    // 1111 is a code only where digits may repeat, so its text is checked only in the game of
    // distinct digits.
    const QString repeated = window.boardToolTip(cellCentre(1111));
    if (GetParam()->rules.codeSet == CodeSet::distinctDigits) {
        EXPECT_EQ(repeated, "1111: not a code of this game");
    }
    EXPECT_TRUE(window.boardToolTip(QPoint(900, 300)).isEmpty()) << "off the board";
    // With the answer taken back, the same cell must read as in play again: the tooltip follows
    // the current state, not the history.
    undo();
    EXPECT_EQ(window.boardToolTip(cellCentre(struck)), QString::fromStdString(codeText(struck).utf8()) + ": in play");
}

TEST_P(Commands, AfterAContradictionEveryCellSaysSo)
{
    contradict();
    ASSERT_EQ(window.game().state().survivorCount, 0);
    // 0 and 9999 are the lowest and highest cells. Their digits repeat, so in the game of distinct
    // digits they are not codes at all, yet the contradiction must be told there too.
    for (int code : {0, 1234, 9999}) {
        const QString tip = window.boardToolTip(cellCentre(code));
        // The leading line break is part of the check: the contradiction starts a line of its own
        // below what the tooltip says of the cell.
        EXPECT_TRUE(tip.contains("\nno code fits the answers. Answer ")) << tip.toStdString();
        EXPECT_TRUE(tip.endsWith(" Right-click the log to change it.")) << tip.toStdString();
    }
    undo();
    EXPECT_FALSE(window.boardToolTip(cellCentre(1234)).contains("no code fits"));
}

TEST_P(Commands, CopyGamePutsTheLogOnTheClipboardLineByLine)
{
    click(window.customToggle());
    // Queued before New game is clicked, since the game draws its first guess then. It makes 1234
    // the first line of the log.
    random.thenDraw(1234, 10000);
    click(window.newGameButton());
    random.thenSlot(1, 2);
    answer(2);
    // With the focus on an answer button, the copy keys cannot be taken by the entry field for its
    // own text.
    window.responseButton(1)->setFocus();
    press(QKeySequence::Copy);
    const QString copied = QApplication::clipboard()->text();
    // The count on a line is the number of codes in play when the guess was made, not after its
    // answer. The first line therefore shows the size of the whole code set although 0:1 has
    // already struck codes out.
    const QString count = QString::number(window.game().codeSetSize());
    const QString secondGuess = QString::fromStdString(window.game().state().guess.text().utf8());
    // The second guess is still open, so its line stops after the code, without the space that
    // would come before an answer.
    const QString log = "1  1234 0:1 " + count + "\n2  " + secondGuess + "\n";
    EXPECT_EQ(copied, log) << "no line ends in a space";

    answer(14);
    press(QKeySequence::Copy);
    // A win adds a line of its own. The winning guess keeps its bare line, so the text copied
    // before is still the exact beginning of this one.
    EXPECT_EQ(QApplication::clipboard()->text(), log + "Victory!\n");
    undo();
    press(QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), log) << "four bulls taken back";
}

TEST_P(Commands, ARightClickOnTheBoardOrTheLogOpensTheMenu)
{
    struct Place {
        QPoint point;
        bool opensMenu;
    };
    // The first point lies on the board and the second on the log. The two at x = 880 lie among
    // the controls, where a right-click must open nothing.
    const Place places[] = {{{400, 400}, true}, {{900, 700}, true}, {{880, 148}, false}, {{880, 20}, false}};
    for (const Place& place : places) {
        const auto rightClick = [&] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, place.point, window.mapToGlobal(place.point));
            // The event goes to the widget under the point, as a real click would, and to the
            // window itself where no child widget lies there.
            QApplication::sendEvent(window.childAt(place.point) ? window.childAt(place.point) : &window, &event);
        };
        const QStringList seen = menuOpenedBy(rightClick, itemsMarkedOff);
        const QString about = QStringLiteral("About %1…").arg(QString::fromUtf8(GetParam()->title));
        // No move has been made in this game, so Undo and Redo are listed as disabled, and there
        // is no item for changing an answer.
        const QStringList menu{"Undo (off)", "Redo (off)", "Copy game", "Paste game", "Save game…", "Open game…",
                               "Resume last game (off)", "Guess my code…", "Puzzles…", "Duel…", "Guessing", "Statistics…", "Analysis…", "How to play…",
                               about};
        EXPECT_EQ(seen, place.opensMenu ? menu : QStringList()) << place.point.x() << ',' << place.point.y();
    }
}

TEST_P(Commands, ARightClickOnAnAnsweredLogLineOffersItsOtherAnswersWithTheCodesThatWouldFit)
{
    click(window.randomButton());
    // 5071 becomes the secret. The only digit it shares with 1234 is the 1, last in one and first
    // in the other, which gives 0:1.
    window.entryField()->setText("5071");
    random.thenDraw(1234, 10000);
    click(window.newGameButton());
    answer(2); // 1234 scores 0:1 against 5071: the right answer
    const QStringList seen = menuSeenAt(window, logLine(1));
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen[0], "Change answer 1");
    // 1234 keeps the six other digits in every place for 0:0, and in Quaddig only different ones.
    const bool quaddig = GetParam()->rules.codeSet == CodeSet::distinctDigits;
    // 0:0 leaves the six digits 0 and 5 to 9. With distinct digits that makes 6 × 5 × 4 × 3 = 360
    // codes, and with repeats allowed 6 × 6 × 6 × 6 = 1296.
    EXPECT_EQ(seen[1], quaddig ? "  Б= 0  К= 0: 360 codes fit" : "  Б= 0  К= 0: 1296 codes fit")
        << seen.join('\n').toStdString();
    EXPECT_TRUE(seen[2].startsWith("  Б= 0  К= 2: ")) << "the answer given is no change";
    EXPECT_EQ(seen.filter(QRegularExpression("^  Б=")).size(), 12) << "every other answer that 1234 can have";
    // The heading is at index 0 and the twelve answers at 1 to 12, so the ordinary commands begin
    // at 13.
    EXPECT_EQ(seen[13], "Undo");
    EXPECT_TRUE(menuSeenAt(window, logLine(2))[0] == "Undo") << "the open guess has no answer yet";
}

TEST_P(Commands, ChangingAWrongAnswerEndsTheContradictionAndOneUndoTakesTheChangeBack)
{
    click(window.randomButton());
    window.entryField()->setText("5071");
    random.thenDraw(1234, 10000);
    click(window.newGameButton());
    answer(9); // 1234 answered 2:0, though it scores 0:1
    // Every later guess is answered truthfully against 5071. The false 2:0 has already excluded
    // that code, so true answers narrow the rest until none is left. Six turns bound the loop, and
    // the assertion after it fails if they were not enough.
    for (int turn = 0; turn < 6 && window.game().state().survivorCount > 0; ++turn) {
        const GameState& state = window.game().state();
        const Score score = scoreCodes(state.guess, Code(5071));
        // Four bulls would win the game instead of contradicting it, so the loop stops before
        // giving that answer.
        if (score == Score{4, 0})
            break;
        // buttonIndexOf counts from 0, while the answer buttons are numbered from 1.
        answer(1 + buttonIndexOf({score.bulls, score.cows}));
    }
    ASSERT_EQ(window.game().state().survivorCount, 0) << "the wrong answer leaves no code";
    const QString tip = window.boardToolTip(cellCentre(1234));
    // The tooltip has to name the false answer and offer the true score, 0:1, among those that
    // would fit.
    EXPECT_TRUE(tip.contains(QRegularExpression("Answer 1 \\(1234, 2:0\\) fits with .*0:1 \\(")))
        << tip.toStdString();

    const Moment contradicted = moment();
    const QStringList menu = menuSeenAt(window, logLine(1));
    // The pattern is anchored at both ends, so the item must carry both remarks in this order.
    // "codes? fits?" accepts "1 code fits" as well as "7 codes fit".
    const QStringList trueScore = menu.filter(
        QRegularExpression("^  Б= 0  К= 1: \\d+ codes? fits?, ends the contradiction, the secret's score$"));
    ASSERT_EQ(trueScore.size(), 1) << menu.join('\n').toStdString();
    // The first item may be the true score itself. Its text ends with the remark about the secret,
    // so it is compared whole instead of by its ending.
    EXPECT_TRUE(menu[1].endsWith("ends the contradiction") || menu[1] == trueScore[0])
        << "the changes that help come first";
    // Opens the menu again and chooses the item by its text, without the two spaces that the
    // reading puts before a submenu's items.
    menuSeenAt(window, logLine(1), {}, trueScore[0].trimmed());
    const GameState& state = window.game().state();
    EXPECT_GT(state.survivorCount, 0);
    EXPECT_FALSE(window.boardToolTip(cellCentre(5071)).contains("no code fits"));
    // With the first answer corrected, every answer now agrees with the secret, so 5071 itself
    // must be back among the codes in play.
    EXPECT_TRUE(window.boardToolTip(cellCentre(5071)).endsWith("5071: in play"));
    const Moment changed = moment();
    // The offscreen platform leaves no window active once a menu closes: the commands are chosen.
    window.undoAction()->trigger();
    // Changing an early answer is one step of the history: a single undo brings back the false
    // answer, the contradiction and the picture together, with the later answers still in place.
    EXPECT_TRUE(moment() == contradicted);
    window.redoAction()->trigger();
    EXPECT_TRUE(moment() == changed);
}

TEST_P(Commands, TheMenuKeyAndShiftF10OpenTheMenuWhereverTheFocusIs)
{
    const QString about = QStringLiteral("About %1…").arg(QString::fromUtf8(GetParam()->title));
    const QStringList menu{"Change an answer", "Undo", "Redo (off)", "Copy game", "Paste game", "Save game…", "Open game…",
                           "Resume last game (off)", "Guess my code…", "Puzzles…", "Duel…", "Guessing", "Statistics…", "Analysis…", "How to play…",
                           about};
    // One answer makes Undo available and gives the menu its "Change an answer" item, neither of
    // which a fresh game has.
    answer(2);
    // The null entry stands for a window in which no widget has the focus; the keys then go to the
    // window itself.
    QWidget* const focusPlaces[] = {window.responseButton(2), window.responseButton(1), window.entryField(),
                                    window.customToggle(), window.randomButton(), nullptr};
    for (QWidget* focused : focusPlaces) {
        const QString where = focused ? focused->objectName() : QStringLiteral("the window");
        for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
            // The offscreen platform leaves no window active once a menu closes.
            window.activateWindow();
            // Qt reports no focus widget while no window is active, so the focus can only be set
            // and checked after activation.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            if (focused != nullptr)
                focused->setFocus();
            else if (QApplication::focusWidget() != nullptr)
                QApplication::focusWidget()->clearFocus();
            ASSERT_EQ(QApplication::focusWidget(), focused) << where.toStdString();
            const QStringList seen =
                menuOpenedBy([&] { QTest::keySequence(focused ? focused : &window, keys); }, itemsMarkedOff);
            EXPECT_EQ(seen, menu) << keys.toString().toStdString() << " on " << where.toStdString();
        }
    }
    // Six places with two key sequences each open twelve menus. Neither opening nor closing them
    // may quit the program or play a move.
    EXPECT_EQ(quitCount, 0);
    EXPECT_EQ(window.game().state().turnIndex, 1) << "the keys only open the menu";
}

TEST_P(Commands, AboutFromTheKeyboardAlone)
{
    window.responseButton(2)->setFocus();
    // Queued before the key is pressed, because an open menu may hold up this function until it
    // closes. The timer then fires with the menu already on the screen and works it from inside.
    QTimer::singleShot(0, [] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            // With no item selected, Up goes to the last one, which is About. The test therefore
            // depends on About staying at the end of the menu.
            QTest::keyClick(menu, Qt::Key_Up);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    QTest::keyClick(window.responseButton(2), Qt::Key_Menu);
    QApplication::processEvents();
    auto* about = window.findChild<QMessageBox*>("About");
    ASSERT_NE(about, nullptr) << "Up and Return in the menu chose no About";
    EXPECT_TRUE(about->isVisible());
}

// How to play and About leave the game playable, and give the focus back to the control that
// had it, where Escape keeps its rule.
TEST_P(Commands, DialogsLeaveTheGamePlayableAndGiveTheFocusBack)
{
    const std::function<QDialog*()> openers[] = {
        [this] {
            window.howToPlayAction()->trigger();
            return window.findChild<QDialog*>("HowToPlay");
        },
        [this] {
            window.aboutAction()->trigger();
            return static_cast<QDialog*>(window.findChild<QMessageBox*>("About"));
        },
    };
    for (const auto& open : openers) {
        QPushButton* oneCow = window.responseButton(2);
        // Set before the dialog opens, since this is the control that must have the focus again
        // after it closes.
        oneCow->setFocus();
        QDialog* dialog = open();
        ASSERT_NE(dialog, nullptr);
        // Activation arrives through events, so it is waited for instead of being read straight
        // after opening.
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        const std::string name = dialog->objectName().toStdString();
        EXPECT_EQ(dialog->windowModality(), Qt::NonModal) << name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << name;
        EXPECT_TRUE(window.isEnabled() && window.responseButton(5)->isEnabled()) << name;
        const int turnBefore = window.game().state().turnIndex;
        answer(5);
        EXPECT_EQ(window.game().state().turnIndex, turnBefore + 1) << "an answer while " << name << " is open";
        EXPECT_TRUE(dialog->isVisible()) << name;

        // Answering may have moved the focus, so it is put back on the button before the dialog is
        // activated for the Escape check.
        oneCow->setFocus();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        // The dialog may be active with no focused widget inside; the key then goes to the dialog
        // itself.
        QWidget* focusedInDialog = QApplication::focusWidget();
        QTest::keyClick(focusedInDialog != nullptr ? focusedInDialog : dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible()) << "Escape closes " << name;
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; })) << "after " << name;
        EXPECT_EQ(QApplication::focusWidget(), oneCow) << "after " << name;
        // The second Escape reaches the answer button, not the closed dialog, and must not quit
        // the game.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(quitCount, 0) << "Escape on \"Б= 0  К= 1\" after " << name;
    }
}

// While the pointer rests on a cell, its tooltip says what the cell is after every move.
TEST_P(Commands, ATooltipFollowsUndoAndRedo)
{
    contradict();
    const QPoint cell = cellCentre(1234);
    // Sent by hand in place of a resting pointer, with the cell's position both in the window and
    // on the screen.
    QHelpEvent rest(QEvent::ToolTip, cell, window.mapToGlobal(cell));
    QApplication::sendEvent(&window, &rest);
    ASSERT_TRUE(QToolTip::isVisible());
    const QString contradiction = QToolTip::text();
    EXPECT_TRUE(contradiction.contains("no code fits")) << contradiction.toStdString();
    undo();
    // No further help event is sent after this move, so the window itself must have updated the
    // tooltip already showing.
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), window.boardToolTip(cell));
    EXPECT_FALSE(QToolTip::text().contains("no code fits"));
    redo();
    EXPECT_EQ(QToolTip::text(), contradiction);
    // The tooltip belongs to the whole application, so it is hidden here to keep it from showing
    // into the next test.
    QToolTip::hideText();
}

TEST_P(Commands, HowToPlayAndAboutOpenBesideTheGame)
{
    window.howToPlayAction()->trigger();
    auto* help = window.findChild<QDialog*>("HowToPlay");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    auto* text = help->findChild<QTextBrowser*>();
    EXPECT_TRUE(text->toPlainText().contains("bulls"));
    // The picture of the analysis window shows in the program too.
    for (const char* shown : {"docs/quaddig-analysis.png", "docs/quaddig-guess-my-code.png"}) {
        // Asks the document for the picture by the name its text uses; a name it cannot resolve
        // gives a null image.
        const QImage picture =
            text->document()->resource(QTextDocument::ImageResource, QUrl(shown)).value<QImage>();
        EXPECT_FALSE(picture.isNull()) << shown;
    }
    // Its pictures, of windows wider than it, fit the text's width: nothing scrolls sideways.
    help->resize(howToPlaySize);
    // The text is laid out anew for the new size before its width is measured.
    QApplication::processEvents();
    EXPECT_LE(text->document()->idealWidth(), text->viewport()->width());
    window.aboutAction()->trigger();
    auto* about = window.findChild<QMessageBox*>("About");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->text().contains("MIT"));
    EXPECT_TRUE(about->text().contains(QString::fromLatin1(programVersion)));
    window.howToPlayAction()->trigger();
    // A second opening must show the dialog that already exists instead of adding another child of
    // the same name.
    EXPECT_EQ(window.findChildren<QDialog*>("HowToPlay").size(), 1);
}

// Each numbered item of How to play, in both languages, stands in line with its text, whatever size
// the desktop's fixed-pitch font has: a log line in an item's first line, as "1  4821 " in the
// second of its first list, makes that line no taller, since the list's number is drawn at its top.
TEST(HowToPlay, ItsNumberedItemsStandInLineWhateverTheFixedPitchFont)
{
    for (const char* path : {":/docs/how-to-play.md", ":/docs/how-to-play.ru.md"}) {
        SCOPED_TRACE(path);
        QFile file(QString::fromLatin1(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QTextDocument document;
        const QFont textFont = QApplication::font();
        document.setDefaultFont(textFont);
        document.setMarkdown(QString::fromUtf8(file.readAll()));
        // A desktop whose fixed-pitch font is larger than its text's.
        std::vector<std::pair<int, int>> runs;
        // The runs are collected before any is changed, because changing a format alters the
        // fragments being walked.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto part = block.begin(); !part.atEnd(); ++part)
                if (part.fragment().charFormat().fontFixedPitch())
                    runs.emplace_back(part.fragment().position(), part.fragment().length());
        QTextCharFormat larger;
        // At a text size of 10 points this gives code of 15, enough to make a line that holds it
        // taller than its neighbours.
        larger.setFontPointSize(textFont.pointSizeF() * 1.5);
        for (const auto& [position, length] : runs) {
            QTextCursor run(&document);
            run.setPosition(position);
            run.setPosition(position + length, QTextCursor::KeepAnchor);
            // Merging changes only the size and keeps the fixed pitch and the other properties of
            // the run.
            run.mergeCharFormat(larger);
        }
        // Gathers the distinct heights of the first lines of numbered items, so a set of one means
        // that all are equal. It lays the text out on every call and can be used before and after
        // the fitting.
        const auto firstLineHeights = [&] {
            document.setTextWidth(howToPlaySize.width());
            document.documentLayout()->documentSize(); // lays the whole text out
            std::set<qreal> heights;
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
                if (block.textList() != nullptr && block.textList()->format().style() == QTextListFormat::ListDecimal
                    && block.layout()->lineCount() > 0)
                    heights.insert(block.layout()->lineAt(0).height());
            return heights;
        };
        // Proves that the enlarged font really disturbs the lines. Without this the final check
        // could pass with nothing to correct.
        ASSERT_GT(firstLineHeights().size(), 1u) << "no numbered item holds a log line in its first line";
        fitCodeToText(document, textFont);
        EXPECT_EQ(firstLineHeights().size(), 1u);
    }
}

// The parameters are pointers, so the program objects must outlive the test run. Their titles
// become part of the test names and must stay distinct and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(BothPrograms, Commands, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return std::string(info.param->title); });

} // namespace
} // namespace quaddig
