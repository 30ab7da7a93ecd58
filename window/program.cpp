#include "program.h"

#include "command_line.h"
#include "main_window.h"
#include "window_placement.h"

#include <QApplication>
#include <QScrollArea>

#include <cstdio>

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
    return QApplication::exec();
}

} // namespace quaddig
