#include "painter_canvas.h"

#include "window/shared/fonts.h"

#include <QFontMetrics>

namespace quaddig {
namespace {

constexpr QRgb textColour = 0xff000000;

QColor qColour(Colour colour)
{
    return QColor::fromRgb(colour.pixel());
}

} // namespace

PainterCanvas::PainterCanvas(QSize size, Colour background)
    : image_(size, QImage::Format_RGB32), font_(sansSerifFont(pixelsOfPoints(12), true))
{
    image_.fill(background.pixel());
}

QPainter& PainterCanvas::painter()
{
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        painter_.setPen(qColour(pen_));
        painter_.setBrush(qColour(brush_));
    }
    return painter_;
}

void PainterCanvas::setBrush(Colour colour)
{
    brush_ = colour;
    if (painter_.isActive())
        painter_.setBrush(qColour(colour));
}

void PainterCanvas::setPen(Colour colour)
{
    pen_ = colour;
    if (painter_.isActive())
        painter_.setPen(qColour(colour));
}

void PainterCanvas::setFontSize(int points)
{
    font_.setPixelSize(pixelsOfPoints(points));
}

void PainterCanvas::setBold(bool bold)
{
    font_.setBold(bold);
}

// A stroked QRect covers its size plus the pen's pixel: width - 1 by height - 1 covers the cell.
void PainterCanvas::rectangle(Rect rect)
{
    painter().drawRect(QRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1));
}

void PainterCanvas::text(int x, int y, std::string_view utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    const QFontMetrics metrics(font_);
    QPainter& textPainter = painter();
    textPainter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), qColour(brush_));
    textPainter.setFont(font_);
    textPainter.setPen(QColor::fromRgb(textColour));
    textPainter.drawText(x, y + metrics.ascent(), text);
    textPainter.setPen(qColour(pen_));
}

const QImage& PainterCanvas::image()
{
    if (painter_.isActive())
        painter_.end();
    return image_;
}

} // namespace quaddig
