#pragma once

#include "display/canvas.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace quaddig {

// The yardstick for the window's canvas: the same picture, drawn the plain way with one
// QPainter::drawRect per rectangle (gray pen, brush of the colour). Texts are drawn as the
// window's canvas draws them.
class PainterCanvas final : public Canvas {
public:
    PainterCanvas(QSize size, Colour background);

    void setBrush(Colour colour) override;
    Colour brush() const override { return brush_; }
    void setPen(Colour colour) override;
    void setFontSize(int points) override;
    void setBold(bool bold) override;
    void rectangle(Rect rect) override;
    void text(int x, int y, std::string_view utf8) override;

    // The picture so far; drawing goes on afterwards as before.
    const QImage& image();

private:
    QPainter& painter();

    QImage image_;
    QPainter painter_;
    Colour brush_;
    Colour pen_;
    QFont font_;
};

} // namespace quaddig
