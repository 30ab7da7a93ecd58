// Where the window opens: at its own place on a screen large enough, at the scale that fits a
// screen a little too small, scrolling on a screen much too small for it, always in a frame that a
// window manager may make smaller or larger, with the same controls, focus and Escape rule.

#include "app/program.h"
#include "window/game/main_window.h"
#include "window/shared/window_placement.h"

#include "support/window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace quaddig {
namespace {

constexpr QRect ownPlace{304, 33, 962, 887};
constexpr int scrollBarExtent = 14;

TEST(WindowPlacement, KeepsItsPlaceWhereItFitsAndScrollsWhereItDoesNot)
{
    struct Case {
        const char* screen;
        QRect availableArea;
        WindowPlacement expected;
    };
    const Case cases[] = {
        {"1600 x 1200", {0, 0, 1600, 1200}, {false, {304, 33}, {962, 887}}},
        {"1920 x 1080 under a top bar", {0, 27, 1920, 1053}, {false, {304, 33}, {962, 887}}},
        {"1280 x 1024", {0, 0, 1280, 1024}, {false, {304, 33}, {962, 887}}},
        {"1100 x 1000, too narrow at its place", {0, 0, 1100, 1000}, {false, {122, 33}, {962, 887}}},
        {"a second screen right of the first", {1920, 0, 1920, 1200}, {false, {1920, 33}, {962, 887}}},
        {"1366 x 768", {0, 0, 1366, 768}, {true, {0, 0}, {976, 720}}},
        {"1536 x 864 at 125 %", {0, 0, 1229, 691}, {true, {0, 0}, {976, 643}}},
        {"1024 x 600 under a top bar", {0, 24, 1024, 576}, {true, {0, 24}, {976, 528}}},
        {"800 x 600", {0, 0, 800, 600}, {true, {0, 0}, {784, 552}}},
    };
    for (const Case& c : cases) {
        const WindowPlacement placement = placeWindow(ownPlace, c.availableArea, scrollBarExtent);
        EXPECT_EQ(placement.scrolls, c.expected.scrolls) << c.screen;
        EXPECT_EQ(placement.position, c.expected.position) << c.screen;
        EXPECT_EQ(placement.size, c.expected.size) << c.screen;
    }
}

TEST(WindowPlacement, ScalesToFitScreensDownToThreeQuartersOfItsSize)
{
    struct Case {
        const char* screen;
        QSize availableArea;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"1600 x 1200", {1600, 1200}, std::nullopt},
        {"1920 x 1080", {1920, 1080}, std::nullopt},
        {"978 x 935, the window and its frame exactly", {978, 935}, std::nullopt},
        {"978 x 934", {978, 934}, 0.99},
        {"1366 x 768", {1366, 768}, 0.81},
        {"1366 x 768 under a panel of 44", {1366, 724}, 0.76},
        {"1280 x 720", {1280, 720}, 0.75},
        {"1366 x 714", {1366, 714}, 0.75},
        {"1366 x 713, a pixel short of three quarters", {1366, 713}, std::nullopt},
        {"1024 x 768", {1024, 768}, 0.81},
        {"800 x 800, too narrow", {800, 800}, 0.81},
        {"738 x 1000", {738, 1000}, 0.75},
        {"737 x 1000, a pixel short of three quarters", {737, 1000}, std::nullopt},
        {"1024 x 600", {1024, 600}, std::nullopt},
        {"800 x 600", {800, 600}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaleToFit({962, 887}, c.availableArea), c.expected) << c.screen;
}

// The window in the frame of a screen too small for it.
class SmallScreen : public testing::WindowFixture {
protected:
    void SetUp() override
    {
        frame = showPlaced(window, QRect(0, 0, 1366, 768));
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }

    // Where a point of the window shows in the frame's visible part.
    QPoint shownAt(QPoint windowPoint) const { return window.mapTo(frame->viewport(), windowPoint); }

