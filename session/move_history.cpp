#include "move_history.h"

namespace quaddig {

void MoveHistory::beforeMove(const ControlsState& controls)
{
    push({.controlsBefore = controls, .recordLength = screen_.record().moves.size()});
}

void MoveHistory::beforeRestart(const ControlsState& controls)
{
    push({.controlsBefore = controls, .recordLength = screen_.record().moves.size(), .replaced = gameNow(0)});
}

void MoveHistory::push(Step step)
{
    forgetTakenBack();
    steps_.push_back(std::move(step));
    ++done_;
}

void MoveHistory::forgetTakenBack()
{
    steps_.erase(steps_.begin() + std::ptrdiff_t(done_), steps_.end());
}

ControlsState MoveHistory::undo(const ControlsState& controlsNow)
{
    if (!canUndo())
        return controlsNow;
    Step& step = steps_[--done_];
    step.controlsTakenBack = controlsNow;
    if (step.replaced) {
        step.gameTakenBack = gameNow(step.replaced->slotsWritten);
        // The replaced game drew its picture from the moves alone: playing them again draws it again.
        playAgain(*step.replaced);
        step.replaced.reset();
    } else {
        step.guessAfter = screen_.record().openGuess;
        step.movesTakenBack = screen_.takeBackTo(step.recordLength);
    }
    return step.controlsBefore;
}

ControlsState MoveHistory::redo(const ControlsState& controlsNow)
{
    if (!canRedo())
        return controlsNow;
    Step& step = steps_[done_++];
    if (step.gameTakenBack) {
        step.replaced = gameNow(step.gameTakenBack->slotsWritten);
        playAgain(*step.gameTakenBack);
        step.gameTakenBack.reset();
    } else {
        screen_.playMoves(step.movesTakenBack, step.guessAfter);
        step.movesTakenBack = {};
    }
    const ControlsState controls = *step.controlsTakenBack;
    step.controlsTakenBack.reset();
    return controls;
}

// The game's start is put back into the start of the game in progress.
void MoveHistory::playAgain(const ReplacedGame& game)
{
    GameState start = screen_.stateAtStart();
    game.stateAtStart.restoreInto(start);
    screen_.replay(game.record, start);
}

std::size_t MoveHistory::memoryBytes() const
{
    const auto gameBytes = [](const std::unique_ptr<ReplacedGame>& game) {
        if (!game)
            return std::size_t(0);
        return sizeof(ReplacedGame) + game->record.moves.capacity() * sizeof(GameMove) + game->stateAtStart.memoryBytes();
    };
    std::size_t bytes = steps_.capacity() * sizeof(Step) + screen_.memoryBytes();
    for (const Step& step : steps_)
        bytes += step.movesTakenBack.capacity() * sizeof(GameMove) + gameBytes(step.replaced) + gameBytes(step.gameTakenBack);
    return bytes;
}

} // namespace quaddig
