/*
 * Derives a day's puzzle, draws a random puzzle number and writes up a result, with no stored
 * state. The daily choice depends on the title and calendar date alone, so it repeats wherever it
 * is computed. A dated result opens with the same title and date wording that is hashed for the
 * number.
 */
#include "todays_puzzle.h"

#include "core/day_hash.h"
#include "core/text_pattern.h"

namespace quaddig {

PuzzleChoice todaysPuzzle(std::string_view programTitle, std::chrono::year_month_day date)
{
    const std::chrono::sys_days day(date);
    const long daysSinceEpoch = day.time_since_epoch().count();
    // Days before 1970 are negative and so may be their remainder; adding the size brings it into
    // range. With five kinds, say, day -1 gives -1, then 4.
    const auto kindIndex = std::size_t((daysSinceEpoch % long(puzzleKinds.size()) + long(puzzleKinds.size())) %
                                       long(puzzleKinds.size()));
    const unsigned weekday = std::chrono::weekday(day).iso_encoding();
    // ISO weekdays run from 1 for Monday to 7 for Sunday: 2027-01-02 gives 6, so hard.
    const PuzzleGrade grade = weekday <= 2 ? PuzzleGrade::easy : weekday <= 5 ? PuzzleGrade::medium : PuzzleGrade::hard;
    const std::string text = std::string(programTitle) + " puzzle " + isoDate(date);
    return {puzzleKinds[kindIndex], grade, std::uint32_t(splitMix64Finalised(fnv1a64(text)) % puzzleNumberLimit)};
}

std::uint32_t randomPuzzleNumber(RandomSource& random)
{
    return std::uint32_t(drawBelow(random, int(puzzleNumberLimit)));
}

std::string sharedResult(std::string_view programTitle, const PuzzleChoice& choice,
                         std::optional<std::chrono::year_month_day> today, const PuzzleResult& result)
{
    std::string text = std::string(programTitle) + " puzzle " +
                       (today ? isoDate(*today) : std::to_string(choice.number)) + ": " +
                       std::string(englishName(choice.kind)) + ", " + std::string(englishName(choice.grade)) + "\n";
    const std::string tries = englishCount("try", "tries")(result.tries);
    text += (result.solved ? "Solved in " : "Not solved after ") + tries + "\n";
    for (int tryNumber = 1; tryNumber <= result.tries; ++tryNumber)
        text += result.solved && tryNumber == result.tries ? "✓" : "✗";
    return text + "\n";
}

} // namespace quaddig
