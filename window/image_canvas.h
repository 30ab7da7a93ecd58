#pragma once

#include "display/canvas.h"
#include "display/raster.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>

namespace quaddig {

// The window's picture: a canvas kept in an image, which the window shows when it paints.
// Rectangles are written straight into the pixels; texts are drawn with QPainter on a box filled
// beforehand.
class ImageCanvas final : public Canvas {
public:
    ImageCanvas(QSize size, Colour background);

    void setBrush(Colour colour) override { brush_ = colour; }
    Colour brush() const override { return brush_; }
    void setPen(Colour colour) override { pen_ = colour; }
    void setFontSize(int points) override;
    void setBold(bool bold) override;
    void rectangle(Rect rect) override;
    void text(int x, int y, std::string_view utf8) override;

    const QImage& image() const { return image_; }
    const QFont& font() const { return font_; }
    // What was drawn since the last call: the area that the window must show again.
    QRegion takeDrawnArea();

private:
    static QRect toQRect(Rect rect);
    const PixelView& writablePixels();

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
