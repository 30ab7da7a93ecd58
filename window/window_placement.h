#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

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

// The available area of the screen at the window's place, or of the primary screen.
QRect availableAreaAt(const QWidget& window);

// Shows the window as placeWindow says, in a frame that holds it while the frame lives and gives
// it back when it goes. The frame is the top-level window: at the window's own size it shows the
// window alone; made smaller, by the screen or by a window manager, it shows scroll bars.
std::unique_ptr<QScrollArea> showPlaced(QWidget& window, QRect availableArea);

} // namespace quaddig
