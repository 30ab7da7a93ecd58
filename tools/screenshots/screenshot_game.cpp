// Plays scripted games in each program's window on a display of its own (Xvfb), with real
// clicks and key presses (XTest), and saves a screenshot of the window as PNG: the pictures of
// the README. One game gives a wrong answer and ends with the menu that changes it open beside
// the log; another stops to show the analysis window; then one breaks the program's code in Guess
// my code, and the last plays a duel. The draws come from a fixed seed, so the pictures change only when the window does.
// Usage: quaddig_screenshots <folder> [kodfeld] [kodfeld2]    (both programs if none is named)

#include "app/program.h"
#include "tools/x_session/x_session.h"

#include "codebreaking/hint.h"
#include "core/responses.h"
#include "core/scoring.h"
#include "display/game_log.h"
#include "window/dialogs/analysis_window.h"
#include "window/duel/duel_window.h"
#include "window/guess_my_code/code_breaking_window.h"
#include "window/game/main_window.h"
#include "app/translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QRegion>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quaddig {
namespace {

using realwindow::ScreenRect;
using realwindow::Screenshot;
using realwindow::VirtualDisplay;
using realwindow::XClient;

// A game in which the answer on one turn is one that no code fits, played for a few turns; its picture
// shows the log with the menu of that turn's log line open at "Change answer".
struct WrongAnswer {
    int turn;
    int turnsPlayed;
};

struct ScriptedGame {
    const char* program;
    const ProgramDescription& description;
    std::uint64_t seed;
    // The secret that the player holds; in custom mode the program never sees it.
    const char* secret;
    bool customMode;
    const char* file;
    // Without one, every answer is honest and the game ends in victory.
    std::optional<WrongAnswer> wrongAnswer;
    // With it, the game stops after that many honest answers and the picture is of the analysis
    // window that Ctrl+I opens beside it.
    std::optional<int> analysisAfterAnswers;
};

const ScriptedGame scriptedGames[] = {
    {"kodfeld", quaddigProgram(), 9, "5071", true, "quaddig-custom-mode.png", std::nullopt, std::nullopt},
    {"kodfeld2", quaddig2Program(), 5, "3303", false, "quaddig2-typed-secret.png", std::nullopt, std::nullopt},
    {"kodfeld2", quaddig2Program(), 5, "3303", false, "quaddig2-change-answer.png", WrongAnswer{4, 4}, std::nullopt},
    {"kodfeld", quaddigProgram(), 9, "5071", false, "quaddig-analysis.png", std::nullopt, 3},
};

constexpr int victoryButton = 14;
// The picture of the menus starts here in the window: the right of the board, the lowest buttons
// and the log.
constexpr QPoint menuPictureCorner(600, 450);
constexpr int maximumTurns = 16;

void waitUntil(const std::function<bool()>& done, const char* what)
{
    for (int round = 0; round < 500; ++round) {
        QApplication::processEvents();
        if (done())
            return;
        QThread::msleep(10);
    }
    throw std::runtime_error(std::string("timed out waiting for ") + what);
}

QImage imageOf(const Screenshot& shot)
{
    QImage image(shot.width(), shot.height(), QImage::Format_RGB32);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            image.setPixel(x, y, shot.pixel(x, y).pixel());
    return image;
}

// The middle of the log line's height, just inside the window's right edge: the menu opens there,
// right of the log's texts, and leaves them in sight.
QPoint pointOnLogLine(int line, int windowWidth)
{
    const int x = std::min(logArea.right, windowWidth) - 8;
    std::vector<int> rows;
    for (int y = logArea.top; y < logArea.bottom; ++y)
        if (logLineAt(x, y) == line)
            rows.push_back(y);
    if (rows.empty())
        throw std::runtime_error("no log line " + std::to_string(line));
    return {x, (rows.front() + rows.back()) / 2};
}

int openMenuCount()
{
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<const QMenu*>(widget) != nullptr && widget->isVisible();
    return count;
}

// One game in one window, driven through the display as a person would drive it.
class ScriptedPlay {
public:
    ScriptedPlay(const ScriptedGame& game, const std::string& displayName)
        : game_(game), random_(game.seed), window_(game.description, random_, [] {}), client_(displayName)
    {
        window_.show();
        const std::string caption = game.description.title;
        waitUntil([&] { return client_.waitForWindow(caption, std::chrono::milliseconds(20)); }, "the window");
        waitUntil([&] { return window_.game().state().candidateCount > 0 && steady(); }, "the first game");
    }

