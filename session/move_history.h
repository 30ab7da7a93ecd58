#pragma once

#include "display/canvas_recording.h"
#include "game_screen.h"

#include "core/game.h"
#include "record/game_record.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quaddig {

// What the controls show that a move can change and the game does not keep: the entry field's
// text and whether "New game" can be clicked. The toggle's caption and whether the entry field
// takes input follow custom mode.
struct ControlsState {
    std::u32string entryText;
    bool newGameEnabled = false;

    bool operator==(const ControlsState&) const = default;
};

// Every move of the session, to take back (undo) and give again (redo). Each move keeps what the
// controls showed just before it and how far the game's record reached. A move within a game is
// taken back by playing the game again from its last checkpoint before the move (the screen keeps
// them), and given again by making the moves taken back once more; a move that started the
// picture anew (New game, a change of answer, an opened game) by playing the game it replaced
// again from that game's start. No move keeps a state or a drawing of its own: a history of
// thousands of answers takes about a kilobyte each, most of it the screen's checkpoints.
class MoveHistory {
public:
    explicit MoveHistory(GameScreen& screen) : screen_(screen) {}

    // Just before a move that draws on the present picture: an answer, four bulls, "Random", the
    // toggle. What was taken back can no longer be given again.
    void beforeMove(const ControlsState& controls);
    // Just before a move that draws a new picture from the start of a game.
    void beforeRestart(const ControlsState& controls);
    // Typing into the entry field: what was taken back can no longer be given again.
    void forgetTakenBack();

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // Takes the last move back: the game and the picture return to the moment just before it.
    // Gives the controls of that moment.
    ControlsState undo(const ControlsState& controlsNow);
    // Gives the move taken back last again, with the same guesses. Gives the controls to show.
    ControlsState redo(const ControlsState& controlsNow);

    // What the history and the game it walks keep.
    std::size_t memoryBytes() const;

private:
    // A game that a move replaced, or that was taken back: enough to play it again. Its start
    // keeps only the first slots of its lists, as many as it and the game that took its place
    // wrote: every other slot stands alike in the lists of both games' starts and ends.
    struct ReplacedGame {
        GameRecord record;
        SavedGameState stateAtStart;
        int slotsWritten = 0;
    };
    struct Step {
        ControlsState controlsBefore;
        std::size_t recordLength = 0;
        // For a move that started the picture anew; held apart, as most moves have none.
        std::unique_ptr<ReplacedGame> replaced;
        // Once taken back: the controls to give back and, for a move within the game, the moves
        // taken back with the guess after them; for a new start, the game to give back.
        std::optional<ControlsState> controlsTakenBack;
        std::vector<GameMove> movesTakenBack;
        Code guessAfter;
        std::unique_ptr<ReplacedGame> gameTakenBack;
    };

    void push(Step step);
    // The game in progress, with the slots that it and the game before it wrote.
    std::unique_ptr<ReplacedGame> gameNow(int slotsWrittenBefore) const
    {
        const int slotCount = std::max(screen_.slotsWritten(), slotsWrittenBefore);
        return std::make_unique<ReplacedGame>(
            ReplacedGame{screen_.record(), SavedGameState(screen_.stateAtStart(), slotCount), slotCount});
    }
    void playAgain(const ReplacedGame& game);

    GameScreen& screen_;
    std::vector<Step> steps_;
    // Steps from the first that are done; the rest were taken back and can be given again.
    std::size_t done_ = 0;
};

} // namespace quaddig
