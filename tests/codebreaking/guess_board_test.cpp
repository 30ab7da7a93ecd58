// The player's board in Guess my code: which codes fit after each guess and which guess ruled
// each code out, against a count of its own, and the board drawn as the game's board is.

#include "codebreaking/guess_board.h"

#include "display/board.h"
#include "display/palette.h"
#include "display/raster_canvas.h"

#include "plain_play.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quaddig {
namespace {

using testing::Position;
using testing::plainCodeSet;
using testing::plainScore;

// The guesses of a position scored against its code by the plain scorer.
std::vector<ScoredGuess> scored(const Position& position)
{
    std::vector<ScoredGuess> guesses;
    for (Code guess : position.guesses)
        guesses.push_back({guess, plainScore(guess, position.code), 0});
    return guesses;
}

// How many of the guesses, from the first on, `code` scores as the code did.
int plainlyFitted(Code code, const std::vector<ScoredGuess>& guesses)
{
    int fitted = 0;
    while (fitted < int(guesses.size()) && plainScore(guesses[std::size_t(fitted)].guess, code) ==
                                               guesses[std::size_t(fitted)].score)
        ++fitted;
    return fitted;
}

class GuessBoardCases : public ::testing::TestWithParam<Position> {};

TEST_P(GuessBoardCases, FitsAndRulesOutAsAPlainCountDoesAfterEachGuess)
{
    const Position& position = GetParam();
    const std::vector<ScoredGuess> guesses = scored(position);
    GuessBoard board(position.set);
    const std::vector<Code> codes = plainCodeSet(position.set);
    for (int shown = 0; shown <= int(guesses.size()); ++shown) {
        board.follow(std::span(guesses).first(std::size_t(shown)));
        ASSERT_EQ(board.guessCount(), shown);
        for (int after = 0; after <= shown; ++after) {
            int fitting = 0;
            for (Code code : codes) {
                const int fitted = std::min(plainlyFitted(code, guesses), shown);
                ASSERT_EQ(board.fitsAfter(code, after), fitted >= after) << code << " after " << after;
                fitting += fitted >= after ? 1 : 0;
                const std::optional<int> ruledOut = fitted < shown ? std::optional(fitted + 1) : std::nullopt;
                ASSERT_EQ(board.ruledOutBy(code), ruledOut) << code;
            }
            EXPECT_EQ(board.fittingAfter(after), fitting) << "after " << after << " of " << shown;
        }
    }
    EXPECT_TRUE(board.fitsAfter(position.code, board.guessCount()));
    int outside = 0;
    for (int number = 0; number < 10000; ++number)
        if (!board.isCodeOfGame(Code(number))) {
            ++outside;
            EXPECT_FALSE(board.fitsAfter(Code(number), 0));
            EXPECT_EQ(board.ruledOutBy(Code(number)), std::nullopt);
        }
    EXPECT_EQ(outside, 10000 - int(codes.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Games, GuessBoardCases,
    ::testing::Values(
        Position{"QuaddigFound", CodeSet::distinctDigits, Code(5071), {Code(1234), Code(5017), Code(5071)}},
        Position{"QuaddigLong", CodeSet::distinctDigits, Code(9876),
                 {Code(123), Code(4567), Code(8901), Code(9012), Code(9786), Code(9867), Code(9876)}},
        Position{"Quaddig2TwelveGuesses", CodeSet::anyDigits, Code(1),
                 {Code(1111), Code(2222), Code(3333), Code(4444), Code(5555), Code(6666), Code(7777), Code(8888),
                  Code(9999), Code(1000), Code(100), Code(1)}}),
    [](const auto& info) { return std::string(info.param.name); });

// A game started again with other guesses is followed from its first guess.
TEST(GuessBoard, FollowsAnotherGameFromItsStart)
{
    const Position first{"first", CodeSet::distinctDigits, Code(5071), {Code(1234), Code(5017)}};
    const Position second{"second", CodeSet::distinctDigits, Code(5071), {Code(1234), Code(9876)}};
    GuessBoard followed(CodeSet::distinctDigits);
    followed.follow(scored(first));
    followed.follow(scored(second));
    GuessBoard fresh(CodeSet::distinctDigits);
    fresh.follow(scored(second));
    for (Code code : codesOf(CodeSet::distinctDigits))
        ASSERT_EQ(followed.ruledOutBy(code), fresh.ruledOutBy(code)) << code;
    EXPECT_EQ(followed.fittingAfter(2), fresh.fittingAfter(2));
    followed.follow({});
    EXPECT_EQ(followed.guessCount(), 0);
    EXPECT_EQ(followed.fittingAfter(0), 5040);
}

// Each cell keeps the colour of the last turn in which its code still fitted, as on the game's
// board: sky blue for a code the first score ruled out, the turns' colours after, green from the
// eighth on; the codes outside the game stay black.
TEST(GuessBoard, DrawsEachCellInTheColourOfTheLastTurnItFitted)
{
    const Position game{"twelve", CodeSet::anyDigits, Code(1),
                        {Code(1111), Code(2222), Code(3333), Code(4444), Code(5555), Code(6666), Code(7777),
                         Code(8888), Code(9999), Code(1000), Code(100), Code(1)}};
    const std::vector<ScoredGuess> guesses = scored(game);
    GuessBoard board(CodeSet::anyDigits);
    board.follow(guesses);
    for (int shown : {0, 1, 3, 8, 12}) {
        RasterCanvas canvas(820, 820, palette::silver);
        canvas.setPen(palette::gray);
        drawGuessBoard(canvas, board, shown, true);
        for (int number = 0; number < 10000; number += 7) {
            const int fitted = std::min(plainlyFitted(Code(number), guesses), shown);
            const Colour expected = fitted == 0 ? palette::skyBlue : *turnColourOf(std::min(fitted - 1, 7));
            ASSERT_EQ(canvas.pixel(boardCell(number).left + 3, boardCell(number).top + 3), expected)
                << number << " after " << shown;
        }
        EXPECT_EQ(canvas.pixel(boardCell(1).left, boardCell(1).top), palette::gray);
    }
    // Small cells have no frames: the grid's black and the turns' colours reach their edges.
    EXPECT_EQ(boardCellsAt(5), BoardCells::filledWhole);
    EXPECT_EQ(boardCellsAt(6), BoardCells::framed);
    RasterCanvas whole(820, 820, palette::silver);
    whole.setPen(palette::gray);
    drawGuessBoard(whole, board, 1, true, BoardCells::filledWhole);
    for (int number : {1, 1000, 9991})
        EXPECT_EQ(whole.pixel(boardCell(number).left, boardCell(number).top), palette::aqua) << number;
    EXPECT_EQ(whole.pixel(boardCell(5555).right - 1, boardCell(5555).bottom - 1), palette::skyBlue);

    RasterCanvas hidden(820, 820, palette::silver);
    drawGuessBoard(hidden, board, 12, false);
    EXPECT_EQ(hidden.pixel(boardCell(1).left + 3, boardCell(1).top + 3), palette::skyBlue);

    GuessBoard quaddig(CodeSet::distinctDigits);
    RasterCanvas distinct(820, 820, palette::silver);
    drawGuessBoard(distinct, quaddig, 0, true);
    EXPECT_EQ(distinct.pixel(boardCell(1233).left + 3, boardCell(1233).top + 3), palette::black);
    EXPECT_EQ(distinct.pixel(boardCell(1234).left + 3, boardCell(1234).top + 3), palette::skyBlue);
}

TEST(GuessBoard, SaysOfEachCellItsCodeAndTheGuessThatRuledItOut)
{
    const Position game{"found", CodeSet::distinctDigits, Code(5071), {Code(1234), Code(5017), Code(5071)}};
    GuessBoard board(CodeSet::distinctDigits);
    board.follow(scored(game));
    EXPECT_EQ(board.cellText(Code(1234), 3, true), "1234 was ruled out by guess 1 (1234, Б= 0  К= 1)");
    EXPECT_EQ(board.cellText(Code(7015), 3, true), "7015 was ruled out by guess 3 (5071, Б= 4  К= 0)");
    EXPECT_EQ(board.cellText(Code(7015), 2, true), "7015 fits the scores of 2 guesses");
    EXPECT_EQ(board.cellText(Code(5071), 1, true), "5071 fits the scores of 1 guess");
    EXPECT_EQ(board.cellText(Code(7015), 2, false), "7015");
    EXPECT_EQ(board.cellText(Code(1233), 2, true), "1233 is not a code of this game");
    EXPECT_EQ(board.fittingText(2), "5 codes fit");
    EXPECT_EQ(board.fittingText(3), "1 code fits");
}

} // namespace
} // namespace quaddig