    void play()
    {
        if (game_.customMode)
            clickButton(window_.customToggle());
        else
            typeSecret();
        clickButton(window_.newGameButton());
        if (game_.wrongAnswer)
            return playWithWrongAnswer(*game_.wrongAnswer);
        if (game_.analysisAfterAnswers)
            return playAndOpenAnalysis(*game_.analysisAfterAnswers);
        for (int turn = 0; turn < maximumTurns && guessText() != secret(); ++turn)
            giveAnswer(honestAnswer());
        clickButton(window_.responseButton(victoryButton));
    }

    QImage picture()
    {
        waitUntil([&] { return steady(); }, "a steady picture");
        if (game_.wrongAnswer)
            return pictureOfChangeAnswerMenu(game_.wrongAnswer->turn);
        if (game_.analysisAfterAnswers)
            return pictureOfAnalysis();
        return imageOf(client_.capture());
    }

private:
    ShortText secret() const { return ShortText(QString::fromLatin1(game_.secret).toStdU32String()); }
    ShortText guessText() const { return window_.game().state().guess.text(); }

    // "Random" enables "New game"; the typed secret then replaces the drawn one.
    void typeSecret()
    {
        clickButton(window_.randomButton());
        clickAt(window_.entryField());
        client_.pressKey(XK_a, XK_Control_L);
        client_.typeDigits(game_.secret);
        waitUntil([&] { return window_.entryField()->text() == QLatin1String(game_.secret); }, "the typed secret");
    }

    void playWithWrongAnswer(const WrongAnswer& wrong)
    {
        for (int turn = 1; turn <= wrong.turnsPlayed && guessText() != secret(); ++turn)
            giveAnswer(turn == wrong.turn ? answerThatNoCodeFits() : honestAnswer());
        if (window_.game().state().survivorCount != 0)
            throw std::runtime_error("the wrong answer left codes that fit");
    }

    void playAndOpenAnalysis(int answers)
    {
        for (int turn = 0; turn < answers && guessText() != secret(); ++turn)
            giveAnswer(honestAnswer());
        client_.pressKey(XK_i, XK_Control_L);
        waitUntil([&] { return analysisWindowOf(&window_) != nullptr && analysisWindowOf(&window_)->isVisible(); },
                  "the analysis window");
    }

    QImage pictureOfAnalysis()
    {
        const QRect shown = analysisWindowOf(&window_)->frameGeometry();
        return imageOf(steadyScreen({shown.left(), shown.top(), shown.width(), shown.height()}));
    }

    void giveAnswer(Response answer)
    {
        answers_.push_back({window_.game().state().guess, answer});
        clickButton(responseButtonFor(answer));
    }

    // The first answer in the order of the buttons that no code fits together with the answers given.
    Response answerThatNoCodeFits() const
    {
        const Code guess = window_.game().state().guess;
        const auto fitsEveryAnswer = [&](Code code, Response answer) {
            const auto fits = [code](Code answered, Response given) {
                const Score score = scoreCodes(answered, code);
                return score.bulls == given.bulls && score.cows == given.cows;
            };
            return fits(guess, answer)
                && std::ranges::all_of(answers_, [&](const auto& given) { return fits(given.first, given.second); });
        };
        for (int number = 1; number < victoryButton; ++number) {
            const Response answer = responseOf(window_.responseButton(number));
            if (std::ranges::none_of(codesOf(game_.description.rules.codeSet),
                                     [&](Code code) { return fitsEveryAnswer(code, answer); }))
                return answer;
        }
        throw std::runtime_error("every answer leaves a code that fits");
    }

    // A right-click on the log line of `line` opens the menu; Down and Right open "Change answer"
    // beside it. The menu runs an event loop of its own until it closes, so what happens while it
    // is open runs from a timer inside that loop.
    QImage pictureOfChangeAnswerMenu(int line)
    {
        QImage picture;
        std::exception_ptr failure;
        bool menuClosed = false;
        QTimer menuWatch;
        menuWatch.setInterval(20);
        QObject::connect(&menuWatch, &QTimer::timeout, [&] {
            if (openMenuCount() == 0)
                return;
            menuWatch.stop();
            try {
                picture = pictureOfOpenSubmenu();
            } catch (...) {
                failure = std::current_exception();
            }
            closeMenus();
            menuClosed = true;
        });
        menuWatch.start();
        const QPoint onLine = pointOnLogLine(line, window_.width());
        client_.rightClick(onLine.x(), onLine.y());
        waitUntil([&] { return menuClosed; }, "the menu");
        if (failure)
            std::rethrow_exception(failure);
        return picture;
    }

