// Plays one scripted game in each program's window on a display of its own (Xvfb), with real
// clicks and key presses (XTest), and saves a screenshot of the window as PNG: the pictures of
// the README. The draws come from a fixed seed, so the pictures change only when the window does.
// Usage: quaddig_screenshots <folder> [kodfeld] [kodfeld2]    (both programs if none is named)

#include "realwindow/x_session.h"

#include "core/scoring.h"
#include "window/main_window.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

namespace quaddig {
namespace {

using realwindow::Screenshot;
using realwindow::VirtualDisplay;
using realwindow::XClient;

struct ScriptedGame {
    const char* program;
    const ProgramDescription& description;
    std::uint64_t seed;
    // The secret that the player holds; in custom mode the program never sees it.
    const char* secret;
    bool customMode;
    const char* file;
};

const ScriptedGame scriptedGames[] = {
    {"kodfeld", quaddigProgram(), 9, "5071", true, "quaddig-custom-mode.png"},
    {"kodfeld2", quaddig2Program(), 5, "3303", false, "quaddig2-typed-secret.png"},
};

constexpr int victoryButton = 14;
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
        for (int turn = 0; turn < maximumTurns && guessText() != secret(); ++turn)
            clickButton(responseButtonFor(honestAnswer()));
        clickButton(window_.responseButton(victoryButton));
    }

    QImage picture()
    {
        waitUntil([&] { return steady(); }, "a steady picture");
        const Screenshot shot = client_.capture();
        QImage image(shot.width(), shot.height(), QImage::Format_RGB32);
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                image.setPixel(x, y, shot.pixel(x, y).pixel());
        return image;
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

    Response honestAnswer() const
    {
        const GameState& state = window_.game().state();
        if (!game_.customMode)
            return {state.scoreBulls, state.scoreCows};
        const Score score = scoreByMarking(secret(), guessText());
        return {score.bulls, score.cows};
    }

    QPushButton* responseButtonFor(Response answer) const
    {
        const QString caption = QStringLiteral("Б= %1  К= %2").arg(answer.bulls).arg(answer.cows);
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
};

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
        VirtualDisplay display;
        for (const std::string& assignment : display.programEnvironment()) {
            const auto equals = assignment.find('=');
            qputenv(assignment.substr(0, equals).c_str(), QByteArray::fromStdString(assignment.substr(equals + 1)));
        }
        QApplication application(argc, argv);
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
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quaddig_screenshots: %s\n", error.what());
        return 1;
    }
    return 0;
}
