#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

class QWidget;

namespace quaddig {

// The main window drawn at `factor` of its own size, picture and controls alike, so that it fits
// a screen too small for it. Its own coordinates, those of the picture and of the controls'
// places, map to the window's pixels edge by edge, each edge to the nearest pixel, as the
// picture's edges are drawn. At 1 every coordinate stays as it is.
class WindowScale {
public:
    explicit WindowScale(double factor = 1) : factor_(factor) {}

    double factor() const { return factor_; }
    int toWindow(int ownEdge) const;
    QPoint toWindow(QPoint own) const { return {toWindow(own.x()), toWindow(own.y())}; }
    QSize toWindow(QSize own) const { return {toWindow(own.width()), toWindow(own.height())}; }
    QRect toWindow(QRect own) const;
    // The window's pixels that show any part of `own`: every pixel that a drawing there touches.
    QRegion covering(const QRegion& own) const;
    // The point of the window's own coordinates that window pixel `window` shows.
    QPoint toOwn(QPoint window) const;

    // The scale a window is drawn at, kept with the window for the dialogs that open beside its
    // board and for what a screen reader is told of its place; 1 for a window never given one.
    void giveTo(QWidget& window) const;
    static WindowScale of(const QWidget& window);

private:
    double factor_;
};

} // namespace quaddig
