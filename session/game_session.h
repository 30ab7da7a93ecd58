#pragma once

#include "diagnosis/answer_change.h"
#include "display/board_description.h"
#include "game_keeper.h"
#include "kept_games.h"
#include "game_screen.h"
#include "move_history.h"
#include "program_description.h"

#include "core/game.h"
#include "core/random.h"
#include "diagnosis/answer_diagnosis.h"
#include "record/game_record.h"
#include "record/log_text.h"
#include "strategy/strategies.h"
#include "strategy/turn_analysis.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quaddig {

// The game in progress, between the rules below and the window above: the game and its picture,
// the history that undo and redo walk, what the controls show, the strategy of the next game and
// when the game is kept between runs. Each command is one thing a player does; after each, every
// listener hears that the session changed, and the window shows it again from the queries.
class GameSession {
public:
    GameSession(const ProgramDescription& program, RandomSource& random, Canvas& canvas);

    // Called after every command.
    void onChange(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // Called once, the first time the keeper cannot keep the game, with what to tell the player.
    void onKeepingProblem(std::function<void(const std::string&)> tell) { tellKeepingProblem_ = std::move(tell); }
    // From now on the game in progress is kept by `keeper`, under a name of the session's own; the
    // unfinished games that it holds now are offered to resume. The keeper must outlive the session.
    void keepGamesIn(GameKeeper& keeper);

    // The first game, with the strategy chosen by then. Once only.
    void start();
    void answer(Response response);
    void victory();
    void newGame();
    void drawRandomSecret();
    void toggleCustomMode();
    // The player typed into the entry field: what was taken back can no longer be given again.
    void editEntry(std::u32string text);
    // "Change answer N": the game played again from its start with that answer changed, the same
    // guesses asked.
    void changeAnswer(int line, Response response);
    // The game of `record` played again, as one move that undo takes back. It goes on with its own
    // strategy, whatever was chosen for new games.
    void openGame(const GameRecord& record);
    // The same, its guesses from now on picked by `picker`, a picker that is none of the strategies
    // (chooseGuessPicker), whose games' records name the random pick. It must outlive the game.
    void openGame(const GameRecord& record, const GuessPicker& picker);
    // The offered game `index` (the latest by default), which becomes the session's own game and
    // leaves the offer; undo takes it back into the offer.
    void resume(std::size_t index = 0);
    // The offered game `index` is no longer kept, until bringBack().
    void setAside(std::size_t index = 0);
    // The game set aside last is kept and offered again.
    void bringBack();
    void undo();
    void redo();
    // The strategy of the games from the next new game on (of the first game too, before it
    // starts): the game in progress keeps its own, so that undo, redo and replays stay exact.
    void chooseStrategy(StrategyKind kind) { chosenStrategy_ = kind; }
    // A picker of guesses that is none of the strategies, such as a duel's weakened play, in place
    // of the chosen strategy from the next new game on; none gives the strategy back. It must
    // outlive the games it picks for, and their records name the random pick.
    void chooseGuessPicker(const GuessPicker* picker) { chosenPicker_ = picker; }
    // Draws the whole picture again on a canvas that was started blank.
    void redrawPicture() { screen_.picture().redraw(); }

    bool started() const { return started_; }
    const Game& game() const { return game_; }
    const GameScreen& screen() const { return screen_; }
    const MoveHistory& history() const { return history_; }
    const ControlsState& controls() const { return controls_; }
    bool customMode() const { return game_.state().customMode; }
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    bool canResume() const { return !kept_.offered().empty(); }
    bool canBringBack() const { return kept_.canBringBack(); }
    // The unfinished games offered to resume, the latest first.
    const std::vector<KeptGame>& keptGames() const { return kept_.offered(); }
    // How many answers the latest game offered holds, when there is one to resume.
    std::optional<int> keptGameAnswerCount() const;
    // Why there is no game to resume although one is kept: its file cannot be read.
    const std::optional<std::string>& keptGameProblem() const { return kept_.problem(); }
    StrategyKind chosenStrategy() const { return chosenStrategy_; }
    // The strategy that picks the guesses of the game in progress.
    StrategyKind gameStrategy() const;
    // The game's record as a file keeps it: with the strategy that picks its guesses.
    GameRecord record() const;
    // What Copy game gives: the log's lines, then "Victory!" once it has been written, then the
    // strategy that picks the guesses unless it is the program's own, by its title among
    // `strategyTitles`, else by its English title.
    std::string gameText(std::span<const StrategyTitle> strategyTitles = {}) const;
    // Four bulls ended the game, and nothing came after them.
    bool won() const;
    // The answers leave no code in play.
    bool noCodeFits() const;
    // Which answers may be wrong, in words, once no code fits them; empty while codes fit.
    std::string contradiction(const LikelyFixesTexts& texts = {}) const;
    // What the board says of the cell of code `codeNumber`: the code and its state in this game.
    std::string cellDescription(int codeNumber, const CellTexts& cellTexts = {},
                                const LikelyFixesTexts& fixTexts = {}) const;
    // The other answers that the guess of log line `line` can have, each with the codes that
    // would then fit; none for a line without an answer.
    std::vector<AnswerChoice> answerChoices(int line) const;
    // The change of one answer that lets the most codes fit, once no code fits.
    std::optional<AnswerChange> likeliestChange() const;
    // The log lines whose answer can be changed, first to last.
    std::vector<int> changeableLines() const;
    // The codes in play, how the guess on screen splits them and the guesses that would split them best.
    TurnAnalysis turnAnalysis() const;

private:
    void beforeMove();
    void beforeRestart();
    // The game of `record` in place of the one in progress, as one move.
    void replay(const GameRecord& record, const GuessPicker* picker = nullptr);
    void useChosenStrategy();
    // After every move: the game in progress kept, or forgotten once four bulls end it.
    void keepGameInProgress();
    void changed();

    const ProgramDescription& program_;
    Game game_;
    GameScreen screen_;
    MoveHistory history_;
    ControlsState controls_{std::u32string(placeholderSecret), false};
    StrategyKind chosenStrategy_ = StrategyKind::random;
    const GuessPicker* chosenPicker_ = nullptr;
    bool started_ = false;
    // How many moves of the history are done: where undo and redo stand.
    std::size_t movesDone_ = 0;
    KeptGames kept_;
    bool lastKeepFailed_ = false;
    bool keepingProblemTold_ = false;
    std::vector<std::function<void()>> listeners_;
    std::function<void(const std::string&)> tellKeepingProblem_;
};

} // namespace quaddig
