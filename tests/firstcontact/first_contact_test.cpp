#include "app/program.h"
#include "window/game/main_window.h"

#include "support/scripted_random.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace quaddig {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct CommandResult {
    int status = -1;
    std::string output;
};

// Runs a shell command and keeps its standard output and error together.
CommandResult run(const std::string& command)
{
    CommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        result.output += buffer;
    result.status = pclose(pipe);
    return result;
}

bool exitedWith(int status, int code)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

TEST(NoDisplay, EachProgramSaysWhatIsMissingAndEndsWithStatusOne)
{
    for (const char* program : {KODFELD_PATH, KODFELD2_PATH}) {
        const CommandResult result =
            run(std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=en ") + program);
        EXPECT_TRUE(exitedWith(result.status, 1)) << program << " ended with wait status " << result.status;
        EXPECT_THAT(result.output, HasSubstr("needs a graphical display")) << program;
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    }
}

struct ProgramPath {
    const char* path;
    const char* title;
    const char* binary;
};
const ProgramPath programPaths[] = {{KODFELD_PATH, "Quaddig", "kodfeld"}, {KODFELD2_PATH, "Quaddig2", "kodfeld2"}};

// A display that no X server serves: the first display number from 89 on with neither a lock nor
// a socket of a server.
std::string unservedDisplay()
{
    for (int number = 89;; ++number) {
        const std::string suffix = std::to_string(number);
        if (!QFile::exists(QString::fromStdString("/tmp/.X" + suffix + "-lock"))
            && !QFile::exists(QString::fromStdString("/tmp/.X11-unix/X" + suffix)))
            return ":" + suffix;
    }
}

TEST(UnreachableDisplay, EachProgramNamesItInOneLineAndEndsWithStatusOne)
{
    const std::string display = unservedDisplay();
    struct Case {
        const char* how;
        std::string environment;
        std::string arguments;
    };
    const Case cases[] = {
        {"DISPLAY", "DISPLAY=" + display, ""},
        {"DISPLAY with the X11 platform asked for", "DISPLAY=" + display + " QT_QPA_PLATFORM=xcb", ""},
        {"-display", "-u DISPLAY", " -display " + display},
        {"-display over DISPLAY", "DISPLAY=:0", " --display=" + display},
    };
    for (const ProgramPath& program : programPaths) {
        for (const Case& c : cases) {
            const CommandResult result = run("env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + c.environment
                                             + " LANGUAGE=en " + program.path + c.arguments);
            EXPECT_TRUE(exitedWith(result.status, 1)) << program.title << ", " << c.how << ": " << result.status;
            EXPECT_EQ(result.output, std::string(program.title) + " cannot open the display " + display
                                         + ": no X server there accepts the connection.\n")
                << c.how;
        }
    }
}

// The command line is judged before the display: a bad option says so in one line and ends with
// status 2 wherever the window would have opened.
TEST(BadOption, EndsWithStatusTwoInOneLineWithOrWithoutADisplay)
{
    const std::string displays[] = {"-u DISPLAY -u QT_QPA_PLATFORM", "DISPLAY=" + unservedDisplay(),
                                    "QT_QPA_PLATFORM=offscreen"};
    const char* badArguments[] = {" --no-such-option", " -x", " one.quaddig two.quaddig", " --resume game.quaddig",
                                 " --guess --resume", " -platform offscreen --version --bogus"};
    for (const ProgramPath& program : programPaths) {
        for (const std::string& display : displays) {
            for (const char* arguments : badArguments) {
                const CommandResult result = run("env -u WAYLAND_DISPLAY " + display + " " + program.path + arguments);
                const std::string what = display + arguments;
                EXPECT_TRUE(exitedWith(result.status, 2)) << program.binary << ' ' << what << ": " << result.output;
                EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1)
                    << what << ": " << result.output;
                EXPECT_THAT(result.output, ::testing::StartsWith(std::string(program.binary) + ": ")) << what;
            }
        }
    }
}

