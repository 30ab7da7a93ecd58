// The entry field's limit of four characters: a fifth typed character is refused, a paste drops
// control characters and inserts what fits, characters beyond the 16-bit range count once, and the
// field's undo history survives both.

#include "window/game/main_window.h"
#include "app/program.h"

#include "support/window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace quaddig {
namespace {

using testing::typeInto;

// Where the cursor stands before the input under test; `wholeText` selects everything instead, so
// that the next input replaces it.
enum class Place { start, end, wholeText };

// Each test gets a window of its own from the WindowUnderTest base, and drives the field with key,
// drop and menu events, not by setting its text.
class EntryFieldTest : public ::testing::Test, public testing::WindowUnderTest {
protected:
    EntryFieldTest() : WindowUnderTest(quaddigProgram()) {}

    void SetUp() override
    {
        // The key events need an active window with the field focused. The assertion is fatal, so
        // a test body does not run without that focus.
        showUntilActive();
        click(entry);
        ASSERT_EQ(QApplication::focusWidget(), entry);
    }

    // A fresh field holding `text`, typed one character at a time, with the cursor at `place`.
    void prepare(const QString& text, Place place)
    {
        entry->clear();
        typeInto(entry, text);
        if (place == Place::start)
            QTest::keyClick(entry, Qt::Key_Home);
        else if (place == Place::end)
            QTest::keyClick(entry, Qt::Key_End);
        else
            QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    }

    void paste(const QString& characters)
    {
        // The clipboard and the shortcut take the path of a player's paste; a direct insert() call
        // would bypass the field's key handling.
        QApplication::clipboard()->setText(characters);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    }

    // Initialised after the base class, so `window` already exists here.
    QLineEdit* entry = window.entryField();
};

TEST_F(EntryFieldTest, AFifthTypedCharacterIsRefusedAndTheUndoHistoryKept)
{
    struct Case {
        QString text;
        Place place;
        QString typed;
    };
    // "12😀4" is four characters but five UTF-16 units, so the limit can't be met by counting
    // units.
    const Case cases[] = {
        {"1234", Place::start, "9"},
        {"1234", Place::end, "9"},
        {"12😀4", Place::start, "9"},
        {"😀😀😀😀", Place::end, "😀"},
    };
    for (const Case& c : cases) {
        prepare(c.text, c.place);
        typeInto(entry, c.typed);
        EXPECT_EQ(entry->text(), c.text) << "typing " << c.typed.toStdString();
        ASSERT_TRUE(entry->isUndoAvailable()) << "after typing into " << c.text.toStdString();
        // Undo has to change the text: a refused character that left an empty step behind would
        // use up this undo. What it goes back to is left open, as typed characters may be undone
        // together.
        entry->undo();
        EXPECT_NE(entry->text(), c.text) << "undo after typing into " << c.text.toStdString();
    }
}

// Four characters fit, though the emoji takes two UTF-16 units each.
TEST_F(EntryFieldTest, CharactersBeyondSixteenBitsCountOnce)
{
    prepare("", Place::end);
    // The 3 is the fifth character and is refused; what stays is four characters in six UTF-16
    // units.
    typeInto(entry, "1😀2😀3");
    EXPECT_EQ(entry->text(), "1😀2😀");
}

TEST_F(EntryFieldTest, APasteInsertsAsManyCharactersAsFit)
{
    struct Case {
        QString text;
        Place place;
        QString pasted;
        QString expected;
    };
    // With "12" there are two places left, so "abc" gives "ab" at the cursor. A selected "1234"
    // frees all four places, so "56789" gives "5678".
    const Case cases[] = {
        {"", Place::end, "123456", "1234"},
        {"12", Place::start, "abc", "ab12"},
        {"12", Place::end, "😀😀😀", "12😀😀"},
        {"1234", Place::start, "9", "1234"},
        {"1234", Place::wholeText, "56789", "5678"},
        {"1😀", Place::end, "x😀yz", "1😀x😀"},
        // Control characters are dropped before the rest is counted.
        {"", Place::end, "12\n34", "1234"},
        {"", Place::end, "\t1\r\n2\u00853\u007f4\n", "1234"},
        // As any paste, it replaces the selection, here by nothing.
        {"12", Place::wholeText, "\n\n", ""},
    };
    for (const Case& c : cases) {
        prepare(c.text, c.place);
        const QString before = entry->text();
        paste(c.pasted);
        EXPECT_EQ(entry->text(), c.expected) << "pasting " << c.pasted.toStdString() << " into " << c.text.toStdString();
        // Where the paste changed nothing, undo would take back the typing from prepare().
        // Elsewhere a single undo must restore both the inserted characters and a replaced
        // selection.
        if (c.expected != before) {
            entry->undo();
            EXPECT_EQ(entry->text(), before) << "undo of pasting " << c.pasted.toStdString();
        }
    }
}

TEST_F(EntryFieldTest, ATextWithAControlCharacterDroppedOnTheFieldIsRefused)
{
    prepare("", Place::end);
    // Both texts go to the same field. The second shows that drops work at all, without which the
    // first would seem refused even if no drop ever arrived.
    for (const QString& dropped : {QStringLiteral("1\n2"), QStringLiteral("34")}) {
        // The events only point to this data, so it has to outlive both sendEvent() calls.
        QMimeData data;
        data.setText(dropped);
        const QPoint centre = entry->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(entry, &enter);
        QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(entry, &drop);
    }
    EXPECT_EQ(entry->text(), "34");
}

TEST_F(EntryFieldTest, TheContextMenusPasteInsertsWhatFits)
{
    prepare("12", Place::end);
    QApplication::clipboard()->setText("345");
    const QPoint centre = entry->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, centre, entry->mapToGlobal(centre));
    QApplication::sendEvent(entry, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    // Kept in a local so that the search and the comparison with end() use the same list.
    const auto actions = menu->actions();
    // A menu text may carry its shortcut after a tab, as in "&Paste\tCtrl+V"; only the part before
    // it is compared, with the label in Qt's own translation.
    const auto paste = std::ranges::find_if(
        actions, [](const QAction* action) { return action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste"); });
    ASSERT_NE(paste, actions.end()) << "the context menu has no paste";
    (*paste)->trigger();
    // Triggering an action from code does not close the menu.
    menu->close();
    EXPECT_EQ(entry->text(), "1234");
}

} // namespace
} // namespace quaddig
