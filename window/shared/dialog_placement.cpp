#include "dialog_placement.h"

#include "display/board.h"
#include "display/game_log.h"
#include "image_canvas.h"
#include "window_scale.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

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

qint64 coveredArea(QRect place, const std::vector<QRect>& parts)
{
    qint64 covered = 0;
    for (const QRect& part : parts) {
        const QRect common = place & part;
        covered += qint64(common.width()) * common.height();
    }
    return covered;
}

std::vector<QRect> partsOf(const BoardAndAnswers& inView)
{
    return {inView.board, inView.answers};
}

// From `first` to `last` the positions of a window's near edge along one axis at which its covered
// area can turn: where its edges meet those of a part to keep in view. Between two of them the
// covered area of each part is linear along each axis, so that the least of their sum lies on a
// corner of that grid.
std::vector<int> turningPositions(int first, int last, int length, const std::vector<std::pair<int, int>>& parts,
                                  int wanted)
{
    std::vector<int> positions{first, last, wanted};
    for (const auto& [begin, end] : parts)
        positions.insert(positions.end(), {begin - length, begin, end - length, end});
    for (int& position : positions)
        position = std::clamp(position, first, last);
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

struct CoveringPlace {
    QRect place;
    qint64 covered = 0;
};

// The place of `size`, or of the area's size where that is smaller, that covers the least of
// `parts` in `area`; of equal places, the nearest to `wanted` (a top-left corner).
CoveringPlace leastCovering(QSize size, QRect area, const std::vector<QRect>& parts, QPoint wanted)
{
    const QSize placed = size.boundedTo(area.size());
    std::vector<std::pair<int, int>> columns;
    std::vector<std::pair<int, int>> rows;
    for (const QRect& part : parts) {
        columns.emplace_back(part.left(), part.right() + 1);
        rows.emplace_back(part.top(), part.bottom() + 1);
    }
    const std::vector<int> lefts =
        turningPositions(area.left(), area.right() + 1 - placed.width(), placed.width(), columns, wanted.x());
    const std::vector<int> tops =
        turningPositions(area.top(), area.bottom() + 1 - placed.height(), placed.height(), rows, wanted.y());
    std::optional<CoveringPlace> best;
    qint64 bestDistance = 0;
    for (int left : lefts)
        for (int top : tops) {
            const QRect place(QPoint(left, top), placed);
            const qint64 covered = coveredArea(place, parts);
            const QPoint away = place.topLeft() - wanted;
            const qint64 distance = qint64(away.x()) * away.x() + qint64(away.y()) * away.y();
            if (!best || covered < best->covered || (covered == best->covered && distance < bestDistance)) {
                best = CoveringPlace{place, covered};
                bestDistance = distance;
            }
        }
    return *best;
}

// The largest rectangles of `room` that overlap none of `obstacles`: each obstacle splits every
// rectangle it overlaps into the parts left of, right of, above and below it.
std::vector<QRect> clearParts(QRect room, const std::vector<QRect>& obstacles)
{
    std::vector<QRect> parts{room};
    for (const QRect& obstacle : obstacles) {
        std::vector<QRect> split;
        for (const QRect& part : parts) {
            if (!part.intersects(obstacle)) {
                split.push_back(part);
                continue;
            }
            const QRect pieces[] = {
                QRect(part.topLeft(), QPoint(obstacle.left() - 1, part.bottom())),
                QRect(QPoint(obstacle.right() + 1, part.top()), part.bottomRight()),
                QRect(part.topLeft(), QPoint(part.right(), obstacle.top() - 1)),
                QRect(QPoint(part.left(), obstacle.bottom() + 1), part.bottomRight()),
            };
            for (const QRect& piece : pieces)
                if (piece.isValid())
                    split.push_back(piece & part);
        }
        // A part inside another adds nothing.
        std::vector<QRect> largest;
        for (const QRect& part : split)
            if (std::ranges::none_of(split, [&](const QRect& other) { return other != part && other.contains(part); }))
                if (std::ranges::find(largest, part) == largest.end())
                    largest.push_back(part);
        parts = std::move(largest);
    }
    return parts;
}

struct Room {
    QRect rect;
    QPoint wanted;
};

// The rooms right of, left of, below and above the window. Each runs the whole length of the
// screen beside the window's side; the dialog wants to stand against that side, level with the
// window's top or left edge.
std::vector<Room> roomsBeside(QRect windowFrame, QSize outer, QRect area)
{
    return {
        {QRect(QPoint(windowFrame.right() + 1, area.top()), area.bottomRight()) & area,
         QPoint(windowFrame.right() + 1, windowFrame.top())},
        {QRect(area.topLeft(), QPoint(windowFrame.left() - 1, area.bottom())) & area,
         QPoint(windowFrame.left() - outer.width(), windowFrame.top())},
        {QRect(QPoint(area.left(), windowFrame.bottom() + 1), area.bottomRight()) & area,
         QPoint(windowFrame.left(), windowFrame.bottom() + 1)},
        {QRect(area.topLeft(), QPoint(area.right(), windowFrame.top() - 1)) & area,
         QPoint(windowFrame.left(), windowFrame.top() - outer.height())},
    };
}

// The first of the rooms beside the window that holds `outer`, or else holds it down to
// `minimumOuter`: clear of the open windows where some room has space for that, else over them.
std::optional<QRect> besideTheWindow(QRect windowFrame, QSize outer, QSize minimumOuter, QRect area,
                                     const std::vector<QRect>& openWindows)
{
    const std::vector<Room> rooms = roomsBeside(windowFrame, outer, area);
    for (const QSize& smallest : {outer, minimumOuter})
        for (const Room& room : rooms)
            for (const QRect& part : clearParts(room.rect, openWindows))
                if (const std::optional<QRect> place = placeIn(part, outer, smallest, room.wanted))
                    return place;
    // No room has space clear of them: the place beside the window that covers the least of them.
    std::optional<CoveringPlace> best;
    for (const QSize& size : {outer, minimumOuter})
        for (const Room& room : rooms) {
            if (room.rect.width() < minimumOuter.width() || room.rect.height() < minimumOuter.height())
                continue;
            const CoveringPlace place = leastCovering(size, room.rect, openWindows, room.wanted);
            const QSize placed = place.place.size();
            if (placed.width() >= minimumOuter.width() && placed.height() >= minimumOuter.height()
                && (!best || place.covered < best->covered))
                best = place;
        }
    if (best)
        return best->place;
    return std::nullopt;
}

} // namespace

