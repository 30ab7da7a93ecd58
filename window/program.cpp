#include "program.h"

#include "main_window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>

#include <xcb/xcb.h>

namespace quaddig {
namespace {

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
    QApplication application(argc, argv);
    const QString title = QString::fromUtf8(program.title);
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    ClockSeededRandom random;
    MainWindow window(program, random, [] { QCoreApplication::exit(0); });
    window.show();
    EndWhenWindowDestroyed endWhenDestroyed(window.winId());
    application.installNativeEventFilter(&endWhenDestroyed);
    return QApplication::exec();
}

} // namespace quaddig
