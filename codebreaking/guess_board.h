#pragma once

#include "scored_guess.h"

#include "core/codes.h"
#include "core/text_pattern.h"
#include "display/canvas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace quaddig {

// The board's words, English unless the window gives them in the player's language.
struct GuessBoardTexts {
    static constexpr char translationContext[] = "GuessBoardTexts";
    // A code as the board tells it: the code alone while the codes that fit stay hidden.
    std::string code = "%1";
    // A code that the game's codes leave out, as Quaddig's with a repeated digit.
    //: a code on the board
    std::string notACode = playerText("GuessBoardTexts", "%1 is not a code of this game");
    // A code that fits, after how many guesses.
    //: a code on the board, the guesses
    std::string fits = playerText("GuessBoardTexts", "%1 fits the scores of %2");
    // A code, the number of the guess that ruled it out, that guess and its score.
    //: a code on the board, the guess's number, the guess, its score
    std::string ruledOut = playerText("GuessBoardTexts", "%1 was ruled out by guess %2 (%3, %4)");
    // How many codes fit after the guesses shown.
    CountedPhrase codesFit = englishCount("code fits", "codes fit");
    CountedPhrase guesses = englishCount("guess", "guesses");

    // Each text above given by playerText, for the window to give in the player's language.
    auto all() { return std::tie(notACode, fits, ruledOut); }
};

// The player's mosaic in Guess my code: every code of the game, and for each the number of the
// guesses it fits, from which follow the codes that fit after each guess and the guess whose
// score ruled each code out.
class GuessBoard {
public:
    explicit GuessBoard(CodeSet set);

    // Brought up to `guesses`: what it followed of them already stays, the rest is worked out.
    void follow(std::span<const ScoredGuess> guesses);

    CodeSet codeSet() const { return set_; }
    const std::vector<ScoredGuess>& guesses() const { return guesses_; }
    int guessCount() const { return int(guesses_.size()); }
    bool isCodeOfGame(Code code) const { return fitted_[std::size_t(code.number())] >= 0; }
    // `code` is a code of the game that fits the scores of the first `guesses` guesses.
    bool fitsAfter(Code code, int guesses) const { return fitted_[std::size_t(code.number())] >= guesses; }
    // How many codes of the game fit the scores of the first `guesses` guesses.
    int fittingAfter(int guesses) const { return fittingCounts_[std::size_t(guesses)]; }
    // The number, from 1, of the guess whose score ruled `code` out; nothing for a code that fits
    // every score, or that is not of the game.
    std::optional<int> ruledOutBy(Code code) const;

    // What the cell of `code` says after the first `guesses` guesses: with `fittingShown`, whether it
    // fits or which guess ruled it out; else the code alone.
    std::string cellText(Code code, int guesses, bool fittingShown, const GuessBoardTexts& texts = {}) const;
    // The board as a screen reader reads it: "24 codes fit".
    std::string fittingText(int guesses, const GuessBoardTexts& texts = {}) const;

private:
    CodeSet set_;
    std::vector<ScoredGuess> guesses_;
    // For each code number, how many of the first guesses the code fits in a row; -1 for a number
    // that is not a code of the game.
    std::array<std::int16_t, 10000> fitted_{};
    // After 0, 1, 2... guesses.
    std::vector<int> fittingCounts_;
};

// How the board's cells are drawn: framed as on the game's board, or filled whole.
enum class BoardCells { framed, filledWhole };

// The fewest pixels a cell takes for its frame to be drawn. A frame on every side of a smaller cell
// would leave little of its colour (one pixel in nine at three pixels a cell, and the board would
// read as grey), so smaller cells are filled whole in their colour.
inline constexpr int leastFramedCellPitch = 6;
constexpr BoardCells boardCellsAt(int cellPitch)
{
    return cellPitch >= leastFramedCellPitch ? BoardCells::framed : BoardCells::filledWhole;
}

// The board after the first `guesses` guesses, drawn as the game's board is: the grid, the codes of
// the game in sky blue and, with `fittingShown`, the codes that fit after each guess over them in
// the colour of its turn. Cells filled whole have no frame: the pen is left in the last brush's
// colour.
void drawGuessBoard(Canvas& canvas, const GuessBoard& board, int guesses, bool fittingShown,
                    BoardCells cells = BoardCells::framed);
// The board with the codes that fit each guess alone over the codes of the game, guess after guess
// in the colour of its turn: a puzzle's clues, each on its own, where together they would name the
// code.
void drawEachGuessAlone(Canvas& canvas, const GuessBoard& board, BoardCells cells = BoardCells::framed);

} // namespace quaddig
