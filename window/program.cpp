#include "program.h"

#include "main_window.h"

#include "display/palette.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace quaddig {
namespace {

// A corner of the board in the program's colour: four by four cells, the diagonal left black.
QIcon programIcon(Colour colour)
{
    constexpr int cells = 4;
    constexpr int cellSize = 8;
    QPixmap pixmap(cells * cellSize, cells * cellSize);
    QPainter painter(&pixmap);
    for (int column = 0; column < cells; ++column) {
        for (int row = 0; row < cells; ++row) {
            const Colour fill = column == row ? palette::black : colour;
            const QRect cell(column * cellSize, row * cellSize, cellSize, cellSize);
            painter.fillRect(cell, QColor::fromRgb(palette::gray.pixel()));
            painter.fillRect(cell.adjusted(1, 1, -1, -1), QColor::fromRgb(fill.pixel()));
        }
    }
    return QIcon(pixmap);
}

} // namespace

int runProgram(int argc, char** argv, const ProgramDescription& program)
{
    QApplication application(argc, argv);
    const QString title = QString::fromUtf8(program.title);
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    QApplication::setWindowIcon(programIcon(program.iconColour));
    ClockSeededRandom random;
    MainWindow window(program, random, [] { QCoreApplication::exit(0); });
    window.show();
    return QApplication::exec();
}

} // namespace quaddig
