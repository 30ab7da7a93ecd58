#include "window_placement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace quaddig {
namespace {

// Room for what a window manager adds around a window's client area: borders and a title bar.
constexpr QSize frameAllowance{16, 48};

constexpr int smallestScaleInHundredths = 75;

QSize boundedTo(QSize size, QSize bound)
{
    return {std::min(size.width(), bound.width()), std::min(size.height(), bound.height())};
}

// Holds the window at its own size or larger, never smaller, so that its picture keeps one pixel
// per pixel and every control its place: made smaller, the frame shows scroll bars; made larger,
// the window grows with it. Escape keeps its rule: pressed while no control holds the focus, it
// goes to the window, as it does when the window stands alone; the window decides.
class ScrollingFrame final : public QScrollArea {
public:
    explicit ScrollingFrame(QWidget& window) : window_(window)
    {
        setWindowTitle(window.windowTitle());
        setWindowIcon(window.windowIcon());
        setFrameShape(QFrame::NoFrame);
        // The frame takes no focus: the tab order and the control that the focus starts on stay.
        setFocusPolicy(Qt::NoFocus);
        window.setMinimumSize(window.size());
        setWidgetResizable(true);
        setWidget(&window);
    }
    ~ScrollingFrame() override { takeWidget(); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        QWidget* focused = QApplication::focusWidget();
        if (event->key() == Qt::Key_Escape && (focused == nullptr || focused == this))
            QCoreApplication::sendEvent(&window_, event);
        else
            QScrollArea::keyPressEvent(event);
    }

private:
    QWidget& window_;
};

} // namespace

WindowPlacement placeWindow(QRect ownPlace, QRect availableArea, int scrollBarExtent)
{
    if (availableArea.contains(ownPlace))
        return {false, ownPlace.topLeft(), ownPlace.size()};
    const QSize room = availableArea.size() - frameAllowance;
    if (ownPlace.width() <= room.width() && ownPlace.height() <= room.height()) {
        // It fits, but not at its place: moved just enough to come inside the area.
        const QPoint lastPosition = availableArea.topLeft() + QPoint(room.width(), room.height())
            - QPoint(ownPlace.width(), ownPlace.height());
        const QPoint position(std::clamp(ownPlace.x(), availableArea.left(), lastPosition.x()),
                              std::clamp(ownPlace.y(), availableArea.top(), lastPosition.y()));
        return {false, position, ownPlace.size()};
    }
    const QSize withScrollBars = ownPlace.size() + QSize(scrollBarExtent, scrollBarExtent);
    return {true, availableArea.topLeft(), boundedTo(room, withScrollBars)};
}

std::optional<double> scaleToFit(QSize clientSize, QSize availableArea)
{
    // The frame that the window manager draws keeps its size at any scale. Whole hundredths,
    // rounded down, keep the scaled window inside the room with its size rounded to whole pixels.
    const QSize room = availableArea - frameAllowance;
    const int hundredths =
        std::min(room.width() * 100 / clientSize.width(), room.height() * 100 / clientSize.height());
    if (hundredths >= 100 || hundredths < smallestScaleInHundredths)
        return std::nullopt;
    return hundredths / 100.0;
}

QRect availableAreaAt(QRect place)
{
    const QScreen* screen = QGuiApplication::screenAt(place.topLeft());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : place;
}

QRect availableAreaAt(const QWidget& window)
{
    return availableAreaAt(QRect(window.pos(), window.size()));
}

std::unique_ptr<QScrollArea> showPlaced(QWidget& window, QRect availableArea)
{
    const int scrollBarExtent = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const WindowPlacement placement = placeWindow(QRect(window.pos(), window.size()), availableArea, scrollBarExtent);
    auto frame = std::make_unique<ScrollingFrame>(window);
    frame->resize(placement.size);
    frame->move(placement.position);
    frame->show();
    return frame;
}

} // namespace quaddig
