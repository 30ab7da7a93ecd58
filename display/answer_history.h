#pragma once

#include "canvas_recording.h"
#include "game_screen.h"

#include "core/game.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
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

// An answer given in the game: the guess it answered, in log line `number`.
struct AnsweredGuess {
    int number = 0;
    Code guess;
    Response response;
};

// The clicks on the answer buttons of the game in progress, to take back (undo) and give again
// (redo). Each click keeps the moment just before it: the game's state, the controls and how far
// the picture had been drawn; taking it back cuts the picture's record back there and draws the
// record again.
class AnswerHistory {
public:
    explicit AnswerHistory(GameScreen& screen) : screen_(screen) {}

    // Just before a click on an answer button; four bulls have no response. What was taken back
    // can no longer be given again.
    void beforeAnswer(std::optional<Response> response, const ControlsState& controls);
    // A new game starts a new history.
    void clear();
    // Any other move: what was taken back can no longer be given again.
    void forgetTakenBack();

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // Takes the last click back: the game and the picture return to the moment just before it.
    // Gives the controls of that moment.
    ControlsState undo(const ControlsState& controlsNow);
    // Gives the click taken back last again, with the same guesses. Gives the controls to show.
    ControlsState redo(const ControlsState& controlsNow);

    // The answers given in this game, in order.
    std::vector<AnsweredGuess> answers() const;
    std::size_t memoryBytes() const;

private:
    // The game's state without the list slots that no answer after it can have changed: a turn
    // writes only the slots up to the count it leaves, which is never more than the count before
    // it, and nothing else writes a list before the next new game. A history of thousands of
    // answers then keeps few slots per answer.
    class SavedState {
    public:
        explicit SavedState(const GameState& state);
        // Puts the state back into `state`, whose lists are those of a later moment of the game.
        void restoreInto(GameState& state) const;
        std::size_t memoryBytes() const;

    private:
        GameState withoutLists_;
        std::vector<Code> candidateSlots_;
        std::vector<Code> survivorSlots_;
    };

    struct Moment {
        SavedState state;
        ControlsState controls;
        std::size_t pictureLength = 0;
    };
    struct Step {
        // None for four bulls.
        std::optional<AnsweredGuess> answer;
        Moment before;
        // Once taken back: the moment to give back, and what the picture drew up to it.
        std::optional<Moment> takenBack;
        CanvasRecording::Operations drawingTakenBack;
    };

    Moment momentNow(const ControlsState& controls) const;

    GameScreen& screen_;
    std::vector<Step> steps_;
    // Steps from the first that are done; the rest were taken back and can be given again.
    std::size_t done_ = 0;
};

// What the board says when an answer left no code in play.
inline constexpr std::string_view noCodeFitsText = "no code fits the answers; Ctrl+Z takes back the last answer";

// The text a person sees resting the pointer on a board cell: the code and its state in the game
// that `answers` were given in. When no code fits the answers, every cell says so.
std::string describeCell(int codeNumber, CodeSet set, const std::vector<AnsweredGuess>& answers, bool noCodeFits);

} // namespace quaddig
