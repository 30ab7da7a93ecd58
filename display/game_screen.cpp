#include "game_screen.h"

#include "board.h"
#include "game_log.h"
#include "palette.h"

namespace quaddig {

GameScreen::GameScreen(Game& game, Canvas& canvas) : game_(game), picture_(canvas)
{
    picture_.setPen(palette::gray);
    picture_.setFontSize(canvasFontSize);
}

void GameScreen::bk3()
{
    picture_.startOver();
    clearLog(picture_);
    mozz1(picture_);
    paintCodeSet(picture_, game_.rules().codeSet);
    useRegularFont();
    writeLogLine(picture_, game_.startNewGame());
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
    turnColour(picture_, state.turnIndex - 1);
    // After every turn candidateList holds the codes kept in slots 1 to survivorCount.
    paintCells(picture_, state.candidateList, state.survivorCount);
    writeLogLine(picture_, entry);
}

void GameScreen::victory()
{
    writeVictory(picture_);
}

std::vector<std::string> GameScreen::logLines() const
{
    return logLinesAsShown(picture_.texts());
}

std::string GameScreen::gameText() const
{
    return gameAsText(picture_.texts());
}

void GameScreen::useRegularFont()
{
    picture_.setBold(false);
    picture_.setFontSize(canvasFontSize);
}

} // namespace quaddig