    std::unique_ptr<QScrollArea> frame;
};

TEST_P(SmallScreen, FrameHoldsTheWindowAtItsSizeWithItsTitleAndIcon)
{
    EXPECT_TRUE(frame->isWindow());
    EXPECT_FALSE(window.isWindow());
    EXPECT_EQ(frame->windowTitle(), QString::fromUtf8(GetParam()->title));
    EXPECT_EQ(frame->windowIcon().cacheKey(), window.windowIcon().cacheKey());
    EXPECT_EQ(window.size(), QSize(962, 887));
    EXPECT_LE(frame->height(), 768);
    EXPECT_LE(frame->width(), 1366);
    EXPECT_FALSE(frame->horizontalScrollBar()->isVisible()) << "the window's whole width shows";
    EXPECT_TRUE(frame->verticalScrollBar()->isVisible());
}

TEST_P(SmallScreen, EveryControlShowsAndTheLogScrollsIntoView)
{
    const QRect visible = frame->viewport()->rect();
    for (QWidget* control : window.findChildren<QWidget*>())
        EXPECT_TRUE(visible.contains(QRect(shownAt(control->pos()), control->size())))
            << control->objectName().toStdString();
    EXPECT_TRUE(visible.contains(shownAt(QPoint(820, 630)))) << "log line 1";

    frame->verticalScrollBar()->setValue(frame->verticalScrollBar()->maximum());
    EXPECT_EQ(shownAt(QPoint(961, 886)), visible.bottomRight()) << "the window's last pixel";
    QApplication::processEvents();
    const QImage shown = frame->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect logPart(shownAt(QPoint(0, 590)), QPoint(831, visible.bottom()));
    EXPECT_EQ(shown.copy(logPart), window.canvas().image().copy(QRect(QPoint(0, 590), logPart.size())))
        << "board and log pixel for pixel";
}

TEST_P(SmallScreen, FocusStartsOnTheFirstAnswerAndTabsAsAlone)
{
    EXPECT_EQ(QApplication::focusWidget(), window.responseButton(1));
    QStringList order;
    for (int step = 0; step < 18; ++step) {
        QWidget* focused = QApplication::focusWidget();
        order << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // "New game" is disabled until "Random" or the toggle; Tab from the toggle comes round.
    EXPECT_EQ(order.join(' ').toStdString(), "Button1 Button2 Button3 Button4 Button5 Button6 Button7 Button8 Button9 "
                                             "Button10 Button11 Button12 Button13 Button14 Edit1 Button16 Button17 "
                                             "Button1");
}

TEST_P(SmallScreen, EscapeEndsTheProgramFromTheSameControlsAsAlone)
{
    click(window.customToggle());
    click(window.customToggle());
    ASSERT_TRUE(window.newGameButton()->isEnabled());
    // Where the focus stands when Escape is pressed, and whether it ends the program; nullptr is
    // the window itself, with no control focused.
    const std::pair<QWidget*, bool> focusAndEnd[] = {
        {window.responseButton(1), true}, {window.responseButton(14), true}, {window.newGameButton(), true},
        {nullptr, true},                  {window.responseButton(2), false}, {window.responseButton(13), false},
        {window.randomButton(), false},   {window.entryField(), false},      {window.customToggle(), false},
    };
    for (const auto& [focused, ends] : focusAndEnd) {
        if (focused != nullptr)
            focused->setFocus();
        else
            QApplication::focusWidget()->clearFocus();
        const QString name = focused ? focused->objectName() : QStringLiteral("the window");
        ASSERT_EQ(QApplication::focusWidget(), focused) << name.toStdString();
        quitCount = 0;
        pressEscape();
        EXPECT_EQ(quitCount, ends ? 1 : 0) << "Escape on " << name.toStdString();
    }
}

TEST_P(SmallScreen, WindowOutlivesItsFrame)
{
    frame.reset();
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.responseButton(1)->text(), "Б= 0  К= 0");
}

// On a screen large enough the frame shows the window alone, at its place and size; a window
// manager that makes it smaller gets scroll bars, one that makes it larger a larger window.
class LargeScreen : public testing::WindowFixture {
protected:
    // The test shows the window in a frame of its own.
    void SetUp() override {}
};

TEST_P(LargeScreen, FrameFollowsTheWindowManagerAndNeverShrinksTheWindow)
{
    const std::unique_ptr<QScrollArea> frame = showPlaced(window, QRect(0, 0, 1920, 1200));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    EXPECT_EQ(frame->pos(), QPoint(304, 33));
    EXPECT_EQ(frame->size(), QSize(962, 887));
    EXPECT_EQ(window.size(), QSize(962, 887));
    EXPECT_FALSE(frame->verticalScrollBar()->isVisible() || frame->horizontalScrollBar()->isVisible());

    struct Size {
        QSize frame;
        QSize window;
        bool scrolls;
    };
    const Size sizes[] = {
        {{700, 500}, {962, 887}, true},
        {{962, 600}, {962, 887}, true},
        {{1200, 1000}, {1200, 1000}, false},
        {{962, 887}, {962, 887}, false},
    };
    for (const Size& size : sizes) {
        frame->resize(size.frame);
        QApplication::processEvents();
        const std::string what = std::to_string(size.frame.width()) + " x " + std::to_string(size.frame.height());
        EXPECT_EQ(window.size(), size.window) << what;
        EXPECT_EQ(frame->verticalScrollBar()->isVisible(), size.scrolls) << what;
        EXPECT_EQ(window.responseButton(1)->geometry(), QRect(832, 136, 105, 25)) << what;
    }
    frame->resize(700, 500);
    QApplication::processEvents();
    frame->verticalScrollBar()->setValue(frame->verticalScrollBar()->maximum());
    frame->horizontalScrollBar()->setValue(frame->horizontalScrollBar()->maximum());
    EXPECT_EQ(window.mapTo(frame->viewport(), QPoint(961, 886)), frame->viewport()->rect().bottomRight())
        << "scrolled to the end, the window's last pixel shows";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, LargeScreen, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return std::string(info.param->title); });

INSTANTIATE_TEST_SUITE_P(BothPrograms, SmallScreen, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return std::string(info.param->title); });

} // namespace
} // namespace quaddig
