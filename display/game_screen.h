#pragma once

#include "canvas.h"

#include "core/game.h"

namespace quaddig {

// The game as the user sees it: every move of the game with its drawing on the canvas.
class GameScreen {
public:
    // Sets up the canvas as the window is created: gray outlines, 12-point font.
    GameScreen(Game& game, Canvas& canvas);

    Game& game() { return game_; }

    // The new-game sequence: wipes the log, draws the grid and the code set in sky blue, draws and
    // scores the first guess and writes the opening line.
    void bk3();
    // Button15Click, "New game": the text of the entry field becomes the secret.
    void newGame(const ShortText& entryText);
    // The game's and the canvas's part of Button16Click, "Random". Returns the secret.
    ShortText drawRandomSecret();
    // Button1Click to Button13Click: an answer, its codes painted in the turn's colour, and the
    // next log line.
    void answer(Response response);
    // Button14Click, four bulls: only the victory text.
    void victory();

private:
    void useRegularFont();

    Game& game_;
    Canvas& canvas_;
};

} // namespace quaddig
