#pragma once

#include "coach.h"
#include "code_breaking_game.h"
#include "guess_board.h"
#include "review_schedule.h"
#include "session_services.h"

#include "core/random.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace quaddig {

// The session's words, English unless the window gives them in the player's language.
struct CodeBreakingSessionTexts {
    static constexpr char translationContext[] = "CodeBreakingSessionTexts";
    CodeBreakingTexts game;
    CoachTexts coach;
    // Why the game that ended could not be recorded, as %1.
    std::string notInStatistics = playerText("CodeBreakingSessionTexts", "This game is not in your statistics: %1");
    // A game left for another once a guess was made, with its code as %1.
    std::string leftGivenUp =
        playerText("CodeBreakingSessionTexts", "The game before counts as given up: its code was %1.");
    // The end of a game of today's code played again.
    std::string practiceNotCounted =
        playerText("CodeBreakingSessionTexts", "Practice: today's code counts once a day, on its first game.");
    // The end of a game in which the coach named the code.
    std::string coachNamedCode =
        playerText("CodeBreakingSessionTexts", "The coach named the code: the game counts as helped, as with a hint.");
    // Why the game kept from the last run could not be brought back, as %1.
    std::string keptGameLost =
        playerText("CodeBreakingSessionTexts", "The game kept from the last time could not be brought back: %1");

    // Each text of its own, for the window to give in the player's language.
    auto all() { return std::tie(notInStatistics, leftGivenUp, practiceNotCounted, coachNamedCode, keptGameLost); }
};

// Guess my code in progress, between the game below and the window above: the game, the coach's
// parts, the digit notes, what is typed, the end of each game recorded once, and what the review
// has still to work out. Each command is one thing the player does, and has one shape: what it
// changes, then the game kept and its end recorded, then every listener told; the window shows the
// session again from the queries.
class CodeBreakingSession {
public:
    // `title` names the program in refusals. The coach's parts are read from `preferences` and
    // written back there; today's code follows `clock`. All three must outlive the session.
    CodeBreakingSession(CodeSet set, std::string title, RandomSource& random, CoachPreferences& preferences,
                        const Clock& clock);