QRect placeDialog(QRect windowFrame, BoardAndAnswers inView, QSize dialogSize, QSize minimumSize, QRect availableArea,
                  const std::vector<QRect>& openWindows)
{
    const QSize outer = dialogSize + frameAllowance;
    const QSize minimumOuter = minimumSize.boundedTo(dialogSize) + frameAllowance;
    std::optional<QRect> outerPlace = besideTheWindow(windowFrame, outer, minimumOuter, availableArea, openWindows);
    if (!outerPlace) {
        const QPoint wanted(windowFrame.right() + 1, windowFrame.top());
        const CoveringPlace whole = leastCovering(outer, availableArea, partsOf(inView), wanted);
        const CoveringPlace least =
            whole.covered == 0 ? whole : leastCovering(minimumOuter, availableArea, partsOf(inView), wanted);
        outerPlace = least.covered < whole.covered ? least.place : whole.place;
    }
    return QRect(outerPlace->topLeft(), (outerPlace->size() - frameAllowance).expandedTo(QSize(1, 1)));
}

QRect placeNotice(QRect windowFrame, QRect anchor, QSize noticeSize, BoardAndAnswers inView, QRect availableArea)
{
    const QRect& area = availableArea;
    const QRect rightOfWindow(QPoint(windowFrame.right() + 1, area.top()), area.bottomRight());
    if (auto place = placeIn(rightOfWindow & area, noticeSize, noticeSize, QPoint(rightOfWindow.left(), anchor.top())))
        return *place;
    const QRect belowWindow(QPoint(area.left(), windowFrame.bottom() + 1), area.bottomRight());
    if (auto place = placeIn(belowWindow & area, noticeSize, noticeSize, QPoint(anchor.left(), belowWindow.top())))
        return *place;
    // With the log scrolled out of view the notice keeps to the corner of the window where it shows.
    const QPoint besideTheLog = anchor.isEmpty()
        ? windowFrame.bottomRight() + QPoint(1, 1) - QPoint(noticeSize.width(), noticeSize.height())
        : anchor.topLeft();
    return leastCovering(noticeSize, area, partsOf(inView), besideTheLog).place;
}

