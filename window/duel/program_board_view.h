#pragma once

#include "window/shared/accessibility.h"
#include "window/shared/image_canvas.h"

#include "session/game_session.h"

#include <QCoreApplication>
#include <QWidget>

namespace quaddig {

// The program's side of a duel: the game's own board, as the game's window draws it, at
// `pictureScale` of its size. The pointer on a cell says its code and its state, as over the game's
// board, and a screen reader reads the board and the log as in the game's window.
class ProgramBoardView final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(DuelWindow)

public:
    // The game's picture that shows: its board, with the margin around it.
    static constexpr QSize shownPicture{820, 820};
    static constexpr double pictureScale = 0.6;

    // The picture drawn on `canvas`, which `session` draws on: both must outlive the view.
    ProgramBoardView(const GameSession& session, ImageCanvas& canvas, QWidget* parent);

    // Shows again what the last command drew.
    void showDrawn();
    // What the tooltip says at `point`: the code there and its state; nothing off the board.
    QString toolTipAt(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const GameSession& session_;
    ImageCanvas& canvas_;
    AccessibleBoard accessibleBoard_{session_, this};
};

} // namespace quaddig
