/*
 * Paints the board of ten thousand codes into an off-screen canvas and translates between codes,
 * canvas pixels and widget pixels for the pointer, the arrow keys and tooltips. The view wraps the
 * session in an adapter that the picture reads afresh whenever it needs the board. The step
 * buttons change only the session, and showSession must follow to renew labels, description and
 * picture. Drawing is put off to the paint event, which reuses the canvas unless size, pixel ratio
 * or content changed. Until the first paint the pitch is 0, and no cell can be found at a point.
 */
#include "guess_board_view.h"

#include "code_breaking_texts.h"

#include "display/board.h"
#include "display/palette.h"
#include "display/raster.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quaddig {
namespace {

// The canvas's picture: the board from pixel 10 to 809, and a margin as wide around it. Where room
// is short the margin goes first: the cells take as many pixels as the board's own side allows.
constexpr int pictureSide = 820;
// A hundred columns and a hundred rows of cells, 8 logical pixels each.
constexpr int boardSide = 800;
// Dividing a pitch in device pixels by this gives the scale of the canvas: a pitch of 4 draws it
// at half size.
constexpr int logicalCellPitch = 8;
// The fewest device pixels a cell takes, filled whole in its colour (boardCellsAt).
constexpr int leastPitch = 3;
// The pitch that the board asks for when the window has room.
constexpr int wantedPitch = 5;

QString shown(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The side of `side` logical pixels of the picture at `pitch` device pixels a cell, in the widget's
// pixels.
int sideAt(int side, int pitch, qreal devicePixelRatio)
{
    // Rounded up so that the last cells are not cut: 820 logical pixels at pitch 5 and ratio 1 are
    // 512.5, which gives 513.
    return int(std::ceil(side * pitch / double(logicalCellPitch) / devicePixelRatio));
}

// Guess my code's board as the session shows it: after the guesses it steps to, with the codes
// that fit once the game is over or the coach shows them.
class SessionBoard final : public ShownBoard {
public:
    explicit SessionBoard(const CodeBreakingSession& session) : session_(session) {}

    const GuessBoard& board() const override { return session_.board(); }
    int guessesShown() const override { return session_.boardGuessesShown(); }
    BoardPainting painting() const override
    {
        return session_.boardShowsFitting() ? BoardPainting::fittingAfterEachGuess : BoardPainting::codesOfGame;
    }

private:
    // Held by reference and asked at each call, so a change in the session shows here without a
    // copy to renew.
    const CodeBreakingSession& session_;
};

} // namespace

GuessBoardPicture::GuessBoardPicture(const ShownBoard& shown, QWidget* parent)
    : QWidget(parent), shown_(shown)
{
    setObjectName(QStringLiteral("Board"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(tr("Your board"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Makes layouts ask heightForWidth, which answers with the width itself, so the picture tends
    // to a square.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize GuessBoardPicture::sizeHint() const
{
    const int side = sideAt(pictureSide, wantedPitch, devicePixelRatioF());
    return {side, side};
}

QSize GuessBoardPicture::minimumSizeHint() const
{
    const qreal ratio = devicePixelRatioF();
    // The least pitch grows with the pixel ratio, so cells do not shrink on a dense screen. At
    // ratio 1.5 it is 4.5 rounded up to 5, and the side is 800 * 5 / 8 / 1.5, rounded up to 334.
    // The margin is left out, as it may be cropped.
    const int side = sideAt(boardSide, int(std::ceil(leastPitch * ratio)), ratio);
    return {side, side};
}

double GuessBoardPicture::logicalPitch() const
{
    // A pitch of 5 device pixels at ratio 2 is 2.5 of the widget's pixels.
    return pitch_ / devicePixelRatioF();
}

// The board in the middle of the widget, whatever of the picture's margin the room leaves.
QPoint GuessBoardPicture::origin() const
{
    const double ratio = double(pitch_) / logicalCellPitch;
    const qreal density = devicePixelRatioF();
    const double boardLeft = deviceEdge(boardArea.left, ratio) / density;
    const double board = (deviceEdge(boardArea.right, ratio) - deviceEdge(boardArea.left, ratio)) / density;
    // Centres the board and then steps back over the canvas's margin, so the result can be
    // negative: where the board fills the widget, the margin falls outside it. The left margin
    // serves for the top too, as the two are equal.
    return {int(std::lround((width() - board) / 2 - boardLeft)), int(std::lround((height() - board) / 2 - boardLeft))};
}

// Edge by edge as the canvas maps them to device pixels.
QRect GuessBoardPicture::cellRect(Code code) const
{
    const Rect cell = deviceRect(boardCell(code.number()), double(pitch_) / logicalCellPitch);
    const qreal ratio = devicePixelRatioF();
    const QRectF inPicture(QPointF(cell.left / ratio, cell.top / ratio),
                           QPointF(cell.right / ratio, cell.bottom / ratio));
    // Edges can fall between whole pixels at a fractional ratio; the aligned rectangle grows
    // outwards to hold the whole cell.
    return inPicture.translated(origin()).toAlignedRect();
}

std::optional<Code> GuessBoardPicture::codeAt(QPoint point) const
{
    // Nothing is drawn yet, and the conversion below would divide by zero.
    if (pitch_ == 0)
        return std::nullopt;
    // From widget pixels to the canvas's logical ones: at pitch 5 and ratio 1, a point 100 pixels
    // from the origin is at 160.
    const QPointF inPicture = QPointF(point - origin()) * (logicalCellPitch / logicalPitch());
    // Tested before the conversion to int, which would turn -0.5 into 0 and so into a point of the
    // picture.
    if (inPicture.x() < 0 || inPicture.y() < 0)
        return std::nullopt;
    // The qualified name is needed, since the member function of the same name hides the free one.
    const std::optional<int> number = quaddig::codeAt(int(inPicture.x()), int(inPicture.y()));
    return number ? std::optional(Code(*number)) : std::nullopt;
}

QString GuessBoardPicture::cellText(Code code) const
{
    return shown(shown_.board().cellText(code, shown_.guessesShown(),
                                         shown_.painting() == BoardPainting::fittingAfterEachGuess,
                                         CodeBreakingTextsInLanguage::board()));
}

void GuessBoardPicture::showSession()
{
    const GuessBoard& board = shown_.board();
    const BoardPainting painting = shown_.painting();
    const QString fitting = painting == BoardPainting::fittingAfterEachGuess
        ? shown(board.fittingText(shown_.guessesShown(), CodeBreakingTextsInLanguage::board()))
        : painting == BoardPainting::fittingEachGuessAlone
        ? tr("The codes that fit each clue, in the colour of its turn")
        : tr("The codes that fit show here once the game is over");
    // The reached cell's text is part of the description, so this has to run again whenever that
    // cell changes.
    setAccessibleDescription(keyboardCell_ ? fitting + QStringLiteral(". ") + cellText(*keyboardCell_) : fitting);
    update();
}

void GuessBoardPicture::draw()
{
    const qreal ratio = devicePixelRatioF();
    const int side = std::min(width(), height());
    // The whole pixels that fit a cell: a side of 450 at ratio 1 gives 4.5, rounded down to 4. At
    // least 1 keeps the canvas's scale above zero in a tiny widget.
    const int pitch = std::max(int(std::floor(side * ratio * logicalCellPitch / boardSide)), 1);
    const BoardPainting painting = shown_.painting();
    const int guesses = shown_.guessesShown();
    const auto& played = shown_.board().guesses();
    // The guesses themselves are compared, not just their number: another game with as many
    // guesses shown would otherwise keep the old picture.
    if (canvas_ && pitch == pitch_ && canvas_->devicePixelRatio() == ratio && guesses == drawnGuesses_
        && painting == drawnPainting_ && played == drawnFrom_)
        return;
    // A canvas is tied to its scale and pixel ratio, so a change of either needs a new one; for
    // new content alone the present one is blanked and used again.
    if (!canvas_ || pitch != pitch_ || canvas_->devicePixelRatio() != ratio) {
        pitch_ = pitch;
        canvas_ = std::make_unique<ImageCanvas>(QSize(pictureSide, pictureSide), palette::silver, ratio,
                                                pitch / (logicalCellPitch * ratio));
    } else {
        canvas_->startBlank(ratio);
    }
    canvas_->setPen(palette::gray);
    if (painting == BoardPainting::fittingEachGuessAlone)
        drawEachGuessAlone(*canvas_, shown_.board(), boardCellsAt(pitch_));
    else
        drawGuessBoard(*canvas_, shown_.board(), guesses, painting == BoardPainting::fittingAfterEachGuess,
                       boardCellsAt(pitch_));
    drawnGuesses_ = guesses;
    drawnPainting_ = painting;
    drawnFrom_ = played;
}

void GuessBoardPicture::paintEvent(QPaintEvent*)
{
    // Comes first, because it sets the pitch from which origin and cellRect work below.
    draw();
    QPainter painter(this);
    painter.drawImage(origin(), canvas_->image());
    // The cell is remembered while the focus is elsewhere, but its frame shows only with the
    // focus. The frame is drawn a pixel further out, to cover less of a cell that may be just a
    // few pixels wide.
    if (keyboardCell_ && hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(cellRect(*keyboardCell_).adjusted(-1, -1, 1, 1));
    }
}

bool GuessBoardPicture::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<Code> code = codeAt(help->pos()))
            QToolTip::showText(help->globalPos(), cellText(*code), this, cellRect(*code));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void GuessBoardPicture::focusInEvent(QFocusEvent* event)
{
    // The first focus starts at code 0000; a later one returns to the cell last reached.
    if (!keyboardCell_)
        keyboardCell_ = Code(0);
    QWidget::focusInEvent(event);
    showSession();
}

// The arrows move a cell at a time as the board reads, a column per first two digits and a row
// per last two; Home and End go to the first and last code.
void GuessBoardPicture::keyPressEvent(QKeyEvent* event)
{
    // Code 1234 is column 12, row 34: Right leads to 1334 and Down to 1235. The clamps stop at the
    // edges, so Down at 1299 stays there instead of running on into column 13.
    const int at = keyboardCell_.value_or(Code(0)).number();
    const int column = at / 100;
    const int row = at % 100;
    std::optional<int> next;
    switch (event->key()) {
    case Qt::Key_Left: next = std::max(column - 1, 0) * 100 + row; break;
    case Qt::Key_Right: next = std::min(column + 1, 99) * 100 + row; break;
    case Qt::Key_Up: next = column * 100 + std::max(row - 1, 0); break;
    case Qt::Key_Down: next = column * 100 + std::min(row + 1, 99); break;
    case Qt::Key_Home: next = 0; break;
    case Qt::Key_End: next = 9999; break;
    // Returns at once, so next holds a value after the switch, and other keys keep their usual
    // handling.
    default: return QWidget::keyPressEvent(event);
    }
    reachCell(Code(*next));
}

void GuessBoardPicture::reachCell(Code code)
{
    // Set before showSession, which builds the description from it; the accessibility event comes
    // last, so that a screen reader asking then gets the new text.
    keyboardCell_ = code;
    showSession();
    QToolTip::showText(mapToGlobal(cellRect(code).bottomRight()), cellText(code), this, cellRect(code));
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

GuessBoardView::GuessBoardView(CodeBreakingSession& session, QWidget* parent)
    : QWidget(parent), session_(session), shown_(std::make_unique<SessionBoard>(session))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The picture keeps a reference to the adapter, which the initializer list has already made.
    picture_ = new GuessBoardPicture(*shown_, this);
    layout->addWidget(picture_, 1);
    auto* steps = new QHBoxLayout;
    backButton_ = new QToolButton(this);
    backButton_->setArrowType(Qt::LeftArrow);
    backButton_->setToolTip(tr("The board one guess back"));
    backButton_->setAccessibleName(tr("One guess back"));
    onButton_ = new QToolButton(this);
    onButton_->setArrowType(Qt::RightArrow);
    onButton_->setToolTip(tr("The board one guess on"));
    onButton_->setAccessibleName(tr("One guess on"));
    stepLabel_ = new QLabel(this);
    stepLabel_->setObjectName(QStringLiteral("BoardStep"));
    // No wider than the board: a long line of a language wraps.
    stepLabel_->setWordWrap(true);
    connect(backButton_, &QToolButton::clicked, this,
            [this] { session_.showBoardAfter(session_.boardGuessesShown() - 1); });
    connect(onButton_, &QToolButton::clicked, this,
            [this] { session_.showBoardAfter(session_.boardGuessesShown() + 1); });
    steps->addWidget(backButton_);
    steps->addWidget(stepLabel_, 1);
    steps->addWidget(onButton_);
    layout->addLayout(steps);
}

void GuessBoardView::showSession()
{
    picture_->showSession();
    const int step = session_.boardGuessesShown();
    const int count = session_.game().guessCount();
    // These limits keep the buttons' steps from 0 to the guess count: at 0 of 5 only the way on is
    // open, at 5 only the way back.
    backButton_->setEnabled(session_.canStepBoard() && step > 0);
    onButton_->setEnabled(session_.canStepBoard() && step < count);
    const GuessBoardTexts texts = CodeBreakingTextsInLanguage::board();
    if (!session_.boardShowsFitting())
        stepLabel_->setText(tr("Every code of the game"));
    else if (step == 0)
        stepLabel_->setText(tr("Before the first guess: %1").arg(shown(session_.board().fittingText(0, texts))));
    else
        stepLabel_->setText(tr("After guess %1 of %2: %3", "the guess shown, the guesses, the codes that fit")
                                .arg(step)
                                .arg(count)
                                .arg(shown(session_.board().fittingText(step, texts))));
}

} // namespace quaddig
