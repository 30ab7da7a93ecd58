/*
 * Lets answers be taken back and given again, and says in words why a code is out of play.
 * `steps_` holds the steps in order and `done_` counts those in force: undo lowers it, redo raises
 * it, and the steps from `done_` on are the ones taken back. Each moment joins the game's state,
 * the controls and the length of the picture, so that these return together. beforeAnswer has to
 * run before the game takes the answer, because it saves the state to go back to.
 */
#include "answer_history.h"

#include "core/scoring.h"

namespace quaddig {

AnswerHistory::SavedState::SavedState(const GameState& state) : withoutLists_(0)
{
    // Both lists are saved up to the larger count: with 300 candidates and 120 survivors, 300
    // slots of each. This relies on play leaving the slots beyond that untouched.
    const int slotsThatMayChange = std::max(state.candidateCount, state.survivorCount);
    const auto candidates = state.candidateList.firstSlots(slotsThatMayChange);
    const auto survivors = state.survivorList.firstSlots(slotsThatMayChange);
    candidateSlots_.assign(candidates.begin(), candidates.end());
    survivorSlots_.assign(survivors.begin(), survivors.end());
    withoutLists_ = state;
    // The saved slots take the place of the full lists, which would otherwise be kept in every
    // step.
    withoutLists_.candidateList = CodeList(0);
    withoutLists_.survivorList = CodeList(0);
}

void AnswerHistory::SavedState::restoreInto(GameState& state) const
{
    // The lists are moved out first, because the assignment below overwrites the whole state,
    // lists included. Slots beyond the saved ones keep what they hold now.
    CodeList candidateList = std::move(state.candidateList);
    CodeList survivorList = std::move(state.survivorList);
    state = withoutLists_;
    state.candidateList = std::move(candidateList);
    state.survivorList = std::move(survivorList);
    state.candidateList.setFirstSlots(candidateSlots_);
    state.survivorList.setFirstSlots(survivorSlots_);
}

std::size_t AnswerHistory::SavedState::memoryBytes() const
{
    return sizeof(SavedState) + withoutLists_.pendingNote.capacity()
        + (candidateSlots_.capacity() + survivorSlots_.capacity()) * sizeof(Code);
}

void AnswerHistory::beforeAnswer(std::optional<Response> response, const ControlsState& controls)
{
    // A new answer starts another course of the game, so the steps taken back can no longer follow
    // and are dropped.
    forgetTakenBack();
    const GameState& state = screen_.game().state();
    std::optional<AnsweredGuess> answer;
    // Without a response the step has no answer: undo still goes back over it, but answers()
    // leaves it out.
    if (response)
        answer = AnsweredGuess{state.turnIndex + 1, state.guess, *response};
    steps_.push_back({answer, momentNow(controls), std::nullopt, {}});
    ++done_;
}

void AnswerHistory::clear()
{
    steps_.clear();
    done_ = 0;
}

void AnswerHistory::forgetTakenBack()
{
    steps_.erase(steps_.begin() + std::ptrdiff_t(done_), steps_.end());
}

ControlsState AnswerHistory::undo(const ControlsState& controlsNow)
{
    if (!canUndo())
        return controlsNow;
    Step& step = steps_[--done_];
    // The present has to be saved before the picture is cut and the state restored, since redo
    // returns to it.
    step.takenBack = momentNow(controlsNow);
    // What is cut off the picture is kept in the step, for redo to append again.
    step.drawingTakenBack = screen_.picture().cutBack(step.before.pictureLength);
    step.before.state.restoreInto(screen_.game().state());
    screen_.picture().redraw();
    return step.before.controls;
}

ControlsState AnswerHistory::redo(const ControlsState& controlsNow)
{
    if (!canRedo())
        return controlsNow;
    // Picks the earliest step taken back, then counts it as done. Its `takenBack` is filled,
    // because only undo brings `done_` below an existing step and it saves the moment as it does
    // so.
    Step& step = steps_[done_++];
    step.takenBack->state.restoreInto(screen_.game().state());
    screen_.picture().append(step.drawingTakenBack);
    screen_.picture().redraw();
    // Copied out before reset() destroys the moment that holds it.
    const ControlsState controls = step.takenBack->controls;
    step.takenBack.reset();
    step.drawingTakenBack = {};
    return controls;
}

std::vector<AnsweredGuess> AnswerHistory::answers() const
{
    std::vector<AnsweredGuess> answers;
    for (std::size_t index = 0; index < done_; ++index)
        if (steps_[index].answer)
            answers.push_back(*steps_[index].answer);
    return answers;
}

std::size_t AnswerHistory::memoryBytes() const
{
    std::size_t bytes = steps_.capacity() * sizeof(Step) + screen_.picture().memoryBytes();
    for (const Step& step : steps_) {
        bytes += step.before.state.memoryBytes() + step.drawingTakenBack.memoryBytes();
        if (step.takenBack)
            bytes += step.takenBack->state.memoryBytes();
    }
    return bytes;
}

AnswerHistory::Moment AnswerHistory::momentNow(const ControlsState& controls) const
{
    return {SavedState(screen_.game().state()), controls, screen_.picture().length()};
}

std::string describeCell(int codeNumber, CodeSet set, const std::vector<AnsweredGuess>& answers, bool noCodeFits)
{
    const Code code(codeNumber);
    std::string description = code.text().utf8() + ": ";
    if (set == CodeSet::distinctDigits && !hasDistinctDigits(code)) {
        description += "not a code of this game";
    } else {
        // Names the first answer that the code contradicts, even if later ones do too. Code 1234
        // scores 2:2 against the guess 1243, so an answer of 1:1 to that guess strikes it out.
        const auto strikingAnswer = std::ranges::find_if(answers, [code](const AnsweredGuess& answer) {
            return scoreCodes(answer.guess, code) != Score{answer.response.bulls, answer.response.cows};
        });
        if (strikingAnswer == answers.end())
            description += "in play";
        else
            description += "struck out by answer " + std::to_string(strikingAnswer->number) + ", "
                + std::to_string(strikingAnswer->response.bulls) + ':' + std::to_string(strikingAnswer->response.cows);
    }
    if (noCodeFits)
        description += "\n" + std::string(noCodeFitsText);
    return description;
}

} // namespace quaddig
