#include "program.h"

#include "main_window.h"
#include "window_placement.h"

#include <QApplication>
#include <QScrollArea>

namespace quaddig {

int runProgram(int argc, char** argv, const ProgramDescription& program)
{
    QApplication application(argc, argv);
    const QString title = QString::fromUtf8(program.title);
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    ClockSeededRandom random;
    MainWindow window(program, random, [] { QCoreApplication::exit(0); });
    const std::unique_ptr<QScrollArea> smallScreenFrame = showPlaced(window, availableAreaAt(window));
    return QApplication::exec();
}

} // namespace quaddig
