#pragma once

#include "window/guess_my_code/code_breaking_platform.h"
#include "window/guess_my_code/digit_notes_row.h"
#include "window/shared/image_canvas.h"
#include "window/shared/program_menu.h"

#include "duel/duel_session.h"
#include "session/answer_keys.h"

#include <QCoreApplication>
#include <QDialog>
#include <QList>
#include <QSize>
#include <QTimer>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTabWidget;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;

namespace quaddig {

class DuelStatisticsStore;
class DuelStore;
class GameReviewPanel;
class GuessBoardView;
class Notice;
class PlayerStatisticsStore;
class ProgramBoardView;

// "Duel…": the player and the program break each other's codes, turn by turn. The program's
// progress on the player's code shows on the game's own board and log, the player's on the
// player's board of Guess my code; the window says whose turn it is, gives the program's guess a
// moment after the player's, and at the end the result and the review of both sides. It maps
// each click and key to one call on the duel's session and shows the session as it then stands.
class DuelWindow final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(DuelWindow)

public:
    static constexpr char windowName[] = "Duel";
    static constexpr std::chrono::milliseconds programMoment{700};

    // `gameWindow` is the window it opens beside, or none. The codes are drawn from `random`, and
    // today's follows `clock`: both must outlive the window. The program's guess comes
    // `programDelay` after the player's.
    DuelWindow(QWidget* gameWindow, const ProgramDescription& program, RandomSource& random,
               const Clock& clock = localClock(), std::chrono::milliseconds programDelay = programMoment);
    ~DuelWindow() override;

    const DuelSession& duel() const { return duel_; }
    // The player's statistics of Guess my code, which the matched strength follows; read again
    // before every duel.
    void matchPlayersOf(std::shared_ptr<PlayerStatisticsStore> statistics);
    // From now on the duel in progress is kept in `store`, and the duel that an earlier run or
    // another window kept comes back, the latest of them.
    void keepDuelsIn(std::unique_ptr<DuelStore> store);
    // From now on each duel whose result is settled goes on record in `results`.
    void recordDuelsIn(std::shared_ptr<DuelStatisticsStore> results);
    // What "Statistics…" opens, the button's and the program's menu's.
    void onShowStatistics(std::function<void()> show) { showStatistics_ = std::move(show); }
    // Alone, as --duel starts it, the window is the program's: its icon, and the program's menu of
    // How to play, About, Statistics and Quit, by a right-click, the Menu key or Shift+F10.
    void actAsTheProgram();
    QAction* quitAction() const { return quitAction_; }
    QAction* menuAction() const { return menuAction_; }

    QComboBox* strengthChoice() const { return strengthChoice_; }
    QLineEdit* secretField() const { return secretField_; }
    QPushButton* startButton() const { return startButton_; }
    QPushButton* inMindButton() const { return inMindButton_; }
    // "Copy result": the result as symbols, once it is settled; "Copied" beside it once it copied.
    QPushButton* copyResultButton() const { return copyResultButton_; }
    QLabel* copiedLabel() const { return copiedLabel_; }
    QPushButton* statisticsButton() const { return statisticsButton_; }
    // Why the duel cannot be kept, or is not in the statistics, or the kept one cannot come back.
    QLabel* keepingNoteLabel() const { return keepingNoteLabel_; }
    // Whose turn it is and the guesses of each side.
    QLabel* turnLabel() const { return turnLabel_; }
    // The result once the duel is over, with the program's code when the player did not find it.
    QLabel* resultLabel() const { return resultLabel_; }
    // Why the secret typed at the start or at the end was refused, until the next command.
    QLabel* secretNoteLabel() const { return secretNoteLabel_; }
    // Why the guess typed was refused, or why it cannot be the code.
    QLabel* noteLabel() const { return noteLabel_; }
    QLineEdit* guessField() const { return guessField_; }
    QPushButton* guessButton() const { return guessButton_; }
    QPushButton* hintButton() const { return hintButton_; }
    QLabel* hintLabel() const { return hintLabel_; }
    // The codes that fit the player's scores, when the coach tells them.
    QLabel* fittingLabel() const { return fittingLabel_; }
    QToolButton* digitButton(int digit) const { return digitRow_->button(digit); }
    QTreeWidget* guessList() const { return guessList_; }
    // The program's guesses and their answers, as the game's log holds them.
    QTreeWidget* programGuessList() const { return programGuessList_; }
    // Button1 to Button14, from "Б= 0  К= 0" to "Б= 4  К= 0", for a secret kept in mind.
    QPushButton* responseButton(int number) const { return responseButtons_[std::size_t(number - 1)]; }
    // At the end of a duel with the secret in mind: the secret, typed and checked.
    QLineEdit* revealField() const { return revealField_; }
    QPushButton* revealButton() const { return revealButton_; }
    ProgramBoardView* programBoard() const { return programBoard_; }
    const ImageCanvas& canvas() const { return canvas_; }
    GuessBoardView* playerBoard() const { return playerBoard_; }
    GameReviewPanel* playerReviewPanel() const { return playerReview_; }
    GameReviewPanel* programReviewPanel() const { return programReview_; }
    Notice* contradictionNotice() const { return contradictionNotice_; }
    // The program's moment before its guess is passing.
    bool programThinking() const { return programTimer_.isActive(); }
    // Both reviews show every guess of the duel, none still being worked out.
    bool reviewsUpToDate() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createStartRow();
    void createStandingLabels(QVBoxLayout& layout);
    void createContradictionNotice();
    QWidget* createProgramSide();
    QWidget* createAnswerButtons();
    QWidget* createPlayerSide();
    QWidget* createGuessRow();
    QWidget* createDigitNotes();
    QWidget* createRevealRow();
    QWidget* createPlayerSideAndReviews();
    void chooseStrength(int index);
    void startWithSecret();
    void startWithSecretInMind();
    void beforeStart();
    void revealSecret();
    void refuseSecret();
    void copyResult();
    void showKeeping();
    void answer(Response response);
    // The moment before the program's guess has passed.
    void programMomentPassed();
    // An answer typed as its two digits with the focus anywhere but a field; whether the key was
    // one of them.
    bool typeAnswer(const QKeyEvent& key);
    // The program's guess is out: its moment has passed since the player's guess.
    bool programGuessOut() const;
    bool answersOpen() const;
    QWidget* focusWanted() const;
    // Shows the duel as it stands after a command.
    void refresh();
    void showTitle();
    void showTurn();
    void showResult();
    void showPlayerSide();
    void showGuesses();
    void showFitting();
    void showProgramGuesses();
    void showDigits();
    void showReviews();
    void showContradictionNotice();
    void followProgramTurn();
    void followCoachChoices();

