// The picture on screens of other pixel densities. The window tests here run at twice the density
// (QT_SCALE_FACTOR=2, set by main below); the canvas tests choose their own.

#include "app/program.h"
#include "window/shared/image_canvas.h"
#include "window/game/main_window.h"

#include "display/board.h"
#include "session/game_screen.h"
#include "display/palette.h"
#include "repeated_digits/repeated_digit_game.h"
#include "support/scripted_random.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace quaddig {
namespace {

using testing::ScriptedRandom;

constexpr QSize pictureSize{1100, 1100};

Colour colourAt(const QImage& image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return {std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel))};
}

// A game of Quaddig2 on a canvas of the given density: a new game and two answers.
struct ScaledGame {
    explicit ScaledGame(qreal ratio) : canvas(pictureSize, palette::silver, ratio)
    {
        random.thenDraw(1234, 10000);
        screen.bk3();
        screen.answer({0, 1});
        screen.answer({1, 0});
    }

    ScriptedRandom random;
    Game game{repeatedDigitRules(), random};
    ImageCanvas canvas;
    GameScreen screen{game, canvas};
};

TEST(ScaledCanvas, NeighbouringCellsShareTheirEdgesWithoutGapsOrOverlaps)
{
    for (qreal ratio : {1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const ScaledGame scaled(ratio);
        const QImage& image = scaled.canvas.image();
        const Rect board = deviceRect(boardArea, ratio);
        for (int number = 0; number < 10000; ++number) {
            const Rect cell = boardCell(number);
            const Rect outer = deviceRect(cell, ratio);
            const Rect inner = deviceRect({cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1}, ratio);
            const Colour centre = colourAt(image, inner.left, inner.top);
            ASSERT_NE(centre, palette::gray) << number;
            for (int y = outer.top; y < outer.bottom; ++y)
                for (int x = outer.left; x < outer.right; ++x) {
                    const bool inside = x >= inner.left && x < inner.right && y >= inner.top && y < inner.bottom;
                    ASSERT_EQ(colourAt(image, x, y), inside ? centre : palette::gray) << number << " at " << x << ',' << y;
                }
        }
        EXPECT_EQ(board.left, deviceRect(boardCell(0), ratio).left);
        EXPECT_EQ(board.right, deviceRect(boardCell(9999), ratio).right) << "the cells tile the board";
    }
}

TEST(ScaledCanvas, APictureDrawnAgainAtAnotherDensityIsThePictureDrawnThereFromTheStart)
{
    ScaledGame moved(1);
    moved.canvas.startBlank(2);
    moved.screen.picture().redraw();
    const ScaledGame native(2);
    EXPECT_EQ(moved.canvas.image(), native.canvas.image());
    EXPECT_TRUE(moved.game.state() == native.game.state());
}

class DoubleDensityWindow : public ::testing::TestWithParam<const ProgramDescription*> {
public:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QApplication::processEvents();
        ASSERT_EQ(window.devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    }

    ScriptedRandom random;
    MainWindow window{*GetParam(), random, [] {}};
};

TEST_P(DoubleDensityWindow, KeepsThePictureAtTheDevicesDensity)
{
    const QImage& image = window.canvas().image();
    EXPECT_EQ(image.size(), QSize(2200, 2200));
    // The cell of 1234 (column 12, row 34): logical 106..114 across, 282..290 down.
    const int left = 2 * 106;
    const int top = 2 * 282;
    for (int offset : {0, 1, 14, 15})
        EXPECT_EQ(colourAt(image, left + offset, top + 7), palette::gray) << "frame " << offset;
    for (int offset : {2, 7, 13})
        EXPECT_EQ(colourAt(image, left + offset, top + offset), palette::skyBlue) << "centre " << offset;
    const QImage shown = window.grab(QRect(0, 0, 810, 810)).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, image.copy(0, 0, 1620, 1620));
}

// A text drawn at one pixel per unit and then enlarged is made of uniform 2 x 2 blocks.
TEST_P(DoubleDensityWindow, DrawsTheLogTextAtTheDevicesResolution)
{
    const QImage& image = window.canvas().image();
    int unevenBlocks = 0;
    int letterPixels = 0;
    for (int y = 2 * 630; y < 2 * 646; y += 2)
        for (int x = 2 * 820; x < 2 * 900; x += 2) {
            const QRgb block[] = {image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1), image.pixel(x + 1, y + 1)};
            unevenBlocks += !std::all_of(std::begin(block), std::end(block), [&](QRgb p) { return p == block[0]; });
            letterPixels += std::count(std::begin(block), std::end(block), qRgb(0, 0, 0));
        }
    EXPECT_GT(letterPixels, 100) << "the opening line is there";
    EXPECT_GT(unevenBlocks, 10);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, DoubleDensityWindow, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return std::string(info.param->title); });

} // namespace
} // namespace quaddig

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
