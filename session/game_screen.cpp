#include "game_screen.h"

#include "display/board.h"
#include "display/game_log.h"
#include "display/palette.h"

#include <algorithm>

namespace quaddig {
namespace {

// Moves between two checkpoints of a game: taking a move back plays at most this many again, a
// few milliseconds, and a checkpoint (a state and the board's cells, tens of kilobytes at most)
// costs each move less than a kilobyte.
constexpr std::size_t movesPerCheckpoint = 64;

// Records without drawing on the target while it lives, then draws the whole picture once.
class DrawingOnceAtTheEnd {
public:
    explicit DrawingOnceAtTheEnd(CanvasRecording& picture) : picture_(picture) { picture_.drawOnTarget(false); }
    ~DrawingOnceAtTheEnd()
    {
        picture_.drawOnTarget(true);
        picture_.redraw();
    }
    DrawingOnceAtTheEnd(const DrawingOnceAtTheEnd&) = delete;
    DrawingOnceAtTheEnd& operator=(const DrawingOnceAtTheEnd&) = delete;

private:
    CanvasRecording& picture_;
};

} // namespace

// The regular font is set from the start, so that every game's record starts from the same
// settings, the first game's included: a replay then draws as many operations as the moves did.
GameScreen::GameScreen(Game& game, Canvas& canvas)
    : game_(game), picture_(canvas, boardGrid), stateAtStart_(game.state())
{
    picture_.setPen(palette::gray);
    useRegularFont();
}

void GameScreen::startAsRecorded(std::optional<Code> firstGuess)
{
    stateAtStart_ = game_.state();
    picture_.startOver();
    clearLog(picture_);
    mozz1(picture_);
    paintCodeSet(picture_, game_.rules().codeSet);
    useRegularFont();
    writeLogLine(picture_, game_.startNewGame(firstGuess));
    const GameState& state = game_.state();
    record_ = {stateAtStart_.secret, stateAtStart_.customMode, {}, state.guess, stateAtStart_.pendingNote, {}};
    checkpoints_.clear();
    lastPainting_.reset();
    slotsWritten_ = 0;
    keepCheckpoint();
}

void GameScreen::newGame(const ShortText& entryText)
{
    useRegularFont();
    game_.prepareNewGame(entryText);
    bk3();
}

ShortText GameScreen::useRandomSecret(std::optional<ShortText> drawnSecret)
{
    if (drawnSecret)
        game_.setRandomSecret(*drawnSecret);
    else
        game_.drawRandomSecret();
    const ShortText secret = game_.state().secret;
    recordMove({.kind = GameMove::Kind::randomSecret, .secret = secret});
    useRegularFont();
    keepCheckpoint();
    return secret;
}

void GameScreen::toggleCustomMode()
{
    recordMove({.kind = GameMove::Kind::toggleCustom});
    game_.toggleCustomMode();
    keepCheckpoint();
}

void GameScreen::answerAsRecorded(Response response, std::optional<Code> nextGuess)
{
    recordMove({.kind = GameMove::Kind::answer, .response = response});
    const LogEntry entry = game_.answer(response, nextGuess);
    record_.openGuess = game_.state().guess;
    const GameState& state = game_.state();
    // A turn writes the lists' slots up to the counts it leaves, and never more than the first turn.
    slotsWritten_ = std::max({slotsWritten_, state.candidateCount, state.survivorCount});
    turnColour(picture_, state.turnIndex - 1);
    // After every turn candidateList holds the codes kept in slots 1 to survivorCount. After the
    // first, they are some of the codes that the answer before kept, and as many only when they
    // are the same codes: while a replay draws only at its end, those cells painted again in the
    // colour they have would stay as they are, and are left alone. A long game keeps every code
    // at almost every answer (the codes in play can only grow fewer), and plays again quickly.
    const Painting painting{state.survivorCount, picture_.brush()};
    const bool paintsAgain = lastPainting_ && lastPainting_->count == painting.count
        && lastPainting_->brush == painting.brush && !picture_.drawsOnTarget();
    if (!paintsAgain)
        paintCells(picture_, state.candidateList, state.survivorCount);
    lastPainting_ = painting;
    writeLogLine(picture_, entry);
    keepCheckpoint();
}

void GameScreen::victory()
{
    recordMove({.kind = GameMove::Kind::victory});
    writeVictory(picture_);
    keepCheckpoint();
}

void GameScreen::playAgain(const GameRecord& record, const GameState& start, bool pickAfterLastAnswer)
{
    const auto& moves = record.moves;
    const auto lastAnswer = std::find_if(moves.rbegin(), moves.rend(), [](const GameMove& move) {
        return move.kind == GameMove::Kind::answer;
    });
    std::optional<std::size_t> pickAt;
    if (pickAfterLastAnswer && lastAnswer != moves.rend())
        pickAt = std::size_t(moves.rend() - lastAnswer) - 1;
    const DrawingOnceAtTheEnd drawing(picture_);
    game_.restore(start);
    useRegularFont();
    startAsRecorded(record.firstGuess());
    playMoves(moves, record.openGuess, pickAt);
}

void GameScreen::playMoves(std::span<const GameMove> moves, Code guessAfter, std::optional<std::size_t> pickAt)
{
    for (std::size_t index = 0; index < moves.size(); ++index) {
        const GameMove& move = moves[index];
        switch (move.kind) {
        case GameMove::Kind::answer: {
            const Code recordedNext = index + 1 < moves.size() ? moves[index + 1].guess : guessAfter;
            answerAsRecorded(move.response, index == pickAt ? std::nullopt : std::optional(recordedNext));
            break;
        }
        case GameMove::Kind::victory: victory(); break;
        case GameMove::Kind::randomSecret: useRandomSecret(move.secret); break;
        case GameMove::Kind::toggleCustom: toggleCustomMode(); break;
        }
    }
    record_.openGuess = game_.state().guess;
}

bool GameScreen::changeAnswer(int line, Response response)
{
    std::optional<GameRecord> changed = withAnswerChanged(record_, line, response);
    if (!changed)
        return false;
    playAgain(*changed, GameState(stateAtStart_), true);
    return true;
}

GameState GameScreen::freshStart(const GameRecord& record) const
{
    GameState start = game_.state();
    start.customMode = record.customMode;
    start.pendingNote = record.pendingNote;
    game_.prepareNewGame(start, record.secret);
    return start;
}

std::vector<std::string> GameScreen::logLines() const
{
    return logLinesAsShown(picture_.texts());
}

std::vector<GameMove> GameScreen::takeBackTo(std::size_t moveCount)
{
    auto& moves = record_.moves;
    moveCount = std::min(moveCount, moves.size());
    std::vector<GameMove> takenBack(moves.begin() + std::ptrdiff_t(moveCount), moves.end());
    while (checkpoints_.back().moveCount > moveCount)
        checkpoints_.pop_back();
    const Checkpoint& from = checkpoints_.back();
    const std::vector<GameMove> playedAgain(moves.begin() + std::ptrdiff_t(from.moveCount),
                                            moves.begin() + std::ptrdiff_t(moveCount));
    const Code guessAfter = takenBack.empty() ? record_.openGuess : takenBack.front().guess;
    moves.resize(from.moveCount);
    game_.restore(from.state);
    picture_.goBackTo(from.picture);
    lastPainting_ = from.lastPainting;
    const DrawingOnceAtTheEnd drawing(picture_);
    playMoves(playedAgain, guessAfter);
    return takenBack;
}

std::size_t GameScreen::memoryBytes() const
{
    std::size_t bytes = picture_.memoryBytes() + record_.moves.capacity() * sizeof(GameMove)
        + checkpoints_.capacity() * sizeof(Checkpoint);
    for (const Checkpoint& checkpoint : checkpoints_)
        bytes += checkpoint.state.memoryBytes() + checkpoint.picture.memoryBytes();
    return bytes;
}

void GameScreen::keepCheckpoint()
{
    const std::size_t moveCount = record_.moves.size();
    if (moveCount % movesPerCheckpoint == 0 && (checkpoints_.empty() || checkpoints_.back().moveCount < moveCount))
        checkpoints_.push_back({moveCount, SavedGameState(game_.state()), picture_.mark(), lastPainting_});
}

void GameScreen::recordMove(GameMove move)
{
    move.guess = game_.state().guess;
    record_.moves.push_back(move);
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
