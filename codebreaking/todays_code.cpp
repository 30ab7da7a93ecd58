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

std::string_view programTitle(CodeSet set)
{
    return set == CodeSet::distinctDigits ? "Quaddig" : "Quaddig2";
}

Code todaysCode(CodeSet set, std::chrono::year_month_day date)
{
    const std::string text = std::string(programTitle(set)) + " " + isoDate(date);
    const auto codes = codesOf(set);
    return codes[std::size_t(splitMix64Finalised(fnv1a64(text)) % codes.size())];
}

std::string scoreSymbols(Score score)
{
    std::string symbols;
    for (int bull = 0; bull < score.bulls; ++bull)
        symbols += "●";
    for (int cow = 0; cow < score.cows; ++cow)
        symbols += "○";
    for (int neither = score.bulls + score.cows; neither < 4; ++neither)
        symbols += "·";
    return symbols;
}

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
