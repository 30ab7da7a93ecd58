// Both programs on laptop screens too short for the window at its own size, 1366 x 768 and
// 1280 x 720: the whole window opens smaller, without scroll bars, its picture drawn at the
// screen's pixels and its controls where the picture shows them; on a 1600 x 1200 screen it opens
// at its own size. A scale that the player chose with QT_SCALE_FACTOR stays.

#include "tools/x_session/x_session.h"

#include "display/palette.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <ostream>

namespace quaddig::realwindow {
namespace {

struct ScaledWindowCase {
    const char* name;
    const char* path;
    const char* caption;
    int screenWidth;
    int screenHeight;
    // The screen's height less 48 rows for a title bar, over the window's 887, in whole
    // hundredths: 0.81 and 0.75; 1 where the window fits.
    double scale;
};

void PrintTo(const ScaledWindowCase& run, std::ostream* out)
{
    *out << run.name;
}

const ScaledWindowCase scaledWindowCases[] = {
    {"QuaddigOnALaptopScreen", KODFELD_PATH, "Quaddig", 1366, 768, 0.81},
    {"Quaddig2OnALaptopScreen", KODFELD2_PATH, "Quaddig2", 1366, 768, 0.81},
    {"QuaddigOnASmallerLaptopScreen", KODFELD_PATH, "Quaddig", 1280, 720, 0.75},
    {"Quaddig2OnASmallerLaptopScreen", KODFELD2_PATH, "Quaddig2", 1280, 720, 0.75},
    {"QuaddigOnALargeScreen", KODFELD_PATH, "Quaddig", 1600, 1200, 1},
    {"Quaddig2OnALargeScreen", KODFELD2_PATH, "Quaddig2", 1600, 1200, 1},
};

constexpr int windowWidth = 962;
constexpr int windowHeight = 887;

// The window's controls and log, in its own coordinates.
constexpr int buttonLeft = 832, buttonWidth = 105, buttonHeight = 25;
constexpr int fourBulls = 14;
constexpr int lineOneX = 820, lineOneY = 630;
constexpr int lineTwoX = 825, lineTwoY = 655;
constexpr int boardEdge = 10, boardEnd = 810;

int responseTop(int buttonNumber)
{
    return 136 + 32 * (buttonNumber - 1);
}

bool isDark(Colour colour)
{
    return colour.red + colour.green + colour.blue < 3 * 64;
}

class ScaledWindowTest : public ::testing::TestWithParam<ScaledWindowCase> {
protected:
    void SetUp() override
    {
        program_.emplace(std::vector<std::string>{GetParam().path}, display_.programEnvironment());
        client_.emplace(display_.name());
        ASSERT_TRUE(client_->waitForWindow(GetParam().caption, 60s)) << "no window captioned " << GetParam().caption;
        atStart_ = client_->waitForSteadyPicture(
            [&](const Screenshot& shot) { return pixelAt(shot, lineOneX, lineOneY) == palette::skyBlue; });
        ASSERT_TRUE(atStart_) << "log line 1 of the first game does not show at its scaled place";
    }

    // A point of the window's own coordinates on the screen, edge by edge as the picture maps it.
    int atScale(int logical) const { return int(std::floor(logical * GetParam().scale + 0.5)); }
    Colour pixelAt(const Screenshot& shot, int x, int y) const { return shot.pixel(atScale(x), atScale(y)); }

    int darkPixelsInButton(const Screenshot& shot, int buttonNumber) const
    {
        int count = 0;
        for (int y = atScale(responseTop(buttonNumber)); y < atScale(responseTop(buttonNumber) + buttonHeight); ++y)
            for (int x = atScale(buttonLeft); x < atScale(buttonLeft + buttonWidth); ++x)
                count += isDark(shot.pixel(x, y));
        return count;
    }

    VirtualDisplay display_{GetParam().screenWidth, GetParam().screenHeight};
    std::optional<ChildProcess> program_;
    std::optional<XClient> client_;
    std::optional<Screenshot> atStart_;
};

TEST_P(ScaledWindowTest, WholeWindowShowsAtItsScaleWithoutScrollBars)
{
    EXPECT_LE(client_->width(), GetParam().screenWidth);
    EXPECT_LE(client_->height(), GetParam().screenHeight);
    EXPECT_NEAR(client_->width(), windowWidth * GetParam().scale, 1) << "the window's whole width, no scroll bar";
    EXPECT_NEAR(client_->height(), windowHeight * GetParam().scale, 1) << "the window's whole height, no scroll bar";
    for (int button = 1; button <= fourBulls; ++button)
        EXPECT_GT(darkPixelsInButton(*atStart_, button), 20) << "no caption on answer button " << button;
}

TEST_P(ScaledWindowTest, BoardIsDrawnAtTheScreensPixels)
{
    // Shrunk from a picture at its own size, the cells' edges would blend their colours.
    int otherColours = 0;
    for (int y = atScale(boardEdge); y < atScale(boardEnd); ++y)
        for (int x = atScale(boardEdge); x < atScale(boardEnd); ++x) {
            const Colour colour = atStart_->pixel(x, y);
            otherColours += colour != palette::gray && colour != palette::skyBlue && colour != palette::black;
        }
    EXPECT_EQ(otherColours, 0) << "board pixels neither gray, sky blue nor black";
}

TEST_P(ScaledWindowTest, AnswerButtonAnswersAndEscapeStillEndsTheProgram)
{
    client_->click(atScale(buttonLeft + buttonWidth / 2), atScale(responseTop(1) + buttonHeight / 2));
    const bool lineTwoShows = client_->waitForSteadyPicture(
        [&](const Screenshot& shot) { return pixelAt(shot, lineTwoX, lineTwoY) == palette::aqua; }).has_value();
    EXPECT_TRUE(lineTwoShows) << "no log line 2 after answer button 1";

    client_->pressKey(XK_Escape);
    const auto status = program_->waitForExit(30s);
    ASSERT_TRUE(status.has_value()) << "Escape on \"Б= 0  К= 0\" did not end the program";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

INSTANTIATE_TEST_SUITE_P(BothProgramsOnThreeScreens, ScaledWindowTest, ::testing::ValuesIn(scaledWindowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Asked for its own size with QT_SCALE_FACTOR=1, the window keeps it on the laptop screen and
// scrolls.
TEST(PlayersOwnScaleTest, StaysOnAScreenTooShortForTheWindow)
{
    VirtualDisplay display(1366, 768);
    std::vector<std::string> environment = display.programEnvironment();
    environment.emplace_back("QT_SCALE_FACTOR=1");
    ChildProcess program({KODFELD_PATH}, environment);
    XClient client(display.name());
    ASSERT_TRUE(client.waitForWindow("Quaddig", 60s)) << "no window captioned Quaddig";
    ASSERT_TRUE(client.waitForSteadyPicture(
        [](const Screenshot& shot) { return shot.pixel(lineOneX, lineOneY) == palette::skyBlue; }))
        << "log line 1 of the first game does not show at its own place";
    EXPECT_LE(client.height(), 768);
    EXPECT_GT(client.width(), windowWidth) << "the window's whole width and the vertical scroll bar show";
}

} // namespace
} // namespace quaddig::realwindow
