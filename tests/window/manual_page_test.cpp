// The manual page of each program names every command of the board's menu, and every key that a
// command of the window answers to.

#include "app/program.h"
#include "window/game/main_window.h"

#include "support/scripted_random.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace quaddig {
namespace {

using testing::ScriptedRandom;

struct Manual {
    const char* binary;
    const ProgramDescription& program;
};

void PrintTo(const Manual& manual, std::ostream* out)
{
    *out << manual.binary;
}

// A command as the menu or the window holds it: its text and the keys that give it.
struct Command {
    QString text;
    QList<QKeySequence> keys;
};

// The page as a reader finds the words in it: without the changes of font, "\-" a plain hyphen,
// and every run of spaces and line ends one space.
QString manualPageText(const char* binary)
{
    QFile page(QStringLiteral(QUADDIG_MANUAL_PAGES "/%1.6").arg(QString::fromLatin1(binary)));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(page.readAll());
    text.remove(QRegularExpression(QStringLiteral(R"(\\f[BIRP])")));
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    return text.simplified();
}

// The text of a menu item as a reader would look for it: without the mark of a mnemonic and the
// ellipsis that says a window opens.
QString plainText(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text.remove(u'…');
    return text.trimmed();
}

// Whether the page names `key` as a key of its own: "Ctrl+I" is not named by "Ctrl+Ins", nor "F1"
// by "Shift+F10".
bool namesKey(const QString& page, const QKeySequence& key)
{
    const QString name = QRegularExpression::escape(key.toString(QKeySequence::PortableText));
    return page.contains(QRegularExpression(QStringLiteral(R"((?<![\w+])%1(?![\w+]))").arg(name)));
}

// The further keys that the desktop's conventions give a standard command besides its first:
// Ctrl+Insert for copy, or Alt+Backspace for undo where the platform follows Windows' (as the
// offscreen one of the tests does). They differ from one desktop to another, and the page names
// them only in general; a command's first key, and every key that the program chooses itself, it
// names.
QList<QKeySequence> desktopAlternatives()
{
    const QMetaEnum standardKeys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    QList<QKeySequence> alternatives;
    QList<QKeySequence> firstKeys;
    for (int index = 0; index < standardKeys.keyCount(); ++index) {
        const auto standardKey = QKeySequence::StandardKey(standardKeys.value(index));
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(standardKey);
        alternatives << bindings.mid(1);
        firstKeys << bindings.mid(0, 1);
    }
    alternatives.removeIf([&firstKeys](const QKeySequence& key) { return firstKeys.contains(key); });
    return alternatives;
}

// Whether the page names every key of a command that it must: see desktopAlternatives().
void expectKeysNamed(const QString& page, const QString& command, const QList<QKeySequence>& keys)
{
    static const QList<QKeySequence> alternatives = desktopAlternatives();
    for (const QKeySequence& key : keys)
        EXPECT_TRUE(namesKey(page, key) || (key != keys.front() && alternatives.contains(key)))
            << key.toString(QKeySequence::PortableText).toStdString() << " of " << command.toStdString();
}

// The commands of the menu that a right-click on the board opens, in their order.
std::vector<Command> boardMenuCommands(MainWindow& window)
{
    std::vector<Command> commands;
    QTimer::singleShot(0, [&commands] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                commands.push_back({action->text(), action->shortcuts()});
        menu->close();
    });
    const QPoint onTheBoard(400, 400);
    QContextMenuEvent event(QContextMenuEvent::Mouse, onTheBoard, window.mapToGlobal(onTheBoard));
    QApplication::sendEvent(&window, &event);
    QApplication::processEvents();
    return commands;
}

class ManualPage : public ::testing::TestWithParam<Manual> {
public:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_FALSE(page.isEmpty()) << "no manual page of " << GetParam().binary << " in " QUADDIG_MANUAL_PAGES;
    }

    const QString page = manualPageText(GetParam().binary);
    ScriptedRandom random;
    MainWindow window{GetParam().program, random, [] {}};
};

TEST_P(ManualPage, NamesEveryCommandOfTheBoardsMenuWithItsKeys)
{
    const std::vector<Command> commands = boardMenuCommands(window);
    ASSERT_GE(commands.size(), 12U) << "the menu did not open";
    for (const Command& command : commands) {
        const QString name = plainText(command.text);
        EXPECT_TRUE(page.contains(name)) << name.toStdString();
        expectKeysNamed(page, name, command.keys);
    }
}

// The keys of the window's commands outside the menu too: the menu's own keys, and any other.
TEST_P(ManualPage, NamesEveryKeyOfTheWindowsCommands)
{
    for (const QAction* action : window.actions())
        expectKeysNamed(page, plainText(action->text()), action->shortcuts());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ManualPage,
                         ::testing::Values(Manual{"kodfeld", quaddigProgram()}, Manual{"kodfeld2", quaddig2Program()}),
                         [](const auto& info) { return std::string(info.param.binary); });

} // namespace
} // namespace quaddig