    QImage pictureOfOpenSubmenu()
    {
        client_.pressKey(XK_Down);
        client_.pressKey(XK_Right);
        waitUntil([] { return openMenuCount() == 2; }, "the submenu");
        const ScreenRect place = client_.place();
        const QRect window(place.left, place.top, place.width, place.height);
        std::vector<QRect> shown = {window};
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<const QMenu*>(widget) != nullptr && widget->isVisible())
                shown.push_back(widget->geometry());
        QRect area;
        for (const QRect& rect : shown)
            area |= rect;
        area.setTopLeft(window.topLeft() + menuPictureCorner);
        QImage picture = imageOf(steadyScreen({area.left(), area.top(), area.width(), area.height()}));
        // The screen's own background between the window's bottom edge and the menus is left white.
        QRegion background(area);
        for (const QRect& rect : shown)
            background -= rect;
        QPainter painter(&picture);
        for (const QRect& rect : background)
            painter.fillRect(rect.translated(-area.topLeft()), Qt::white);
        return picture;
    }

    Screenshot steadyScreen(const ScreenRect& area)
    {
        std::optional<Screenshot> previous;
        for (int round = 0; round < 100; ++round) {
            QThread::msleep(30);
            QApplication::processEvents();
            Screenshot current = client_.captureScreen(area);
            if (previous && *previous == current)
                return current;
            previous = std::move(current);
        }
        throw std::runtime_error("the menus never held still");
    }

    // Escape closes the menu that has the keyboard, a submenu before its menu.
    void closeMenus()
    {
        for (int round = 0; round < 10 && openMenuCount() > 0; ++round) {
            const int before = openMenuCount();
            client_.pressKey(XK_Escape);
            try {
                waitUntil([&] { return openMenuCount() < before; }, "a menu to close");
            } catch (const std::runtime_error&) {
            }
        }
        // Whatever Escape left open would hold the menu's event loop, and with it the program, for good.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    Response honestAnswer() const
    {
        const GameState& state = window_.game().state();
        if (!game_.customMode)
            return {state.scoreBulls, state.scoreCows};
        const Score score = scoreByMarking(secret(), guessText());
        return {score.bulls, score.cows};
    }

    static Response responseOf(const QPushButton* button)
    {
        const QString caption = button->text();
        return {caption.section(QLatin1Char('='), 1, 1).trimmed().section(QLatin1Char(' '), 0, 0).toInt(),
                caption.section(QLatin1Char('='), 2, 2).trimmed().toInt()};
    }

    QPushButton* responseButtonFor(Response answer) const
    {
        const QString caption = QString::fromStdString(buttonCaption(answer));
        for (int number = 1; number <= MainWindow::responseButtonCount; ++number)
            if (window_.responseButton(number)->text() == caption)
                return window_.responseButton(number);
        throw std::runtime_error("no button answers " + caption.toStdString());
    }

    void clickAt(QWidget* control)
    {
        const QPoint centre = control->geometry().center();
        client_.click(centre.x(), centre.y());
    }

    void clickButton(QPushButton* button)
    {
        int clicks = 0;
        const auto connection = QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        clickAt(button);
        waitUntil([&] { return clicks > 0; }, qPrintable(button->text()));
        QObject::disconnect(connection);
    }

    // True once two captures in a row agree.
    bool steady()
    {
        QThread::msleep(30);
        QApplication::processEvents();
        Screenshot current = client_.capture();
        const bool same = lastCapture_ && *lastCapture_ == current && current.width() > 0;
        lastCapture_ = std::move(current);
        return same;
    }

    const ScriptedGame& game_;
    FixedSeedRandom random_;
    MainWindow window_;
    XClient client_;
    std::optional<Screenshot> lastCapture_;
    // Each answered guess with the answer given.
    std::vector<std::pair<Code, Response>> answers_;
};

// Guess my code, alone as --guess opens it, against a drawn code: the first guess 1234, each later
// one the hint's, typed and entered with the keys. The picture is of the window at the end of the
// game, with its board and its review.
QImage guessMyCodePicture(const std::string& displayName)
{
    FixedSeedRandom random(12);
    const QString title = QString::fromUtf8(programTitle(CodeSet::distinctDigits));
    CodeBreakingWindow window(nullptr, CodeSet::distinctDigits, title, random);
    window.coachChoice(CoachPart::codesThatFit)->setChecked(true);
    XClient client(displayName);
    waitUntil([&] { return client.waitForWindow("Guess my code: Quaddig", std::chrono::milliseconds(20)); },
              "Guess my code");
    const auto enter = [&](Code guess) {
        const int before = window.game().guessCount();
        client.typeDigits(guess.text().utf8());
        client.pressKey(XK_Return);
        waitUntil([&] { return window.game().guessCount() > before; }, "a guess scored");
    };
    enter(Code(1234));
    for (int turn = 0; turn < maximumTurns && !window.game().over(); ++turn)
        enter(hintFor(CodeSet::distinctDigits, window.game().codesThatFit())->guess);
    waitUntil([&] { return window.reviewUpToDate(); }, "the review");
    std::optional<Screenshot> previous;
    for (int round = 0; round < 100; ++round) {
        QThread::msleep(30);
        QApplication::processEvents();
        Screenshot current = client.capture();
        if (previous && *previous == current)
            return imageOf(current);
        previous = std::move(current);
    }
    throw std::runtime_error("Guess my code never held still");
}

// A duel alone, as --duel opens it, against the strong program: the secret 5071 typed, the player's
// first guess 1234 and each later one the hint's. The picture is of the window at the end, with
// both boards and the review of both sides.
QImage duelPicture(const std::string& displayName)
{
    QSettings().setValue(QStringLiteral("duel/strength"), QStringLiteral("strong"));
    FixedSeedRandom random(12);
    DuelWindow window(nullptr, quaddigProgram(), random, localClock(), std::chrono::milliseconds(0));
    XClient client(displayName);
    waitUntil([&] { return client.waitForWindow("Duel: Quaddig", std::chrono::milliseconds(20)); }, "the duel");
    client.typeDigits("5071");
    client.pressKey(XK_Return);
    waitUntil([&] { return window.duel().started(); }, "the duel to start");
    const DuelSession& duel = window.duel();
    for (int turn = 0; turn < maximumTurns && duel.turn(); ++turn) {
        waitUntil([&] { return duel.turn() != DuelSide::program; }, "the program's guess");
        if (!duel.turn())
            break;
        const Code guess = duel.playerGuessCount() == 0
            ? Code(1234)
            : hintFor(CodeSet::distinctDigits, duel.playerSide().game().codesThatFit())->guess;
        const int before = duel.playerGuessCount();
        client.typeDigits(guess.text().utf8());
        client.pressKey(XK_Return);
        waitUntil([&] { return duel.playerGuessCount() > before; }, "a guess scored");
    }
    waitUntil([&] { return window.reviewsUpToDate(); }, "the reviews");
    std::optional<Screenshot> previous;
    for (int round = 0; round < 100; ++round) {
        QThread::msleep(30);
        QApplication::processEvents();
        Screenshot current = client.capture();
        if (previous && *previous == current)
            return imageOf(current);
        previous = std::move(current);
    }
    throw std::runtime_error("the duel never held still");
}

bool chosen(const ScriptedGame& game, int argc, char** argv)
{
    if (argc <= 2)
        return true;
    for (int i = 2; i < argc; ++i)
        if (std::string(argv[i]) == game.program)
            return true;
    return false;
}

} // namespace
} // namespace quaddig

