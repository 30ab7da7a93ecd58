#pragma once

#include "accessibility.h"
#include "image_canvas.h"
#include "program.h"

#include "core/game.h"
#include "core/random.h"
#include "display/game_screen.h"

#include <QWidget>

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;

namespace quaddig {

// The main window: the board and the log on the left, the column of controls on the right. It
// maps each click to one move of the game screen and shows the picture that the move drew.
class MainWindow final : public QWidget {
public:
    static constexpr int responseButtonCount = 14;

    // `quit` ends the program; Escape calls it.
    MainWindow(const ProgramDescription& program, RandomSource& random, std::function<void()> quit);

    const Game& game() const { return game_; }
    const ImageCanvas& canvas() const { return canvas_; }
    // Button1 to Button14, the answers from "Б= 0  К= 0" to "Б= 4  К= 0".
    QPushButton* responseButton(int number) const { return responseButtons_[std::size_t(number - 1)]; }
    QPushButton* newGameButton() const { return newGameButton_; }
    QPushButton* randomButton() const { return randomButton_; }
    QPushButton* customToggle() const { return customToggle_; }
    QLineEdit* entryField() const { return entryField_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(const char* name, const QString& caption, int top, int captionHeight);
    void createControls();
    void installEscapeFilter();
    void answer(Response response);
    void newGame();
    void drawRandomSecret();
    void toggleCustomMode();
    // Shows again what the last move drew.
    void showDrawing();
    // Tells assistive technology that what the window shows changed.
    void announceChange();

    std::function<void()> quit_;
    Game game_;
    ImageCanvas canvas_;
    GameScreen screen_;
    AccessibleBoard accessibleBoard_{screen_, this};
    bool firstGameStarted_ = false;

    std::array<QPushButton*, responseButtonCount> responseButtons_{};
    QPushButton* newGameButton_ = nullptr;
    QPushButton* randomButton_ = nullptr;
    QPushButton* customToggle_ = nullptr;
    QLineEdit* entryField_ = nullptr;
};

} // namespace quaddig
