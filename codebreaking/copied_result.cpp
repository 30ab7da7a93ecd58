// Apart from today's code, so that the reader of a kept game stands without the game.

#include "todays_code.h"

#include "core/text_pattern.h"

namespace quaddig {
namespace {

// "4 guesses", "4 guesses, 1 hint", "4 guesses, the coach named the code", "given up after 3
// guesses".
std::string howItEnded(const CodeBreakingGame& game, bool coachNamedCode)
{
    const std::string guessesTaken = englishCount("guess", "guesses")(game.guessCount());
    if (game.givenUp())
        return "given up after " + guessesTaken;
    std::string ended = guessesTaken;
    if (game.hintsTaken() > 0)
        ended += ", " + englishCount("hint", "hints")(game.hintsTaken());
    if (coachNamedCode)
        ended += ", the coach named the code";
    return ended;
}

} // namespace

std::string copiedResult(const CodeBreakingGame& game, std::optional<std::chrono::year_month_day> todaysCodeOf,
                         const SharedGameNotes& notes)
{
    if (!game.over())
        return {};
    std::string result = std::string(programTitle(game.codeSet()));
    if (todaysCodeOf)
        result += " " + isoDate(*todaysCodeOf) + (notes.practice ? ", practice" : "");
    result += ": " + howItEnded(game, notes.coachNamedCode) + "\n";
    for (const ScoredGuess& scored : game.guesses())
        result += scoreSymbols(scored.score) + "\n";
    return result;
}

} // namespace quaddig
