#pragma once

#include "window/shared/accessibility.h"
#include "window/shared/image_canvas.h"
#include "notice.h"
#include "start_request.h"
#include "window/shared/window_scale.h"

#include "session/answer_keys.h"
#include "session/game_session.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;

namespace quaddig {

// The main window: the board and the log on the left, the column of controls on the right. It
// maps each click to one command of the game session and shows the session as it then stands.
class MainWindow final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    static constexpr int responseButtonCount = 14;

    // `quit` ends the program; Escape calls it. At a `scale` below 1 the whole window is drawn
    // smaller, for a screen too small for it.
    MainWindow(const ProgramDescription& program, RandomSource& random, std::function<void()> quit,
               WindowScale scale = WindowScale());
    // Where the window opens and its client area's size at its own scale.
    static QRect ownPlace();
    const WindowScale& scale() const { return scale_; }

    const GameSession& session() const { return session_; }
    const Game& game() const { return session_.game(); }
    const ImageCanvas& canvas() const { return canvas_; }
    // Button1 to Button14, the answers from "Б= 0  К= 0" to "Б= 4  К= 0".
    QPushButton* responseButton(int number) const { return responseButtons_[std::size_t(number - 1)]; }
    QPushButton* newGameButton() const { return newGameButton_; }
    QPushButton* randomButton() const { return randomButton_; }
    QPushButton* customToggle() const { return customToggle_; }
    QLineEdit* entryField() const { return entryField_; }

    // The commands that open only when asked for: by their keys, or from the menu that a
    // right-click on the board or the log opens.
    QAction* undoAction() const { return undoAction_; }
    QAction* redoAction() const { return redoAction_; }
    QAction* copyGameAction() const { return copyGameAction_; }
    QAction* howToPlayAction() const { return howToPlayAction_; }
    QAction* aboutAction() const { return aboutAction_; }
    // Opens the menu from the keyboard, by the Menu key or Shift+F10, wherever the focus is.
    QAction* menuAction() const { return menuAction_; }
    // F6: the keyboard to the notice that shows beside the window; F6 or Escape there comes back.
    QAction* noticeAction() const { return noticeAction_; }
    // What the tooltip says over the board at `point` of the window: the code there and its state
    // in this game; nothing off the board.
    QString boardToolTip(QPoint point) const;
    // The strategy of the games from the next new game on (of the first game too, before it starts):
    // a change leaves the game in progress as it is, so that undo, redo and replays stay exact.
    void chooseStrategy(StrategyKind kind) { session_.chooseStrategy(kind); }
    StrategyKind chosenStrategy() const { return session_.chosenStrategy(); }
    // The strategy that picks the guesses of the game in progress.
    StrategyKind gameStrategy() const { return session_.gameStrategy(); }
    // "Change answer N" from the menu of log line `line`: the game played again from its start with
    // that answer changed, the same guesses asked.
    void changeAnswer(int line, Response response) { session_.changeAnswer(line, response); }

