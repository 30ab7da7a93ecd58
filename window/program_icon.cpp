#include "program_icon.h"

#include "display/palette.h"

#include <QPainter>
#include <QPixmap>

namespace quaddig {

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

} // namespace quaddig
