#include "image_canvas.h"

#include "fonts.h"

#include "display/board.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>

namespace quaddig {
namespace {

// The window's text colour.
constexpr QRgb textColour = 0xff000000;

constexpr qsizetype cacheLine = 64;
constexpr qsizetype bytesPerPixel = 4;

// An image whose rows are whole cache lines, shifted so that the board's left edge starts a line:
// each 8-pixel row of a cell then lies within one line, and two cells side by side share it.
QImage imageOfAlignedRows(QSize logicalSize, double ratio, qreal devicePixelRatio)
{
    const QSize size(deviceEdge(logicalSize.width(), ratio), deviceEdge(logicalSize.height(), ratio));
    const qsizetype boardLeft = deviceEdge(boardArea.left, ratio);
    const qsizetype bytesPerLine = (size.width() * bytesPerPixel + cacheLine - 1) / cacheLine * cacheLine;
    const qsizetype shift = (cacheLine - boardLeft * bytesPerPixel % cacheLine) % cacheLine;
    const qsizetype blockSize = (bytesPerLine * size.height() + shift + cacheLine - 1) / cacheLine * cacheLine;
    auto* block = static_cast<uchar*>(std::aligned_alloc(std::size_t(cacheLine), std::size_t(blockSize)));
    QImage image = block == nullptr
        ? QImage(size, QImage::Format_RGB32)
        : QImage(block + shift, size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
                 [](void* ownBlock) { std::free(ownBlock); }, block);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace

ImageCanvas::ImageCanvas(QSize size, Colour background, qreal devicePixelRatio, double scale)
    : size_(size), background_(background), scale_(scale), font_(sansSerifFont(pixelsOfPoints(12), true))
{
    startBlank(devicePixelRatio);
}

void ImageCanvas::startBlank(qreal devicePixelRatio)
{
    image_ = imageOfAlignedRows(size_, devicePixelRatio * scale_, devicePixelRatio);
    image_.fill(background_.pixel());
    pixels_ = {};
    drawnRectangles_ = {};
    drawnTexts_ = QRegion(QRect(QPoint(), size_));
}

void ImageCanvas::setFontSize(int points)
{
    font_.setPixelSize(pixelsOfPoints(points));
}

void ImageCanvas::setBold(bool bold)
{
    font_.setBold(bold);
}

// A copy of the image that someone keeps shares its pixels until the next write, which then
// takes pixels of its own. Drawing through QImage or QPainter forgets the pixels looked up.
const PixelView& ImageCanvas::writablePixels()
{
    if (pixels_.pixels == nullptr || !image_.isDetached())
        pixels_ = {reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(), image_.height(),
                   image_.bytesPerLine() / 4};
    return pixels_;
}

void ImageCanvas::rectangle(Rect rect)
{
    const Rect drawn = pixelRatio() == 1 ? fillRectangle(writablePixels(), rect, pen_.pixel(), brush_.pixel())
                                         : fillScaledRectangle(rect);
    // Most cells lie inside the box already.
    if (!holds(drawnRectangles_, drawn))
        drawnRectangles_ = boundingBox(drawnRectangles_, drawn);
}

Rect ImageCanvas::fillScaledRectangle(Rect rect)
{
    quaddig::fillScaledRectangle(writablePixels(), rect, pixelRatio(), pen_.pixel(), brush_.pixel());
    const PixelView logicalView{nullptr, size_.width(), size_.height(), 0};
    return clipToView(logicalView, rect);
}

void ImageCanvas::text(int x, int y, std::string_view utf8)
{
    // Log lines of a long game fall below the picture: nothing of them shows.
    if (y >= size_.height())
        return;
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    const QFontMetrics metrics(font_);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    fillSolid(writablePixels(), deviceRect({box.left(), box.top(), box.right() + 1, box.bottom() + 1}, pixelRatio()),
              brush_.pixel());
    pixels_ = {};
    QPainter painter(&image_);
    // The painter takes in the image's density by itself, not the window's scale.
    if (scale_ != 1)
        painter.scale(scale_, scale_);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(textColour));
    painter.drawText(x, y + metrics.ascent(), text);
    drawnTexts_ += box & QRect(QPoint(), size_);
}

QRegion ImageCanvas::takeDrawnArea()
{
    if (!drawnRectangles_.isEmpty()) {
        image_.bits(); // gives the changed image a new cache key, as every write through QImage does
        pixels_ = {};
    }
    QRegion drawn = std::exchange(drawnTexts_, QRegion());
    drawn += toQRect(std::exchange(drawnRectangles_, Rect{}));
    return drawn;
}

} // namespace quaddig
