#include "program.h"

#include "main_window.h"

#include <QApplication>

namespace quaddig {

int runProgram(int argc, char** argv, const ProgramDescription& program)
{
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
