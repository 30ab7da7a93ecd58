// Both programs as a person meets them: each in a real X11 window on a display of its own (Xvfb),
// driven by real mouse clicks and key presses (XTest) and judged by screenshots of the window.

#include "tools/x_session/x_session.h"

#include "core/codes.h"
#include "core/scoring.h"
#include "display/palette.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <random>
#include <sstream>
#include <thread>

namespace quaddig::realwindow {
namespace {

struct ProgramCase {
    const char* name;
    const char* path;
    const char* caption;
    CodeSet codeSet;
    const char* secret;
};

void PrintTo(const ProgramCase& program, std::ostream* out)
{
    *out << program.name;
}

const ProgramCase programCases[] = {
    {"Quaddig", KODFELD_PATH, "Quaddig", CodeSet::distinctDigits, "1234"},
    {"Quaddig2", KODFELD2_PATH, "Quaddig2", CodeSet::anyDigits, "1123"},
};

// Centres of the controls, in client coordinates.
constexpr int controlCentreX = 832 + 105 / 2;
constexpr int controlHalfHeight = 25 / 2;
constexpr int entryFieldCentreX = 840 + 81 / 2;
constexpr int entryFieldCentreY = 67 + 28 / 2;
constexpr int newGameCentreY = 104 + controlHalfHeight;
constexpr int randomCentreY = 584 + controlHalfHeight;
constexpr int customToggleCentreY = 32 + controlHalfHeight;

int responseCentreY(int buttonNumber)
{
    return 136 + 32 * (buttonNumber - 1) + controlHalfHeight;
}

constexpr int zeroBullsZeroCows = 1;
constexpr int oneBullNoCow = 5;
constexpr int fourBulls = 14;

constexpr int codeNumberCount = 10000;
constexpr int cellSize = 8;
using Mosaic = std::vector<Colour>;

// The colour of a code's cell: the one colour of its 6 x 6 centre inside a gray outline, or
// nothing where the cell looks otherwise.
std::optional<Colour> cellColour(const Screenshot& shot, int codeNumber)
{
    const int left = 8 * (codeNumber / 100) + 10;
    const int top = 8 * (codeNumber % 100) + 10;
    if (shot.width() < left + cellSize || shot.height() < top + cellSize)
        return std::nullopt;
    const Colour centre = shot.pixel(left + 1, top + 1);
    for (int dy = 0; dy < cellSize; ++dy) {
        for (int dx = 0; dx < cellSize; ++dx) {
            const bool outline = dx == 0 || dy == 0 || dx == cellSize - 1 || dy == cellSize - 1;
            if (shot.pixel(left + dx, top + dy) != (outline ? palette::gray : centre))
                return std::nullopt;
        }
    }
    return centre;
}

// The picture of a new game: the codes of the set sky blue, every other cell black.
Mosaic newGameMosaic(CodeSet set)
{
    Mosaic mosaic(codeNumberCount, palette::black);
    for (Code code : codesOf(set))
        mosaic[std::size_t(code.number())] = palette::skyBlue;
    return mosaic;
}

std::string describeDifferences(const Screenshot& shot, const Mosaic& expected)
{
    std::ostringstream description;
    int differences = 0;
    for (int number = 0; number < codeNumberCount; ++number) {
        const auto seen = cellColour(shot, number);
        if (seen == expected[std::size_t(number)])
            continue;
        if (++differences <= 5)
            description << " cell " << codeText(number) << " is "
                        << (seen ? std::to_string(seen->pixel() & 0xffffff) : std::string("not a cell"))
                        << ", expected " << (expected[std::size_t(number)].pixel() & 0xffffff) << ";";
    }
    return std::to_string(differences) + " cells differ:" + description.str();
}

bool showsMosaic(const Screenshot& shot, const Mosaic& expected)
{
    for (int number = 0; number < codeNumberCount; ++number)
        if (cellColour(shot, number) != expected[std::size_t(number)])
            return false;
    return true;
}

// The picture after the first answer `answer` to `guess`: the codes kept aqua.
Mosaic firstAnswerMosaic(CodeSet set, Code guess, Score answer)
{
    Mosaic mosaic = newGameMosaic(set);
    for (Code code : codesOf(set))
        if (scoreCodes(guess, code) == answer)
            mosaic[std::size_t(code.number())] = palette::aqua;
    return mosaic;
}

// The screenshot cannot tell the program's guess, so it looks for a guess of the code set for
// which our own scorer keeps exactly the aqua cells.
std::optional<Code> guessExplainingFirstAnswer(const Screenshot& shot, CodeSet set, Score answer)
{
    std::vector<bool> aqua(codeNumberCount);
    for (Code code : codesOf(set))
        aqua[std::size_t(code.number())] = cellColour(shot, code.number()) == palette::aqua;
    for (Code guess : codesOf(set)) {
        bool explains = true;
        for (Code code : codesOf(set))
            if ((scoreCodes(guess, code) == answer) != aqua[std::size_t(code.number())]) {
                explains = false;
                break;
            }
        if (explains && showsMosaic(shot, firstAnswerMosaic(set, guess, answer)))
            return guess;
    }
    return std::nullopt;
}

// How many cells show `colour`; with no colour, how many do not look like a cell.
int countCells(const Screenshot& shot, std::optional<Colour> colour)
{
    int count = 0;
    for (int number = 0; number < codeNumberCount; ++number)
        count += cellColour(shot, number) == colour;
    return count;
}

// Empty where the two are alike as far as both reach, apart from the entry field, whose cursor
// blinks; else how many pixels differ and where the first one is.
std::string describePixelDifferences(const Screenshot& first, const Screenshot& second)
{
    const auto inEntryField = [](int x, int y) { return x >= 840 && x < 840 + 81 && y >= 67 && y < 67 + 28; };
    int differences = 0;
    std::string firstDifference;
    for (int y = 0; y < std::min(first.height(), second.height()); ++y)
        for (int x = 0; x < std::min(first.width(), second.width()); ++x)
            if (first.pixel(x, y) != second.pixel(x, y) && !inEntryField(x, y) && ++differences == 1)
                firstDifference = " the first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return differences == 0 ? std::string() : std::to_string(differences) + " pixels differ," + firstDifference;
}

// Where the victory text goes: (840, 830), up to the window's right edge, one line high.
struct VictoryArea {
    int left = 840;
    int top = 830;
    int right = 962;
    int bottom = 850;
};

int countVictoryPixels(const Screenshot& shot, Colour colour)
{
    const VictoryArea area;
    int count = 0;
    for (int y = area.top; y < std::min(area.bottom, shot.height()); ++y)
        for (int x = area.left; x < std::min(area.right, shot.width()); ++x)
            count += shot.pixel(x, y) == colour;
    return count;
}

// Everything left of the column of controls: the board and the start of the log lines.
bool sameLeftOfControls(const Screenshot& first, const Screenshot& second)
{
    constexpr int controlsLeft = 832;
    if (first.height() != second.height())
        return false;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < controlsLeft; ++x)
            if (first.pixel(x, y) != second.pixel(x, y))
                return false;
    return true;
}

// In the sanitizer build a program that leaks ends with a status of its own, which no program
// gives otherwise; the other builds ignore the options.
constexpr int leakReportStatus = 23;

std::string sanitizerOptions()
{
    const char* inherited = std::getenv("ASAN_OPTIONS");
    return std::string("ASAN_OPTIONS=") + (inherited ? inherited : "") + ":exitcode=" + std::to_string(leakReportStatus);
}

class RealWindowTest : public ::testing::TestWithParam<ProgramCase> {
protected:
    void SetUp() override
    {
        startProgram({});
        client_.emplace(display_.name());
        ASSERT_TRUE(client_->waitForWindow(GetParam().caption, 60s)) << "no window captioned " << GetParam().caption;
        expectNewGamePicture("at start");
    }

