#include "program.h"

#include "main_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace quaddig {
namespace {

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Without a display Qt would abort with advice to reinstall; say plainly what is missing instead.
bool reportMissingDisplay(const ProgramDescription& program)
{
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM"))
        return false;
    std::fprintf(stderr, "%s needs a graphical display: start it in a desktop session "
                         "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
                 program.title);
    return true;
}

} // namespace

int runProgram(int argc, char** argv, const ProgramDescription& program)
{
    if (reportMissingDisplay(program))
        return 1;
    QApplication application(argc, argv);
    const QString title = QString::fromUtf8(program.title);
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    ClockSeededRandom random;
    MainWindow window(program, random, [] { QCoreApplication::exit(0); });
    window.show();
    return QApplication::exec();
}

} // namespace quaddig