int main(int argc, char** argv)
{
    using namespace quaddig;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [kodfeld] [kodfeld2]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    try {
        // Wide enough for the menus to open to the right of the window's log.
        VirtualDisplay display(2400, 1200);
        for (const std::string& assignment : display.programEnvironment()) {
            const auto equals = assignment.find('=');
            qputenv(assignment.substr(0, equals).c_str(), QByteArray::fromStdString(assignment.substr(equals + 1)));
        }
        QApplication application(argc, argv);
        // The plural forms of English ("1 code fits", "7 codes fit") come from its translation.
        Translations english(QLocale(QLocale::English, QLocale::UnitedStates));
        english.install();
        for (const ScriptedGame& game : scriptedGames) {
            if (!chosen(game, argc, argv))
                continue;
            ScriptedPlay play(game, display.name());
            play.play();
            const QString path = folder + QLatin1Char('/') + QLatin1String(game.file);
            if (!play.picture().save(path))
                throw std::runtime_error("cannot write " + path.toStdString());
            std::printf("%s\n", qPrintable(path));
        }
        if (chosen(scriptedGames[0], argc, argv)) {
            const QString path = folder + QStringLiteral("/quaddig-guess-my-code.png");
            if (!guessMyCodePicture(display.name()).save(path))
                throw std::runtime_error("cannot write " + path.toStdString());
            std::printf("%s\n", qPrintable(path));
            const QString duelPath = folder + QStringLiteral("/quaddig-duel.png");
            if (!duelPicture(display.name()).save(duelPath))
                throw std::runtime_error("cannot write " + duelPath.toStdString());
            std::printf("%s\n", qPrintable(duelPath));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quaddig_screenshots: %s\n", error.what());
        return 1;
    }
    return 0;
}
