#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QWidget>

class QDialog;
class QString;

namespace quaddig {

// Room for what a window manager adds around a dialog: borders and a title bar.
inline constexpr QSize frameAllowance{16, 48};

// Where a dialog such as "How to play" opens: beside the game's window on the same screen, so
// that the board stays in view and the game goes on beside it.
//
// In the first of the rooms right of, left of, below and above the window that holds the whole
// dialog; else in the first that holds it narrowed or shortened to no less than `minimumSize`;
// else beside the board, over the window's right part, and only where even that is too small
// over the board. It keeps as close to the window's top-left corner as its room allows.
//
// All rectangles are in screen coordinates: `windowFrame` with the window's border and title
// bar, `board` the board's part of the screen, `availableArea` the part of the screen that
// windows may take. The result's top-left corner is where the dialog's frame goes, its size the
// dialog's own size, without the frame.
QRect placeDialog(QRect windowFrame, QRect board, QSize dialogSize, QSize minimumSize, QRect availableArea);

// Moves `dialog` beside the top-level window of `gameWindow`, on its screen, at `dialogSize` or
// less; `board` is the board's rectangle in `gameWindow`.
void placeBeside(QWidget& dialog, QSize dialogSize, QSize minimumSize, const QWidget& gameWindow, QRect board);

// The dialogs of the game's window (How to play, About, Statistics): one of each kind, a child of
// the window found again by its name.
template <typename Dialog>
Dialog* existingDialog(QWidget* gameWindow, const QString& name)
{
    return gameWindow->template findChild<Dialog*>(name, Qt::FindDirectChildrenOnly);
}

// Shows `dialog` beside the game's window, in front and active. A dialog that opens again after it
// was closed opens beside the window again, wherever the window stands by then.
QDialog* openBeside(QDialog* dialog, QWidget* gameWindow, QSize size, QSize minimumSize);

// When the dialog closes, the game's window takes the focus back, on the control that had it
// last, so that the keys and Escape act where they did before: without a window manager nothing
// else would give it back.
void giveFocusBackOnClose(QDialog* dialog, QWidget* gameWindow);

} // namespace quaddig
