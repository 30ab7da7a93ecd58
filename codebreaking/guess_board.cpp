#include "guess_board.h"

#include "core/scoring.h"
#include "core/text_pattern.h"
#include "display/board.h"

#include <algorithm>

namespace quaddig {
namespace {

// Draws on another canvas with every rectangle's outline in its brush: each cell filled whole.
class WholeCells final : public Canvas {
public:
    explicit WholeCells(Canvas& canvas) : canvas_(canvas) {}

    void setBrush(Colour colour) override
    {
        canvas_.setBrush(colour);
        canvas_.setPen(colour);
    }
    Colour brush() const override { return canvas_.brush(); }
    void setPen(Colour) override {}
    void setFontSize(int points) override { canvas_.setFontSize(points); }
    void setBold(bool bold) override { canvas_.setBold(bold); }
    void rectangle(Rect rect) override { canvas_.rectangle(rect); }
    void text(int x, int y, std::string_view utf8) override { canvas_.text(x, y, utf8); }

private:
    Canvas& canvas_;
};

void drawCells(Canvas& canvas, const GuessBoard& board, int guesses, bool fittingShown)
{
    mozz1(canvas);
    paintCodeSet(canvas, board.codeSet());
    if (!fittingShown)
        return;
    for (int turn = 0; turn < guesses; ++turn) {
        turnColour(canvas, turn);
        for (Code code : codesOf(board.codeSet()))
            if (board.fitsAfter(code, turn + 1))
                paintCell(canvas, code.number());
    }
}

} // namespace

GuessBoard::GuessBoard(CodeSet set) : set_(set), fittingCounts_{codeSetSize(set)}
{
    fitted_.fill(-1);
    for (Code code : codesOf(set))
        fitted_[std::size_t(code.number())] = 0;
}

void GuessBoard::follow(std::span<const ScoredGuess> guesses)
{
    const auto kept = std::size_t(std::mismatch(guesses_.begin(), guesses_.end(), guesses.begin(), guesses.end()).first
                                  - guesses_.begin());
    if (kept < guesses_.size()) {
        guesses_.resize(kept);
        fittingCounts_.resize(kept + 1);
        for (std::int16_t& fitted : fitted_)
            fitted = std::min<std::int16_t>(fitted, std::int16_t(kept));
    }
    for (std::size_t next = kept; next < guesses.size(); ++next) {
        const ScoredGuess& scored = guesses[next];
        const auto before = std::int16_t(next);
        int fitting = 0;
        for (Code code : codesOf(set_)) {
            std::int16_t& fitted = fitted_[std::size_t(code.number())];
            if (fitted == before && scoreCodes(scored.guess, code) == scored.score) {
                ++fitted;
                ++fitting;
            }
        }
        guesses_.push_back(scored);
        fittingCounts_.push_back(fitting);
    }
}

std::optional<int> GuessBoard::ruledOutBy(Code code) const
{
    const int fitted = fitted_[std::size_t(code.number())];
    if (fitted < 0 || fitted >= guessCount())
        return std::nullopt;
    return fitted + 1;
}

std::string GuessBoard::cellText(Code code, int guesses, bool fittingShown, const GuessBoardTexts& texts) const
{
    const std::string codeText = code.text().utf8();
    if (!isCodeOfGame(code))
        return fillPattern(texts.notACode, {codeText});
    if (!fittingShown)
        return fillPattern(texts.code, {codeText});
    const std::optional<int> ruledOut = ruledOutBy(code);
    if (!ruledOut || *ruledOut > guesses)
        return fillPattern(texts.fits, {codeText, texts.guesses(guesses)});
    const ScoredGuess& by = guesses_[std::size_t(*ruledOut - 1)];
    return fillPattern(texts.ruledOut,
                       {codeText, std::to_string(*ruledOut), by.guess.text().utf8(), scoreCaption(by.score)});
}

std::string GuessBoard::fittingText(int guesses, const GuessBoardTexts& texts) const
{
    return texts.codesFit(fittingAfter(guesses));
}

void drawGuessBoard(Canvas& canvas, const GuessBoard& board, int guesses, bool fittingShown, BoardCells cells)
{
    if (cells == BoardCells::framed)
        return drawCells(canvas, board, guesses, fittingShown);
    WholeCells whole(canvas);
    drawCells(whole, board, guesses, fittingShown);
}

void drawEachGuessAlone(Canvas& canvas, const GuessBoard& board, BoardCells cells)
{
    if (cells == BoardCells::filledWhole) {
        WholeCells whole(canvas);
        return drawEachGuessAlone(whole, board, BoardCells::framed);
    }
    mozz1(canvas);
    paintCodeSet(canvas, board.codeSet());
    for (int turn = 0; turn < board.guessCount(); ++turn) {
        const ScoredGuess& scored = board.guesses()[std::size_t(turn)];
        turnColour(canvas, turn);
        for (Code code : codesOf(board.codeSet()))
            if (scoreCodes(scored.guess, code) == scored.score)
                paintCell(canvas, code.number());
    }
}

} // namespace quaddig
