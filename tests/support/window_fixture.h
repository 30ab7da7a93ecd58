#pragma once

#include "scripted_random.h"

#include "app/program.h"
#include "window/game/main_window.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

namespace quaddig::testing {

// Types each character as a key press of its own, as a keyboard of any script would.
void typeInto(QWidget* field, const QString& characters);

// Closes every top-level widget but `kept`: the dialogs and menus that a test leaves open.
void closeTopLevelWidgets(const QWidget* kept = nullptr);

// The centre of the board's cell of `code`.
constexpr QPoint cellCentre(int code)
{
    return {8 * (code / 100) + 14, 8 * (code % 100) + 14};
}

// A point on line `line` of the log.
constexpr QPoint logLine(int line)
{
    return {850, 630 + 20 * (line - 1) + 8};
}

// One program's window, with draws that the test scripts and a count of the times that it ended
// the program.
class WindowUnderTest {
public:
    explicit WindowUnderTest(const ProgramDescription& program);

    // Fails the test if the window does not become active.
    void showUntilActive();

    static void click(QWidget* control);
    void answer(int button);
    // Escape on the focused control, or on the top-level window when none has the focus.
    void pressEscape();
    // Toggling custom mode on and off again enables "New game" and the entry field.
    void enableNewGame();
    void startGameWithSecret(const QString& secret);
    QColor pictureAt(int x, int y) const;
    const GameState& state() const;

    ScriptedRandom random;
    int quitCount = 0;
    MainWindow window;
};

// A test of the window of each program. It shows the window and handles the events that showing
// queued; it closes what the test left open besides the window.
class WindowFixture : public ::testing::TestWithParam<const ProgramDescription*>, public WindowUnderTest {
protected:
    WindowFixture() : WindowUnderTest(*GetParam()) {}

    void SetUp() override;
    void TearDown() override;
};

} // namespace quaddig::testing
