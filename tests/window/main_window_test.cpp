#include "app/program.h"
#include "window/game/main_window.h"

#include "display/board.h"
#include "display/palette.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quaddig {
namespace {

using testing::typeInto;

QColor colourOf(Colour colour)
{
    return QColor::fromRgb(colour.pixel());
}

class Window : public testing::WindowFixture {
protected:
    // The window as it is on becoming active, with no events handled after that.
    void SetUp() override { showUntilActive(); }

    QPushButton* button(const char* name) const { return window.findChild<QPushButton*>(name); }
    int boardCellsOf(Colour colour) const
    {
        int cells = 0;
        for (int number = 0; number < 10000; ++number) {
            const Rect cell = boardCell(number);
            cells += pictureAt(cell.left + 3, cell.top + 3) == colourOf(colour);
        }
        return cells;
    }
};

TEST_P(Window, StartsWithItsCaptionControlsAndFocus)
{
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(GetParam()->title));
    EXPECT_EQ(window.size(), QSize(962, 887));
    EXPECT_EQ(window.pos(), QPoint(304, 33));
    const QImage icon = window.windowIcon().pixmap(32, 32).toImage();
    EXPECT_EQ(icon.pixelColor(11, 3), colourOf(GetParam()->iconColour));
    EXPECT_EQ(icon.pixelColor(3, 3), colourOf(palette::black));
    struct Control {
        const char* name;
        QRect geometry;
        QString caption;
        int pixelHeight;
        bool enabled;
    };
    const Control controls[] = {
        {"Button17", {832, 32, 105, 25}, "Custom off", 13, true},
        {"Button15", {832, 104, 105, 25}, "New game", 13, false},
        {"Button1", {832, 136, 105, 25}, "Б= 0  К= 0", 11, true},
        {"Button5", {832, 264, 105, 25}, "Б= 1  К= 0", 11, true},
        {"Button11", {832, 456, 105, 25}, "Б= 2  К= 2", 11, true},
        {"Button12", {832, 488, 105, 25}, "Б= 3  К= 0", 11, true},
        {"Button13", {832, 520, 105, 25}, "Б= 0  К= 4", 11, true},
        {"Button14", {832, 552, 105, 25}, "Б= 4  К= 0", 11, true},
        {"Button16", {832, 584, 105, 25}, "Random", 13, true},
    };
    for (const Control& control : controls) {
        const QPushButton* pushButton = button(control.name);
        ASSERT_NE(pushButton, nullptr) << control.name;
        EXPECT_EQ(pushButton->geometry(), control.geometry) << control.name;
        EXPECT_EQ(pushButton->text(), control.caption) << control.name;
        EXPECT_EQ(pushButton->font().pixelSize(), control.pixelHeight) << control.name;
        EXPECT_TRUE(pushButton->font().bold()) << control.name;
        EXPECT_EQ(pushButton->isEnabled(), control.enabled) << control.name;
    }
    for (int number = 1; number <= 13; ++number)
        EXPECT_EQ(window.responseButton(number)->y(), 136 + 32 * (number - 1));
    const QLineEdit* entry = window.entryField();
    EXPECT_EQ(entry->geometry(), QRect(840, 67, 81, 28));
    EXPECT_EQ(entry->text(), "XXXX");
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_EQ(entry->font().pixelSize(), 16);
    EXPECT_EQ(QApplication::focusWidget(), window.responseButton(1));
    EXPECT_EQ(state().secret, ShortText(U"XXXX"));
    EXPECT_FALSE(state().customMode);
}

TEST_P(Window, TabsThroughTheAnswersThenNewGameEntryRandomAndToggle)
{
    QStringList order;
    QWidget* control = window.responseButton(1);
    for (int step = 0; step < 18; ++step) {
        order << control->objectName();
        control = control->nextInFocusChain();
    }
    EXPECT_EQ(order, (QStringList{"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7",
                                  "Button8", "Button9", "Button10", "Button11", "Button12", "Button13", "Button14",
                                  "Button15", "Edit1", "Button16", "Button17"}));
}

TEST_P(Window, ToggleSwitchesCustomModeAndTheControls)
{
    click(window.customToggle());
    EXPECT_TRUE(state().customMode);
    EXPECT_EQ(window.customToggle()->text(), "Custom on");
    EXPECT_FALSE(window.entryField()->isEnabled());
    EXPECT_TRUE(window.newGameButton()->isEnabled());
    click(window.customToggle());
    EXPECT_FALSE(state().customMode);
    EXPECT_EQ(window.customToggle()->text(), "Custom off");
    EXPECT_TRUE(window.entryField()->isEnabled());
    EXPECT_EQ(window.entryField()->text(), "XXXX");
    EXPECT_TRUE(window.newGameButton()->isEnabled());
}

TEST_P(Window, EscapeEndsTheProgramOnlyFromTheWindowAndItsThreeButtons)
{
    struct Case {
        const char* before;
        std::function<void()> moveFocus;
        bool ends;
    };
    const Case cases[] = {
        {"start", [] {}, true},
        {"Random", [this] { click(window.randomButton()); }, false},
        {"New game", [this] { enableNewGame(); click(window.newGameButton()); }, true},
        {"Б= 0  К= 1", [this] { click(window.responseButton(2)); }, false},
        {"Б= 0  К= 1, then Б= 0  К= 0", [this] { click(window.responseButton(2)); click(window.responseButton(1)); }, true},
        {"Б= 4  К= 0", [this] { click(window.responseButton(14)); }, true},
        {"Б= 0  К= 4", [this] { click(window.responseButton(13)); }, false},
        {"entry field", [this] { click(window.entryField()); }, false},
        {"toggle", [this] { click(window.customToggle()); }, false},
        {"the window itself", [this] { QApplication::focusWidget()->clearFocus(); }, true},
    };
    for (const Case& c : cases) {
        window.responseButton(1)->setFocus();
        c.moveFocus();
        quitCount = 0;
        pressEscape();
        EXPECT_EQ(quitCount, c.ends ? 1 : 0) << "after " << c.before;
    }
}

