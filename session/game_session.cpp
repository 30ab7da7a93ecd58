/*
 * Carries a player's command through one sequence: the history takes note before the move, the
 * screen plays it, the game in progress goes to the keeper, and the listeners are told. The note
 * comes first, while the controls and the game still stand as undo must find them. movesDone_
 * moves in step with history_ and tells kept_ where that history stands, so that a resumed game
 * can return to the offer. The queries work from the screen's record and the game's state and
 * change nothing.
 */
#include "game_session.h"

#include <algorithm>

namespace quaddig {

// The members' order in the header matters: screen_ is built on game_, and history_ on screen_.
// program_ is a reference, so the description must outlive the session.
GameSession::GameSession(const ProgramDescription& program, RandomSource& random, Canvas& canvas)
    : program_(program), game_(program.rules, random), screen_(game_, canvas), history_(screen_)
{
}

void GameSession::keepGamesIn(GameKeeper& keeper)
{
    kept_ = KeptGames(keeper);
    changed();
}

// kept_ gets the count before it grows. With 5 moves undone to 3, a resumption opened by move 4 is
// dropped here, because the new move takes number 4.
void GameSession::beforeMove()
{
    kept_.newMoveAfter(movesDone_);
    history_.beforeMove(controls_);
    ++movesDone_;
}

void GameSession::beforeRestart()
{
    kept_.newMoveAfter(movesDone_);
    history_.beforeRestart(controls_);
    ++movesDone_;
}

void GameSession::start()
{
    if (started_)
        return;
    // The first game goes through neither beforeMove() nor keepGameInProgress(), so it is not
    // counted as a move.
    started_ = true;
    useChosenStrategy();
    screen_.bk3();
    changed();
}

void GameSession::answer(Response response)
{
    beforeMove();
    screen_.answer(response);
    keepGameInProgress();
    changed();
}

void GameSession::victory()
{
    beforeMove();
    screen_.victory();
    keepGameInProgress();
    changed();
}

void GameSession::newGame()
{
    beforeRestart();
    // Set after the history has taken note of the old game with its own picker, and before the new
    // game begins.
    useChosenStrategy();
    screen_.newGame(ShortText(controls_.entryText));
    keepGameInProgress();
    changed();
}

void GameSession::drawRandomSecret()
{
    beforeMove();
    controls_ = {screen_.drawRandomSecret().characters(), true};
    keepGameInProgress();
    changed();
}

void GameSession::toggleCustomMode()
{
    beforeMove();
    screen_.toggleCustomMode();
    // Reads the mode after the toggle: turning custom mode on puts the placeholder in the entry
    // field, turning it off leaves the text as it is.
    if (customMode())
        controls_.entryText = placeholderSecret;
    controls_.newGameEnabled = true;
    keepGameInProgress();
    changed();
}

void GameSession::editEntry(std::u32string text)
{
    controls_.entryText = std::move(text);
    // Typing is not a move, so movesDone_ stays, but it still ends what redo could give back.
    history_.forgetTakenBack();
    changed();
}

void GameSession::changeAnswer(int line, Response response)
{
    // Checked before beforeRestart(), so that a line without an answer adds no move to the history
    // and wakes no listener.
    if (!answerOnLine(screen_.record(), line))
        return;
    beforeRestart();
    screen_.changeAnswer(line, response);
    keepGameInProgress();
    changed();
}

void GameSession::openGame(const GameRecord& record)
{
    replay(record);
    changed();
}

void GameSession::openGame(const GameRecord& record, const GuessPicker& picker)
{
    replay(record, &picker);
    changed();
}

void GameSession::replay(const GameRecord& record, const GuessPicker* picker)
{
    beforeRestart();
    GameState start = screen_.freshStart(record);
    const StrategyKind strategy = strategyNamed(record.strategy).value_or(StrategyKind::random);
    // The picker travels inside the start state, so chosenStrategy_ and chosenPicker_ stay as they
    // are for the next new game. A strategy name that strategyNamed() does not know falls back to
    // the random pick.
    start.guessPicker = picker != nullptr ? picker : guessPickerFor(strategy, program_.rules.codeSet);
    screen_.replay(record, start);
    const GameState& state = game_.state();
    controls_ = {state.customMode ? std::u32string(placeholderSecret) : state.secret.characters(), true};
    keepGameInProgress();
}

void GameSession::resume(std::size_t index)
{
    if (index >= kept_.offered().size())
        return;
    replay(kept_.offered()[index].record);
    // Must follow replay(), which has by then counted the resumption in movesDone_ and set
    // lastKeepFailed_. If keeping the game under the session's own name failed, the copy under the
    // old name is not forgotten.
    kept_.resumed(index, movesDone_, !lastKeepFailed_);
    changed();
}

void GameSession::setAside(std::size_t index)
{
    kept_.setAside(index);
    changed();
}

void GameSession::bringBack()
{
    kept_.bringBack();
    changed();
}

void GameSession::undo()
{
    if (!history_.canUndo())
        return;
    controls_ = history_.undo(controls_);
    --movesDone_;
    // Comes before historyAt(), as in redo(), where historyAt() reads whether the session's own
    // game is kept. Undoing a victory also has the game kept again here, since won() is then
    // false.
    keepGameInProgress();
    kept_.historyAt(movesDone_);
    changed();
}

void GameSession::redo()
{
    if (!history_.canRedo())
        return;
    controls_ = history_.redo(controls_);
    ++movesDone_;
    keepGameInProgress();
    kept_.historyAt(movesDone_);
    changed();
}

void GameSession::useChosenStrategy()
{
    game_.useGuessPicker(chosenPicker_ ? chosenPicker_ : guessPickerFor(chosenStrategy_, program_.rules.codeSet));
}

StrategyKind GameSession::gameStrategy() const
{
    // Goes by the picker in the game's state, not by chosenStrategy_, which may already be meant
    // for the next game.
    return strategyOfPicker(game_.state().guessPicker, program_.rules.codeSet);
}

GameRecord GameSession::record() const
{
    GameRecord record = screen_.record();
    if (gameStrategy() != StrategyKind::random)
        record.strategy = namesOf(gameStrategy()).name;
    return record;
}

std::string GameSession::gameText(std::span<const StrategyTitle> strategyTitles) const
{
    const std::string log = screen_.gameText();
    const StrategyKind strategy = gameStrategy();
    if (strategy == StrategyKind::random)
        return log;
    const StrategyNames& names = namesOf(strategy);
    // Titles are looked up by the strategy's name; one missing from the list falls back to the
    // title in names.
    const auto titled = std::ranges::find(strategyTitles, names.name, &StrategyTitle::name);
    return log + guessingLine(titled == strategyTitles.end() ? names.title : std::string_view(titled->title));
}

bool GameSession::won() const
{
    const std::vector<GameMove>& moves = screen_.record().moves;
    return !moves.empty() && moves.back().kind == GameMove::Kind::victory;
}

std::optional<int> GameSession::keptGameAnswerCount() const
{
    if (kept_.offered().empty())
        return std::nullopt;
    return int(answeredGuesses(kept_.offered().front().record).size());
}

bool GameSession::noCodeFits() const
{
    const GameState& state = game_.state();
    // Before the first answer the survivor count is not consulted, so a fresh game is never
    // reported as contradictory.
    return state.turnIndex > 0 && state.survivorCount == 0;
}

std::string GameSession::contradiction(const LikelyFixesTexts& texts) const
{
    return noCodeFits() ? describeContradiction(screen_.record(), program_.rules.codeSet, texts) : std::string();
}

std::optional<AnswerChange> GameSession::likeliestChange() const
{
    return noCodeFits() ? quaddig::likeliestChange(screen_.record(), program_.rules.codeSet) : std::nullopt;
}

std::vector<int> GameSession::changeableLines() const
{
    std::vector<int> lines;
    // Log lines count from 1 and the loop stops at the first without an answer: three answered
    // lines give 1, 2, 3.
    for (int line = 1; answerOnLine(screen_.record(), line); ++line)
        lines.push_back(line);
    return lines;
}

std::string GameSession::cellDescription(int codeNumber, const CellTexts& cellTexts,
                                         const LikelyFixesTexts& fixTexts) const
{
    return describeCell(codeNumber, program_.rules.codeSet, answeredGuesses(screen_.record()),
                        contradiction(fixTexts), cellTexts);
}

std::vector<AnswerChoice> GameSession::answerChoices(int line) const
{
    return quaddig::answerChoices(screen_.record(), program_.rules.codeSet, line, knownSecret(game_.state()));
}

TurnAnalysis GameSession::turnAnalysis() const
{
    const GameState& state = game_.state();
    const CodeSet codeSet = program_.rules.codeSet;
    std::vector<Code> guessesAsked;
    for (const AnsweredGuess& answered : answeredGuesses(screen_.record()))
        guessesAsked.push_back(answered.guess);
    // The guess on screen is passed apart from the guesses asked, which hold only those already
    // answered.
    return analyseTurn(codeSet, codesInPlay(state, codeSet), state.guess, guessesAsked);
}

// A game that cannot be kept is no reason to stop playing it: the player hears of it once.
void GameSession::keepGameInProgress()
{
    // Cleared before the early returns, so that resume() does not read a failure left by an
    // earlier move.
    lastKeepFailed_ = false;
    if (!kept_.keeping())
        return;
    if (won()) {
        kept_.forgetOwn();
        return;
    }
    // An empty game with nothing to undo is not written. Right after New game there is a move to
    // undo, so the empty game is written over the one before it.
    if (screen_.record().moves.empty() && !history_.canUndo())
        return;
    const std::optional<std::string> problem = kept_.keep(record());
    lastKeepFailed_ = problem.has_value();
    if (problem && !keepingProblemTold_) {
        keepingProblemTold_ = true;
        if (tellKeepingProblem_)
            tellKeepingProblem_(std::string(program_.title) + " cannot keep the game in progress in " + kept_.place()
                                + ": " + *problem + ".");
    }
}

void GameSession::changed()
{
    // Listeners run in the order they were added. None may call onChange() from here, since
    // growing the vector would invalidate this loop.
    for (const std::function<void()>& listener : listeners_)
        listener();
}

} // namespace quaddig