    // Saved games: every move keeps the game in progress in `keeper`, under a name of the window's
    // own; the unfinished games it held are offered back: "Resume last game" the latest, the menu
    // "Kept games" the others. The keeper must outlive the window.
    void keepGamesIn(GameKeeper& keeper) { session_.keepGamesIn(keeper); }
    QAction* saveGameAction() const { return saveGameAction_; }
    QAction* openGameAction() const { return openGameAction_; }
    QAction* pasteGameAction() const { return pasteGameAction_; }
    QAction* resumeAction() const { return resumeAction_; }
    // "Analysis…" (Ctrl+I): the window beside the game that explains each turn, brought up to date
    // after every move while it is open.
    QAction* analysisAction() const { return analysisAction_; }
    // Ctrl+N, "New game" while it can be clicked; Ctrl+Q, which ends the program as Escape does.
    QAction* newGameAction() const { return newGameAction_; }
    QAction* quitAction() const { return quitAction_; }
    // "Guess my code…" (Ctrl+G): the other way to play, in a window of its own beside the game.
    QAction* guessMyCodeAction() const { return guessMyCodeAction_; }
    QAction* puzzlesAction() const { return puzzlesAction_; }
    // "Duel…" (Ctrl+D): the player and the program break each other's codes, in a window of its own.
    QAction* duelAction() const { return duelAction_; }
    // The notice beside the log once the answers leave no code, with the likeliest change of an
    // answer; and the one at start that offers the game an earlier run kept.
    Notice* contradictionNotice() const { return contradictionNotice_; }
    Notice* keptGameNotice() const { return keptGameNotice_; }
    // The one that says why the game in progress cannot be kept, the first time it cannot.
    Notice* keepingProblemNotice() const { return keepingProblemNotice_; }
    // The game played again from its record, as one move that undo takes back.
    void openGame(const GameRecord& record) { session_.openGame(record); }
    // The game in the file at `path`; a message box says why not, and the game stays as it was.
    // Whether it opened.
    bool openGameFile(const QString& path);
    // The game in progress written to `path`; a message box says why not. Whether it was saved.
    bool saveGameTo(const QString& path);
    // What the window opens once its first game has started: a file named on the command line, or
    // the last unfinished game. A file that cannot be read is also named on standard error.
    void openWhenShown(const StartRequest& request);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(const char* name, const QString& caption, int top, int captionHeight);
    void createControls();
    QAction* addCommand(const QString& text, const QList<QKeySequence>& keys, const std::function<void()>& command);
    void createCommands();
    void installEscapeFilter();
    void addChangeAnswerMenu(QMenu& menu, QPoint point);
    // "Change answer N": the other answers that the guess of log line `line` can have.
    void addAnswerChoices(QMenu& menu, int line);
    // "Change an answer": each log line with an answer, with the choices of its own menu.
    void addChangeAnAnswerMenu(QMenu& menu);
    void addAnsweredLines(QMenu& menu);
    // An answer typed as its two digits with the focus anywhere but the entry field; whether the
    // key was one of them.
    bool typeAnswer(const QKeyEvent& key);
    void showWaitingBulls();
    void forgetAnswerKeys();
    void reachNotice();
    // "Kept games", while more than one game is offered or one set aside can be brought back.
    void addKeptGamesMenu(QMenu& menu);
    void showContradictionNotice();
    void followWindow(QEvent::Type change);
    void offerKeptGame();
    void setKeptGameAside(int answers);
    void tellKeepingProblem(const std::string& problem);
    void copyGame();
    void saveGame();
    void askForGameToOpen();
    void pasteGame();
    void openStartRequest();
    void showAnalysis();
    void refreshAnalysis();
    void showStatistics();
    void showHowToPlay();
    void showAbout();
    // The board's menu at `point` of the window: where a right-click on the board or the log
    // falls, or at the control with the focus when the keys ask for it.
    void openMenu(QPoint point, bool fromKeyboard = false);
    void openMenuAtFocus();
    // Shows what the board says at `point` as the tooltip, or hides the tooltip off the board;
    // whether it shows.
    bool showToolTip(QPoint point);
    // Shows the session as it stands after a command: the controls, the commands that can be
    // chosen, the picture that the command drew, the tooltip, the analysis, what a screen reader
    // hears.
    void refresh();
    void showControls();

    const ProgramDescription& program_;
    RandomSource& random_;
    std::function<void()> quit_;
    WindowScale scale_;
    ImageCanvas canvas_;
    GameSession session_;
    AccessibleBoard accessibleBoard_{session_, this};
    QPoint toolTipPoint_;
    // While set, a change of the entry field's text comes from the session, not from the player.
    bool showingControls_ = false;

    std::array<QPushButton*, responseButtonCount> responseButtons_{};
    QPushButton* newGameButton_ = nullptr;
    QPushButton* randomButton_ = nullptr;
    QPushButton* customToggle_ = nullptr;
    QLineEdit* entryField_ = nullptr;

    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* copyGameAction_ = nullptr;
    QAction* howToPlayAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* menuAction_ = nullptr;
    QAction* noticeAction_ = nullptr;
    QAction* saveGameAction_ = nullptr;
    QAction* openGameAction_ = nullptr;
    QAction* pasteGameAction_ = nullptr;
    QAction* resumeAction_ = nullptr;
    QAction* analysisAction_ = nullptr;
    QAction* newGameAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* guessMyCodeAction_ = nullptr;
    QAction* puzzlesAction_ = nullptr;
    QAction* duelAction_ = nullptr;

    Notice* contradictionNotice_ = nullptr;
    Notice* keptGameNotice_ = nullptr;
    Notice* keepingProblemNotice_ = nullptr;
    // The player closed the notice of the contradiction in play; the next one shows again.
    bool contradictionNoticeClosed_ = false;

    std::optional<StartRequest> startRequest_;
    AnswerKeys answerKeys_;
};

} // namespace quaddig
