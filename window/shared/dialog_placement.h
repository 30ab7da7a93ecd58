#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <optional>
#include <vector>

class QDialog;
class QString;

namespace quaddig {

// Room for what a window manager adds around a dialog: borders and a title bar.
inline constexpr QSize frameAllowance{16, 48};

// The column of the answer buttons in the game's window, "Б= 0  К= 0" at its top and "Б= 4  К= 0"
// at its bottom.
inline constexpr QRect answerColumn{832, 136, 105, 441};

// The answer buttons and "Random" below them.
inline constexpr QRect answersAndRandom{832, 136, 105, 473};

// What a window beside the game leaves in view whenever the screen has room for that: the board
// and the answer buttons with "Random", the parts of the game's window that a player keeps using. In screen
// coordinates, each only as far as the game's window shows it; either may be empty.
struct BoardAndAnswers {
    QRect board;
    QRect answers;
};

// Where a dialog such as "How to play" opens: beside the game's window on the same screen, so
// that the board stays in view and the game goes on beside it.
//
// In the first of the rooms right of, left of, below and above the window that holds the whole
// dialog; else in the first that holds it narrowed or shortened to no less than `minimumSize`.
// There it stands against the window, level with its top or left edge as far as the room allows,
// and covers nothing of it. Where a room has space clear of `openWindows` (the frames of the
// windows already open beside the game) for the dialog, whole or else down to its minimum size, it
// goes there, as near to that place as the space allows; where no room has such space, it goes
// where in a room it covers the least of them. Where no side has that room, the dialog goes where it covers the least
// of `inView`: at its whole size where that covers none of it, else at whichever of its whole and
// its minimum size covers less; of equal places, the one nearest the window's top-right corner.
// Never past `availableArea`: a screen smaller than the minimum size makes the dialog smaller.
//
// All rectangles are in screen coordinates: `windowFrame` with the window's border and title
// bar, `availableArea` the part of the screen that windows may take. The result's top-left corner
// is where the dialog's frame goes, its size the dialog's own size, without the frame.
QRect placeDialog(QRect windowFrame, BoardAndAnswers inView, QSize dialogSize, QSize minimumSize, QRect availableArea,
                  const std::vector<QRect>& openWindows = {});

// Where a notice opens: a small window that speaks of the game beside the log, such as a tool
// window or one without a frame. `anchor` is the part of the screen where the log shows (empty
// when the log is scrolled out of view, which stands for the window's bottom-right corner), and
// `noticeSize` the notice's size with whatever frame it has.
//
// Right of `windowFrame`, level with the anchor's top, where the screen has room for the whole
// notice there; else below the window, level with the anchor's left; else wherever it covers the
// least of `inView` (over the log, it covers none of it), of equal places the one nearest the
// anchor's top-left corner. Never past `availableArea`. The result is where the notice goes, at
// `noticeSize` or, on a screen smaller than that, as large as the screen allows.
QRect placeNotice(QRect windowFrame, QRect anchor, QSize noticeSize, BoardAndAnswers inView, QRect availableArea);

// The board of `gameWindow`, and its answer buttons with "Random" and the log below them, as far as
// the screen shows them.
BoardAndAnswers boardAndAnswersOnScreen(const QWidget& gameWindow);

// Moves `dialog` beside the top-level window of `gameWindow`, on its screen, at `dialogSize` or
// less, clear of the program's other windows that show. It keeps `inView` in view where it must
// cover some of the game's window: the game's board and answers unless given.
void placeBeside(QWidget& dialog, QSize dialogSize, QSize minimumSize, const QWidget& gameWindow,
                 const std::optional<BoardAndAnswers>& inView = std::nullopt);

// The dialogs of the game's window (How to play, About, Statistics): one of each kind, a child of
// the window found again by its name.
template <typename Dialog>
Dialog* existingDialog(QWidget* gameWindow, const QString& name)
{
    return gameWindow->template findChild<Dialog*>(name, Qt::FindDirectChildrenOnly);
}

// Shows `dialog` beside the game's window, in front and active. A dialog of the same name that opens
// again after it was closed comes back where the player left it, at the size it had, as long as
// that place is whole on the screen that shows the game's window; else it opens beside the window.
QDialog* openBeside(QDialog* dialog, QWidget* gameWindow, QSize size, QSize minimumSize);

// When the dialog closes, the game's window takes the focus back, on the control that had it
// last, so that the keys and Escape act where they did before: without a window manager nothing
// else would give it back.
void giveFocusBackOnClose(QDialog* dialog, QWidget* gameWindow);

} // namespace quaddig