    void startProgram(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> environment = display_.programEnvironment();
        environment.push_back(sanitizerOptions());
        std::vector<std::string> command{GetParam().path};
        command.insert(command.end(), arguments.begin(), arguments.end());
        program_.emplace(command, environment);
    }
    // Where the programs on this display keep their data.
    std::string dataHome() const
    {
        const std::string key = "XDG_DATA_HOME=";
        for (const std::string& variable : display_.programEnvironment())
            if (variable.starts_with(key))
                return variable.substr(key.size());
        return {};
    }

    void clickResponse(int buttonNumber) { client_->click(controlCentreX, responseCentreY(buttonNumber)); }

    void expectNewGamePicture(const std::string& when)
    {
        const Mosaic expected = newGameMosaic(GetParam().codeSet);
        if (!client_->waitForSteadyPicture([&](const Screenshot& shot) { return showsMosaic(shot, expected); }))
            ADD_FAILURE() << "the board " << when << " is not the code set in sky blue: "
                          << describeDifferences(client_->capture(), expected);
    }

    void expectFirstAnswerPicture(Score answer)
    {
        const CodeSet set = GetParam().codeSet;
        const auto shot = client_->waitForSteadyPicture(
            [&](const Screenshot& shot) { return guessExplainingFirstAnswer(shot, set, answer).has_value(); });
        if (!shot)
            ADD_FAILURE() << "after the first answer " << answer << " the "
                          << countCells(client_->capture(), palette::aqua)
                          << " aqua cells are not the codes that give this answer to any one guess";
    }

