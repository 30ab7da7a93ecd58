// Where How to play, About, Statistics, the analysis and notices open: beside the game's window on
// its screen, clear of the board and the answers wherever the screen leaves room for that, over the
// least of them where it does not, and never past the screen's edge.

#include "window/shared/dialog_placement.h"

#include "app/program.h"
#include "display/board.h"
#include "display/game_log.h"
#include "window/dialogs/analysis_window.h"
#include "window/dialogs/help.h"
#include "window/shared/image_canvas.h"
#include "window/game/main_window.h"
#include "window/dialogs/statistics_dialog.h"
#include "window/shared/window_placement.h"

#include "support/scripted_random.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

// Rectangles in failures as Qt writes them.
static void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << ", " << rect.y() << " " << rect.width() << " x " << rect.height();
}

namespace quaddig {
namespace {

// The window at its own place without a window manager's frame, its board and its answers.
constexpr QRect windowAtItsPlace{304, 33, 962, 887};
constexpr QRect boardAtItsPlace{314, 43, 800, 800};
constexpr QRect answersAtItsPlace{1136, 169, 105, 441};
constexpr QSize howToPlay{640, 560};
constexpr QSize howToPlayAtLeast{280, 240};
constexpr QSize about{420, 160};

TEST(DialogPlacement, BesideTheWindowWhereTheScreenHasRoomElseBesideTheBoard)
{
    struct Case {
        const char* what;
        QRect window;
        QRect board;
        QSize size;
        QSize minimum;
        QRect screen;
        QRect expected;
        QRect answers{};
    };
    const Case cases[] = {
        {"2560 x 1440: right of the window, whole", windowAtItsPlace, boardAtItsPlace, howToPlay, howToPlayAtLeast,
         {0, 0, 2560, 1440}, {1266, 33, 640, 560}},
        {"1920 x 1080: right of the window, a little narrower", windowAtItsPlace, boardAtItsPlace, howToPlay,
         howToPlayAtLeast, {0, 0, 1920, 1080}, {1266, 33, 638, 560}},
        {"window at the screen's right: left of it", {900, 33, 962, 887}, {910, 43, 800, 800}, howToPlay,
         howToPlayAtLeast, {0, 0, 1920, 1080}, {244, 33, 640, 560}},
        {"1600 x 1200: right of the window, narrowed", windowAtItsPlace, boardAtItsPlace, howToPlay,
         howToPlayAtLeast, {0, 0, 1600, 1200}, {1266, 33, 318, 560}},
        {"1600 x 1200, About: below the window", windowAtItsPlace, boardAtItsPlace, about, about,
         {0, 0, 1600, 1200}, {304, 920, 420, 160}},
        {"a second screen right of the first", windowAtItsPlace.translated(1920, 0),
         boardAtItsPlace.translated(1920, 0), howToPlay, howToPlayAtLeast, {1920, 0, 2560, 1440},
         {3186, 33, 640, 560}},
        {"1366 x 768, window scrolling: right of it, narrowed", {0, 0, 976, 720}, {10, 10, 800, 710}, howToPlay,
         howToPlayAtLeast, {0, 0, 1366, 768}, {976, 0, 374, 560}},
        {"1366 x 768, About: over the controls, beside the board", {0, 0, 976, 720}, {10, 10, 800, 710}, about,
         about, {0, 0, 1366, 768}, {930, 0, 420, 160}},
        {"800 x 600: nothing clear of the board; at the minimum size, over the least of it", {0, 0, 800, 600},
         {10, 10, 790, 590}, howToPlay, howToPlayAtLeast, {0, 0, 800, 600}, {0, 0, 280, 240}},
        {"1600 x 1200, the analysis: nothing clear; at its minimum size, over a corner of the board, not the answers",
         windowAtItsPlace, boardAtItsPlace, AnalysisWindow::openingSize, {532, 420}, {0, 0, 1600, 1200},
         {1052, 732, 532, 420}, answersAtItsPlace},
        {"1366 x 768, About with the answers in view: over the least of them, below beside the board",
         {0, 0, 976, 720}, {10, 10, 800, 710}, about, about, {0, 0, 1366, 768}, {930, 560, 420, 160},
         {832, 136, 105, 441}},
    };
    for (const Case& c : cases) {
        const QRect placed = placeDialog(c.window, {c.board, c.answers}, c.size, c.minimum, c.screen);
        EXPECT_EQ(placed, c.expected) << c.what;
        const QRect withFrame(placed.topLeft(), placed.size() + frameAllowance);
        EXPECT_TRUE(c.screen.contains(withFrame)) << c.what;
        EXPECT_GE(placed.width(), std::min(c.minimum.width(), c.screen.width() - frameAllowance.width())) << c.what;
    }
}

constexpr int scrollBarExtent = 14;

qint64 coveredArea(QRect place, const BoardAndAnswers& inView)
{
    qint64 covered = 0;
    for (const QRect& part : {inView.board, inView.answers}) {
        const QRect common = place & part;
        covered += qint64(common.width()) * common.height();
    }
    return covered;
}

// The least that a window of `size` covers of `inView` anywhere in `area`: looked for every few
// pixels, and at the area's far edges.
qint64 leastCoveredOnAGrid(QSize size, QRect area, const BoardAndAnswers& inView)
{
    constexpr int stride = 4;
    const QSize placed = size.boundedTo(area.size());
    const int lastLeft = area.right() + 1 - placed.width();
    const int lastTop = area.bottom() + 1 - placed.height();
    qint64 least = std::numeric_limits<qint64>::max();
    for (int left = area.left();; left = std::min(left + stride, lastLeft)) {
        for (int top = area.top();; top = std::min(top + stride, lastTop)) {
            least = std::min(least, coveredArea(QRect(QPoint(left, top), placed), inView));
            if (top == lastTop)
                break;
        }
        if (left == lastLeft)
            break;
    }
    return least;
}

struct Screen {
    const char* name;
    QRect availableArea;
};

// At twice the pixel density a screen holds half as many pixels each way.
const Screen screens[] = {
    {"1366 x 768", {0, 0, 1366, 768}},         {"1920 x 1080", {0, 0, 1920, 1080}},
    {"1600 x 1200", {0, 0, 1600, 1200}},       {"1366 x 768 at 2x", {0, 0, 683, 384}},
    {"1920 x 1080 at 2x", {0, 0, 960, 540}},   {"1600 x 1200 at 2x", {0, 0, 800, 600}},
};

enum class Side { left, middle, right };

const char* nameOf(Side side)
{
    return side == Side::left ? "left" : side == Side::middle ? "middle" : "right";
}

struct GameWindow {
    QRect frame;
    BoardAndAnswers inView;
    QRect log;
};

// The game's window as it opens on `area`, in a frame that scrolls where the screen is too small
// for it, then moved to the area's left, middle or right: its frame, and what its client area
// shows of the board, the answers and the log. A window manager's frame takes half the frame
// allowance's width each side, and the rest above.
GameWindow gameWindowAt(QRect area, Side side)
{
    const WindowPlacement placement = placeWindow({304, 33, 962, 887}, area, scrollBarExtent);
    const QSize frameSize = placement.size + frameAllowance;
    const int lastLeft = area.right() + 1 - frameSize.width();
    const int left = side == Side::left ? area.left() : side == Side::middle ? (area.left() + lastLeft) / 2 : lastLeft;
    const QRect frame(QPoint(left, placement.position.y()), frameSize);
    const int border = frameAllowance.width() / 2;
    const QPoint client = frame.topLeft() + QPoint(border, frameAllowance.height() - border);
    const QSize scrollBars = placement.scrolls ? QSize(scrollBarExtent, scrollBarExtent) : QSize(0, 0);
    const QRect shown(client, placement.size - scrollBars);
    const auto onScreen = [&](QRect inWindow) { return inWindow.translated(client) & shown; };
    return {frame, {onScreen(toQRect(boardArea)), onScreen(answerColumn)}, onScreen(toQRect(logArea))};
}

bool aSideHolds(QRect windowFrame, QSize outer, QRect area)
{
    const bool besideFits = windowFrame.left() - area.left() >= outer.width()
        || area.right() - windowFrame.right() >= outer.width();
    const bool aboveOrBelowFits = windowFrame.top() - area.top() >= outer.height()
        || area.bottom() - windowFrame.bottom() >= outer.height();
    return (besideFits && area.height() >= outer.height()) || (aboveOrBelowFits && area.width() >= outer.width());
}

struct DialogSize {
    const char* name;
    QSize size;
    QSize minimum;
};

// The analysis window is as wide as its table at least, which is wider in Russian.
const DialogSize dialogs[] = {
    {"Analysis, English", AnalysisWindow::openingSize, {532, AnalysisWindow::minimumOpeningSize.height()}},
    {"Analysis, Russian", AnalysisWindow::openingSize, {680, AnalysisWindow::minimumOpeningSize.height()}},
    {"How to play", howToPlaySize, howToPlayMinimumSize},
    {"Statistics", statisticsSize, statisticsMinimumSize},
    {"Statistics' progress", statisticsProgressSize, statisticsProgressSize},
    {"About", about, about},
};

// Every dialog, on every screen at 1x and 2x, with the game's window at the screen's left, middle
// and right: inside the screen's available area, at its minimum size or more where the screen
// allows; clear of the window where a side of it has room, else over no more of the board and the
// answers than the dialog at its minimum size covers anywhere on the screen.
TEST(DialogPlacement, OnEveryScreenClearOfTheBoardAndAnswersWhereASideHasRoomElseOverTheLeastOfThem)
{
    int placedBeside = 0;
    int placedOver = 0;
    for (const Screen& screen : screens)
        for (const Side side : {Side::left, Side::middle, Side::right}) {
            const GameWindow game = gameWindowAt(screen.availableArea, side);
            for (const DialogSize& dialog : dialogs) {
                const std::string what = std::string(dialog.name) + " on " + screen.name + ", window at the "
                    + nameOf(side);
                const QRect area = screen.availableArea;
                const QRect placed = placeDialog(game.frame, game.inView, dialog.size, dialog.minimum, area);
                const QRect frame(placed.topLeft(), placed.size() + frameAllowance);
                EXPECT_TRUE(area.contains(frame)) << what;
                EXPECT_LE(placed.width(), dialog.size.width()) << what;
                EXPECT_LE(placed.height(), dialog.size.height()) << what;
                const QSize minimumOuter = dialog.minimum + frameAllowance;
                EXPECT_GE(frame.width(), std::min(minimumOuter.width(), area.width())) << what;
                EXPECT_GE(frame.height(), std::min(minimumOuter.height(), area.height())) << what;
                if (aSideHolds(game.frame, minimumOuter, area)) {
                    ++placedBeside;
                    EXPECT_FALSE(frame.intersects(game.frame)) << what;
                } else {
                    ++placedOver;
                    EXPECT_LE(coveredArea(frame, game.inView), leastCoveredOnAGrid(minimumOuter, area, game.inView))
                        << what;
                }
            }
        }
    EXPECT_GT(placedBeside, 0);
    EXPECT_GT(placedOver, 0);
}

constexpr QSize smallNotice{240, 48};
constexpr QSize largeNotice{360, 120};

// A notice beside the log: right of the window level with the log, else below the window under
// the log, else where it covers the least of the board and the answers, nearest the log.
TEST(NoticePlacement, BesideTheLogElseOverTheLeastOfTheBoardAndAnswers)
{
    struct Case {
        const char* what;
        QRect screen;
        Side side;
        QSize size;
        QRect expected;
    };
    const Case cases[] = {
        {"1920 x 1080: right of the window, level with the log", {0, 0, 1920, 1080}, Side::left, smallNotice,
         {978, 663, 240, 48}},
        {"1920 x 1080, window at the right: below it, under the log", {0, 0, 1920, 1080}, Side::right, smallNotice,
         {1680, 968, 240, 48}},
        {"1600 x 1200, window at the right, a large notice: below it", {0, 0, 1600, 1200}, Side::right, largeNotice,
         {1240, 968, 360, 120}},
        {"1366 x 768, window at the right: over its title bar, the only place clear of the board", {0, 0, 1366, 768},
         Side::right, smallNotice, {1126, 2, 240, 48}},
        {"1366 x 768 at 2x, the log scrolled away: over the title bar, nearest the window's bottom right",
         {0, 0, 683, 384}, Side::middle, smallNotice, {443, 2, 240, 48}},
        {"1366 x 768 at 2x, a large notice: over the least of the board, at the top right", {0, 0, 683, 384},
         Side::middle, largeNotice, {323, 0, 360, 120}},
    };
    for (const Case& c : cases) {
        const GameWindow game = gameWindowAt(c.screen, c.side);
        EXPECT_EQ(placeNotice(game.frame, game.log, c.size, game.inView, c.screen), c.expected) << c.what;
    }
}

// Every notice on every screen: inside the available area at its own size, right of the window
// level with the log where the screen has room there, and over no more of the board and the
// answers than it covers anywhere on the screen.
TEST(NoticePlacement, OnEveryScreenInsideItAndOverTheLeastOfTheBoardAndAnswers)
{
    for (const Screen& screen : screens)
        for (const Side side : {Side::left, Side::middle, Side::right})
            for (const QSize size : {smallNotice, largeNotice}) {
                const std::string what = std::string(screen.name) + ", window at the " + nameOf(side) + ", "
                    + std::to_string(size.width()) + " x " + std::to_string(size.height());
                const QRect area = screen.availableArea;
                const GameWindow game = gameWindowAt(area, side);
                const QRect placed = placeNotice(game.frame, game.log, size, game.inView, area);
                EXPECT_TRUE(area.contains(placed)) << what;
                EXPECT_EQ(placed.size(), size.boundedTo(area.size())) << what;
                if (area.right() - game.frame.right() >= size.width()) {
                    EXPECT_EQ(placed.left(), game.frame.right() + 1) << what;
                    EXPECT_EQ(placed.top(), std::min(game.log.top(), area.bottom() + 1 - size.height())) << what;
                }
                EXPECT_LE(coveredArea(placed, game.inView), leastCoveredOnAGrid(size, area, game.inView)) << what;
            }
}

// Three windows opened in turn beside the game (the analysis, How to play, Guess my code), each
// placed clear of the game and of those opened before it wherever the screen has room: all three
// on 2560 x 1440, the first two on 1920 x 1080, where the third stands over the least of them and
// hides neither.
TEST(DialogPlacement, EachWindowOpensClearOfThoseAlreadyOpenWhereTheScreenHasRoom)
{
    struct Opened {
        const char* name;
        QSize size;
        QSize minimum;
    };
    const Opened windows[] = {
        {"the analysis", AnalysisWindow::openingSize, AnalysisWindow::minimumOpeningSize},
        {"How to play", howToPlay, howToPlayAtLeast},
        {"Guess my code", {640, 880}, {480, 520}},
    };
    for (const auto& [area, clearOnes] : {std::pair{QRect(0, 0, 2560, 1440), 3}, std::pair{QRect(0, 0, 1920, 1080), 2}}) {
        std::vector<QRect> open;
        for (const Opened& window : windows) {
            const std::string what = std::string(window.name) + " on " + std::to_string(area.width());
            const QRect placed =
                placeDialog(windowAtItsPlace, {boardAtItsPlace, answersAtItsPlace}, window.size, window.minimum, area, open);
            const QRect frame(placed.topLeft(), placed.size() + frameAllowance);
            EXPECT_TRUE(area.contains(frame)) << what;
            EXPECT_FALSE(frame.intersects(windowAtItsPlace)) << what;
            EXPECT_GE(placed.width(), window.minimum.width()) << what;
            EXPECT_GE(placed.height(), window.minimum.height()) << what;
            for (const QRect& before : open) {
                if (int(open.size()) < clearOnes)
                    EXPECT_FALSE(frame.intersects(before)) << what << " covers " << ::testing::PrintToString(before);
                else
                    EXPECT_FALSE(frame.contains(before)) << what << " hides " << ::testing::PrintToString(before);
            }
            open.push_back(frame);
        }
    }
}

// A window standing low on the screen, down to half of it below the bottom edge: a dialog beside it
// stays whole on the screen, higher than the window's top where it must.
TEST(DialogPlacement, BesideAWindowStandingLowStaysOnTheScreen)
{
    for (const Screen& screen : screens) {
        const QRect area = screen.availableArea;
        for (const int below : {300, 100, 0, -200, -440}) {
            const QRect window(QPoint(area.left(), area.bottom() + 1 - below - windowAtItsPlace.height()),
                               windowAtItsPlace.size());
            const QRect board(window.topLeft() + QPoint(10, 10), QSize(800, 800));
            for (const DialogSize& dialog : dialogs) {
                const std::string what = std::string(dialog.name) + " on " + screen.name + ", the window's bottom "
                    + std::to_string(below) + " above the screen's";
                const QRect placed = placeDialog(window, {board & area, {}}, dialog.size, dialog.minimum, area);
                EXPECT_TRUE(area.contains(QRect(placed.topLeft(), placed.size() + frameAllowance))) << what;
            }
        }
    }
}

// Opened again, a dialog comes back where the player left it, at the size the player gave it.
TEST(DialogPlacement, ADialogOpenedAgainComesBackWhereThePlayerLeftIt)
{
    testing::ScriptedRandom random;
    MainWindow window(quaddigProgram(), random, [] {});
    window.move(0, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.howToPlayAction()->trigger();
    auto* help = window.findChild<QDialog*>("HowToPlay");
    ASSERT_NE(help, nullptr);
    const QRect left(QPoint(20, 30), howToPlayAtLeast + QSize(20, 10));
    help->resize(left.size());
    help->move(left.topLeft());
    help->close();
    window.howToPlayAction()->trigger();
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(QRect(help->pos(), help->size()), left);
    help->close();
}

// The column that dialogs keep in view holds every answer button of the game's window.
TEST(AnswerColumn, HoldsEveryAnswerButton)
{
    testing::ScriptedRandom random;
    MainWindow window(quaddigProgram(), random, [] {});
    QRect buttons;
    for (int number = 1; number <= MainWindow::responseButtonCount; ++number)
        buttons |= window.responseButton(number)->geometry();
    EXPECT_EQ(answerColumn, buttons);
}

} // namespace
} // namespace quaddig
