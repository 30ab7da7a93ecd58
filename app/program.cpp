#include "program.h"

#include "command_line.h"
#include "session_bus.h"
#include "translations.h"

#include "saved_games/code_breaking_store.h"
#include "saved_games/game_store.h"
#include "window/duel/duel_window.h"
#include "window/guess_my_code/code_breaking_window.h"
#include "window/game/main_window.h"
#include "window/puzzles/puzzle_window.h"
#include "window/shared/strategy_choice.h"
#include "window/shared/window_placement.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QScrollArea>

#include <cstdio>
#include <memory>

#include <xcb/xcb.h>

namespace quaddig {
namespace {

constexpr int noDisplayStatus = 1;

// What is said of the display comes before any application object exists: its texts are
// translated through `translations` directly.
constexpr char displayContext[] = "Display";

// A connection to an X display, closed when it goes.
struct XcbDisconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using XcbConnection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

// Why no connection to the X display `name` can be made, or nothing when one can. The connection
// made to find out stays open in `held`: an X server that resets once its last client leaves
// (Xorg, Xvfb without -noreset) would otherwise reset as it closed, and refuse Qt's own connection
// while it did.
std::optional<const char*> x11ConnectionProblem(const QString& name, XcbConnection& held)
{
    XcbConnection connection(xcb_connect(name.toLocal8Bit().constData(), nullptr));
    switch (xcb_connection_has_error(connection.get())) {
    case 0: held = std::move(connection); return std::nullopt;
    case XCB_CONN_CLOSED_PARSE_ERR: return QT_TRANSLATE_NOOP("Display", "that is not the name of a display");
    case XCB_CONN_CLOSED_INVALID_SCREEN: return QT_TRANSLATE_NOOP("Display", "the display has no such screen");
    default: return QT_TRANSLATE_NOOP("Display", "no X server there accepts the connection");
    }
}

// Whether Qt will open its window through X11: when asked for it, or when nothing else is asked
// for outside a Wayland session.
bool opensOnX11(const QString& platform)
{
    if (!platform.isEmpty())
        return platform.startsWith(QLatin1StringView("xcb"));
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariable("XDG_SESSION_TYPE") != u"wayland";
}

// Without a display, or with one that cannot be reached, Qt would abort with advice to reinstall;
// say plainly what is wrong instead, in one line. Gives the exit status then. The connection to
// an X display found usable stays open in `held` until Qt has its own.
std::optional<int> reportUnusableDisplay(int argc, char** argv, const ProgramDescription& program,
                                         const Translations& translations, XcbConnection& held)
{
    const QString title = QString::fromUtf8(program.title);
    const QString platform = qtOptionValue(argc, argv, u"platform").value_or(qEnvironmentVariable("QT_QPA_PLATFORM"));
    const QString display = qtOptionValue(argc, argv, u"display").value_or(qEnvironmentVariable("DISPLAY"));
    if (platform.isEmpty() && display.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        const char* message = QT_TRANSLATE_NOOP("Display", "%1 needs a graphical display: start it in a desktop "
                                                           "session (neither DISPLAY nor WAYLAND_DISPLAY is set).");
        std::fprintf(stderr, "%s\n", qPrintable(translations.translate(displayContext, message).arg(title)));
        return noDisplayStatus;
    }
    if (!opensOnX11(platform) || display.isEmpty())
        return std::nullopt;
    if (const std::optional<const char*> problem = x11ConnectionProblem(display, held)) {
        const char* message = QT_TRANSLATE_NOOP("Display", "%1 cannot open the display %2: %3.");
        const QString why = translations.translate(displayContext, *problem);
        const QString said = translations.translate(displayContext, message).arg(title, display, why);
        std::fprintf(stderr, "%s\n", qPrintable(said));
        return noDisplayStatus;
    }
    return std::nullopt;
}

// Ends the program when its window is destroyed from outside (an X11 DestroyNotify, as from
// `xdotool windowclose`): Qt takes no notice of it and would run on without a window.
class EndWhenWindowDestroyed final : public QAbstractNativeEventFilter {
public:
    explicit EndWhenWindowDestroyed(WId window) : window_(window) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) == XCB_DESTROY_NOTIFY
            && reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window_)
            QCoreApplication::exit(0);
        return false;
    }