// What the programs say before their window opens follows the locale as a desktop session sets it:
// Russian for a Russian one, English for a language without a translation. No generated system
// locale is needed for it.
TEST(Language, TheHelpAndTheDisplayMessagesFollowTheLocale)
{
    struct Texts {
        const char* helpLine;
        const char* noDisplay;
        const char* unreachable;
    };
    const Texts russian{" Показать версию и выйти.\n",
                        "Программе Quaddig2 нужен графический дисплей: запустите её в сеансе рабочего стола (не задана "
                        "ни переменная DISPLAY, ни WAYLAND_DISPLAY).\n",
                        "Программа Quaddig2 не может открыть дисплей %s: ни один X-сервер там не принимает "
                        "подключение.\n"};
    const Texts english{" Shows the version and exits.\n",
                        "Quaddig2 needs a graphical display: start it in a desktop session (neither DISPLAY nor "
                        "WAYLAND_DISPLAY is set).\n",
                        "Quaddig2 cannot open the display %s: no X server there accepts the connection.\n"};
    const std::pair<std::string, const Texts*> sessions[] = {
        {"LANG=ru_RU.UTF-8", &russian},
        {"LANGUAGE=ru LANG=C.UTF-8", &russian},
        {"LC_MESSAGES=ru_RU.UTF-8 LANG=C.UTF-8", &russian},
        {"LANG=C", &english},
        {"LANG=de_DE.UTF-8", &english},
        {"LC_ALL=de_DE.UTF-8 LANG=ru_RU.UTF-8", &english},
    };
    const std::string display = unservedDisplay();
    for (const auto& [locale, expected] : sessions) {
        const std::string environment = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG -u WAYLAND_DISPLAY "
                                        "-u QT_QPA_PLATFORM -u DISPLAY "
            + locale + ' ';
        const CommandResult help = run(environment + KODFELD2_PATH " --help");
        EXPECT_TRUE(exitedWith(help.status, 0)) << locale;
        EXPECT_THAT(help.output, HasSubstr(expected->helpLine)) << locale;
        const CommandResult noDisplay = run(environment + KODFELD2_PATH);
        EXPECT_EQ(noDisplay.output, expected->noDisplay) << locale;
        const CommandResult unreachable = run(environment + "DISPLAY=" + display + " " KODFELD2_PATH);
        EXPECT_EQ(unreachable.output, QString::asprintf(expected->unreachable, display.c_str()).toStdString())
            << locale;
    }
}

// A strategy that does not exist is named in one line with the ones that do, before any window
// opens; a good one is taken, --help tells of it.
TEST(BadStrategy, NamesTheStrategiesInOneLineAndEndsWithStatusTwo)
{
    for (const ProgramPath& program : programPaths) {
        for (const char* arguments : {" --strategy best", " --strategy=Mean", " --strategy"}) {
            const CommandResult result =
                run("env -u WAYLAND_DISPLAY -u DISPLAY -u QT_QPA_PLATFORM " + std::string(program.path) + arguments);
            EXPECT_TRUE(exitedWith(result.status, 2)) << program.binary << arguments << ": " << result.output;
            EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1)
                << arguments << ": " << result.output;
            EXPECT_THAT(result.output, ::testing::StartsWith(std::string(program.binary) + ": ")) << arguments;
        }
        const CommandResult unknown = run(std::string(program.path) + " --strategy best");
        EXPECT_THAT(unknown.output, HasSubstr("Unknown strategy 'best': choose random, mean or minimax."));
        const CommandResult help = run(std::string(program.path) + " --strategy mean --help");
        EXPECT_TRUE(exitedWith(help.status, 0)) << help.output;
        EXPECT_THAT(help.output, HasSubstr("--strategy <strategy>"));
    }
}

