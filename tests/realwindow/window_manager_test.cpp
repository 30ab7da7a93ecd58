// Both programs under a window manager (openbox) that frames, stacks and focuses their windows as
// a desktop does: a notice stays with the window it speaks for and never over another program; the
// keyboard reaches it; the answers have keys; the windows opened beside the game hide none of it
// nor each other.

#include "tools/x_session/x_session.h"

#include "display/palette.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace quaddig::realwindow {
namespace {

struct Program {
    const char* path;
    const char* caption;
};

void PrintTo(const Program& program, std::ostream* out)
{
    *out << program.caption;
}

const Program quaddig{KODFELD_PATH, "Quaddig"};
const Program programs[] = {quaddig, {KODFELD2_PATH, "Quaddig2"}};

// The centre of a code's cell on the board, in client coordinates.
int cellCentreX(int codeNumber)
{
    return 8 * (codeNumber / 100) + 13;
}

int cellCentreY(int codeNumber)
{
    return 8 * (codeNumber % 100) + 13;
}

int countCentres(const Screenshot& shot, Colour colour)
{
    int count = 0;
    for (int number = 0; number < 10000; ++number)
        count += shot.width() > cellCentreX(number) && shot.height() > cellCentreY(number)
            && shot.pixel(cellCentreX(number), cellCentreY(number)) == colour;
    return count;
}

// Where the victory text goes: right of the board, one line high at 830.
int countVictoryPixels(const Screenshot& shot)
{
    int count = 0;
    for (int y = 830; y < std::min(850, shot.height()); ++y)
        for (int x = 840; x < std::min(962, shot.width()); ++x)
            count += shot.pixel(x, y) == palette::black;
    return count;
}

std::ptrdiff_t stackPosition(const std::vector<std::string>& order, const std::string& caption)
{
    return std::ranges::find(order, caption) - order.begin();
}

std::string describe(const std::vector<std::string>& order)
{
    std::string text;
    for (const std::string& caption : order)
        text += " \"" + caption + "\"";
    return text;
}

// Whether the windows come to stand in this order, from the bottom up, each above the one before;
// a window manager restacks a moment after it gives the focus. The order seen last, on failure.
::testing::AssertionResult stackUp(const XClient& client, const std::vector<std::string>& bottomToTop)
{
    std::vector<std::string> order;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    do {
        order = client.stackingOrder();
        bool inOrder = true;
        for (std::size_t index = 1; index < bottomToTop.size(); ++index)
            inOrder = inOrder && stackPosition(order, bottomToTop[index - 1]) < stackPosition(order, bottomToTop[index])
                && stackPosition(order, bottomToTop[index]) < std::ptrdiff_t(order.size());
        if (inOrder)
            return ::testing::AssertionSuccess();
        std::this_thread::sleep_for(40ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return ::testing::AssertionFailure() << "stacked from the bottom up as" << describe(order);
}

class WithAWindowManager : public ::testing::Test {
protected:
    explicit WithAWindowManager(int screenWidth = 1920, int screenHeight = 1080)
        : display_(screenWidth, screenHeight), manager_(display_, OPENBOX_PATH)
    {
    }

    // The program started, its window found and its first game on the board.
    std::unique_ptr<ChildProcess> start(const Program& program, XClient& client)
    {
        std::vector<std::string> environment = display_.programEnvironment();
        if (const char* options = std::getenv("ASAN_OPTIONS"))
            environment.push_back(std::string("ASAN_OPTIONS=") + options);
        auto process = std::make_unique<ChildProcess>(std::vector<std::string>{program.path}, environment);
        EXPECT_TRUE(client.waitForWindow(program.caption, 60s)) << "no window captioned " << program.caption;
        EXPECT_TRUE(client.waitForSteadyPicture(
            [](const Screenshot& shot) { return countCentres(shot, palette::skyBlue) > 0; }))
            << program.caption << " shows no first game";
        return process;
    }

    // Two answers "Б= 0  К= 0" typed: in Quaddig, the two guesses leave only two digits, and no
    // code fits.
    static void contradict(XClient& client) { client.typeDigits("0000"); }

    static std::string noticeOf(const Program& program)
    {
        std::string caption = "No code fits: ";
        caption += program.caption;
        return caption;
    }

    static void expectEnds(ChildProcess& program)
    {
        const auto status = program.waitForExit(30s);
        ASSERT_TRUE(status.has_value()) << "the program still runs";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    }

    VirtualDisplay display_;
    WindowManager manager_;
};

// The notice stands over its own window and moves down the stack with it: another program's
// window raised over it hides it, the notice's own window raised again brings it back above both;
// minimised, the window takes it along.
TEST_F(WithAWindowManager, ANoticeStacksWithItsWindowAndNeverStandsAboveAnotherProgram)
{
    XClient game(display_.name());
    const auto playing = start(quaddig, game);
    contradict(game);
    const auto notice = game.waitForOtherWindow(noticeOf(quaddig), 10s);
    ASSERT_TRUE(notice) << "no notice once no code fits";
    EXPECT_TRUE(stackUp(game, {"Quaddig", noticeOf(quaddig)}));

    // Quaddig2 over the notice, whole on the screen of 1920 x 1080: it opens on top, then moves
    // where the notice stands.
    XClient other(display_.name());
    const auto otherProgram = start(programs[1], other);
    other.move(std::min(notice->left - 200, 1920 - 970), std::min(notice->top - 200, 1080 - 920));
    ASSERT_TRUE(other.waitForSteadyPicture([&](const Screenshot&) {
        const ScreenRect place = other.place();
        return place.left <= notice->left && place.top <= notice->top;
    })) << "Quaddig2 did not move over the notice";
    EXPECT_TRUE(stackUp(game, {noticeOf(quaddig), "Quaddig2"}));
    const ScreenRect over = other.place();
    const Screenshot covering = other.capture();
    const Screenshot seen = game.captureScreen(*notice);
    ASSERT_GE(covering.width(), notice->left - over.left + seen.width());
    ASSERT_GE(covering.height(), notice->top - over.top + seen.height());
    int notOther = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            notOther += seen.pixel(x, y) != covering.pixel(notice->left - over.left + x, notice->top - over.top + y);
    EXPECT_EQ(notOther, 0) << "pixels of the notice show through Quaddig2";

    // A click on Quaddig's board raises it, and its notice with it.
    game.click(50, 50);
    ASSERT_TRUE(game.waitForFocusOn("Quaddig", 10s));
    EXPECT_TRUE(stackUp(game, {"Quaddig2", "Quaddig", noticeOf(quaddig)}));

    game.minimise();
    EXPECT_TRUE(game.waitForWindowGone(noticeOf(quaddig), 10s)) << "the notice stayed when its window went";
}

// F6 takes the keyboard to the notice, on its likeliest change; Space makes the change, the notice
// goes since codes fit again, and the keyboard is back on the game where it was: on "Б= 0  К= 0",
// where Escape ends the program.
TEST_F(WithAWindowManager, TheNoticeIsReachedAndUsedFromTheKeyboard)
{
    XClient game(display_.name());
    const auto playing = start(quaddig, game);
    contradict(game);
    ASSERT_TRUE(game.waitForOtherWindow(noticeOf(quaddig), 10s));
    EXPECT_TRUE(game.waitForFocusOn("Quaddig", 5s)) << "the notice took the keyboard when it appeared";
    game.pressKey(XK_F6);
    ASSERT_TRUE(game.waitForFocusOn(noticeOf(quaddig), 10s)) << "F6 did not reach the notice";
    game.pressKey(XK_space);
    EXPECT_TRUE(game.waitForWindowGone(noticeOf(quaddig), 10s)) << "the change left no code";
    ASSERT_TRUE(game.waitForFocusOn("Quaddig", 10s)) << "the keyboard did not come back to the game";
    game.pressKey(XK_Escape);
    expectEnds(*playing);
}

class AnswerKeys : public WithAWindowManager, public ::testing::WithParamInterface<Program> {};

// "1" then "0" answers "Б= 1  К= 0": the codes that give the guess one bull turn aqua; "4" then
// "0" writes the victory. A digit then another key forgets the digit, wherever the focus is.
TEST_P(AnswerKeys, TwoDigitsAnswerAsTheirButton)
{
    XClient game(display_.name());
    const auto playing = start(GetParam(), game);
    game.typeDigits("1");
    game.pressKey(XK_a);
    game.typeDigits("0");
    // Events come in order: once the focus frame has gone to "Random", the keys before the click
    // have been seen; the click forgets the waiting 0 as any move does.
    game.click(832 + 52, 584 + 12);
    const auto waiting = game.waitForSteadyPicture([](const Screenshot&) { return true; });
    ASSERT_TRUE(waiting);
    EXPECT_EQ(countCentres(*waiting, palette::aqua), 0) << "an answer after a key that forgets its digit";
    game.typeDigits("10");
    EXPECT_TRUE(game.waitForSteadyPicture([](const Screenshot& shot) { return countCentres(shot, palette::aqua) > 0; }))
        << "no codes of the first answer after 1, 0";
    game.typeDigits("40");
    EXPECT_TRUE(game.waitForSteadyPicture([](const Screenshot& shot) { return countVictoryPixels(shot) > 0; }))
        << "no victory after 4, 0";
    game.pressKey(XK_q, XK_Control_L);
    expectEnds(*playing);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, AnswerKeys, ::testing::ValuesIn(programs),
                         [](const auto& info) { return std::string(info.param.caption); });

class OnALargeScreen : public WithAWindowManager {
protected:
    OnALargeScreen() : WithAWindowManager(2560, 1440) {}
};

// A click on the game's board gives it the keyboard. The window manager, busy with a window that
// has just appeared, may let a click pass without focusing; another click then does.
bool giveTheGameTheKeyboard(XClient& game)
{
    for (int click = 0; click < 5; ++click) {
        game.click(400, 400);
        if (game.waitForFocusOn("Quaddig", 3s))
            return true;
    }
    return false;
}

// The analysis, How to play and Guess my code opened in turn from the game: on a screen with room
// for all, none covers the game's window or another.
TEST_F(OnALargeScreen, ThreeWindowsOpenedInTurnHideNoneAnother)
{
    XClient game(display_.name());
    const auto playing = start(quaddig, game);
    std::vector<std::pair<std::string, ScreenRect>> open{{"Quaddig", game.place()}};
    const std::pair<unsigned long, std::string> windows[] = {
        {XK_i, "Analysis: Quaddig"}, {XK_F1, "How to play — Quaddig"}, {XK_g, "Guess my code: Quaddig"}};
    for (const auto& [key, caption] : windows) {
        ASSERT_TRUE(giveTheGameTheKeyboard(game)) << "the game's window before " << caption;
        game.pressKey(key, key == XK_F1 ? 0 : XK_Control_L);
        const auto place = game.waitForOtherWindow(caption, 30s);
        ASSERT_TRUE(place) << "no window captioned " << caption;
        for (const auto& [before, where] : open)
            EXPECT_FALSE(place->intersects(where)) << caption << " covers " << before;
        open.emplace_back(caption, *place);
        // The window manager gives the new window the keyboard a moment after mapping it; a click
        // on the game before then would lose the keyboard to it again.
        game.waitForFocusOn(caption, 10s);
    }
    ASSERT_TRUE(giveTheGameTheKeyboard(game));
    game.pressKey(XK_q, XK_Control_L);
    expectEnds(*playing);
}

} // namespace
} // namespace quaddig::realwindow