    void expectExitWithStatusZero()
    {
        const auto status = program_->waitForExit(30s);
        ASSERT_TRUE(status.has_value()) << "the program still runs";
        const bool exited = WIFEXITED(*status);
        const int exitCode = WEXITSTATUS(*status);
        const int signal = WTERMSIG(*status);
        EXPECT_TRUE(exited) << "the program died of signal " << signal;
        EXPECT_TRUE(!exited || exitCode == 0)
            << "the program ended with status " << exitCode << "; its output above tells why";
    }

    void playRandomlyAndCompare(std::uint64_t seed);

    VirtualDisplay display_;
    std::optional<ChildProcess> program_;
    std::optional<XClient> client_;
};

TEST_P(RealWindowTest, PlaysAGameWithATypedSecret)
{
    EXPECT_EQ(client_->caption(), GetParam().caption);
    EXPECT_EQ(client_->width(), 962);
    EXPECT_EQ(client_->height(), 887);

    clickResponse(oneBullNoCow);
    expectFirstAnswerPicture({1, 0});

    client_->click(controlCentreX, randomCentreY);
    client_->click(entryFieldCentreX, entryFieldCentreY);
    client_->pressKey(XK_a, XK_Control_L);
    client_->typeDigits(GetParam().secret);
    client_->click(controlCentreX, newGameCentreY);
    expectNewGamePicture("after \"New game\"");

    clickResponse(oneBullNoCow);
    expectFirstAnswerPicture({1, 0});

    const Screenshot beforeVictory = client_->capture();
    ASSERT_EQ(countVictoryPixels(beforeVictory, palette::black), 0);
    clickResponse(fourBulls);
    const auto victory = client_->waitForSteadyPicture(
        [](const Screenshot& shot) { return countVictoryPixels(shot, palette::black) > 0; });
    ASSERT_TRUE(victory) << "no victory text after \"Б= 4  К= 0\"";
    EXPECT_TRUE(sameLeftOfControls(beforeVictory, *victory)) << "\"Б= 4  К= 0\" changed more than the victory text";

    clickResponse(zeroBullsZeroCows);
    client_->pressKey(XK_Escape);
    expectExitWithStatusZero();
}

// The game in progress is kept after every move: Escape, then --resume, brings it back with the
// same log and board; the kept file opens the same game when it is named on the command line.
TEST_P(RealWindowTest, EscapeThenResumeOrTheGameFileBringsTheGameBack)
{
    client_->click(controlCentreX, randomCentreY);
    client_->click(controlCentreX, newGameCentreY);
    expectNewGamePicture("after \"New game\"");
    clickResponse(oneBullNoCow);
    expectFirstAnswerPicture({1, 0});
    clickResponse(zeroBullsZeroCows);
    const auto played = client_->waitForSteadyPicture([](const Screenshot&) { return true; });
    ASSERT_TRUE(played);
    client_->pressKey(XK_Escape);
    expectExitWithStatusZero();

    // The window kept its game in a file of its own in the folder of kept games.
    const std::filesystem::path keptGames = dataHome() + '/' + GetParam().caption + "/kept-games";
    std::error_code noFolder;
    std::string kept = keptGames / "(none)";
    for (const auto& file : std::filesystem::directory_iterator(keptGames, noFolder))
        kept = file.path();
    const std::string copied = dataHome() + "/game.quaddig";
    ASSERT_TRUE(std::filesystem::copy_file(kept, copied)) << "no game kept in " << kept;
    for (const std::string& argument : {std::string("--resume"), copied}) {
        SCOPED_TRACE(argument);
        startProgram({argument});
        ASSERT_TRUE(client_->waitForWindow(GetParam().caption, 60s));
        const auto shown = client_->waitForSteadyPicture(
            [&](const Screenshot& shot) { return sameLeftOfControls(shot, *played); }, 20s);
        EXPECT_TRUE(shown) << "the board and the log are not those of the game played";
        clickResponse(zeroBullsZeroCows);
        client_->pressKey(XK_Escape);
        expectExitWithStatusZero();
    }
}

TEST_P(RealWindowTest, EscapeAtStartEndsTheProgram)
{
    client_->pressKey(XK_Escape);
    expectExitWithStatusZero();
}

TEST_P(RealWindowTest, EscapeOnRandomKeepsThePlayGoing)
{
    client_->click(controlCentreX, randomCentreY);
    client_->pressKey(XK_Escape);
    // Events arrive in order: once the answer clicked after Escape shows, Escape has been handled.
    clickResponse(zeroBullsZeroCows);
    expectFirstAnswerPicture({0, 0});
    EXPECT_TRUE(program_->isRunning()) << "Escape on \"Random\" ended the program";

    client_->pressKey(XK_Escape);
    expectExitWithStatusZero();
}

// Without a mouse: the Menu key opens the menu at the focused answer, Up and Return choose About,
// which opens beside the window, clear of the board; Escape closes it, and the focus is back on
// the answer, where Escape does nothing, with no window manager to give it back.
TEST_P(RealWindowTest, AboutFromTheMenuKeyOpensBesideTheBoardAndGivesTheFocusBack)
{
    constexpr int oneCow = 2;
    clickResponse(oneCow);
    expectFirstAnswerPicture({0, 1});
    client_->pressKey(XK_Menu);
    client_->pressKey(XK_Up);
    client_->pressKey(XK_Return);
    const std::string about = std::string("About ") + GetParam().caption;
    const auto aboutPlace = client_->waitForOtherWindow(about, 30s);
    ASSERT_TRUE(aboutPlace) << "no window captioned " << about;
    const ScreenRect window = client_->place();
    const ScreenRect board{window.left + 10, window.top + 10, 800, 800};
    EXPECT_FALSE(aboutPlace->intersects(board)) << "About at " << aboutPlace->left << ", " << aboutPlace->top;

    ASSERT_TRUE(client_->waitForFocusOn(about, 30s)) << "About never took the keyboard";
    client_->pressKey(XK_Escape);
    ASSERT_TRUE(client_->waitForFocusOn(GetParam().caption, 30s)) << "closing About left the game without the focus";
    client_->pressKey(XK_Escape);
    const Screenshot beforeAnswer = client_->capture();
    clickResponse(zeroBullsZeroCows);
    EXPECT_TRUE(client_->waitForSteadyPicture([&](const Screenshot& shot) { return !(shot == beforeAnswer); }));
    EXPECT_TRUE(program_->isRunning()) << "Escape on \"Б= 0  К= 1\" after About ended the program";

    client_->pressKey(XK_Escape);
    expectExitWithStatusZero();
}

TEST_P(RealWindowTest, WindowDestroyedFromOutsideEndsTheProgram)
{
    client_->destroyWindow();
    expectExitWithStatusZero();
}

// A lost display ends the program at once (Qt's own status 1). In the sanitizer build nothing
// may be reported as leaked then.
TEST_P(RealWindowTest, LostDisplayEndsTheProgramWithoutALeakReport)
{
    client_->killClient();
    const auto status = program_->waitForExit(30s);
    ASSERT_TRUE(status.has_value()) << "the program still runs without its display";
    ASSERT_TRUE(WIFEXITED(*status)) << "the program died of signal " << WTERMSIG(*status);
    EXPECT_NE(WEXITSTATUS(*status), leakReportStatus) << "LeakSanitizer reported a leak; its report is above";
}

// Past the picture, which ends at 1100 pixels both ways, the window shows its silver background.
TEST_P(RealWindowTest, EnlargedWindowIsSilverBeyondThePicture)
{
    constexpr int pictureSize = 1100;
    client_->resize(1250, 1150);
    const auto pixelsNotSilverBeyondThePicture = [](const Screenshot& shot) {
        int wrong = 0;
        for (int y = 0; y < shot.height(); y += 7)
            for (int x = 0; x < shot.width(); x += 7)
                wrong += (x >= pictureSize || y >= pictureSize) && shot.pixel(x, y) != palette::silver;
        return wrong;
    };
    // A busy machine may show the new area a moment before the window has painted it.
    const auto enlarged = client_->waitForSteadyPicture([&](const Screenshot& shot) {
        return shot.width() == 1250 && shot.height() == 1150 && pixelsNotSilverBeyondThePicture(shot) == 0;
    });
    const Screenshot last = client_->capture();
    ASSERT_TRUE(enlarged) << "the window is " << last.width() << " x " << last.height() << ", with "
                          << pixelsNotSilverBeyondThePicture(last) << " sampled pixels beyond the picture not silver";
    expectNewGamePicture("in the enlarged window");
}

// Random play through real input. Every few dozen events and at the end, what the window shows
// must be what the program paints when it paints the whole window anew from its picture: a move
// whose drawing never reached the screen shows as a difference. 1200 events in two runs of their
// own, from two seeds, that ctest runs side by side.
void RealWindowTest::playRandomlyAndCompare(std::uint64_t seed)
{
    constexpr int eventCount = 600;
    constexpr int checkInterval = 40;
    constexpr Colour marker{18, 52, 86};
    std::mt19937_64 events(seed);
    const auto draw = [&events](int below) { return std::uniform_int_distribution<int>(0, below - 1)(events); };
    const std::discrete_distribution<int> kinds{70, 5, 5, 4, 8, 3};
    const auto playOneEvent = [&] {
        switch (std::discrete_distribution<int>(kinds)(events)) {
        case 0: return clickResponse(1 + draw(fourBulls - 1));
        case 1: return client_->click(controlCentreX, randomCentreY);
        case 2: return client_->click(controlCentreX, newGameCentreY);
        case 3: return client_->click(controlCentreX, customToggleCentreY);
        case 4: {
            client_->click(entryFieldCentreX, entryFieldCentreY);
            client_->pressKey(XK_a, XK_Control_L);
            return client_->typeDigits(std::to_string(1000 + draw(9000)));
        }
        default: return clickResponse(fourBulls);
        }
    };
    for (int event = 1; event <= eventCount; ++event) {
        playOneEvent();
        if (event % checkInterval != 0 && event != eventCount)
            continue;
        // A busy machine may hold a click back for a moment while the window looks settled (the
        // game is kept on disk after every move): the picture must stay the same a while longer.
        std::optional<Screenshot> shown;
        for (int look = 0; look < 10; ++look) {
            const auto first = client_->waitForSteadyPicture([](const Screenshot&) { return true; });
            std::this_thread::sleep_for(300ms);
            shown = client_->waitForSteadyPicture([](const Screenshot&) { return true; });
            if (first && shown && *first == *shown)
                break;
        }
        ASSERT_TRUE(shown) << "the window never settled after event " << event;
        // The width goes one pixel up and down by turns, so that each check paints anew.
        const auto repainted = client_->repaintInNewSize(marker, shown->width() == 962 ? 963 : 962, shown->height());
        ASSERT_TRUE(repainted) << "the window was not painted anew after event " << event;
        ASSERT_EQ(describePixelDifferences(*shown, *repainted), "")
            << "after event " << event << " the window does not show its picture";
        ASSERT_EQ(countCells(*repainted, std::nullopt), 0) << "cells that are not cells after event " << event;
    }
    EXPECT_TRUE(program_->isRunning());
}

TEST_P(RealWindowTest, ShowsItsPictureThroughRandomPlay)
{
    playRandomlyAndCompare(20261216);
}

TEST_P(RealWindowTest, ShowsItsPictureThroughRandomPlayFromASecondSeed)
{
    playRandomlyAndCompare(20261217);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, RealWindowTest, ::testing::ValuesIn(programCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --guess: the code-breaking window alone, with no game window; a guess typed and scored, and
// Escape, which closes the window, ends the program.
class GuessMyCodeAlone : public ::testing::TestWithParam<ProgramCase> {
protected:
    VirtualDisplay display_;
};

TEST_P(GuessMyCodeAlone, OpensWithoutTheGameAndEndsWhenClosed)
{
    std::vector<std::string> environment = display_.programEnvironment();
    environment.push_back(sanitizerOptions());
    ChildProcess program({GetParam().path, "--guess"}, environment);
    XClient client(display_.name());
    const std::string caption = std::string("Guess my code: ") + GetParam().caption;
    ASSERT_TRUE(client.waitForWindow(caption, 60s)) << "no window captioned " << caption;
    ASSERT_TRUE(client.waitForFocusOn(caption, 10s));
    EXPECT_FALSE(client.waitForOtherWindow(GetParam().caption, 1s)) << "the game's window opened too";
    client.typeDigits("1234");
    client.pressKey(XK_Return);
    EXPECT_TRUE(program.isRunning());
    client.pressKey(XK_Escape);
    const auto status = program.waitForExit(30s);
    ASSERT_TRUE(status.has_value()) << "the program still runs";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
}

// --puzzle: the puzzles' window alone, with no game window; Escape, which closes it, ends the
// program.
class PuzzlesAlone : public GuessMyCodeAlone {};

TEST_P(PuzzlesAlone, OpenWithoutTheGameAndEndTheProgramWhenClosed)
{
    std::vector<std::string> environment = display_.programEnvironment();
    environment.push_back(sanitizerOptions());
    ChildProcess program({GetParam().path, "--puzzle"}, environment);
    XClient client(display_.name());
    const std::string caption = std::string("Puzzles: ") + GetParam().caption;
    ASSERT_TRUE(client.waitForWindow(caption, 60s)) << "no window captioned " << caption;
    ASSERT_TRUE(client.waitForFocusOn(caption, 10s));
    EXPECT_FALSE(client.waitForOtherWindow(GetParam().caption, 1s)) << "the game's window opened too";
    EXPECT_TRUE(program.isRunning());
    client.pressKey(XK_Escape);
    const auto status = program.waitForExit(30s);
    ASSERT_TRUE(status.has_value()) << "the program still runs";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
}

// The text of the file at `path`, empty when there is none.
std::string textOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The game of Guess my code in progress is kept after every guess: killed at once, the program
// started again brings it back where the player left it, and plays on from there.
TEST_P(GuessMyCodeAlone, AGameKilledComesBackAtTheNextStart)
{
    std::vector<std::string> environment = display_.programEnvironment();
    environment.push_back(sanitizerOptions());
    std::string dataHome;
    for (const std::string& variable : environment)
        if (variable.starts_with("XDG_DATA_HOME="))
            dataHome = variable.substr(std::string("XDG_DATA_HOME=").size());
    const std::string folder = dataHome + '/' + GetParam().caption;
    // Kept as earlier versions kept it, in one file, which the program takes into its folder of the
    // games kept, a file for each window.
    const std::string earlier = folder + "/guess-my-code-in-progress.txt";
    const std::filesystem::path keptFolder = folder + "/kept-guess-my-code";
    std::filesystem::create_directories(folder);
    const std::string codes = GetParam().caption == std::string("Quaddig") ? "four-different-digits" : "any-digits";
    std::ofstream(earlier) << "quaddig-guess-my-code 1\ncodes " << codes << "\ncode 5071\nguess 1234\n";
    const auto keptFiles = [&] {
        std::vector<std::string> files;
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(keptFolder, missing))
            if (entry.path().extension() == ".txt")
                files.push_back(entry.path().string());
        return files;
    };
    // The text of the one game kept; empty while there is not exactly one.
    const auto keptText = [&] {
        const std::vector<std::string> files = keptFiles();
        return files.size() == 1 ? textOf(files.front()) : std::string();
    };
    const std::string caption = std::string("Guess my code: ") + GetParam().caption;
    const auto keptGuesses = [&](const std::string& guesses) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (keptText().ends_with(guesses))
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    };
    // One client for both runs: the server resets once its last client is gone, and refuses
    // connections meanwhile.
    XClient client(display_.name());
    for (const std::string& guessed : {std::string("5678"), std::string("9012")}) {
        SCOPED_TRACE(guessed);
        ChildProcess program({GetParam().path, "--guess"}, environment);
        ASSERT_TRUE(client.waitForWindow(caption, 60s)) << "no window captioned " << caption;
        ASSERT_TRUE(client.waitForFocusOn(caption, 10s));
        client.typeDigits(guessed);
        client.pressKey(XK_Return);
        const std::string before = guessed == "5678" ? "guess 1234\n" : "guess 1234\nguess 5678\n";
        EXPECT_TRUE(keptGuesses(before + "guess " + guessed + "\n")) << "kept: " << keptText() << " in " << keptFiles().size() << " files";
        program.killAtOnce();
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, GuessMyCodeAlone, ::testing::ValuesIn(programCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(BothPrograms, PuzzlesAlone, ::testing::ValuesIn(programCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quaddig::realwindow
