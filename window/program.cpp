#include "program.h"

#include "command_line.h"
#include "main_window.h"

#include <QApplication>

namespace quaddig {

int runProgram(int argc, char** argv, const ProgramDescription& program)
{
    if (const std::optional<int> status = answerHelpOrVersionEarly(argc, argv, program))
        return *status;
    QApplication application(argc, argv);
    if (const std::optional<int> status = answerCommandLine(QCoreApplication::arguments(), program))
        return *status;
    const QString title = QString::fromUtf8(program.title);
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(program.desktopId));
    ClockSeededRandom random;
    MainWindow window(program, random, [] { QCoreApplication::exit(0); });
    window.show();
    return QApplication::exec();
}

} // namespace quaddig
