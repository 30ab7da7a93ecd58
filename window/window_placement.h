#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

class QScrollArea;
class QWidget;

namespace quaddig {

// Where the window opens on a screen. A screen large enough shows the window at its own place. A
// screen too small for it shows it, pixel for pixel, in a frame with scroll bars that takes the
// screen's available area, so that every control and the whole log can still be reached.
struct WindowPlacement {
    // false: the window itself, its frame's top-left corner at `position`.
    // true: a scrolling frame of client size `size` at `position` that holds the window.
    bool scrolls = false;
    QPoint position;
    QSize size;
};

// `ownPlace` is the window's place and client size as it is made; `availableArea` is the part of
// the screen that windows may take.
WindowPlacement placeWindow(QRect ownPlace, QRect availableArea, int scrollBarExtent);

// The available area of the screen at the window's place, or of the primary screen.
QRect availableAreaAt(const QWidget& window);

// Shows the window as placeWindow says. The scrolling frame, if it makes one, holds the window
// while it lives and gives it back when it goes.
std::unique_ptr<QScrollArea> showPlaced(QWidget& window, QRect availableArea);

} // namespace quaddig
