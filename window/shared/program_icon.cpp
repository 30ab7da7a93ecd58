/*
 * One list of boxes in grid units feeds every drawing: programIconImage scales and fills them in
 * list order, and programIcon wraps the result at grid size.
 */
#include "program_icon.h"

#include "display/palette.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace quaddig {
namespace {

constexpr int cells = 4;
constexpr int cellSize = programIconGrid / cells;

// Rounds edges rather than widths, so neighbouring cells meet without gap or overlap: at size 48,
// edge 8 lands on 12 and edge 1, at 1.5, on 2.
int scaledEdge(int edge, int size)
{
    return int(std::lround(double(edge) * size / programIconGrid));
}

} // namespace

std::vector<IconBox> programIconDesign(Colour colour)
{
    std::vector<IconBox> boxes;
    for (int column = 0; column < cells; ++column) {
        for (int row = 0; row < cells; ++row) {
            const Rect cell{column * cellSize, row * cellSize, (column + 1) * cellSize, (row + 1) * cellSize};
            const Rect centre{cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1};
            // The gray cell must come before its centre, which covers all but a frame one unit
            // wide.
            boxes.push_back({cell, palette::gray});
            boxes.push_back({centre, column == row ? palette::black : colour});
        }
    }
    return boxes;
}

QImage programIconImage(Colour colour, int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    QPainter painter(&image);
    for (const IconBox& box : programIconDesign(colour)) {
        const QPoint topLeft(scaledEdge(box.rect.left, size), scaledEdge(box.rect.top, size));
        const QPoint bottomRight(scaledEdge(box.rect.right, size), scaledEdge(box.rect.bottom, size));
        // A QRect built from two corners includes the second, so edges 0 and 8 fill pixels 0 to 7.
        painter.fillRect(QRect(topLeft, bottomRight - QPoint(1, 1)), QColor::fromRgb(box.colour.pixel()));
    }
    return image;
}

QIcon programIcon(Colour colour)
{
    return QIcon(QPixmap::fromImage(programIconImage(colour, programIconGrid)));
}

} // namespace quaddig