    const ProgramDescription& program_;
    std::chrono::milliseconds programDelay_;
    ImageCanvas canvas_;
    SettingsCoachPreferences preferences_;
    DuelSession duel_;
    std::shared_ptr<PlayerStatisticsStore> statistics_;
    std::unique_ptr<DuelStore> keeper_;
    std::shared_ptr<DuelStatisticsStore> results_;
    // Why the duel kept from an earlier run could not come back, until the next duel.
    QString keptDuelLost_;
    // The result was copied, and nothing changed since.
    bool resultCopied_ = false;
    std::function<void()> showStatistics_;
    QTimer programTimer_;
    // The program's guesses, counted when its moment last passed.
    int programMomentFor_ = -1;
    // Why the secret typed was refused, while the refusal shows.
    QString secretRefusal_;
    AnswerKeys answerKeys_;
    bool contradictionNoticeClosed_ = false;
    // The control that the window last gave the focus to.
    QWidget* focusGiven_ = nullptr;

    QComboBox* strengthChoice_ = nullptr;
    QLineEdit* secretField_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* inMindButton_ = nullptr;
    QPushButton* copyResultButton_ = nullptr;
    QLabel* copiedLabel_ = nullptr;
    QPushButton* statisticsButton_ = nullptr;
    QLabel* keepingNoteLabel_ = nullptr;
    QLabel* secretNoteLabel_ = nullptr;
    QLabel* turnLabel_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QLabel* programGuessLabel_ = nullptr;
    QLineEdit* guessField_ = nullptr;
    QPushButton* guessButton_ = nullptr;
    QPushButton* hintButton_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    QLabel* fittingLabel_ = nullptr;
    DigitNotesRow* digitRow_ = nullptr;
    QTreeWidget* guessList_ = nullptr;
    QTreeWidget* programGuessList_ = nullptr;
    std::vector<std::pair<Code, Response>> listedProgramGuesses_;
    std::vector<ScoredGuess> listedGuesses_;
    std::array<QPushButton*, 14> responseButtons_{};
    QWidget* revealRow_ = nullptr;
    QLineEdit* revealField_ = nullptr;
    QPushButton* revealButton_ = nullptr;
    ProgramBoardView* programBoard_ = nullptr;
    GuessBoardView* playerBoard_ = nullptr;
    QTabWidget* sideTabs_ = nullptr;
    bool reviewsShown_ = true;
    GameReviewPanel* playerReview_ = nullptr;
    GameReviewPanel* programReview_ = nullptr;
    Notice* contradictionNotice_ = nullptr;
    ProgramMenu programMenu_{*this};
    QAction* quitAction_ = nullptr;
    QAction* menuAction_ = nullptr;
};

// The duel's window of `parent`, if it has been opened.
DuelWindow* duelWindowOf(QWidget* parent);

// The duel's window of `program` beside `gameWindow`, or alone without one: the duel kept between
// runs, each duel settled in the player's statistics, the matched strength following the
// player's statistics of Guess my code.
DuelWindow* openDuel(QWidget* gameWindow, const ProgramDescription& program, RandomSource& random);

// "Duel…" from a window of the program: its duel's window brought to the front beside it, or
// opened there the first time.
QDialog* showDuel(QWidget* gameWindow, const ProgramDescription& program, RandomSource& random);

} // namespace quaddig
