#include "dialog_placement.h"

#include "display/board.h"
#include "image_canvas.h"

#include <QDialog>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace quaddig {
namespace {

// The rectangle of `size`, or of less down to `minimumSize`, that `room` holds, as near to
// `wanted` (its top-left corner) as it can be; nothing if the room is too small.
std::optional<QRect> placeIn(QRect room, QSize size, QSize minimumSize, QPoint wanted)
{
    const QSize placed = size.boundedTo(room.size());
    if (room.isEmpty() || placed.width() < minimumSize.width() || placed.height() < minimumSize.height())
        return std::nullopt;
    const QPoint lastTopLeft = room.bottomRight() - QPoint(placed.width() - 1, placed.height() - 1);
    return QRect(QPoint(std::clamp(wanted.x(), room.left(), lastTopLeft.x()),
                        std::clamp(wanted.y(), room.top(), lastTopLeft.y())),
                 placed);
}

} // namespace

QRect placeDialog(QRect windowFrame, QRect board, QSize dialogSize, QSize minimumSize, QRect availableArea)
{
    const QSize outer = dialogSize + frameAllowance;
    const QSize minimumOuter = minimumSize + frameAllowance;
    const QRect& area = availableArea;
    struct Room {
        QRect rect;
        QPoint wanted;
    };
    // Each room runs the whole length of the screen beside the window's side; the dialog wants to
    // stand against that side, level with the window's top or left edge.
    const Room rooms[] = {
        {QRect(QPoint(windowFrame.right() + 1, area.top()), area.bottomRight()),
         QPoint(windowFrame.right() + 1, windowFrame.top())},
        {QRect(area.topLeft(), QPoint(windowFrame.left() - 1, area.bottom())),
         QPoint(windowFrame.left() - outer.width(), windowFrame.top())},
        {QRect(QPoint(area.left(), windowFrame.bottom() + 1), area.bottomRight()),
         QPoint(windowFrame.left(), windowFrame.bottom() + 1)},
        {QRect(area.topLeft(), QPoint(area.right(), windowFrame.top() - 1)),
         QPoint(windowFrame.left(), windowFrame.top() - outer.height())},
    };
    std::optional<QRect> outerPlace;
    for (const QSize& smallest : {outer, minimumOuter})
        for (const Room& room : rooms)
            if (!outerPlace)
                outerPlace = placeIn(room.rect & area, outer, smallest, room.wanted);
    // Right-aligned on the screen: over the window's controls rather than its board.
    const QPoint rightmost(area.right() + 1 - outer.width(), windowFrame.top());
    if (!outerPlace)
        outerPlace = placeIn(QRect(QPoint(board.right() + 1, area.top()), area.bottomRight()) & area, outer,
                             minimumOuter, rightmost);
    if (!outerPlace)
        outerPlace = placeIn(area, outer, QSize(), rightmost);
    if (!outerPlace)
        return QRect(area.topLeft(), dialogSize);
    return QRect(outerPlace->topLeft(), (outerPlace->size() - frameAllowance).expandedTo(QSize(1, 1)));
}

void placeBeside(QWidget& dialog, QSize dialogSize, QSize minimumSize, const QWidget& gameWindow, QRect board)
{
    const QWidget& top = *gameWindow.window();
    const QRect frame = top.frameGeometry();
    const QRect boardOnScreen = QRect(gameWindow.mapToGlobal(board.topLeft()), board.size()) & frame;
    const QScreen* screen = top.screen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : frame;
    const QRect place = placeDialog(frame, boardOnScreen, dialogSize, minimumSize, available);
    dialog.resize(place.size());
    dialog.move(place.topLeft());
}

QDialog* openBeside(QDialog* dialog, QWidget* gameWindow, QSize size, QSize minimumSize)
{
    if (!dialog->isVisible())
        placeBeside(*dialog, size, minimumSize, *gameWindow, toQRect(boardArea));
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

void giveFocusBackOnClose(QDialog* dialog, QWidget* gameWindow)
{
    QObject::connect(dialog, &QDialog::finished, gameWindow, [gameWindow] {
        QWidget* window = gameWindow->window();
        QWidget* control = window->focusWidget();
        window->activateWindow();
        if (control != nullptr)
            control->setFocus(Qt::ActiveWindowFocusReason);
    });
}

} // namespace quaddig
