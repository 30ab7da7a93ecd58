#include "window_scale.h"

#include "display/raster.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace quaddig {
namespace {

constexpr char scaleProperty[] = "quaddigWindowScale";

} // namespace

int WindowScale::toWindow(int ownEdge) const
{
    return deviceEdge(ownEdge, factor_);
}

QRect WindowScale::toWindow(QRect own) const
{
    const QPoint topLeft = toWindow(own.topLeft());
    const QPoint end = toWindow(own.topLeft() + QPoint(own.width(), own.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QRegion WindowScale::covering(const QRegion& own) const
{
    if (factor_ == 1)
        return own;
    const auto before = [this](int edge) { return int(std::floor(edge * factor_)); };
    const auto after = [this](int edge) { return int(std::ceil(edge * factor_)); };
    QRegion window;
    for (const QRect& rect : own)
        window += QRect(QPoint(before(rect.left()), before(rect.top())),
                        QPoint(after(rect.right() + 1) - 1, after(rect.bottom() + 1) - 1));
    return window;
}

QPoint WindowScale::toOwn(QPoint window) const
{
    // Own pixel `own` shows on the window's pixels from toWindow(own) up to toWindow(own + 1): those
    // whose centres lie past own * factor, up to (own + 1) * factor.
    const auto ownOf = [this](int pixel) { return int(std::ceil((pixel + 0.5) / factor_)) - 1; };
    return {ownOf(window.x()), ownOf(window.y())};
}

void WindowScale::giveTo(QWidget& window) const
{
    window.setProperty(scaleProperty, factor_);
}

WindowScale WindowScale::of(const QWidget& window)
{
    const QVariant factor = window.property(scaleProperty);
    return WindowScale(factor.isValid() ? factor.toDouble() : 1);
}

} // namespace quaddig
