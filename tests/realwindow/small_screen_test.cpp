// Both programs on a 1366 x 712 screen (a laptop's 768 rows under a 56-pixel panel), too short for
// the window even at three quarters of its size: it opens at its own size in a frame with scroll
// bars, every control can be clicked, and the log scrolls into view.

#include "tools/x_session/x_session.h"

#include "display/palette.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

namespace quaddig::realwindow {
namespace {

struct SmallScreenProgram {
    const char* name;
    const char* path;
};

void PrintTo(const SmallScreenProgram& program, std::ostream* out)
{
    *out << program.name;
}

const SmallScreenProgram programs[] = {
    {"Quaddig", KODFELD_PATH},
    {"Quaddig2", KODFELD2_PATH},
};

constexpr int screenWidth = 1366;
constexpr int screenHeight = 712;
constexpr int windowWidth = 962;
constexpr int windowHeight = 887;

// The window's controls, in its own coordinates.
constexpr int controlCentreX = 832 + 105 / 2;
constexpr int toggleCentreY = 32 + 12;
constexpr int newGameCentreY = 104 + 12;
constexpr int randomCentreY = 584 + 12;
constexpr int fourBulls = 14;

int responseCentreY(int buttonNumber)
{
    return 136 + 32 * (buttonNumber - 1) + 12;
}

// The entry field, and where the log's first two lines start.
constexpr int entryLeft = 840, entryTop = 67, entryWidth = 81, entryHeight = 28;
constexpr int lineOneX = 820, lineOneY = 630;
constexpr int lineTwoX = 825, lineTwoY = 655;

// Counts the pixels of one colour in a box of the screenshot, shifted up by `scrolled`.
int countPixels(const Screenshot& shot, int left, int top, int width, int height, Colour colour, int scrolled = 0)
{
    int count = 0;
    for (int y = std::max(top - scrolled, 0); y < std::min(top - scrolled + height, shot.height()); ++y)
        for (int x = left; x < std::min(left + width, shot.width()); ++x)
            count += shot.pixel(x, y) == colour;
    return count;
}

bool sameBox(const Screenshot& first, const Screenshot& second, int left, int top, int width, int height)
{
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (first.pixel(x, y) != second.pixel(x, y))
                return false;
    return true;
}

class SmallScreenTest : public ::testing::TestWithParam<SmallScreenProgram> {
protected:
    void SetUp() override
    {
        program_.emplace(std::vector<std::string>{GetParam().path}, display_.programEnvironment());
        client_.emplace(display_.name());
        ASSERT_TRUE(client_->waitForWindow(GetParam().name, 60s)) << "no window captioned " << GetParam().name;
        // Until it scrolls, the frame shows the window from its top-left corner.
        ASSERT_TRUE(waitFor([](const Screenshot& shot) { return shot.pixel(lineOneX, lineOneY) == palette::skyBlue; }))
            << "log line 1 of the first game does not show";
    }

    template <typename Predicate>
    bool waitFor(Predicate ready)
    {
        return client_->waitForSteadyPicture(ready).has_value();
    }
    bool lineTwoShows(Colour colour)
    {
        return waitFor([colour](const Screenshot& shot) { return shot.pixel(lineTwoX, lineTwoY) == colour; });
    }

    VirtualDisplay display_{screenWidth, screenHeight};
    std::optional<ChildProcess> program_;
    std::optional<XClient> client_;
};

TEST_P(SmallScreenTest, OpensInAFrameAsLargeAsTheScreenAllows)
{
    EXPECT_LE(client_->width(), screenWidth);
    EXPECT_LE(client_->height(), screenHeight);
    EXPECT_LT(client_->height(), windowHeight) << "the window scrolls";
    EXPECT_GT(client_->width(), windowWidth) << "the window's whole width and the vertical scroll bar show";
}

TEST_P(SmallScreenTest, EveryControlCanBeClicked)
{
    const Screenshot atStart = client_->capture();
    const auto entryDiffersFrom = [&](const Screenshot& before) {
        return [&](const Screenshot& shot) {
            return !sameBox(shot, before, entryLeft, entryTop, entryWidth, entryHeight);
        };
    };
    const auto toggleAsAt = [&](const Screenshot& before) {
        return [&](const Screenshot& shot) { return sameBox(shot, before, 832, 32, 105, 25); };
    };

    // Typed digits stay in the field when an answer takes the focus (and the blinking cursor) away.
    client_->click(entryLeft + entryWidth / 2, entryTop + entryHeight / 2);
    client_->pressKey(XK_a, XK_Control_L);
    client_->typeDigits("0000");
    client_->click(controlCentreX, responseCentreY(1));
    EXPECT_TRUE(waitFor(entryDiffersFrom(atStart))) << "the entry field still shows XXXX";

    client_->click(controlCentreX, toggleCentreY);
    const auto customOn =
        client_->waitForSteadyPicture([&](const Screenshot& shot) { return !toggleAsAt(atStart)(shot); });
    ASSERT_TRUE(customOn) << "the toggle's caption did not change";
    // "Random" switches custom mode off and writes a secret of digits over the "XXXX" of custom mode.
    client_->click(controlCentreX, randomCentreY);
    EXPECT_TRUE(waitFor(
        [&](const Screenshot& shot) { return toggleAsAt(atStart)(shot) && entryDiffersFrom(*customOn)(shot); }))
        << "\"Random\" left custom mode on or wrote no secret";

    for (int button = 1; button < fourBulls; ++button) {
        client_->click(controlCentreX, newGameCentreY);
        EXPECT_TRUE(lineTwoShows(palette::silver)) << "\"New game\" before answer button " << button;
        client_->click(controlCentreX, responseCentreY(button));
        EXPECT_TRUE(lineTwoShows(palette::aqua)) << "no log line 2 after answer button " << button;
    }
}

TEST_P(SmallScreenTest, LogScrollsIntoViewAndEscapeStillEndsTheProgram)
{
    client_->click(controlCentreX, responseCentreY(fourBulls));
    // The victory text stands at (840, 830), below what the frame shows at first.
    const Screenshot unscrolled = client_->capture();
    ASSERT_EQ(countPixels(unscrolled, 840, 830, 70, 16, palette::black), 0);

    // "Б= 4  К= 0" has the focus and leaves Page Down to the frame.
    client_->pressKey(XK_Next);
    const int scrolled = windowHeight - client_->height();
    const bool victoryShows = waitFor([&](const Screenshot& shot) {
        return countPixels(shot, 840, 830, 70, 16, palette::black, scrolled) > 100
            && shot.pixel(lineOneX, lineOneY - scrolled) == palette::skyBlue;
    });
    EXPECT_TRUE(victoryShows) << "after Page Down the window's foot, with the victory text and line 1, does not show";

    client_->pressKey(XK_Escape);
    const auto status = program_->waitForExit(30s);
    ASSERT_TRUE(status.has_value()) << "Escape on \"Б= 4  К= 0\" did not end the program";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, SmallScreenTest, ::testing::ValuesIn(programs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quaddig::realwindow
