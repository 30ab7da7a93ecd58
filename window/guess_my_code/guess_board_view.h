#pragma once

#include "window/shared/image_canvas.h"

#include "codebreaking/code_breaking_session.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QToolButton;

namespace quaddig {

// How a board picture paints the codes of the game over their sky blue.
enum class BoardPainting {
    // Not at all.
    codesOfGame,
    // The codes that fit after each guess, in the colour of its turn.
    fittingAfterEachGuess,
    // The codes that fit each guess alone, in the colour of its turn: a puzzle's clues, which
    // together would name the code, and of which a cell says only its code.
    fittingEachGuessAlone,
};

// What a board picture shows: a board, after how many of its guesses, painted how.
class ShownBoard {
public:
    virtual ~ShownBoard() = default;

    virtual const GuessBoard& board() const = 0;
    virtual int guessesShown() const = 0;
    virtual BoardPainting painting() const = 0;
};

// The player's board in Guess my code, drawn as the game's board is, cell by cell through the
// canvas, at the largest whole number of pixels a cell that the room given to it holds; small cells
// are filled whole, without the game's frames. The
// pointer or the arrow keys reach a cell, which then says its code and what ruled it out; a
// screen reader reads the board as the number of codes that fit.
class GuessBoardPicture final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CodeBreakingWindow)

public:
    // `shown` must outlive the picture.
    GuessBoardPicture(const ShownBoard& shown, QWidget* parent);

    // Draws the board again where what it shows changed.
    void showSession();
    // What the cell of `code` says, as its tooltip does.
    QString cellText(Code code) const;
    // The cell that the arrow keys reached, if any.
    std::optional<Code> keyboardCell() const { return keyboardCell_; }
    // Device pixels from one cell to the next.
    int cellPitch() const { return pitch_; }
    // Where the cell of `code` shows, in the widget's coordinates.
    QRect cellRect(Code code) const;
    // The code whose cell shows at `point`, if any.
    std::optional<Code> codeAt(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The picture drawn for the widget's size and the session's board as it stands.
    void draw();
    double logicalPitch() const;
    QPoint origin() const;
    void reachCell(Code code);

    const ShownBoard& shown_;
    std::unique_ptr<ImageCanvas> canvas_;
    int pitch_ = 0;
    // What the picture shows: the guesses and how the codes are painted.
    int drawnGuesses_ = -1;
    BoardPainting drawnPainting_ = BoardPainting::codesOfGame;
    std::vector<ScoredGuess> drawnFrom_;
    std::optional<Code> keyboardCell_;
};

// The board with its steps through the guesses below it: back, the guess shown, on.
class GuessBoardView final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CodeBreakingWindow)

public:
    GuessBoardView(CodeBreakingSession& session, QWidget* parent);

    // Shows the session's board as it stands after a command.
    void showSession();

    GuessBoardPicture* picture() const { return picture_; }
    QToolButton* backButton() const { return backButton_; }
    QToolButton* onButton() const { return onButton_; }
    QLabel* stepLabel() const { return stepLabel_; }

private:
    CodeBreakingSession& session_;
    // What the session's board shows, for the picture.
    std::unique_ptr<ShownBoard> shown_;
    GuessBoardPicture* picture_ = nullptr;
    QToolButton* backButton_ = nullptr;
    QToolButton* onButton_ = nullptr;
    QLabel* stepLabel_ = nullptr;
};

} // namespace quaddig
