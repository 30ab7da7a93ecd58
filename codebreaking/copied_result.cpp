// Apart from today's code, so that the reader of a kept game stands without the game.

#include "todays_code.h"

#include "core/text_pattern.h"

namespace quaddig {
namespace {

// "4 guesses", "4 guesses, 1 hint", "given up after 3 guesses".
std::string howItEnded(const CodeBreakingGame& game)
{
    const std::string guessesTaken = englishCount("guess", "guesses")(game.guessCount());
    if (game.givenUp())
        return "given up after " + guessesTaken;
    if (game.hintsTaken() > 0)
        return guessesTaken + ", " + englishCount("hint", "hints")(game.hintsTaken());
    return guessesTaken;
}

} // namespace

std::string copiedResult(const CodeBreakingGame& game, std::chrono::year_month_day date)
{
    if (!game.over())
        return {};
    std::string result =
        std::string(programTitle(game.codeSet())) + " " + isoDate(date) + ": " + howItEnded(game) + "\n";
    for (const ScoredGuess& scored : game.guesses())
        result += scoreSymbols(scored.score) + "\n";
    return result;
}

} // namespace quaddig
