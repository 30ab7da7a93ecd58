#include "program.h"

#include "command_line.h"
#include "main_window.h"
#include "window_placement.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QScrollArea>

#include <cstdio>

#include <xcb/xcb.h>

namespace quaddig {
namespace {

// Without a display Qt would abort with advice to reinstall; say plainly what is missing instead.
bool reportMissingDisplay(const ProgramDescription& program)
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return false;
    std::fprintf(stderr, "%s needs a graphical display: start it in a desktop session "
                         "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
                 program.title);
    return true;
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

} // namespace

int runProgram(int argc, char** argv, const ProgramDescription& program)
{
    if (const std::optional<int> status = answerHelpOrVersionEarly(argc, argv, program))
        return *status;
    if (reportMissingDisplay(program))
        return 1;
    QApplication application(argc, argv);
    if (const std::optional<int> status = answerCommandLine(QCoreApplication::arguments(), program))
        return *status;
    const QString title = QString::fromUtf8(program.title);
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(program.desktopId));
    ClockSeededRandom random;
    MainWindow window(program, random, [] { QCoreApplication::exit(0); });
    const std::unique_ptr<QScrollArea> smallScreenFrame = showPlaced(window, availableAreaAt(window));
    EndWhenWindowDestroyed endWhenDestroyed(window.window()->winId());
    application.installNativeEventFilter(&endWhenDestroyed);
    return QApplication::exec();
}

} // namespace quaddig
