#pragma once

#include "perfect_play.h"
#include "scored_guess.h"

#include "core/text_pattern.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace quaddig {

// One guess of the player's looked back on: what its answer told, and what the guess cost against
// the best guess in the same position. The figures after a guess are averages over the codes that
// fit before it, each as likely to be the code, with perfect play after the guess.
struct GuessReview {
    Code guess;
    Score score;
    int codesBefore = 0;
    int codesAfter = 0;
    // log2(codesBefore / codesAfter).
    double bits = 0;
    // The guesses still needed after this one.
    double guessesAfter = 0;
    // The same after the best guess in the position.
    double bestGuessesAfter = 0;
    // guessesAfter - bestGuessesAfter, never below 0: 0 for a best guess, 1 for a guess that
    // tells nothing. Worked out from the whole numbers of guesses, so a best guess costs exactly 0.
    double cost = 0;
    // The codes that the hint's guess in the same position would leave, on average over the codes
    // before: what the player's codesAfter stands beside.
    double hintCodesAfter = 0;
    // Exact when both figures are proved. Otherwise a figure not proved is the mean strategy's,
    // never below perfect play's, and the best is the better of the strategy's guess and this one.
    FigureSource source = FigureSource::exact;
};

// The game beside perfect play from its first guess: perfect play that asks the same first guess
// and hears the same answer, then needs on average over the codes that fit that answer (the code
// among them) `perfectPlayAverage` guesses in all, the first included. So the player's choice of
// first guess and the luck of its answer are left out, and both sides know the same after it.
struct PerfectPlayComparison {
    int guessesTaken = 0;
    bool found = false;
    double perfectPlayAverage = 0;
    FigureSource source = FigureSource::exact;
};

// A figure with two decimals, "0.00", whatever the locale.
std::string twoDecimals(double figure);

// The closing line's words, English unless the window gives them in the player's language.
struct ReviewTexts {
    static constexpr char translationContext[] = "ReviewTexts";
    // The guesses taken as %1, perfect play's average as %2, and how it is known as %3.
    //: the guesses taken, perfect play's average, how it is known
    std::string found = playerText(
        "ReviewTexts", "Found in %1. Perfect play from the same first guess and answer needs %2 on average%3.");
    //: the guesses taken, perfect play's average, how it is known
    std::string notFound = playerText(
        "ReviewTexts", "%1 so far. Perfect play from the same first guess and answer needs %2 on average%3.");
    std::string proved = playerText("ReviewTexts", " (proved)");
    std::string estimated = playerText("ReviewTexts", " (the mean strategy's figure, not proved)");
    CountedPhrase guesses = englishCount("guess", "guesses");
    // A figure with two decimals, as the player's language writes it: "4.80", "4,80".
    std::function<std::string(double)> figure = twoDecimals;

    // Each text above given by playerText, for the window to give in the player's language.
    auto all() { return std::tie(found, notFound, proved, estimated); }
};

// The review of a game, one row a guess. Its work calls follow() with the game's guesses after
// every guess for a live review, or once after the game: the rows of the guesses that it already
// reviewed are kept, and the rest worked out again, so a new game starts the review again. A row
// takes 6 ms on average in Quaddig (50 ms at most) and 0.16 s in Quaddig2, where a first guess
// with a repeated digit takes up to 2 s: the session hands the work out (review_schedule.h), and
// the window runs it off its own thread.
class GameReview {
public:
    explicit GameReview(CodeSet set);

    // `guesses` are the game's, the first first, each scored against the code.
    void follow(std::span<const ScoredGuess> guesses);

    const std::vector<GuessReview>& rows() const { return rows_; }
    // None before the first guess.
    std::optional<PerfectPlayComparison> comparison() const;

private:
    void backTo(std::size_t rowCount);
    void review(const ScoredGuess& scored);

    PerfectPlay perfectPlay_;
    std::vector<GuessReview> rows_;
    std::vector<Code> guessesAsked_;
    // Before each row's guess, and now.
    std::vector<std::vector<Code>> codesBefore_;
    std::vector<Code> inPlay_;
    // After the first answer, the guesses in all that perfect play still needs.
    PlayFigure afterFirstAnswer_;
};

// "Found in 6 guesses. Perfect play from the same first guess and answer needs 5.43 on average
// (proved)."
std::string closingLine(const PerfectPlayComparison& comparison, const ReviewTexts& texts = {});


} // namespace quaddig
