#pragma once

#include "display/canvas.h"
#include "display/raster.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>

namespace quaddig {

inline QRect toQRect(Rect rect)
{
    return rect.isEmpty() ? QRect() : QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// The window's picture: a canvas kept in an image, which the window shows when it paints.
// Rectangles are written straight into the pixels; texts are drawn with QPainter on a box filled
// beforehand. The image has the device's pixel density: the canvas's coordinates are logical
// pixels, each edge mapped to the device's pixels by one rule (deviceEdge), and texts are drawn at
// the device's resolution. A canvas at `scale` draws the picture that much smaller by the same
// rule, for a window drawn smaller, and as sharp.
class ImageCanvas final : public Canvas {
public:
    ImageCanvas(QSize size, Colour background, qreal devicePixelRatio = 1, double scale = 1);

    void setBrush(Colour colour) override { brush_ = colour; }
    Colour brush() const override { return brush_; }
    void setPen(Colour colour) override { pen_ = colour; }
    void setFontSize(int points) override;
    void setBold(bool bold) override;
    void rectangle(Rect rect) override;
    void text(int x, int y, std::string_view utf8) override;

    // A blank picture at another pixel density, to be drawn again.
    void startBlank(qreal devicePixelRatio);
    qreal devicePixelRatio() const { return image_.devicePixelRatio(); }
    // The device's pixels to one of the canvas's.
    double pixelRatio() const { return image_.devicePixelRatio() * scale_; }

    const QImage& image() const { return image_; }
    const QFont& font() const { return font_; }
    // What was drawn since the last call: the area that the window must show again.
    QRegion takeDrawnArea();

private:
    Rect fillScaledRectangle(Rect rect);
    const PixelView& writablePixels();

    QSize size_;
    Colour background_;
    double scale_;
    QImage image_;
    // The image's pixels as last looked up: the board's cells come by thousands in a row.
    PixelView pixels_;
    Colour brush_;
    Colour pen_;
    QFont font_;
    // Rectangles come by the thousand and are kept as one bounding box; texts are few and kept
    // as they are, so that a log line does not pull the space between board and log into the box.
    Rect drawnRectangles_;
    QRegion drawnTexts_;
};

} // namespace quaddig
