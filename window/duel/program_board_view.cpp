/*
 * Shows the canvas's picture as a fixed-size widget and turns a pointer position back into a board
 * cell for its tooltip. Drawing happens elsewhere: after a command, showDrawn schedules the
 * repaint, and paintEvent copies the image.
 */
#include "program_board_view.h"

#include "window/shared/game_texts.h"

#include "display/board.h"
#include "display/palette.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace quaddig {

ProgramBoardView::ProgramBoardView(const GameSession& session, ImageCanvas& canvas, QWidget* parent)
    : QWidget(parent),
      session_(session),
      canvas_(canvas)
{
    setObjectName(QStringLiteral("ProgramBoard"));
    // Qt then skips clearing the background, so paintEvent has to cover the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("The program's board"));
}

QSize ProgramBoardView::sizeHint() const
{
    // 820 * 0.6 gives 492 pixels each way; rounding up keeps a fractional edge visible.
    return {int(std::ceil(shownPicture.width() * pictureScale)), int(std::ceil(shownPicture.height() * pictureScale))};
}

void ProgramBoardView::showDrawn()
{
    if (!canvas_.takeDrawnArea().isEmpty())
        update();
    accessibleBoard_.announceChange();
}

void ProgramBoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor::fromRgb(palette::silver.pixel()));
    painter.drawImage(QPoint(0, 0), canvas_.image());
}

QString ProgramBoardView::toolTipAt(QPoint point) const
{
    // Undoes the display scale: the point (300, 150) looks up (500, 250) in the picture.
    const auto code = codeAt(int(point.x() / pictureScale), int(point.y() / pictureScale));
    if (!code || !session_.started())
        return {};
    return QString::fromStdString(session_.cellDescription(*code, GameTexts::cell(), GameTexts::likelyFixes()));
}

bool ProgramBoardView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = toolTipAt(help->pos());
    // Without hiding, the last cell's tip could linger once the pointer is off the board.
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, this);
    return true;
}

} // namespace quaddig