TEST_P(Window, EntryFieldKeepsFourCharactersOfAnyScript)
{
    QLineEdit* entry = window.entryField();
    const std::pair<QString, QString> typed[] = {
        {"12345", "1234"},
        {"абвгд", "абвг"},
        {"♣😀€x!", "♣😀€x"},
    };
    for (const auto& [keys, kept] : typed) {
        entry->clear();
        typeInto(entry, keys);
        EXPECT_EQ(entry->text(), kept);
    }
    startGameWithSecret("Ж😀1€Q");
    EXPECT_EQ(state().secret, ShortText(U"Ж😀1€"));
}

TEST_P(Window, FirstPaintStartsTheGame)
{
    EXPECT_EQ(boardCellsOf(palette::skyBlue), window.game().codeSetSize());
    EXPECT_EQ(pictureAt(820, 630), colourOf(palette::skyBlue));
    EXPECT_EQ(state().turnIndex, 0);
    EXPECT_EQ(state().candidateCount, window.game().codeSetSize());
    const QImage shown = window.grab(QRect(0, 0, 810, 810)).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, window.canvas().image().copy(0, 0, 810, 810));
}

TEST_P(Window, NewGameScoresAgainstTheTypedSecretFromLineOne)
{
    click(window.responseButton(2));
    random.thenDraw(4321, 10000);
    startGameWithSecret("1234");
    EXPECT_EQ(state().secret, ShortText(U"1234"));
    EXPECT_EQ(state().turnIndex, 0);
    EXPECT_EQ(state().guess, Code(4321));
    EXPECT_EQ(state().scoreCows, 4);
    EXPECT_EQ(pictureAt(820, 630), colourOf(palette::skyBlue));
    EXPECT_EQ(pictureAt(825, 655), colourOf(palette::silver));
}

TEST_P(Window, RandomKeepsTheGameGoing)
{
    click(window.customToggle());
    click(window.responseButton(2));
    const int turnIndex = state().turnIndex;
    click(window.randomButton());
    const QString secret = window.entryField()->text();
    EXPECT_EQ(secret.size(), 4);
    EXPECT_EQ(state().secret, ShortText(secret.toStdU32String()));
    EXPECT_FALSE(state().customMode);
    EXPECT_EQ(window.customToggle()->text(), "Custom off");
    EXPECT_TRUE(window.entryField()->isEnabled());
    EXPECT_TRUE(window.newGameButton()->isEnabled());
    EXPECT_EQ(state().turnIndex, turnIndex);
    EXPECT_EQ(pictureAt(820, 650), colourOf(palette::aqua)) << "log kept";
}

TEST_P(Window, VictoryTextCanBeWrittenAgain)
{
    const QRect victoryArea(840, 830, 70, 16);
    for (int click = 0; click < 2; ++click) {
        this->click(window.responseButton(14));
        int letterPixels = 0;
        int boxPixels = 0;
        for (int y = victoryArea.top(); y <= victoryArea.bottom(); ++y)
            for (int x = victoryArea.left(); x <= victoryArea.right(); ++x) {
                letterPixels += pictureAt(x, y) == Qt::black;
                boxPixels += pictureAt(x, y) == colourOf(palette::skyBlue);
            }
        EXPECT_GT(letterPixels, 100) << "bold black letters";
        EXPECT_EQ(letterPixels + boxPixels, victoryArea.width() * victoryArea.height()) << "on a sky-blue box";
        EXPECT_FALSE(window.canvas().font().bold());
    }
    EXPECT_EQ(state().turnIndex, 0);
}

TEST_P(Window, RepaintsChangeNeitherTheGameNorThePicture)
{
    click(window.responseButton(1));
    click(window.responseButton(3));
    const GameState before = state();
    const QImage picture = window.canvas().image();
    window.repaint();
    window.resize(400, 300);
    window.resize(962, 887);
    window.showMinimized();
    window.showNormal();
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    EXPECT_EQ(window.canvas().image(), picture);
    EXPECT_EQ(state().guess, before.guess);
    EXPECT_EQ(state().turnIndex, before.turnIndex);
    EXPECT_EQ(state().candidateCount, before.candidateCount);
    EXPECT_EQ(state().survivorCount, before.survivorCount);
}

// Records the areas that the window is asked to paint.
class PaintRecorder final : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST_P(Window, ATurnRepaintsOnlyTheBoardAndTheLogLines)
{
    QApplication::processEvents();
    PaintRecorder recorder;
    window.installEventFilter(&recorder);
    click(window.responseButton(2));
    QApplication::processEvents();
    EXPECT_TRUE(recorder.painted.contains(QPoint(820, 655))) << "line 2";
    EXPECT_FALSE(recorder.painted.contains(QPoint(820, 300))) << "between board and buttons";
    EXPECT_FALSE(recorder.painted.contains(QPoint(820, 700))) << "below the new line";
    EXPECT_TRUE(QRect(10, 10, 800, 800).contains(recorder.painted.boundingRect() & QRect(0, 0, 810, 810)));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Window, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return std::string(info.param->title); });

} // namespace
} // namespace quaddig
