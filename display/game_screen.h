#pragma once

#include "canvas.h"
#include "canvas_recording.h"

#include "core/game.h"

#include <string>
#include <vector>

namespace quaddig {

// The game as the user sees it: every move of the game with its drawing on the canvas.
class GameScreen {
public:
    // Sets up the canvas as the window is created: gray outlines, 12-point font.
    GameScreen(Game& game, Canvas& canvas);

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    // Everything drawn since the last new game: enough to draw the picture again.
    CanvasRecording& picture() { return picture_; }
    const CanvasRecording& picture() const { return picture_; }
    // The log's lines as it shows them, the line of the first guess first; custom notes stand at
    // the end of their lines.
    std::vector<std::string> logLines() const;
    // The game as Copy game gives it: the log's lines, then "Victory!" once it has been written.
    std::string gameText() const;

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
    CanvasRecording picture_;
};

} // namespace quaddig
