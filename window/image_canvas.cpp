#include "image_canvas.h"

#include "fonts.h"

#include "display/raster.h"

#include <QFontMetrics>
#include <QPainter>

namespace quaddig {
namespace {

// The window's text colour.
constexpr QRgb textColour = 0xff000000;

} // namespace

ImageCanvas::ImageCanvas(QSize size, Colour background)
    : image_(size, QImage::Format_RGB32), font_(sansSerifFont(pixelsOfPoints(12), true))
{
    image_.fill(background.pixel());
}

void ImageCanvas::setFontSize(int points)
{
    font_.setPixelSize(pixelsOfPoints(points));
}

void ImageCanvas::setBold(bool bold)
{
    font_.setBold(bold);
}

void ImageCanvas::rectangle(Rect rect)
{
    const PixelView view{reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(), image_.height(),
                         image_.bytesPerLine() / 4};
    fillRectangle(view, rect, pen_.pixel(), brush_.pixel());
    drawnRectangles_ = boundingBox(drawnRectangles_, clipToView(view, rect));
}

void ImageCanvas::text(int x, int y, std::string_view utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    const QFontMetrics metrics(font_);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    QPainter painter(&image_);
    painter.fillRect(box, QColor::fromRgb(brush_.pixel()));
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(textColour));
    painter.drawText(x, y + metrics.ascent(), text);
    drawnTexts_ += box & image_.rect();
}

QRegion ImageCanvas::takeDrawnArea()
{
    QRegion drawn = std::exchange(drawnTexts_, QRegion());
    drawn += toQRect(std::exchange(drawnRectangles_, Rect{}));
    return drawn;
}

QRect ImageCanvas::toQRect(Rect rect)
{
    return rect.isEmpty() ? QRect() : QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

} // namespace quaddig
