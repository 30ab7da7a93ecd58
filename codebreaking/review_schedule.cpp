/*
 * Hands out the review's work one piece at a time, and keeps a result only if its guesses are
 * still the ones followed.
 */
#include "review_schedule.h"

#include <utility>

namespace quaddig {

ReviewSchedule::ReviewSchedule(CodeSet set) : review_(std::make_shared<GameReview>(set)) {}

std::optional<ReviewWork> ReviewSchedule::nextWork()
{
    if (workOut_ || upToDate())
        return std::nullopt;
    workOut_ = true;
    // Copies the guesses, so a later follow() cannot change work already running.
    return [review = review_, guesses = followed_] {
        review->follow(guesses);
        return ReviewResult{guesses, review->rows(), review->comparison()};
    };
}

void ReviewSchedule::workedOut(ReviewResult result)
{
    workOut_ = false;
    if (result.guesses == followed_)
        shown_ = std::move(result);
}

} // namespace quaddig
