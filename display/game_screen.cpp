#include "game_screen.h"

#include "board.h"
#include "game_log.h"
#include "palette.h"

namespace quaddig {

GameScreen::GameScreen(Game& game, Canvas& canvas) : game_(game), canvas_(canvas)
{
    canvas_.setPen(palette::gray);
    canvas_.setFontSize(canvasFontSize);
}

void GameScreen::bk3()
{
    clearLog(canvas_);
    mozz1(canvas_);
    paintCodeSet(canvas_, game_.rules().codeSet);
    useRegularFont();
    writeLogLine(canvas_, game_.startNewGame());
}

void GameScreen::newGame(const ShortText& entryText)
{
    useRegularFont();
    game_.prepareNewGame(entryText);
    bk3();
}

ShortText GameScreen::drawRandomSecret()
{
    const ShortText secret = game_.drawRandomSecret();
    useRegularFont();
    return secret;
}

void GameScreen::answer(Response response)
{
    const LogEntry entry = game_.answer(response);
    const GameState& state = game_.state();
    turnColour(canvas_, state.turnIndex - 1);
    // After every turn candidateList holds the codes kept in slots 1 to survivorCount.
    paintCells(canvas_, state.candidateList, state.survivorCount);
    writeLogLine(canvas_, entry);
}

void GameScreen::victory()
{
    writeVictory(canvas_);
}

void GameScreen::useRegularFont()
{
    canvas_.setBold(false);
    canvas_.setFontSize(canvasFontSize);
}

} // namespace quaddig