// scripts/install-dependencies with the machine's tools replaced by small fakes on the PATH.
class SetUpScript : public ::testing::Test {
protected:
    void fake(const std::string& name, const std::string& body)
    {
        const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The script with only the fakes on the PATH; apt-get, when it runs, leaves a note.
    CommandResult runScript()
    {
        const std::string fakes = folder.path().toStdString();
        return run("PATH=" + fakes + " /bin/bash " SOURCE_DIR "/scripts/install-dependencies </dev/null");
    }
    bool aptGetRan() const { return QFile::exists(folder.filePath("apt-get-ran")); }

    QTemporaryDir folder;
};

TEST_F(SetUpScript, NamesThePackagesAndTheCommandWhereItCannotInstall)
{
    struct Case {
        const char* machine;
        bool hasApt;
        const char* sudo; // the fake's body, or nothing for a machine without sudo
        const char* reason;
    };
    const Case cases[] = {
        {"not root, no sudo", true, nullptr, "needs root or sudo"},
        {"not root, sudo refuses", true, "echo 'sudo: a password is required' >&2; exit 1", "sudo cannot be used"},
        {"no apt", false, nullptr, "no apt-get or dpkg-query"},
    };
    for (const Case& c : cases) {
        QDir(folder.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        fake("id", "echo 1000");
        if (c.hasApt) {
            fake("dpkg-query", "exit 1");
            fake("apt-get", ": > " + folder.filePath("apt-get-ran").toStdString());
        }
        if (c.sudo != nullptr)
            fake("sudo", c.sudo);
        const CommandResult result = runScript();
        EXPECT_TRUE(exitedWith(result.status, 1)) << c.machine << ": wait status " << result.status;
        EXPECT_THAT(result.output, HasSubstr(c.reason)) << c.machine;
        EXPECT_THAT(result.output, HasSubstr("apt-get install --no-install-recommends cmake g++ make qt6-base-dev"))
            << c.machine;
        EXPECT_THAT(result.output, HasSubstr("SETUP=no")) << c.machine;
        EXPECT_THAT(result.output, Not(HasSubstr("command not found"))) << c.machine;
        EXPECT_FALSE(aptGetRan()) << c.machine;
    }
}

TEST_F(SetUpScript, SaysNothingAndInstallsNothingWhenAllIsThere)
{
    fake("id", "echo 1000");
    fake("dpkg-query", "printf 'install ok installed'");
    fake("apt-get", ": > " + folder.filePath("apt-get-ran").toStdString());
    const CommandResult result = runScript();
    EXPECT_TRUE(exitedWith(result.status, 0));
    EXPECT_EQ(result.output, "");
    EXPECT_FALSE(aptGetRan());
}

std::string readFile(const std::string& path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The README shows docs/how-to-play.md word for word between two marker lines.
TEST(HowToPlay, TheReadmeHoldsTheSameTextAsTheProgram)
{
    const std::string readme = readFile(SOURCE_DIR "/README.md");
    const std::string begin = "<!-- how-to-play: begin -->\n";
    const std::string end = "<!-- how-to-play: end -->";
    const auto start = readme.find(begin);
    const auto stop = readme.find(end);
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(stop, std::string::npos);
    const std::string section = readme.substr(start + begin.size(), stop - start - begin.size());
    const std::string text = readFile(SOURCE_DIR "/docs/how-to-play.md");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(section, text) << "copy docs/how-to-play.md between the markers of README.md";
}

// How to play in Russian tells the same game: the same log lines and examples, in the same order,
// and the captions of the window as they are on the buttons. The README links it.
TEST(HowToPlay, TheRussianTextShowsTheSameExamplesAndCaptions)
{
    const std::string english = readFile(SOURCE_DIR "/docs/how-to-play.md");
    const std::string russian = readFile(SOURCE_DIR "/docs/how-to-play.ru.md");
    ASSERT_FALSE(russian.empty());
    const auto pieces = [](const std::string& text, const std::regex& piece) {
        std::vector<std::string> found;
        const auto end = std::sregex_iterator();
        for (auto match = std::sregex_iterator(text.begin(), text.end(), piece); match != end; ++match)
            found.push_back(match->str());
        return found;
    };
    const std::regex codeSpan("`[^`]*`");
    const std::regex heading("\\n#+ ");
    EXPECT_EQ(pieces(russian, codeSpan), pieces(english, codeSpan));
    EXPECT_EQ(pieces(russian, heading), pieces(english, heading));
    for (const char* caption : {"Б= 0  К= 0", "Б= 1  К= 2", "Б= 4  К= 0", "Custom off", "Custom on", "New game",
                                "Random", "XXXX", "Victory!"}) {
        EXPECT_THAT(english, HasSubstr(std::string("\"") + caption + '"'));
        EXPECT_THAT(russian, HasSubstr(std::string("«") + caption + "»"));
    }
    EXPECT_THAT(readFile(SOURCE_DIR "/README.md"), HasSubstr("](docs/how-to-play.ru.md)"));
}

class FocusAtStart : public ::testing::TestWithParam<const ProgramDescription*> {
protected:
    testing::ScriptedRandom random;
    MainWindow window{*GetParam(), random, [] {}};
};

TEST_P(FocusAtStart, TheFocusedAnswerShowsItsFrameBeforeAnyKey)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QPushButton* first = window.responseButton(1);
    ASSERT_EQ(QApplication::focusWidget(), first);
    const QImage focused = first->grab().toImage();

    window.responseButton(2)->setFocus(Qt::OtherFocusReason);
    const QImage unfocused = first->grab().toImage();
    EXPECT_NE(focused, unfocused) << "\"Б= 0  К= 0\" looks the same with and without the focus";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, FocusAtStart, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return std::string(info.param->title); });

#ifdef SCREENSHOTS_PATH
TEST(Screenshots, AScriptedGameEndsInAPictureOfTheWindowWithTheVictoryText)
{
    QTemporaryDir folder;
    const CommandResult result = run(std::string(SCREENSHOTS_PATH " ") + folder.path().toStdString() + " kodfeld");
    ASSERT_TRUE(exitedWith(result.status, 0)) << result.output;
    const QImage picture(folder.filePath("quaddig-custom-mode.png"));
    ASSERT_EQ(picture.size(), QSize(962, 887));
    int blackInVictoryText = 0;
    for (int y = 830; y < 846; ++y)
        for (int x = 840; x < 910; ++x)
            blackInVictoryText += picture.pixelColor(x, y) == Qt::black;
    EXPECT_GT(blackInVictoryText, 100);
    // The second game of Quaddig stops after three answers to show the analysis window, at its own
    // size beside the game's.
    const QImage analysis(folder.filePath("quaddig-analysis.png"));
    EXPECT_EQ(analysis.size(), QSize(680, 600));
    // Then Guess my code alone, at its own size, found and reviewed.
    const QImage guessing(folder.filePath("quaddig-guess-my-code.png"));
    EXPECT_EQ(guessing.size(), QSize(960, 700));
    // And a duel alone, at its own size, over and reviewed.
    const QImage duel(folder.filePath("quaddig-duel.png"));
    EXPECT_EQ(duel.size(), QSize(1320, 700));
}

// The menus are windows of their own: the picture shows them only if it is taken from the screen.
TEST(Screenshots, AGameWithAWrongAnswerEndsInAPictureOfTheLogWithTheChangeAnswerMenuBesideIt)
{
    QTemporaryDir folder;
    const CommandResult result = run(std::string(SCREENSHOTS_PATH " ") + folder.path().toStdString() + " kodfeld2");
    ASSERT_TRUE(exitedWith(result.status, 0)) << result.output;
    const QImage picture(folder.filePath("quaddig2-change-answer.png"));
    // The window from (600, 450) to its right and bottom edges, 362 x 437, and both menus.
    ASSERT_GT(picture.width(), 362 + 400);
    ASSERT_GE(picture.height(), 437);
    int darkRightOfTheWindow = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 362; x < picture.width(); ++x)
            darkRightOfTheWindow += qGray(picture.pixel(x, y)) < 100;
    EXPECT_GT(darkRightOfTheWindow, 2000);
}
#endif

} // namespace
} // namespace quaddig
