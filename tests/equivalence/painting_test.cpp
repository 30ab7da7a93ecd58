#include "literal_scoring.h"
#include "measured_moves.h"
#include "painter_canvas.h"

#include "display/game_log.h"
#include "session/game_screen.h"
#include "display/palette.h"
#include "window/shared/image_canvas.h"

#include <gtest/gtest.h>

#include <optional>

namespace quaddig {
namespace {

// The first pixel at which two pictures differ, if any.
std::optional<QPoint> firstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QPoint(-1, -1);
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

void expectSamePicture(const QImage& actual, const QImage& expected, std::string_view what)
{
    if (const auto at = firstDifference(actual, expected))
        ADD_FAILURE() << what << ": first different pixel at " << at->x() << ',' << at->y() << ": "
                      << std::hex << actual.pixel(*at) << " instead of " << expected.pixel(*at);
}

// Both canvases as the game screen sets them up, the font regular as after a new game.
void setUpLikeTheScreen(Canvas& canvas)
{
    canvas.setPen(palette::gray);
    canvas.setFontSize(canvasFontSize);
    canvas.setBold(false);
}

TEST(Painting, RectanglesGiveTheSamePixelsAsQPainterDrawRect)
{
    // Not past the left edge, where QPainter leaves out the outline's bottom-right corner pixel;
    // nothing the program draws reaches there.
    const Rect rectangles[] = {
        {10, 10, 18, 18},     {802, 802, 810, 810},     {1096, 20, 1104, 28},     {20, 1096, 28, 1104},
        {20, -4, 28, 4},      {1095, 1095, 1103, 1103}, {810, 590, 1100, 1100},   {810, 590, 1200, 1300},
        {100, 100, 400, 300}, {50, 50, 53, 53},         {30, 40, 50, 48},         {60, 60, 62, 62},
        {-20, -20, -12, -12}, {1200, 1200, 1208, 1208},
    };
    for (const Rect& rect : rectangles) {
        ImageCanvas fast(windowPictureSize, palette::silver);
        PainterCanvas plain(windowPictureSize, palette::silver);
        for (Canvas* canvas : {static_cast<Canvas*>(&fast), static_cast<Canvas*>(&plain)}) {
            setUpLikeTheScreen(*canvas);
            canvas->setBrush(palette::aqua);
            canvas->rectangle(rect);
        }
        expectSamePicture(fast.image(), plain.image(),
                          "rectangle " + std::to_string(rect.left) + ',' + std::to_string(rect.top) + ' '
                              + std::to_string(rect.right) + ',' + std::to_string(rect.bottom));
    }
}

// A copy of the picture keeps what it showed while the canvas draws on.
TEST(Painting, ACopyOfThePictureIsNotDrawnOn)
{
    ImageCanvas canvas(windowPictureSize, palette::silver);
    setUpLikeTheScreen(canvas);
    canvas.setBrush(palette::red);
    canvas.rectangle({10, 10, 18, 18});
    const QImage copy = canvas.image();
    canvas.setBrush(palette::lime);
    canvas.rectangle({10, 10, 18, 18});
    canvas.text(20, 20, "1  0123 0:1 *5040");
    canvas.rectangle({20, 10, 28, 18});
    EXPECT_EQ(copy.pixel(12, 12), QColor::fromRgb(palette::red.pixel()).rgb());
    EXPECT_EQ(copy.pixel(22, 12), QColor::fromRgb(palette::silver.pixel()).rgb());
    EXPECT_EQ(canvas.image().pixel(12, 12), QColor::fromRgb(palette::lime.pixel()).rgb());
    EXPECT_EQ(canvas.image().pixel(22, 12), QColor::fromRgb(palette::lime.pixel()).rgb());
}

// The same game on both canvases: the screen's new game and turns against the plain drawing of the
// codes that the plain scorer keeps.
TEST(Painting, WholeGamesDrawTheSamePicture)
{
    const std::pair<Program, std::u32string_view> games[] = {
        {Program::kodfeld, U"1456"}, {Program::kodfeld, U"9870"}, {Program::kodfeld2, U"5561"},
        {Program::kodfeld2, U"0000"}};
    constexpr int guessLimit = 30;
    for (const auto& [program, secretText] : games) {
        const ShortText secret(secretText);
        FixedSeedRandom screenRandom(measuredSeed);
        Game screenGame(rulesOf(program), screenRandom);
        ImageCanvas fast(windowPictureSize, palette::silver);
        GameScreen screen(screenGame, fast);
        FixedSeedRandom plainRandom(measuredSeed);
        Game plainGame(rulesOf(program), plainRandom);
        PainterCanvas plain(windowPictureSize, palette::silver);
        setUpLikeTheScreen(plain);

        screen.newGame(secret);
        plainGame.prepareNewGame(secret);
        startNewGamePlainly(plainGame, plain);
        expectSamePicture(fast.image(), plain.image(), std::string(nameOf(program)) + " new game");
        for (int guesses = 1; plainGame.state().guess.text() != secret && guesses < guessLimit; ++guesses) {
            const GameState& state = plainGame.state();
            const Response answer{state.scoreBulls, state.scoreCows};
            const std::vector<Code> kept = filterLiterally(
                state.turnIndex == 0 ? codesOf(rulesOf(program).codeSet)
                                     : state.candidateList.firstSlots(state.candidateCount),
                state.guess, {answer.bulls, answer.cows}, rulesOf(program).secretIsProbe);
            paintTurnPlainly(plain, kept, plainGame.answer(answer));
            screen.answer(answer);
            expectSamePicture(fast.image(), plain.image(),
                              std::string(nameOf(program)) + " turn " + std::to_string(guesses));
        }
        EXPECT_EQ(screenGame.state().guess.text(), secret) << nameOf(program);
    }
}

} // namespace
} // namespace quaddig
