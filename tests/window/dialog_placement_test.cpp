// Where How to play and About open: beside the game's window on its screen, clear of the board
// wherever the screen leaves room for that.

#include "window/dialog_placement.h"

#include <gtest/gtest.h>

namespace quaddig {
namespace {

// The window at its own place without a window manager's frame, and its board.
constexpr QRect windowAtItsPlace{304, 33, 962, 887};
constexpr QRect boardAtItsPlace{314, 43, 800, 800};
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
        {"800 x 600: over the board, as large as the screen allows", {0, 0, 800, 600}, {10, 10, 790, 590}, howToPlay,
         howToPlayAtLeast, {0, 0, 800, 600}, {144, 0, 640, 552}},
    };
    for (const Case& c : cases) {
        const QRect placed = placeDialog(c.window, c.board, c.size, c.minimum, c.screen);
        EXPECT_EQ(placed, c.expected) << c.what;
        const QRect withFrame(placed.topLeft(), placed.size() + frameAllowance);
        EXPECT_TRUE(c.screen.contains(withFrame)) << c.what;
        EXPECT_GE(placed.width(), std::min(c.minimum.width(), c.screen.width() - frameAllowance.width())) << c.what;
    }
}

} // namespace
} // namespace quaddig
