#pragma once

#include "game_review.h"
#include "scored_guess.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quaddig {

// The review as it was worked out for a game's guesses.
struct ReviewResult {
    std::vector<ScoredGuess> guesses;
    std::vector<GuessReview> rows;
    // None before the first guess.
    std::optional<PerfectPlayComparison> comparison;
};

// A piece of the review's work, to be run once, on any thread: it touches nothing but the review
// that it brings up to date, which no one else touches while it runs.
using ReviewWork = std::function<ReviewResult()>;

// What the review of a game has still to work out. A row can take seconds (GameReview), so the
// work is handed out to be run elsewhere, one piece at a time, and its result handed back; what
// shows is always the review of the guesses followed, or of none until it is worked out.
class ReviewSchedule {
public:
    explicit ReviewSchedule(CodeSet set);

    // From now on the review is to show `guesses`, the game's, the first first.
    void follow(const std::vector<ScoredGuess>& guesses) { followed_ = guesses; }
    // The work that brings the review up to the guesses followed, when it is behind them and no
    // work is out.
    std::optional<ReviewWork> nextWork();
    // The result of the work handed out: shown when it is of the guesses followed by now, else
    // dropped for the next work.
    void workedOut(ReviewResult result);

    // What shows is of the guesses followed, and no work is out.
    bool upToDate() const { return !workOut_ && shown_.guesses == followed_; }
    const ReviewResult& shown() const { return shown_; }

private:
    // Only the work out touches the review.
    std::shared_ptr<GameReview> review_;
    std::vector<ScoredGuess> followed_;
    bool workOut_ = false;
    ReviewResult shown_;
};

} // namespace quaddig
