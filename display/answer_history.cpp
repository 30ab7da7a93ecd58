#include "answer_history.h"

#include "core/scoring.h"

namespace quaddig {

void AnswerHistory::beforeAnswer(std::optional<Response> response, const ControlsState& controls)
{
    forgetTakenBack();
    steps_.push_back({response, momentNow(controls), std::nullopt, {}});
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
    step.takenBack = momentNow(controlsNow);
    step.drawingTakenBack = screen_.picture().cutBack(step.before.pictureLength);
    screen_.game().state() = step.before.state;
    screen_.picture().redraw();
    return step.before.controls;
}

ControlsState AnswerHistory::redo(const ControlsState& controlsNow)
{
    if (!canRedo())
        return controlsNow;
    Step& step = steps_[done_++];
    screen_.game().state() = step.takenBack->state;
    screen_.picture().append(step.drawingTakenBack);
    screen_.picture().redraw();
    const ControlsState controls = step.takenBack->controls;
    step.takenBack.reset();
    step.drawingTakenBack = {};
    return controls;
}

std::vector<AnsweredGuess> AnswerHistory::answers() const
{
    std::vector<AnsweredGuess> answers;
    for (std::size_t index = 0; index < done_; ++index) {
        const Step& step = steps_[index];
        if (step.response)
            answers.push_back({step.before.state.turnIndex + 1, step.before.state.guess, *step.response});
    }
    return answers;
}

std::size_t AnswerHistory::memoryBytes() const
{
    const auto stateBytes = [](const GameState& state) {
        return sizeof(GameState) + state.pendingNote.capacity()
            + std::size_t(state.candidateList.capacity() + state.survivorList.capacity()) * sizeof(Code);
    };
    std::size_t bytes = steps_.capacity() * sizeof(Step) + screen_.picture().memoryBytes();
    for (const Step& step : steps_) {
        bytes += stateBytes(step.before.state) + step.drawingTakenBack.memoryBytes();
        if (step.takenBack)
            bytes += stateBytes(step.takenBack->state);
    }
    return bytes;
}

AnswerHistory::Moment AnswerHistory::momentNow(const ControlsState& controls) const
{
    return {screen_.game().state(), controls, screen_.picture().length()};
}

std::string describeCell(int codeNumber, CodeSet set, const std::vector<AnsweredGuess>& answers, bool noCodeFits)
{
    const Code code(codeNumber);
    std::string description = code.text().utf8() + ": ";
    if (set == CodeSet::distinctDigits && !hasDistinctDigits(code)) {
        description += "not a code of this game";
    } else {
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
