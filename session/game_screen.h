#pragma once

#include "display/canvas.h"
#include "display/canvas_recording.h"

#include "core/game.h"
#include "record/game_record.h"

#include <cstddef>
#include <optional>
#include <span>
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
    // The game in progress: how it started and every move since.
    const GameRecord& record() const { return record_; }
    // The game's state as the game in progress started, just before its first guess.
    const GameState& stateAtStart() const { return stateAtStart_; }
    // The game as Copy game gives it: the log's lines, then "Victory!" once it has been written.
    std::string gameText() const;

    // The new-game sequence: wipes the log, draws the grid and the code set in sky blue, draws and
    // scores the first guess and writes the opening line.
    void bk3() { startAsRecorded(std::nullopt); }
    // Button15Click, "New game": the text of the entry field becomes the secret.
    void newGame(const ShortText& entryText);
    // The game's and the canvas's part of Button16Click, "Random". Returns the secret.
    ShortText drawRandomSecret() { return useRandomSecret(std::nullopt); }
    // Button17Click, the custom toggle.
    void toggleCustomMode();
    // Button1Click to Button13Click: an answer, its codes painted in the turn's colour, and the
    // next log line.
    void answer(Response response) { answerAsRecorded(response, std::nullopt); }
    // Button14Click, four bulls: only the victory text.
    void victory();

    // Plays `record` again from `start`, the state just before its first guess, through the moves
    // above with every guess set as recorded; its picture is drawn once, at the end.
    void replay(const GameRecord& record, const GameState& start) { playAgain(record, start, false); }
    // The state from which a game of `record` starts: the present one with the record's secret
    // and mode, as New game leaves it.
    GameState freshStart(const GameRecord& record) const;
    // Plays the game again from its start with the answer to the guess of log line `line` changed
    // to `response`, every guess as it was; the guess after the last answer is picked anew. Four
    // bulls on that line become the answer, and the game goes on. Whether the line had an answer.
    bool changeAnswer(int line, Response response);

    // For the history of moves: the game taken back to its first `moveCount` moves, its state and
    // picture as they stood then and the picture drawn again; gives the moves taken back.
    std::vector<GameMove> takeBackTo(std::size_t moveCount);
    // Moves of the game in progress made again, each with the guess it answered, the last answered
    // by `guessAfter`; drawn as they drew.
    void playMoves(std::span<const GameMove> moves, Code guessAfter) { playMoves(moves, guessAfter, std::nullopt); }

    // How many of the lists' first slots the game in progress has written at most since it
    // started: past them, the lists are as they were at its start.
    int slotsWritten() const { return slotsWritten_; }

    // What the game in progress keeps: its record, its picture and the moments it can go back to.
    std::size_t memoryBytes() const;

    // The path of a replay, apart from the clicks': the new-game sequence with its first guess set,
    // and an answer with the guess after it set, rather than drawn or picked.
    void startAsRecorded(std::optional<Code> firstGuess);
    void answerAsRecorded(Response response, std::optional<Code> nextGuess);

private:
    // A moment of the game to go back to, every so many moves: taking a move back plays the game
    // again from the last moment before it, rather than keeping every move's state and drawing.
    // The cells that the last answer of the game painted: how many, in which colour.
    struct Painting {
        int count = 0;
        Colour brush;
    };
    struct Checkpoint {
        std::size_t moveCount = 0;
        SavedGameState state;
        CanvasRecording::Mark picture;
        std::optional<Painting> lastPainting;
    };

    ShortText useRandomSecret(std::optional<ShortText> drawnSecret);
    // With `pickAfterLastAnswer` the guess after the last answer is picked as a click would pick
    // it, for a game whose answers have changed.
    void playAgain(const GameRecord& record, const GameState& start, bool pickAfterLastAnswer);
    // With `pickAt`, the guess after the move of that index is picked as a click would pick it.
    void playMoves(std::span<const GameMove> moves, Code guessAfter, std::optional<std::size_t> pickAt);
    void useRegularFont();
    void recordMove(GameMove move);
    // After every move: a checkpoint when the game has reached the next one.
    void keepCheckpoint();

    Game& game_;
    CanvasRecording picture_;
    GameRecord record_;
    GameState stateAtStart_;
    std::vector<Checkpoint> checkpoints_;
    std::optional<Painting> lastPainting_;
    int slotsWritten_ = 0;
};

} // namespace quaddig
