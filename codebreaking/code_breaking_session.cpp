/*
 * Runs one player's game from typed text to recorded result. Each command first changes its own
 * fields or the game, then ends in afterMove or afterChange, except copyResult, which tells the
 * listeners itself. Those two settle whether the coach gave the code away, hand the game to the
 * keeper and, after a move that ends it, to the statistics. tellListeners comes last and brings
 * the board and the review level with the guesses before a listener reads them. The queries work
 * their answers out from the game and the session's flags, so a command has only to leave those
 * consistent.
 */
#include "code_breaking_session.h"

#include "todays_code.h"

#include "core/text_pattern.h"

#include <algorithm>
#include <utility>

namespace quaddig {

CodeBreakingSession::CodeBreakingSession(CodeSet set, std::string title, RandomSource& random,
                                         CoachPreferences& preferences, const Clock& clock)
    : set_(set), title_(std::move(title)), game_(set, random), preferences_(preferences), clock_(clock), review_(set),
      board_(set)
{
    // A choice not yet remembered falls back to the part's default. The part's enum value is its
    // index here, so the values must stay below everyCoachPart.size().
    for (CoachPart part : everyCoachPart)
        coachParts_[std::size_t(part)] = preferences_.remembered(part).value_or(coachPartOnAtFirst(part));
}

bool CodeBreakingSession::resume(const CodeBreakingRecord& kept)
{
    // A guess equal to the code would have ended the game, so a record that holds one is not a
    // game that goes on.
    const auto playable = [&](Code code) { return isCodeOf(set_, code) && code != kept.code; };
    std::vector<Code> sorted = kept.guesses;
    std::ranges::sort(sorted, [](Code one, Code other) { return one.number() < other.number(); });
    // Everything is checked before the first change, so a refused record leaves the session as it
    // was. Equal guesses are neighbours once sorted. A turn has at most one hint: after 3 guesses
    // the count may be 0 to 3, or 1 to 4 when the hint of the present turn still shows.
    const bool goesOn = kept.set == set_ && isCodeOf(set_, kept.code) && std::ranges::all_of(kept.guesses, playable)
        && std::ranges::adjacent_find(sorted) == sorted.end() && kept.hintsTaken >= (kept.hintShown ? 1 : 0)
        && kept.hintsTaken <= int(kept.guesses.size()) + (kept.hintShown ? 1 : 0);
    if (!goesOn)
        return false;
    game_.resume(kept.code, kept.guesses, kept.hintsTaken, kept.hintShown);
    digitNotes_ = kept.digitNotes;
    todaysCodeOf_ = kept.todaysCodeOf;
    // The record does not hold practice, so it is worked out again from the days recorded. For a
    // day recorded in an earlier run, recordGamesIn must have been called before this.
    practice_ = todaysCodeOf_ && todaysCodeRecorded(*todaysCodeOf_);
    coachNamedCode_ = kept.coachNamedCode;
    leftGivenUp_.reset();
    typed_.clear();
    refusalStands_ = false;
    statisticsProblem_.reset();
    keptGameLost_.reset();
    // The resumed game now counts as this session's own, so that its end or a new game makes the
    // keeper forget it.
    keptAGame_ = true;
    afterChange();
    return true;
}

void CodeBreakingSession::keptGameLost(std::string why)
{
    keptGameLost_ = std::move(why);
    afterChange();
}

void CodeBreakingSession::editGuess(std::string typed)
{
    // For "  4821 " the first is 2 and the last 5, which takes 4 characters. Text of blanks alone
    // finds no first and becomes empty.
    const std::size_t first = typed.find_first_not_of(" \t");
    typed = first == std::string::npos ? std::string() : typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
    // Only a real change goes further: adding a space around a refused guess leaves its refusal
    // standing.
    if (typed == typed_)
        return;
    typed_ = std::move(typed);
    refusalStands_ = false;
    afterChange();
}

void CodeBreakingSession::guessTyped()
{
    // Read before the guess is played, since afterMove tells a game that ends now from one that
    // had ended by comparing the two.
    const bool wasOver = game_.over();
    leftGivenUp_.reset();
    game_.guess(typed_);
    refusalStands_ = !game_.refusal(title_).empty();
    // A refused guess is no move, so it goes through afterChange, and typed_ and the board's step
    // stay as they are.
    if (refusalStands_)
        return afterChange();
    typed_.clear();
    boardStep_.reset();
    afterMove(wasOver);
}

void CodeBreakingSession::takeHint()
{
    if (!hintsOffered() || game_.over())
        return;
    game_.takeHint();
    refusalStands_ = false;
    afterMove(false);
}

void CodeBreakingSession::giveUp()
{
    // The same comparison keeps a second call on an ended game from recording it twice.
    const bool wasOver = game_.over();
    game_.giveUp();
    refusalStands_ = false;
    afterMove(wasOver);
}

void CodeBreakingSession::newCode()
{
    startGame(std::nullopt);
}

void CodeBreakingSession::todaysCode()
{
    startGame(quaddig::todaysCode(set_, clock_.today()));
}

void CodeBreakingSession::startGame(std::optional<Code> code)
{
    statisticsProblem_.reset();
    keptGameLost_.reset();
    leftGivenUp_.reset();
    // The old game must be closed before the resets below: recordEndedGame reads its practice, day
    // and coach flags, and its code is gone once newCode runs. The problem of an earlier record is
    // cleared above, so one that arises here stays to be told during the new game.
    if (leavingGivesUp()) {
        game_.giveUp();
        leftGivenUp_ = game_.keptCode();
        recordEndedGame();
    }
    digitNotes_.clear();
    refusalStands_ = false;
    todaysCodeOf_.reset();
    boardStep_.reset();
    practice_ = false;
    coachNamedCode_ = false;
    if (code) {
        game_.newCode(*code);
        todaysCodeOf_ = clock_.today();
        practice_ = todaysCodeRecorded(*todaysCodeOf_);
    } else {
        game_.newCode();
    }
    afterMove(false);
}

void CodeBreakingSession::moveNoteOn(int digit)
{
    if (!digitNotesShown())
        return;
    digitNotes_.moveOn(digit);
    // Passing the present state as the earlier one means that a note moved after the end never
    // counts as the game ending again.
    afterMove(game_.over());
}

void CodeBreakingSession::setCoachPart(CoachPart part, bool on)
{
    if (!coachPartAvailable(part))
        return;
    coachParts_[std::size_t(part)] = on;
    preferences_.remember(part, on);
    afterChange();
}

void CodeBreakingSession::showBoardAfter(int guesses)
{
    if (!canStepBoard())
        return;
    const int shown = std::clamp(guesses, 0, game_.guessCount());
    // Stepping to the newest guess is stored as nothing, so the board goes on following. With 5
    // guesses, 3 is kept as 3, while 5 or 9 becomes nothing.
    boardStep_ = shown == game_.guessCount() ? std::nullopt : std::optional(shown);
    afterChange();
}

int CodeBreakingSession::boardGuessesShown() const
{
    return canStepBoard() ? boardStep_.value_or(game_.guessCount()) : game_.guessCount();
}

void CodeBreakingSession::reviewWorkedOut(ReviewResult result)
{
    review_.workedOut(std::move(result));
    afterChange();
}

std::string CodeBreakingSession::note(const CodeBreakingSessionTexts& texts) const
{
    // The first reason that applies wins, so the order is the priority: a refusal hides a
    // statistics problem, which hides the code of the game left behind. The coach's word on the
    // typed code comes last and needs a complete code of this set.
    if (refusalStands_)
        return game_.refusal(title_, texts.game);
    if (statisticsProblem_)
        return fillPattern(texts.notInStatistics, {*statisticsProblem_});
    if (keptGameLost_)
        return fillPattern(texts.keptGameLost, {*keptGameLost_});
    if (leftGivenUp_)
        return fillPattern(texts.leftGivenUp, {leftGivenUp_->text().utf8()});
    if (game_.over() && practice_)
        return texts.practiceNotCounted;
    if (game_.over() && coachNamedCode_)
        return texts.coachNamedCode;
    const std::optional<Code> typed = typedCode(typed_);
    if (!typed || !isCodeOf(set_, *typed) || game_.over() || !coachPartOn(CoachPart::cannotBeTheCode))
        return {};
    return whyNotTheCode(*typed, game_.guesses(), texts.coach);
}

std::string CodeBreakingSession::copyResult()
{
    // The listeners are told directly, because afterChange would clear resultCopied_ before they
    // could see it.
    std::string result = copiedResult();
    justEnded_ = false;
    resultCopied_ = !result.empty();
    tellListeners();
    return result;
}

std::string CodeBreakingSession::guessPlaceholder(const CodeBreakingTexts& texts) const
{
    return set_ == CodeSet::distinctDigits ? texts.guessOfDistinctDigits : texts.guessOfAnyDigits;
}

std::string CodeBreakingSession::copiedResult() const
{
    return quaddig::copiedResult(game_, todaysCodeOf_, {.practice = practice_, .coachNamedCode = coachNamedCode_});
}

bool CodeBreakingSession::hintLineShown() const
{
    return game_.hint().has_value() || (game_.hintsTaken() > 0 && !game_.over());
}

bool CodeBreakingSession::codesThatFitShown() const
{
    return coachPartOn(CoachPart::codesThatFit) && !game_.guesses().empty() && !game_.over();
}

std::array<DigitProof, 10> CodeBreakingSession::digitProofsShown() const
{
    if (coachPartOn(CoachPart::provedDigits) && digitNotesShown() && !game_.guesses().empty())
        return digitProofs(game_.codesThatFit());
    // With every digit open, noteContradictsProof finds no contradiction while the proofs are
    // hidden.
    std::array<DigitProof, 10> open;
    open.fill(DigitProof::open);
    return open;
}

bool CodeBreakingSession::noteContradictsProof(int digit) const
{
    const DigitProof proof = digitProofsShown()[std::size_t(digit)];
    const DigitNote note = digitNotes_.of(digit);
    return (note == DigitNote::inCode && proof == DigitProof::notInCode)
        || (note == DigitNote::notInCode && proof == DigitProof::inCode);
}

bool CodeBreakingSession::reviewWanted() const
{
    return game_.over() || coachPartOn(CoachPart::liveReview);
}

bool CodeBreakingSession::reviewShown() const
{
    return reviewWanted() && !game_.guesses().empty();
}

bool CodeBreakingSession::reviewUpToDate() const
{
    // The schedule follows the game only while a review is wanted, so it can be done with an older
    // list of guesses. Comparing the guesses themselves catches that.
    return review_.upToDate() && review_.shown().guesses == game_.guesses();
}

std::optional<ReviewWork> CodeBreakingSession::reviewWork()
{
    return reviewWanted() ? review_.nextWork() : std::nullopt;
}

CodeBreakingRecord CodeBreakingSession::record() const
{
    std::vector<Code> guesses;
    // Scores are left out: the code and the guesses are enough for the game to be resumed.
    for (const ScoredGuess& scored : game_.guesses())
        guesses.push_back(scored.guess);
    return {.set = set_,
            .code = game_.keptCode(),
            .guesses = std::move(guesses),
            .hintsTaken = game_.hintsTaken(),
            .hintShown = game_.hint().has_value(),
            .todaysCodeOf = todaysCodeOf_,
            .digitNotes = digitNotes_,
            .coachNamedCode = coachNamedCode_};
}

void CodeBreakingSession::afterMove(bool wasOver)
{
    resultCopied_ = false;
    // This has to precede both keeping and recording, since each passes coachNamedCode_ on.
    noticeTheCoachNamingTheCode();
    keepGameInProgress();
    justEnded_ = game_.over() && !wasOver;
    if (justEnded_)
        recordEndedGame();
    tellListeners();
}

void CodeBreakingSession::afterChange()
{
    justEnded_ = false;
    resultCopied_ = false;
    // What the coach tells is kept with the game, as the game's own moves are.
    if (noticeTheCoachNamingTheCode())
        keepGameInProgress();
    tellListeners();
}

// A game is worth keeping once the player did something in it; the keeper forgets only what this
// session kept, never a game that an earlier run left.
void CodeBreakingSession::keepGameInProgress()
{
    if (keeper_ == nullptr)
        return;
    const bool played = !game_.guesses().empty() || game_.hintsTaken() > 0 || digitNotes_ != DigitNotes();
    if (played && !game_.over()) {
        const std::optional<std::string> problem = keeper_->keepGame(record());
        // Only the first problem is held. The game counts as kept even after a failure, so
        // forgetGame is still called when it ends.
        if (problem && !keepingProblem_)
            keepingProblem_ = problem;
        keptAGame_ = true;
    } else if (keptAGame_) {
        keeper_->forgetGame();
        keptAGame_ = false;
    }
}

// A day's code played again is practice, and goes on no record.
void CodeBreakingSession::recordEndedGame()
{
    if (statistics_ == nullptr || practice_)
        return;
    const std::chrono::year_month_day today = clock_.today();
    // A day's code finished after midnight no longer equals today, so it is recorded as an
    // ordinary game and does not mark the day as played.
    const bool todays = todaysCodeOf_ == today;
    statisticsProblem_ = statistics_->record({game_, today, todays, coachNamedCode_});
    if (todays && !statisticsProblem_)
        todaysCodeRecordedOn_ = today;
}

bool CodeBreakingSession::todaysCodeRecorded(std::chrono::year_month_day day) const
{
    // The session's own memory is asked first. Without statistics no day is ever marked, and so no
    // game becomes practice.
    return todaysCodeRecordedOn_ == day || (statistics_ != nullptr && statistics_->todaysCodeRecorded(day));
}

// With one code left, the codes that fit name it, and so does the coach's word on any other code
// typed: the player needs only try codes until the coach is silent.
bool CodeBreakingSession::noticeTheCoachNamingTheCode()
{
    // Returning false once the flag is set lets afterChange keep the game only at the command that
    // set it.
    if (coachNamedCode_ || game_.over() || game_.codesThatFit().size() != 1)
        return false;
    const std::optional<Code> typed = typedCode(typed_);
    const bool pointedOut = typed && isCodeOf(set_, *typed) && coachPartOn(CoachPart::cannotBeTheCode)
        && !whyNotTheCode(*typed, game_.guesses()).empty();
    coachNamedCode_ = codesThatFitShown() || pointedOut;
    return coachNamedCode_;
}

void CodeBreakingSession::tellListeners()
{
    board_.follow(game_.guesses());
    // Guesses reach the review only while it is wanted, so none of its work is prepared for a
    // player who has not asked for it.
    if (reviewWanted())
        review_.follow(game_.guesses());
    for (const std::function<void()>& listener : listeners_)
        listener();
}

} // namespace quaddig
