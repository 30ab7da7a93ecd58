/*
 * Replays a game against the codes still possible and rates each guess beside the best known play.
 * follow keeps the rows that still match the game, drops the rest and reviews each new guess in
 * turn. Each review narrows inPlay_ for the next, so guesses must come in the order played.
 * comparison and closingLine then sum up the whole game.
 */
#include "game_review.h"

#include "hint.h"

#include "strategy/partition.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace quaddig {
namespace {

// The result is exact only when both figures are.
FigureSource weaker(FigureSource a, FigureSource b)
{
    return a == FigureSource::exact ? b : a;
}

// The figures of a row from the guesses in all over the codes before it: the fewest, and with the
// row's guess first. Where the fewest are only estimated, the player's own guess may beat the
// strategy's, and is then the best known.
void setFigures(GuessReview& row, PlayFigure fewest, PlayFigure withTheGuess)
{
    const double codes = row.codesBefore;
    const long best = fewest.source == FigureSource::exact
        ? fewest.guessesInAll
        : std::min(fewest.guessesInAll, withTheGuess.guessesInAll);
    row.bits = std::log2(codes / row.codesAfter);
    // The totals count this guess once for each code, so taking the codes away leaves the guesses
    // still to come. With 10 codes, 23 in all with the guess and an exact fewest of 21, that gives
    // 1.3 after it, 1.1 at best and a cost of 0.2.
    row.guessesAfter = (withTheGuess.guessesInAll - codes) / codes;
    row.bestGuessesAfter = (best - codes) / codes;
    row.cost = double(withTheGuess.guessesInAll - best) / codes;
    row.source = weaker(fewest.source, withTheGuess.source);
}

// Over `inPlay`, each code as likely, the codes that the hint's guess leaves: the sum of its parts'
// squares over their whole, the winning part counted too, as the player's own count is.
double hintCodesAfter(CodeSet set, std::span<const Code> inPlay, std::span<const Code> guessesAsked)
{
    const std::optional<Hint> hint = hintFor(set, inPlay, guessesAsked);
    if (!hint)
        return 0;
    // Parts of 5, 3 and 2 codes give 25 + 9 + 4 = 38 over 10, so 3.8 codes are left on average.
    double squares = 0;
    for (const auto& part : partition(hint->guess, inPlay))
        squares += double(part.size()) * double(part.size());
    return squares / double(inPlay.size());
}

} // namespace

GameReview::GameReview(CodeSet set) : perfectPlay_(set)
{
    const auto everyCode = codesOf(set);
    inPlay_.assign(everyCode.begin(), everyCode.end());
}

void GameReview::follow(std::span<const ScoredGuess> guesses)
{
    // With rows A, B, C and guesses A, B, D, E, two are alike: C is dropped, then D and E are
    // reviewed. Nothing is worked out again for an unchanged list.
    std::size_t alike = 0;
    while (alike < rows_.size() && alike < guesses.size() && rows_[alike].guess == guesses[alike].guess
           && rows_[alike].score == guesses[alike].score)
        ++alike;
    backTo(alike);
    for (std::size_t index = rows_.size(); index < guesses.size(); ++index)
        review(guesses[index]);
}

std::optional<PerfectPlayComparison> GameReview::comparison() const
{
    if (rows_.empty())
        return std::nullopt;
    const GuessReview& first = rows_.front();
    const bool foundAtOnce = responseIndex(first.score) == winningResponse;
    // An average over the codes the first answer left, to which the first guess is added below: 60
    // guesses over 20 codes make 3, so 4 in all. The test also avoids dividing by zero.
    const double stillNeeded =
        foundAtOnce || first.codesAfter == 0 ? 0 : double(afterFirstAnswer_.guessesInAll) / first.codesAfter;
    return PerfectPlayComparison{int(rows_.size()), responseIndex(rows_.back().score) == winningResponse,
                                 1 + stillNeeded, afterFirstAnswer_.source};
}

void GameReview::backTo(std::size_t rowCount)
{
    if (rowCount == rows_.size())
        return;
    // codesBefore_ holds the codes in play before each row, so the entry of the first dropped row
    // is the state to return to. It must be read before the resize.
    inPlay_ = codesBefore_[rowCount];
    rows_.resize(rowCount);
    codesBefore_.resize(rowCount);
    guessesAsked_.resize(rowCount);
}

void GameReview::review(const ScoredGuess& scored)
{
    GuessReview row{.guess = scored.guess, .score = scored.score, .codesBefore = int(inPlay_.size())};
    std::vector<Code> inPlayAfter = partition(scored.guess, inPlay_)[std::size_t(responseIndex(scored.score))];
    row.codesAfter = int(inPlayAfter.size());
    row.hintCodesAfter = hintCodesAfter(perfectPlay_.codeSet(), inPlay_, guessesAsked_);
    // A score that no code in play would give leaves no codes, and the figures keep their defaults
    // rather than divide by zero.
    if (row.codesAfter > 0)
        setFigures(row, perfectPlay_.fewestGuesses(inPlay_, guessesAsked_),
                   perfectPlay_.guessesWith(scored.guess, inPlay_, guessesAsked_));
    guessesAsked_.push_back(scored.guess);
    codesBefore_.push_back(std::exchange(inPlay_, std::move(inPlayAfter)));
    // rows_ is still empty only for the first guess, so this must stay ahead of the push_back
    // below.
    if (rows_.empty())
        afterFirstAnswer_ = perfectPlay_.fewestGuesses(inPlay_, guessesAsked_);
    rows_.push_back(row);
}

std::string closingLine(const PerfectPlayComparison& comparison, const ReviewTexts& texts)
{
    return fillPattern(comparison.found ? texts.found : texts.notFound,
                       {texts.guesses(comparison.guessesTaken), texts.figure(comparison.perfectPlayAverage),
                        comparison.source == FigureSource::exact ? texts.proved : texts.estimated});
}

std::string twoDecimals(double figure)
{
    char digits[32];
    // to_chars ignores the locale and writes no terminating zero, so the string is built up to the
    // returned end: 3.14159 gives "3.14".
    const auto end = std::to_chars(digits, digits + sizeof digits, figure, std::chars_format::fixed, 2).ptr;
    return std::string(digits, end);
}

} // namespace quaddig