    // Called after every command.
    void onChange(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // From now on each game that ends goes on record in `statistics`, which must outlive the session.
    void recordGamesIn(CodeBreakingStatistics& statistics) { statistics_ = &statistics; }
    // From now on the game in progress is kept by `keeper`, which must outlive the session.
    void keepGamesIn(CodeBreakingKeeper& keeper) { keeper_ = &keeper; }

    // The game that `kept` holds, as the player left it, in place of the game in progress, and
    // kept by this session from now on; false, and nothing changed, unless it is a game of this
    // session's codes that goes on.
    bool resume(const CodeBreakingRecord& kept);
    // The game kept from an earlier run could not be read, for the reason `why`: told until the
    // next game.
    void keptGameLost(std::string why);

    // The player typed into the field: what a guess would now take, without the spaces around it
    // that a pasted code may bring.
    void editGuess(std::string typed);
    // The text typed, as a guess: scored and the field emptied, or refused, the text left to be
    // corrected.
    void guessTyped();
    void takeHint();
    // "Show the code".
    void giveUp();
    // Another game, of a code drawn or of today's: the notes of the game before forgotten. A game
    // left once a guess was made counts as given up; the window asks first (leavingGivesUp()).
    void newCode();
    void todaysCode();
    void moveNoteOn(int digit);
    // "Copy result": what goes to the clipboard, once the game is over; empty before.
    std::string copyResult();
    // Nothing while the part is not available.
    void setCoachPart(CoachPart part, bool on);
    // The board steps back or on to the codes that fit after the first `guesses` guesses, while it
    // can step.
    void showBoardAfter(int guesses);
    // The result of the review's work that reviewWork() handed out.
    void reviewWorkedOut(ReviewResult result);

    const CodeBreakingGame& game() const { return game_; }
    const std::string& typedGuess() const { return typed_; }
    // What a guess is, said where it is typed: "four different digits" in Quaddig.
    std::string guessPlaceholder(const CodeBreakingTexts& texts = {}) const;
    // The control that the player goes on with: the field while the game goes on, "New code" once
    // it is over.
    bool focusOnNewCode() const { return game_.over(); }
    bool coachPartOn(CoachPart part) const { return coachParts_[std::size_t(part)]; }
    // The part can be turned on or off: what the scores prove shows on the digit notes, and so only
    // with them.
    bool coachPartAvailable(CoachPart part) const
    {
        return part != CoachPart::provedDigits || coachPartOn(CoachPart::digitNotes);
    }
    // The last command ended the game.
    bool gameJustEnded() const { return justEnded_; }
    // The game in progress is of today's code.
    bool playingTodaysCode() const { return todaysCodeOf_.has_value(); }
    // The day whose code the game is, when it is today's code.
    const std::optional<std::chrono::year_month_day>& todaysCodeOf() const { return todaysCodeOf_; }
    // The game is of a day's code after its first game that day, and goes on no record.
    bool practice() const { return practice_; }
    // Leaving the game for another, or showing the code, gives up a game in which the player
    // guessed: what the player is asked first.
    bool leavingGivesUp() const { return !game_.guesses().empty() && !game_.over(); }
    // The coach named the code in this game: the codes that fit with one left, or a code that
    // cannot be the code while one is left. The game goes on record as helped.
    bool coachNamedCode() const { return coachNamedCode_; }

    // The line under the field: why the guess was refused, until the player types again; why the
    // game that ended is not in the statistics, until the next game; or why the code typed cannot
    // be the code, when the coach points it out.
    std::string note(const CodeBreakingSessionTexts& texts = {}) const;
    bool canGuess() const { return !game_.over(); }
    bool canGiveUp() const { return !game_.over(); }
    bool canCopyResult() const { return game_.over(); }
    // What "Copy result" copies, once the game is over: empty before.
    std::string copiedResult() const;
    // The last command copied the result.
    bool resultCopied() const { return resultCopied_; }

    bool hintsOffered() const { return coachPartOn(CoachPart::hints); }
    bool canTakeHint() const { return hintsOffered() && !game_.over() && !game_.hint(); }
    // The hint taken at this turn shows, or how many were taken while the game goes on.
    bool hintLineShown() const;

    // The codes that fit are counted beside each guess.
    bool fittingCountsShown() const { return coachPartOn(CoachPart::codesThatFit); }
    // The codes that fit all scores are told under the list.
    bool codesThatFitShown() const;

    bool digitNotesShown() const { return coachPartOn(CoachPart::digitNotes); }
    const DigitNotes& digitNotes() const { return digitNotes_; }
    // What the scores prove of each digit, when the coach shows it; all open otherwise.
    std::array<DigitProof, 10> digitProofsShown() const;
    // The player's note on `digit` says the opposite of what the scores are shown to prove.
    bool noteContradictsProof(int digit) const;

    // The player's board: every code of the game, and what each guess ruled out.
    const GuessBoard& board() const { return board_; }
    // The board paints the codes that fit after each guess: once the game is over, or while the
    // coach's part asks for it.
    bool boardShowsFitting() const { return game_.over() || coachPartOn(CoachPart::fittingOnBoard); }
    // The player can step the board through the guesses: it shows the codes that fit, and there
    // is a guess.
    bool canStepBoard() const { return boardShowsFitting() && game_.guessCount() > 0; }
    // The guesses whose codes that fit the board shows: every guess, until the player steps back.
    int boardGuessesShown() const;

    // The review shows: it is over, or the player asked for a live one, and there is a guess.
    bool reviewShown() const;
    // The review as far as it is worked out for the guesses of the game.
    const ReviewResult& review() const { return review_.shown(); }
    // The review shows the game's every guess, none still being worked out.
    bool reviewUpToDate() const;
    // The next piece of the review's work to run, when it is wanted, and only one at a time; its
    // result comes back by reviewWorkedOut().
    std::optional<ReviewWork> reviewWork();

    // The game in progress as a keeper keeps it.
    CodeBreakingRecord record() const;
    // Why the keeper could not keep the game in progress, the first time it could not.
    const std::optional<std::string>& keepingProblem() const { return keepingProblem_; }

private:
    void startGame(std::optional<Code> code);
    // Every command ends in one of these. After a move in the game or the notes: the game kept,
    // its end recorded once, the listeners told; after any other command, the listeners told.
    void afterMove(bool wasOver);
    void afterChange();
    void keepGameInProgress();
    void recordEndedGame();
    bool todaysCodeRecorded(std::chrono::year_month_day day) const;
    // True when the coach named the code at the last command, and not before.
    bool noticeTheCoachNamingTheCode();
    bool reviewWanted() const;
    void tellListeners();

    CodeSet set_;
    std::string title_;
    CodeBreakingGame game_;
    CoachPreferences& preferences_;
    const Clock& clock_;
    CodeBreakingStatistics* statistics_ = nullptr;
    CodeBreakingKeeper* keeper_ = nullptr;
    std::array<bool, everyCoachPart.size()> coachParts_{};
    DigitNotes digitNotes_;
    std::optional<std::chrono::year_month_day> todaysCodeOf_;
    bool practice_ = false;
    bool coachNamedCode_ = false;
    // The code of the game that the player left for this one, given up.
    std::optional<Code> leftGivenUp_;
    // The last day whose code this session recorded.
    std::optional<std::chrono::year_month_day> todaysCodeRecordedOn_;
    std::string typed_;
    // The last refusal stands until the player types again.
    bool refusalStands_ = false;
    bool justEnded_ = false;
    bool resultCopied_ = false;
    // Why the game that ended is not in the statistics.
    std::optional<std::string> statisticsProblem_;
    std::optional<std::string> keptGameLost_;
    // This session kept a game that it has not forgotten since.
    bool keptAGame_ = false;
    std::optional<std::string> keepingProblem_;
    ReviewSchedule review_;
    GuessBoard board_;
    // The guesses the player stepped the board back to; nothing while it follows the newest.
    std::optional<int> boardStep_;
    std::vector<std::function<void()>> listeners_;
};

} // namespace quaddig
