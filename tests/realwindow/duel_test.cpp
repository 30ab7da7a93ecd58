// A duel as a person plays it: --duel, the desktop's action, opens the duel's window alone under a
// window manager, and a whole duel is played from the keyboard with real key presses (XTest), the
// program's guesses coming a moment after the player's; the window's title follows the rounds and
// names the end, and a new duel starts from the same window. A duel killed comes back.

#include "tools/x_session/x_session.h"

#include "core/codes.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <thread>

namespace quaddig::realwindow {
namespace {

using namespace std::chrono_literals;

struct DuelCase {
    const char* name;
    const char* path;
    CodeSet codeSet;
    const char* secret;
};

void PrintTo(const DuelCase& program, std::ostream* out)
{
    *out << program.name;
}

const DuelCase duelCases[] = {
    {"Quaddig", KODFELD_PATH, CodeSet::distinctDigits, "1234"},
    {"Quaddig2", KODFELD2_PATH, CodeSet::anyDigits, "1123"},
};

// The captions of the windows that show, for a message.
std::string windowsShown(const XClient& client)
{
    std::string shown;
    for (const std::string& caption : client.stackingOrder())
        shown += " \"" + caption + '"';
    return shown.empty() ? " none" : shown;
}

// Waits until the driven window's title is one of `captions`; which one, or nothing on timeout.
std::optional<std::string> waitForCaption(XClient& client, const std::vector<std::string>& captions,
                                          std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string caption = client.caption();
        if (std::ranges::find(captions, caption) != captions.end())
            return caption;
        std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
}

class DuelInARealWindow : public ::testing::TestWithParam<DuelCase> {
protected:
    DuelInARealWindow() : manager_(display_, OPENBOX_PATH) { }

    VirtualDisplay display_{1600, 1200};
    WindowManager manager_;
};

TEST_P(DuelInARealWindow, AWholeDuelIsPlayedFromTheKeyboardAndANewOneStartsInTheSameWindow)
{
    std::vector<std::string> environment = display_.programEnvironment();
    if (const char* options = std::getenv("ASAN_OPTIONS"))
        environment.push_back(std::string("ASAN_OPTIONS=") + options);
    ChildProcess program({GetParam().path, "--duel"}, environment);
    XClient client(display_.name());
    const std::string title = std::string("Duel: ") + GetParam().name;
    // How the duel stands comes first in the title, the program's name last.
    const auto titleAt = [&](const std::string& state) { return "Duel, " + state + ": " + GetParam().name; };
    ASSERT_TRUE(client.waitForWindow(title, 60s))
        << "no window captioned " << title << "; the windows:" << windowsShown(client)
        << (program.isRunning() ? "; the program runs" : "; the program ended");
    ASSERT_TRUE(client.waitForFocusOn(title, 10s));
    EXPECT_FALSE(client.waitForOtherWindow(GetParam().name, 1s)) << "the game's window opened too";

    // The secret field has the keyboard at first, and Return starts the duel.
    client.typeDigits(GetParam().secret);
    client.pressKey(XK_Return);
    const std::vector<std::string> ends{titleAt("you win"), titleAt("you lose"), titleAt("a draw")};
    std::optional<std::string> end;
    const auto codes = codesOf(GetParam().codeSet);
    for (int round = 1; round <= 40 && !end; ++round) {
        const std::string roundTitle = titleAt("round " + std::to_string(round));
        ASSERT_TRUE(waitForCaption(client, {roundTitle}, 10s)) << "not at " << roundTitle << ": " << client.caption();
        // The player's guesses: codes of the program taken in order, the program's own among them
        // perhaps.
        client.typeDigits(codes[std::size_t(round * 97)].text().utf8());
        client.pressKey(XK_Return);
        std::vector<std::string> next = ends;
        next.push_back(titleAt("round " + std::to_string(round + 1)));
        const std::optional<std::string> reached = waitForCaption(client, next, 10s);
        ASSERT_TRUE(reached) << "the program did not guess after round " << round << ": " << client.caption();
        if (std::ranges::find(ends, *reached) != ends.end())
            end = reached;
    }
    ASSERT_TRUE(end) << "the duel did not end";

    // A new duel from the same window, which the program starts: its first guess comes by itself.
    client.typeDigits(GetParam().secret);
    client.pressKey(XK_Return);
    EXPECT_TRUE(waitForCaption(client, {titleAt("round 1")}, 10s)) << client.caption();
    EXPECT_TRUE(program.isRunning());
    client.pressKey(XK_Escape);
    const auto status = program.waitForExit(30s);
    ASSERT_TRUE(status.has_value()) << "the program still runs";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
}

// The duel in progress is kept after every move, the program's too: killed at once, the program
// started again with --duel brings it back where it stood, and it plays on from there.
TEST_P(DuelInARealWindow, ADuelKilledComesBackAtTheNextStart)
{
    std::vector<std::string> environment = display_.programEnvironment();
    if (const char* options = std::getenv("ASAN_OPTIONS"))
        environment.push_back(std::string("ASAN_OPTIONS=") + options);
    const auto titleAt = [&](const std::string& state) { return "Duel, " + state + ": " + GetParam().name; };
    const auto codes = codesOf(GetParam().codeSet);
    // One client for both runs: the server resets once its last client is gone, and refuses
    // connections meanwhile.
    XClient client(display_.name());
    {
        ChildProcess program({GetParam().path, "--duel"}, environment);
        const std::string title = std::string("Duel: ") + GetParam().name;
        ASSERT_TRUE(client.waitForWindow(title, 60s))
            << "no window captioned " << title << "; the windows:" << windowsShown(client);
        ASSERT_TRUE(client.waitForFocusOn(title, 10s));
        client.typeDigits(GetParam().secret);
        client.pressKey(XK_Return);
        ASSERT_TRUE(waitForCaption(client, {titleAt("round 1")}, 10s)) << client.caption();
        client.typeDigits(codes[100].text().utf8());
        client.pressKey(XK_Return);
        ASSERT_TRUE(waitForCaption(client, {titleAt("round 2")}, 10s)) << client.caption();
        program.killAtOnce();
    }
    ChildProcess program({GetParam().path, "--duel"}, environment);
    ASSERT_TRUE(client.waitForWindow(titleAt("round 2"), 60s))
        << "the duel did not come back at round 2; the windows:" << windowsShown(client);
    ASSERT_TRUE(client.waitForFocusOn(titleAt("round 2"), 10s));
    client.typeDigits(codes[200].text().utf8());
    client.pressKey(XK_Return);
    const std::vector<std::string> next{titleAt("round 3"), titleAt("you win"), titleAt("you lose"), titleAt("a draw")};
    EXPECT_TRUE(waitForCaption(client, next, 10s)) << "the duel brought back does not play on: " << client.caption();
    client.pressKey(XK_Escape);
    const auto status = program.waitForExit(30s);
    ASSERT_TRUE(status.has_value()) << "the program still runs";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, DuelInARealWindow, ::testing::ValuesIn(duelCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quaddig::realwindow
