// The window drawn smaller for a small screen: its own coordinates mapped to its pixels and back,
// and the window at three quarters and at 0.81 of its size, controls, picture and tooltips alike.

#include "app/program.h"
#include "window/game/main_window.h"
#include "window/shared/window_scale.h"

#include "display/board.h"
#include "display/palette.h"
#include "support/scripted_random.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace quaddig {
namespace {

using testing::ScriptedRandom;

// Pins the mapping between own coordinates and window pixels with worked numbers first, then uses
// that same mapping to state what a scaled main window must show. The parameterized fixture builds
// one window per factor, and its tests compare control geometry, fonts, picture pixels and
// tooltips with own positions sent through the window's scale. An error in the mapping itself
// would therefore show in the first tests rather than in the window's.
TEST(WindowScale, MapsEachEdgeToTheNearestPixel)
{
    struct Case {
        double factor;
        QRect own;
        QRect expected;
    };
    // Edges are rounded, not widths: at 0.81 the left edge 832 goes to 673.92, so 674, and the
    // right edge 937 to 758.97, so 759, which leaves 85. Halves go up: at 0.75, 18 becomes 13.5,
    // so 14.
    const Case cases[] = {
        {1, {832, 136, 105, 25}, {832, 136, 105, 25}},
        {0.81, {832, 136, 105, 25}, {674, 110, 85, 20}},
        {0.81, {0, 0, 962, 887}, {0, 0, 779, 718}},
        {0.75, {18, 194, 8, 8}, {14, 146, 6, 6}},
        {0.75, {10, 10, 800, 800}, {8, 8, 600, 600}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowScale(c.factor).toWindow(c.own), c.expected) << c.factor;
}

TEST(WindowScale, EveryPixelOfTheWindowShowsTheOwnPixelMappedOverIt)
{
    for (const double factor : {1.0, 0.99, 0.81, 0.75}) {
        const WindowScale scale(factor);
        // Several own pixels can share one window pixel, and the last of them is the one wanted.
        // At 0.75 both 2 and 3 map to 2 while 4 maps to 3, so pixel 2 must give 3. Negative pixels
        // keep the same rule.
        for (int pixel = -5; pixel < 900; ++pixel) {
            const int own = scale.toOwn(QPoint(pixel, pixel)).x();
            EXPECT_LE(scale.toWindow(own), pixel) << factor << " at " << pixel;
            EXPECT_GT(scale.toWindow(own + 1), pixel) << factor << " at " << pixel;
        }
    }
}

TEST(WindowScale, CoveringTakesInEveryPixelADrawingTouches)
{
    const QRegion own(QRect(820, 630, 101, 17));
    EXPECT_EQ(WindowScale().covering(own), own);
    for (const double factor : {0.99, 0.81, 0.75}) {
        const QRegion covering = WindowScale(factor).covering(own);
        EXPECT_TRUE(covering.contains(WindowScale(factor).toWindow(own.boundingRect()))) << factor;
    }
}

class ScaledWindow : public ::testing::TestWithParam<double> {
protected:
    QPoint onWindow(int ownX, int ownY) const { return window.scale().toWindow(QPoint(ownX, ownY)); }

    // Declared before the window, whose constructor takes it, because members are built in order.
    ScriptedRandom random;
    MainWindow window{quaddigProgram(), random, [] {}, WindowScale(GetParam())};
};

TEST_P(ScaledWindow, ControlsTakeTheirPlacesAtTheScale)
{
    const WindowScale& scale = window.scale();
    EXPECT_EQ(window.size(), scale.toWindow(QSize(962, 887)));
    EXPECT_EQ(window.responseButton(1)->geometry(), scale.toWindow(QRect(832, 136, 105, 25)));
    EXPECT_EQ(window.responseButton(14)->geometry(), scale.toWindow(QRect(832, 552, 105, 25)));
    EXPECT_EQ(window.entryField()->geometry(), scale.toWindow(QRect(840, 67, 81, 28)));
    // 16 becomes 12 at 0.75 and 13 at 0.81; the buttons' 11 becomes 8 and 9.
    EXPECT_EQ(window.font().pixelSize(), scale.toWindow(16));
    EXPECT_EQ(window.responseButton(1)->font().pixelSize(), scale.toWindow(11));
    EXPECT_EQ(WindowScale::of(window).factor(), GetParam());
}

TEST_P(ScaledWindow, PictureIsDrawnAtTheScaleWithEveryOutline)
{
    window.show();
    const QImage& picture = window.canvas().image();
    EXPECT_EQ(picture.size(), window.scale().toWindow(QSize(1100, 1100)));
    // Each cell keeps a gray outline around its centre, and the log its gray frame.
    for (const int number : {0, 123, 4567, 9999}) {
        // QRect's bottomRight is the last pixel inside the cell, so both corners lie on the
        // outline.
        const QRect cell = window.scale().toWindow(toQRect(boardCell(number)));
        EXPECT_EQ(picture.pixelColor(cell.topLeft()), QColor::fromRgb(palette::gray.pixel())) << number;
        EXPECT_EQ(picture.pixelColor(cell.bottomRight()), QColor::fromRgb(palette::gray.pixel())) << number;
        EXPECT_NE(picture.pixelColor(cell.center()), QColor::fromRgb(palette::gray.pixel())) << number;
    }
    const QPoint logCorner = onWindow(810, 590);
    // The offsets of 100 are window pixels, added after the mapping.
    for (const QPoint& frame : {logCorner, logCorner + QPoint(0, 100), logCorner + QPoint(100, 0)})
        EXPECT_EQ(picture.pixelColor(frame), QColor::fromRgb(palette::gray.pixel())) << frame.x() << ',' << frame.y();
}

TEST_P(ScaledWindow, TooltipNamesTheCellUnderThePointer)
{
    ScriptedRandom ownRandom;
    MainWindow atOwnSize(quaddigProgram(), ownRandom, [] {});
    atOwnSize.show();
    window.show();
    const QString ownTip = atOwnSize.boardToolTip(QPoint(21, 197));
    // Two empty tips would compare equal and prove nothing.
    ASSERT_FALSE(ownTip.isEmpty());
    // The way there and back may shift a point: at 0.81, y 197 maps to 160, which stands for own
    // 198.
    EXPECT_EQ(window.boardToolTip(onWindow(21, 197)), ownTip);
    EXPECT_TRUE(window.boardToolTip(onWindow(900, 300)).isEmpty()) << "beside the board";
}

// 0.75 is the smallest scale that scaleToFit gives, and 0.81 is its answer for 1366 x 768.
INSTANTIATE_TEST_SUITE_P(ThreeQuartersAndAFitToALaptop, ScaledWindow, ::testing::Values(0.75, 0.81));

} // namespace
} // namespace quaddig