private:
    WId window_;
};

// On an X11 screen too small for the window, the window is drawn smaller to fit, picture and
// controls alike, rather than shown in part behind scroll bars. The window scales itself: Qt's
// own scaling (QT_SCALE_FACTOR) cannot go below 1, as Qt 6.4's painter takes a pixel ratio below
// 1 for 1 and would draw every control and text at its own size, outside the smaller window. A
// scale that the player chose with QT_SCALE_FACTOR stays as chosen.
WindowScale scaleForScreen(QRect availableArea)
{
    if (QGuiApplication::platformName() != u"xcb" || qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return WindowScale();
    return WindowScale(scaleToFit(MainWindow::ownPlace().size(), availableArea.size()).value_or(1));
}

} // namespace

int runProgram(int argc, char** argv, const ProgramDescription& program)
{
    keepLibdbusFromLaunchingABus();
    if (const std::optional<int> status = answerBeforeTheDisplay(argc, argv, program))
        return *status;
    Translations translations;
    XcbConnection displayChecked;
    if (const std::optional<int> status = reportUnusableDisplay(argc, argv, program, translations, displayChecked))
        return *status;
    QApplication application(argc, argv);
    displayChecked.reset();
    translations.install();
    if (const std::optional<int> status = answerCommandLine(QCoreApplication::arguments(), program))
        return *status;
    const QString title = QString::fromUtf8(program.title);
    QApplication::setOrganizationName(QStringLiteral("Quaddig"));
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(program.desktopId));
    GameStore store = GameStore::forProgram(program);
    for (const QString& folder : {programDataFolder(program), store.folder(), CodeBreakingStore::forProgram(program).folder()})
        removeLeftoverTemporaryFiles(folder);
    ClockSeededRandom random;
    if (guessMyCodeOnCommandLine(QCoreApplication::arguments(), program)) {
        CodeBreakingWindow* alone = openCodeBreaking(nullptr, program, random);
        QObject::connect(alone, &QDialog::finished, [] { QCoreApplication::exit(0); });
        return QApplication::exec();
    }
    if (puzzlesOnCommandLine(QCoreApplication::arguments(), program)) {
        PuzzleWindow* alone = openPuzzles(nullptr, program, random);
        QObject::connect(alone, &QDialog::finished, [] { QCoreApplication::exit(0); });
        return QApplication::exec();
    }
    if (duelOnCommandLine(QCoreApplication::arguments(), program)) {
        DuelWindow* alone = openDuel(nullptr, program, random);
        QObject::connect(alone, &QDialog::finished, [] { QCoreApplication::exit(0); });
        return QApplication::exec();
    }
    const QRect availableArea = availableAreaAt(MainWindow::ownPlace());
    MainWindow window(program, random, [] { QCoreApplication::exit(0); }, scaleForScreen(availableArea));
    // Drawn smaller, it takes the area's whole height: from the top, with room for its title bar.
    if (window.scale().factor() != 1)
        window.move(window.x(), availableArea.top());
    window.keepGamesIn(store);
    window.openWhenShown(startRequest(QCoreApplication::arguments(), program));
    window.chooseStrategy(
        strategyOnCommandLine(QCoreApplication::arguments(), program).value_or(rememberedStrategy()));
    const std::unique_ptr<QScrollArea> frame = showPlaced(window, availableArea);
    EndWhenWindowDestroyed endWhenDestroyed(window.window()->winId());
    application.installNativeEventFilter(&endWhenDestroyed);
    return QApplication::exec();
}

} // namespace quaddig