BoardAndAnswers boardAndAnswersOnScreen(const QWidget& gameWindow)
{
    const QRect frame = gameWindow.window()->frameGeometry();
    const WindowScale scale = WindowScale::of(gameWindow);
    const auto onScreen = [&](QRect own) {
        const QRect inWindow = scale.toWindow(own);
        return QRect(gameWindow.mapToGlobal(inWindow.topLeft()), inWindow.size()) & frame;
    };
    // The answers, "Random" and the log below them, which the player reads as they answer.
    return {onScreen(toQRect(boardArea)), onScreen(answersAndRandom | toQRect(logArea))};
}

// The frames of the program's windows that show, its notices among them, but the game's window,
// `dialog`, menus and tooltips.
std::vector<QRect> openWindowsBesides(const QWidget& dialog, const QWidget& gameWindow)
{
    std::vector<QRect> frames;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && window != &dialog && window != gameWindow.window()
            && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool))
            frames.push_back(window->frameGeometry());
    }
    return frames;
}

// A dialog never grows past its place for want of room for its contents: on a screen too small
// for them, they are cut short instead.
void placeBeside(QWidget& dialog, QSize dialogSize, QSize minimumSize, const QWidget& gameWindow,
                 const std::optional<BoardAndAnswers>& inView)
{
    const QWidget& top = *gameWindow.window();
    const QRect frame = top.frameGeometry();
    const QScreen* screen = top.screen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : frame;
    const QRect place = placeDialog(frame, inView.value_or(boardAndAnswersOnScreen(gameWindow)), dialogSize,
                                    minimumSize, available, openWindowsBesides(dialog, gameWindow));
    // A dialog without a layout, such as QProgressDialog, hints no minimum: (-1, -1).
    dialog.setMinimumSize(dialog.minimumSizeHint().expandedTo(QSize(0, 0)).boundedTo(place.size()));
    dialog.resize(place.size());
    dialog.move(place.topLeft());
}

namespace {

// Where the player left each dialog of the game's window, by its name: kept on the game's window,
// since some dialogs go when they close.
const char* placeProperty(const QWidget& dialog)
{
    static std::vector<QByteArray> names;
    const QByteArray name = "quaddigPlaceOf" + dialog.objectName().toUtf8();
    auto known = std::ranges::find(names, name);
    if (known == names.end())
        known = names.insert(names.end(), name);
    return known->constData();
}

class PlaceMemory final : public QObject {
public:
    PlaceMemory(QDialog* dialog, QWidget* gameWindow) : QObject(dialog), gameWindow_(gameWindow)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && gameWindow_ != nullptr) {
            auto* dialog = static_cast<QWidget*>(watched);
            gameWindow_->setProperty(placeProperty(*dialog), QRect(dialog->pos(), dialog->size()));
        }
        return false;
    }

private:
    QPointer<QWidget> gameWindow_;
};

// The place where the player left the dialog, if it is still whole on the screen that shows the
// game's window: a window taken to another screen takes its dialogs along.
std::optional<QRect> placeLeft(const QWidget& dialog, const QWidget& gameWindow)
{
    const QVariant left = gameWindow.property(placeProperty(dialog));
    const QScreen* screen = gameWindow.window()->screen();
    if (!left.isValid() || screen == nullptr)
        return std::nullopt;
    const QRect place = left.toRect();
    if (!screen->availableGeometry().contains(QRect(place.topLeft(), place.size() + frameAllowance)))
        return std::nullopt;
    return place;
}

} // namespace

QDialog* openBeside(QDialog* dialog, QWidget* gameWindow, QSize size, QSize minimumSize)
{
    if (!dialog->property("quaddigPlaceKept").toBool()) {
        new PlaceMemory(dialog, gameWindow);
        dialog->setProperty("quaddigPlaceKept", true);
    }
    if (!dialog->isVisible()) {
        if (const std::optional<QRect> left = placeLeft(*dialog, *gameWindow)) {
            dialog->resize(left->size());
            dialog->move(left->topLeft());
        } else {
            placeBeside(*dialog, size, minimumSize, *gameWindow);
        }
    }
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
