#include "display/canvas_recording.h"

#include "session/game_screen.h"
#include "display/board.h"
#include "display/palette.h"
#include "display/raster_canvas.h"
#include "repeated_digits/repeated_digit_game.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace quaddig {
namespace {

using testing::ScriptedRandom;

bool samePicture(const RasterCanvas& first, const RasterCanvas& second)
{
    for (int y = 0; y < 1100; ++y)
        for (int x = 0; x < 1100; ++x)
            if (first.pixel(x, y) != second.pixel(x, y))
                return false;
    return true;
}

std::vector<std::string> textsOf(const std::vector<RasterCanvas::DrawnText>& drawn)
{
    std::vector<std::string> texts;
    for (const auto& text : drawn)
        texts.push_back(std::to_string(text.x) + ',' + std::to_string(text.y) + ' ' + text.text
                        + (text.bold ? " bold" : "") + " on " + std::to_string(text.box.pixel()));
    return texts;
}

class Recording : public ::testing::Test {
protected:
    Recording()
    {
        random.thenDraw(1234, 10000);
        screen.bk3();
        screen.answer({0, 1});
        screen.victory();
        screen.answer({1, 0});
    }

    ScriptedRandom random;
    RasterCanvas canvas{1100, 1100, palette::silver};
    Game game{repeatedDigitRules(), random};
    GameScreen screen{game, canvas};
};

TEST_F(Recording, ReplayOnAFreshCanvasDrawsTheSamePictureAndTexts)
{
    RasterCanvas fresh(1100, 1100, palette::silver);
    screen.picture().replayOnto(fresh);
    EXPECT_TRUE(samePicture(canvas, fresh));
    EXPECT_EQ(textsOf(fresh.texts()), textsOf(canvas.texts()));
    EXPECT_EQ(fresh.brush(), canvas.brush());
    EXPECT_EQ(fresh.fontSize(), canvas.fontSize());
}

TEST_F(Recording, ANewGameStartsTheRecordOver)
{
    random.thenDraw(5678, 10000);
    screen.newGame(ShortText(U"1234"));
    ASSERT_EQ(screen.picture().texts().size(), 1u);
    EXPECT_EQ(screen.picture().texts()[0].text, "1  5678 0:0 *10000");
    RasterCanvas fresh(1100, 1100, palette::silver);
    screen.picture().replayOnto(fresh);
    EXPECT_TRUE(samePicture(canvas, fresh));
}

TEST_F(Recording, GoingBackToAMarkDrawsThePictureAsItStoodThen)
{
    CanvasRecording& picture = screen.picture();
    const CanvasRecording::Mark mark = picture.mark();
    RasterCanvas atMark(1100, 1100, palette::silver);
    picture.replayOnto(atMark);
    screen.answer({0, 0});
    screen.victory();
    picture.goBackTo(mark);
    RasterCanvas fresh(1100, 1100, palette::silver);
    picture.replayOnto(fresh);
    EXPECT_TRUE(samePicture(atMark, fresh));
    EXPECT_EQ(textsOf(fresh.texts()), textsOf(atMark.texts()));
    EXPECT_EQ(picture.texts().size(), atMark.texts().size());
    EXPECT_EQ(fresh.brush(), atMark.brush());
}

TEST_F(Recording, CellsPaintedAgainAndAgainKeepOnlyTheirLastPaint)
{
    const std::size_t bytesBefore = screen.picture().memoryBytes();
    for (int repaint = 0; repaint < 100; ++repaint)
        paintCodeSet(screen.picture(), CodeSet::anyDigits);
    EXPECT_LT(screen.picture().memoryBytes(), bytesBefore + 100 * 200);
    RasterCanvas fresh(1100, 1100, palette::silver);
    screen.picture().replayOnto(fresh);
    EXPECT_TRUE(samePicture(canvas, fresh));
}

} // namespace
} // namespace quaddig
