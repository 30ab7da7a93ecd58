/*
 * Takes one puzzle at a time from its choice to its end and puts its state into words. Choosing
 * clears the old puzzle; the caller then runs the work from puzzleWork() and hands the result to
 * puzzleMade(), which fills the board and judges answers kept from an earlier run. A player's
 * answer passes the checks of tryCode() or tryWrongAnswer(), judge() stores its verdict, and
 * afterTry() keeps or forgets the puzzle, records its end and tells the listeners. The queries for
 * heading, verdict and note read that state without changing it. No lock guards it, so commands
 * and puzzleMade() belong on one thread.
 */
#include "puzzle_session.h"

#include "puzzle_maker.h"

#include "codebreaking/code_breaking_game.h"
#include "core/day_hash.h"
#include "core/responses.h"

#include <algorithm>
#include <utility>

namespace quaddig {
namespace {

// The codes that a defeat leaves, as many as a line holds.
constexpr std::size_t codesListed = 12;

// Keeps the order of the clues, so that the board's first turn is clue 1.
std::vector<ScoredGuess> scoredClues(std::span<const GivenAnswer> clues)
{
    std::vector<ScoredGuess> scored;
    for (const GivenAnswer& clue : clues)
        scored.push_back({clue.guess, {clue.response.bulls, clue.response.cows}});
    return scored;
}

// Cuts the list off after codesListed codes: 15 codes give the first 12 and " …", while exactly 12
// give no ellipsis.
std::string codeList(std::span<const Code> codes)
{
    std::string list;
    for (std::size_t index = 0; index < std::min(codes.size(), codesListed); ++index)
        list += (index == 0 ? "" : " ") + codes[index].text().utf8();
    return codes.size() > codesListed ? list + " …" : list;
}

bool isAnswer(Response response)
{
    return std::ranges::find(possibleAnswers, response) != possibleAnswers.end();
}

} // namespace

// Without a default, a compiler can warn when a new kind is not handled here. The last kind breaks
// out so that the function ends in a return.
const std::string& PuzzleSessionTexts::kindName(PuzzleKind kind) const
{
    switch (kind) {
    case PuzzleKind::nameTheCode: return nameTheCode;
    case PuzzleKind::findTheWrongAnswer: return findTheWrongAnswer;
    case PuzzleKind::winInTwo: return winInTwo;
    case PuzzleKind::winInThree: break;
    }
    return winInThree;
}

const std::string& PuzzleSessionTexts::gradeName(PuzzleGrade grade) const
{
    return grade == PuzzleGrade::easy ? easy : grade == PuzzleGrade::medium ? medium : hard;
}

std::string PuzzleSessionTexts::answerWords(Response response) const
{
    return bulls(response.bulls) + ", " + cows(response.cows);
}

// Sets the first choice directly instead of through choose(), as there is no earlier puzzle to
// record or forget. The clock is read once, so that the choice and its day agree even around
// midnight. The `quaddig::` is needed because the member todaysPuzzle() hides the free function,
// and title_ is used because `title` has been moved from.
PuzzleSession::PuzzleSession(const GameRules& rules, std::string title, RandomSource& random, const Clock& clock)
    : rules_(rules), title_(std::move(title)), random_(random), clock_(clock), board_(rules.codeSet)
{
    const std::chrono::year_month_day today = clock_.today();
    choice_ = quaddig::todaysPuzzle(title_, today);
    todaysPuzzleOf_ = today;
}

void PuzzleSession::recordPuzzlesIn(PuzzleStatisticsRecorder& recorder)
{
    // The constructor chose the day's puzzle before there was a recorder to ask, so whether it is
    // practice is worked out again here. Once an answer has been judged, practice_ stays as it
    // was.
    recorder_ = &recorder;
    if (todaysPuzzleOf_ && tries_.empty())
        practice_ = todaysPuzzleRecorded(*todaysPuzzleOf_);
}

bool PuzzleSession::resume(const PuzzleRecord& kept)
{
    const bool codeKinds = kept.choice.kind != PuzzleKind::findTheWrongAnswer;
    const bool triesOfItsKind = std::ranges::all_of(kept.tries, [&](const PuzzleTry& attempt) {
        return codeKinds ? attempt.line == 0 && isCodeOf(rules_.codeSet, attempt.code)
                         : attempt.line >= 1 && isAnswer(attempt.response);
    });
    // The day's puzzle is worked out again from the title and the day, and has to equal the choice
    // kept. A record without a day passes.
    const bool todays = !kept.todaysPuzzleOf || quaddig::todaysPuzzle(title_, *kept.todaysPuzzleOf) == kept.choice;
    // Every check comes before choose(), which drops the current puzzle and may record it as not
    // solved.
    if (kept.set != rules_.codeSet || kept.choice.number >= puzzleNumberLimit || kept.tries.empty() || !triesOfItsKind
        || !todays)
        return false;
    // choose() clears both triesToReplay_ and keptAPuzzle_, so they are set after it. The flag
    // makes the keeper forget this record when the puzzle ends or gives way, even before another
    // answer is kept.
    choose(kept.choice, kept.todaysPuzzleOf);
    triesToReplay_ = kept.tries;
    keptAPuzzle_ = true;
    tellListeners();
    return true;
}

void PuzzleSession::keptPuzzleLost(std::string why)
{
    keptPuzzleLost_ = std::move(why);
    tellListeners();
}

void PuzzleSession::todaysPuzzle()
{
    // One reading of the clock serves both the choice and its day, so midnight cannot fall between
    // them.
    const std::chrono::year_month_day today = clock_.today();
    choose(quaddig::todaysPuzzle(title_, today), today);
    tellListeners();
}

void PuzzleSession::randomPuzzle(PuzzleKind kind, PuzzleGrade grade)
{
    choose({kind, grade, randomPuzzleNumber(random_)}, std::nullopt);
    tellListeners();
}

void PuzzleSession::numberedPuzzle(PuzzleKind kind, PuzzleGrade grade, std::uint32_t number)
{
    // Returns before choose(), so the current puzzle goes on and no listener is told.
    if (number >= puzzleNumberLimit)
        return;
    choose({kind, grade, number}, std::nullopt);
    tellListeners();
}

// A puzzle left after an answer, unsolved, goes on record as not solved.
void PuzzleSession::choose(PuzzleChoice choice, std::optional<std::chrono::year_month_day> todays)
{
    // Worked out first, while tries_ and the end flags still describe the old puzzle.
    // recordFinished() also reads the old choice, day and practice_, so it has to run before they
    // are replaced.
    leftUnsolved_ = leavingCountsAsNotSolved();
    statisticsProblem_.reset();
    if (leftUnsolved_)
        recordFinished();
    keptPuzzleLost_.reset();
    if (keptAPuzzle_ && keeper_ != nullptr)
        keeper_->forgetPuzzle();
    // workOut_ is not reset with the rest: a making already handed out is still running, and
    // puzzleMade() will deal with its result.
    keptAPuzzle_ = false;
    choice_ = choice;
    todaysPuzzleOf_ = todays;
    // Asked after the old puzzle went on record: leaving the day's puzzle unsolved and choosing it
    // again the same day makes it practice, provided that it was recorded.
    practice_ = todays && todaysPuzzleRecorded(*todays);
    puzzle_.reset();
    tries_.clear();
    triesToReplay_.clear();
    last_.reset();
    refusal_ = Refusal::none;
    lastRight_ = solved_ = answerShown_ = justEnded_ = false;
    proof_.reset();
    board_.follow({});
}

std::optional<PuzzleWork> PuzzleSession::puzzleWork()
{
    if (puzzle_ || workOut_)
        return std::nullopt;
    // Set until puzzleMade() is called, so one making is out at a time. A caller that takes the
    // work has to bring a puzzle back, or no further work is handed out.
    workOut_ = true;
    // Captures copies, so a choice made meanwhile does not change what this work makes.
    return [rules = rules_, choice = choice_] { return makePuzzle(rules, choice.kind, choice.grade, choice.number); };
}

void PuzzleSession::puzzleMade(Puzzle puzzle)
{
    // Cleared even when the puzzle is dropped. If puzzle 7 is being made when 42 is chosen, 7
    // fails the comparison below, and the next puzzleWork() makes 42.
    workOut_ = false;
    const bool chosen = !puzzle_ && puzzle.kind == choice_.kind && puzzle.grade == choice_.grade
        && puzzle.number == choice_.number && puzzle.codeSet == rules_.codeSet;
    if (chosen) {
        puzzle_ = std::move(puzzle);
        board_.follow(scoredClues(puzzle_->clues));
        // The list is emptied as it is taken, since judge() adds the answers to tries_ again. Any
        // left after the one that ends the puzzle are ignored.
        const std::vector<PuzzleTry> replayed = std::exchange(triesToReplay_, {});
        for (const PuzzleTry& attempt : replayed)
            if (!over())
                judge(attempt);
        // Called once for the whole replay, so the keeper and the recorder are not called for each
        // old answer.
        if (!replayed.empty())
            afterTry(false);
        justEnded_ = false;
    }
    tellListeners();
}

void PuzzleSession::tryCode(std::string_view typed)
{
    // canTry() also establishes that puzzle_ holds a value, which the second test relies on.
    if (!canTry() || puzzle_->kind == PuzzleKind::findTheWrongAnswer)
        return;
    const std::optional<Code> code = typedCode(typed);
    // A refused code never reaches judge(), so it does not count as a try and the last verdict
    // stays in last_.
    if (!code || !isCodeOf(rules_.codeSet, *code)) {
        refusal_ = Refusal::notACode;
        return tellListeners();
    }
    judge(PuzzleTry::named(*code));
    afterTry(false);
}

void PuzzleSession::tryWrongAnswer(int line, Response response)
{
    if (!canTry() || puzzle_->kind != PuzzleKind::findTheWrongAnswer)
        return;
    refusal_ = Refusal::none;
    // Stored before the checks because verdict() names the refused line or answer.
    refusedTry_ = PuzzleTry::mended(line, response);
    if (line < 1 || line > int(puzzle_->clues.size()))
        refusal_ = Refusal::pickALine;
    else if (!isAnswer(response))
        refusal_ = Refusal::notAnAnswer;
    else if (puzzle_->clues[std::size_t(line - 1)].response == response)
        refusal_ = Refusal::answerGiven;
    if (refusal_ != Refusal::none)
        return tellListeners();
    judge(refusedTry_);
    afterTry(false);
}

void PuzzleSession::showAnswer()
{
    if (!canShowAnswer())
        return;
    answerShown_ = true;
    refusal_ = Refusal::none;
    // Shows the proof of the first winning guess, the same one that answerShownText() names. The
    // pick is not added to tries_, and solved_ stays false.
    if (const auto* proof = std::get_if<WinningGuessesProof>(&puzzle_->proof); proof && !proof->winningGuesses.empty())
        proof_ = judgeWinningPick(*puzzle_, proof->winningGuesses.front()).proof;
    afterTry(false);
}

// A tried answer is judged once, a refused one not at all.
void PuzzleSession::judge(const PuzzleTry& attempt)
{
    // Judges without keeping, recording or telling, so that puzzleMade() can run it several times
    // before one afterTry(). The caller has to make sure that puzzle_ is there.
    refusal_ = Refusal::none;
    Judged judged{attempt, {}, {}, {}};
    switch (puzzle_->kind) {
    case PuzzleKind::nameTheCode:
        judged.named = judgeNamedCode(*puzzle_, attempt.code);
        lastRight_ = judged.named.right;
        break;
    case PuzzleKind::findTheWrongAnswer:
        judged.wrongAnswer = judgeWrongAnswer(*puzzle_, attempt.line, attempt.response);
        lastRight_ = judged.wrongAnswer.right;
        break;
    case PuzzleKind::winInTwo:
    case PuzzleKind::winInThree:
        judged.pick = judgeWinningPick(*puzzle_, attempt.code);
        lastRight_ = judged.pick.wins;
        // Copied out before `judged` is moved into last_; a later pick replaces the proof of the
        // earlier one.
        proof_ = judged.pick.proof;
        break;
    }
    tries_.push_back(attempt);
    solved_ = lastRight_;
    last_ = std::move(judged);
}

void PuzzleSession::afterTry(bool wasOver)
{
    keepPuzzleInProgress();
    justEnded_ = over() && !wasOver;
    if (justEnded_)
        recordFinished();
    tellListeners();
}

// A puzzle is worth keeping once it has an answer; the keeper forgets only what this session kept.
void PuzzleSession::keepPuzzleInProgress()
{
    if (keeper_ == nullptr)
        return;
    if (!tries_.empty() && !over()) {
        const std::optional<std::string> problem = keeper_->keepPuzzle(record());
        if (problem && !keepingProblem_)
            keepingProblem_ = problem;
        // Set even when keeping failed, so the keeper is still asked to forget once the puzzle
        // ends.
        keptAPuzzle_ = true;
    } else if (keptAPuzzle_) {
        keeper_->forgetPuzzle();
        keptAPuzzle_ = false;
    }
}

// The day's puzzle played again is practice, and goes on no record.
void PuzzleSession::recordFinished()
{
    if (recorder_ == nullptr || practice_)
        return;
    const std::chrono::year_month_day today = clock_.today();
    // False for a puzzle that is not the day's, and for a day's puzzle finished after midnight,
    // which goes on record without a day.
    const bool todays = todaysPuzzleOf_ == today;
    statisticsProblem_ = recorder_->record({.kind = choice_.kind,
                                            .grade = choice_.grade,
                                            .result = {.tries = tries(), .solved = solved_},
                                            .todaysPuzzleOf = todays ? todaysPuzzleOf_ : std::nullopt});
    // A failed recording does not mark the day, so this session does not take a second play for
    // practice on its account.
    if (todays && !statisticsProblem_)
        todaysPuzzleRecordedOn_ = today;
}

bool PuzzleSession::todaysPuzzleRecorded(std::chrono::year_month_day day) const
{
    return todaysPuzzleRecordedOn_ == day || (recorder_ != nullptr && recorder_->todaysPuzzleRecorded(day));
}

void PuzzleSession::tellListeners()
{
    // Runs the listeners in the order they were added. None may call onChange() from here, since
    // growing the vector would invalidate this loop.
    for (const std::function<void()>& listener : listeners_)
        listener();
}

std::string PuzzleSession::heading(const PuzzleSessionTexts& texts) const
{
    // Uses choice_ and not puzzle_, so the heading is there while the puzzle is still being made.
    const std::string& kind = texts.kindName(choice_.kind);
    const std::string& grade = texts.gradeName(choice_.grade);
    if (todaysPuzzleOf_)
        return fillPattern(texts.todaysHeading, {isoDate(*todaysPuzzleOf_), kind, grade});
    return fillPattern(texts.numberedHeading, {std::to_string(choice_.number), kind, grade});
}

std::string PuzzleSession::task(const PuzzleSessionTexts& texts) const
{
    switch (choice_.kind) {
    case PuzzleKind::nameTheCode: return texts.nameTheCodeTask;
    case PuzzleKind::findTheWrongAnswer: return texts.findTheWrongAnswerTask;
    case PuzzleKind::winInTwo:
    case PuzzleKind::winInThree: break;
    }
    return fillPattern(texts.winTask, {std::to_string(guessesToWin(choice_.kind))});
}

std::vector<std::string> PuzzleSession::clueTexts(const PuzzleSessionTexts& texts) const
{
    std::vector<std::string> lines;
    if (puzzle_)
        for (const GivenAnswer& clue : puzzle_->clues)
            lines.push_back(fillPattern(texts.clue, {clue.guess.text().utf8(), texts.bulls(clue.response.bulls),
                                                     texts.cows(clue.response.cows)}));
    return lines;
}

std::string PuzzleSession::verdict(const PuzzleSessionTexts& texts) const
{
    // A refusal comes before the older verdict still in last_; judge() and showAnswer() clear it.
    switch (refusal_) {
    case Refusal::notACode:
        return rules_.codeSet == CodeSet::distinctDigits ? texts.notADistinctCode : texts.notACode;
    case Refusal::pickALine: return texts.pickALine;
    case Refusal::notAnAnswer: return fillPattern(texts.notAnAnswer, {texts.answerWords(refusedTry_.response)});
    case Refusal::answerGiven: return fillPattern(texts.answerGiven, {std::to_string(refusedTry_.line)});
    case Refusal::none: break;
    }
    if (answerShown_)
        return answerShownText(texts);
    if (!last_ || !puzzle_)
        return {};
    const PuzzleTry& attempt = last_->attempt;
    const std::string code = attempt.code.text().utf8();
    switch (puzzle_->kind) {
    case PuzzleKind::nameTheCode: {
        if (last_->named.right)
            return fillPattern(texts.codeRight, {code});
        // A code judged wrong has to come with its contradiction. Its answer counts from 1, so
        // answer 3 reads clue index 2.
        const FirstContradiction& at = *last_->named.contradiction;
        const GivenAnswer& clue = puzzle_->clues[std::size_t(at.answer - 1)];
        return fillPattern(texts.codeWrong, {code, std::to_string(at.answer), clue.guess.text().utf8(),
                                             texts.answerWords(at.codesScore), texts.answerWords(clue.response)});
    }
    case PuzzleKind::findTheWrongAnswer: {
        const std::string line = std::to_string(attempt.line);
        if (last_->wrongAnswer.right)
            return fillPattern(texts.wrongAnswerRight, {line, texts.answerWords(attempt.response)});
        if (last_->wrongAnswer.rightLine)
            return fillPattern(texts.rightLineOnly, {line, texts.answerWords(attempt.response)});
        return fillPattern(texts.wrongLine, {line});
    }
    case PuzzleKind::winInTwo:
    case PuzzleKind::winInThree: break;
    }
    if (last_->pick.wins)
        return fillPattern(texts.pickWins, {code, std::to_string(guessesToWin(puzzle_->kind))});
    const Defeat& defeat = *last_->pick.defeat;
    return fillPattern(texts.pickLoses, {code, texts.answerWords(defeat.response),
                                         texts.codes(int(defeat.codesLeft.size())), codeList(defeat.codesLeft)});
}

std::string PuzzleSession::answerShownText(const PuzzleSessionTexts& texts) const
{
    // Reached once answerShown_ is set, which needs a puzzle made. The last std::get throws if the
    // proof is of none of the three types.
    if (const auto* named = std::get_if<NameTheCodeProof>(&puzzle_->proof))
        return fillPattern(texts.codeShown, {named->code.text().utf8()});
    if (const auto* wrong = std::get_if<WrongAnswerProof>(&puzzle_->proof))
        return fillPattern(texts.wrongAnswerShown,
                           {std::to_string(wrong->line), texts.answerWords(wrong->rightResponse)});
    const auto& winning = std::get<WinningGuessesProof>(puzzle_->proof);
    return fillPattern(texts.winningShown, {winning.winningGuesses.front().text().utf8(),
                                            std::to_string(winning.winningGuesses.size())});
}

std::string PuzzleSession::note(const PuzzleSessionTexts& texts) const
{
    // One note at a time, the most pressing first: a failed recording hides the others, and the
    // note on the puzzle left goes once this one has an answer.
    if (statisticsProblem_)
        return fillPattern(texts.notInStatistics, {*statisticsProblem_});
    if (keptPuzzleLost_)
        return fillPattern(texts.keptPuzzleLost, {*keptPuzzleLost_});
    if (leftUnsolved_ && tries_.empty())
        return texts.leftUnsolved;
    if (practice_)
        return texts.practice;
    return {};
}

std::string PuzzleSession::sharedResult() const
{
    if (!over())
        return {};
    return quaddig::sharedResult(title_, choice_, todaysPuzzleOf_, {.tries = tries(), .solved = solved_});
}

PuzzleRecord PuzzleSession::record() const
{
    return {.set = rules_.codeSet, .choice = choice_, .todaysPuzzleOf = todaysPuzzleOf_, .tries = tries_};
}

} // namespace quaddig
