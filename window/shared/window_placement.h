#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>

class QScrollArea;
class QWidget;

namespace quaddig {

// Where the window opens on a screen. A screen large enough shows the window at its own place and
// size. A screen too small for it shows it, pixel for pixel, in a frame with scroll bars that
// takes the screen's available area, so that every control and the whole log can still be
// reached.
struct WindowPlacement {
    // false: at its own size, its frame's top-left corner at `position`.
    // true: scrolling, at client size `size`, its frame's top-left corner at `position`.
    bool scrolls = false;
    QPoint position;
    QSize size;
};

// `ownPlace` is the window's place and client size as it is made; `availableArea` is the part of
// the screen that windows may take.
WindowPlacement placeWindow(QRect ownPlace, QRect availableArea, int scrollBarExtent);

// The scale at which the whole window, client area `clientSize` and a window manager's frame
// around it, fits `availableArea`: the largest that fits, in whole hundredths. Nothing where it
// fits as it is, or where it would have to be drawn smaller than three quarters of its size:
// smaller, the board's cells shrink below six pixels and the captions below eight, and the window
// scrolls instead.
std::optional<double> scaleToFit(QSize clientSize, QSize availableArea);

// The available area of the screen at the top-left corner of `place`, or of the primary screen;
// `place` itself where there is no screen.
QRect availableAreaAt(QRect place);

// The available area of the screen at the window's place, or of the primary screen.
QRect availableAreaAt(const QWidget& window);

// Shows the window as placeWindow says, in a frame that holds it while the frame lives and gives
// it back when it goes. The frame is the top-level window: at the window's own size it shows the
// window alone; made smaller, by the screen or by a window manager, it shows scroll bars.
std::unique_ptr<QScrollArea> showPlaced(QWidget& window, QRect availableArea);

} // namespace quaddig
