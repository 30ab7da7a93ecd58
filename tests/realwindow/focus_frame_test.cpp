// The first answer button, "Б= 0  К= 0", holds the focus from the start and shows its focus frame
// from the first picture on, before any key: both programs started as a person starts them, at 1×
// and 2×, on a screen with room for the window and on one so small that it scrolls.

#include "tools/x_session/x_session.h"

#include "display/palette.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <ostream>

namespace quaddig::realwindow {
namespace {

struct FocusFrameCase {
    const char* name;
    const char* path;
    int scale;
    int screenWidth;
    int screenHeight;
};

void PrintTo(const FocusFrameCase& run, std::ostream* out)
{
    *out << run.name;
}

// 1600 × 1200 holds the window at 1× and 3200 × 2400 at 2×; 1366 × 768 and 2400 × 1500 (1200 × 750
// at 2×) are too short for it, and wide enough that Tab need not scroll the buttons sideways.
const FocusFrameCase focusFrameCases[] = {
    {"QuaddigAtItsOwnSize", KODFELD_PATH, 1, 1600, 1200},
    {"QuaddigOnALaptopScreen", KODFELD_PATH, 1, 1366, 768},
    {"QuaddigAtTwiceTheDensity", KODFELD_PATH, 2, 3200, 2400},
    {"QuaddigAtTwiceTheDensityScrolling", KODFELD_PATH, 2, 2400, 1500},
    {"Quaddig2AtItsOwnSize", KODFELD2_PATH, 1, 1600, 1200},
    {"Quaddig2OnALaptopScreen", KODFELD2_PATH, 1, 1366, 768},
    {"Quaddig2AtTwiceTheDensity", KODFELD2_PATH, 2, 3200, 2400},
    {"Quaddig2AtTwiceTheDensityScrolling", KODFELD2_PATH, 2, 2400, 1500},
};

// The first answer button's box in the window's own coordinates; the cell of code 0123, in both
// code sets, sky blue once the first game is drawn.
constexpr int buttonLeft = 832, buttonTop = 136, buttonWidth = 105, buttonHeight = 25;
constexpr int cell0123X = 8 * 1 + 10 + 3, cell0123Y = 8 * 23 + 10 + 3;

class FocusFrameTest : public ::testing::TestWithParam<FocusFrameCase> {
protected:
    void SetUp() override
    {
        std::vector<std::string> environment = display_.programEnvironment();
        environment.push_back("QT_SCALE_FACTOR=" + std::to_string(GetParam().scale));
        program_.emplace(std::vector<std::string>{GetParam().path}, environment);
        client_.emplace(display_.name());
        const std::string caption = GetParam().path == std::string(KODFELD_PATH) ? "Quaddig" : "Quaddig2";
        ASSERT_TRUE(client_->waitForWindow(caption, 60s)) << "no window captioned " << caption;
    }

    // The button's pixels, at the screen's density.
    std::vector<Colour> firstButton(const Screenshot& shot) const
    {
        const int scale = GetParam().scale;
        std::vector<Colour> pixels;
        for (int y = buttonTop * scale; y < (buttonTop + buttonHeight) * scale; ++y)
            for (int x = buttonLeft * scale; x < (buttonLeft + buttonWidth) * scale; ++x)
                pixels.push_back(shot.pixel(x, y));
        return pixels;
    }

    VirtualDisplay display_{GetParam().screenWidth, GetParam().screenHeight};
    std::optional<ChildProcess> program_;
    std::optional<XClient> client_;
};

TEST_P(FocusFrameTest, TheFirstAnswerShowsItsFrameBeforeAnyKey)
{
    const int scale = GetParam().scale;
    const auto atStart = client_->waitForSteadyPicture(
        [&](const Screenshot& shot) { return shot.pixel(cell0123X * scale, cell0123Y * scale) == palette::skyBlue; });
    ASSERT_TRUE(atStart) << "the first game's board never showed";

    // Tab moves the focus, and its frame, to another control; Shift+Tab brings both back.
    client_->pressKey(XK_Tab);
    const auto afterTab = client_->waitForSteadyPicture([&](const Screenshot& shot) { return !(shot == *atStart); });
    ASSERT_TRUE(afterTab) << "Tab changed nothing in the window";
    client_->pressKey(XK_Tab, XK_Shift_L);
    const auto focusedByKeys =
        client_->waitForSteadyPicture([&](const Screenshot& shot) { return !(shot == *afterTab); });
    ASSERT_TRUE(focusedByKeys) << "Shift+Tab changed nothing in the window";

    EXPECT_TRUE(firstButton(*atStart) == firstButton(*focusedByKeys))
        << "\"Б= 0  К= 0\" looks otherwise at the start than after Tab and Shift+Tab: its focus frame is missing";
}

INSTANTIATE_TEST_SUITE_P(BothProgramsAtBothDensities, FocusFrameTest, ::testing::ValuesIn(focusFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quaddig::realwindow
