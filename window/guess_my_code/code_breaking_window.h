#pragma once

#include "code_breaking_opening.h"
#include "code_breaking_platform.h"
#include "digit_notes_row.h"
#include "game_review_panel.h"
#include "guess_board_view.h"

#include "codebreaking/code_breaking_session.h"
#include "saved_games/code_breaking_store.h"
#include "window/shared/program_menu.h"

#include <QCoreApplication>

#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;

namespace quaddig {

struct ProgramDescription;

// "Guess my code…": the program keeps a code and the player guesses it, coached by what the
// program knows of the codes that fit. A window of its own beside the game's window, where closing
// it only hides it with its game; or alone when the program starts with --guess.
class CodeBreakingWindow final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CodeBreakingWindow)

public:
    static constexpr QSize openingSize{960, 700};
    static constexpr QSize minimumOpeningSize{480, 520};
    // The window's name among the game window's children.
    static constexpr char windowName[] = "CodeBreaking";

    // `gameWindow` is the window it opens beside, or none; `title` the program's. The codes are
    // drawn from `random`, and today's follows `clock`: both must outlive the window.
    CodeBreakingWindow(QWidget* gameWindow, CodeSet set, const QString& title, RandomSource& random,
                       const Clock& clock = localClock());
    ~CodeBreakingWindow() override;

    const CodeBreakingSession& session() const { return session_; }
    const CodeBreakingGame& game() const { return session_.game(); }
    // From now on each game that ends is recorded in `statistics`.
    void recordGamesIn(std::unique_ptr<CodeBreakingStatistics> statistics);
    // From now on the game in progress is kept in `store`, and the game that it kept comes back.
    void keepGamesIn(std::unique_ptr<CodeBreakingStore> store);
    // What "Statistics…" opens.
    void onShowStatistics(std::function<void()> show) { showStatistics_ = std::move(show); }
    // Alone, as --guess starts it, the window is the program's: its icon, and the game's menu of
    // How to play, About, Statistics, Puzzles and Quit, by a right-click, the Menu key or Shift+F10,
    // with F1, Ctrl+P and Ctrl+Q. `program` must outlive the window.
    void actAsTheProgram(const ProgramDescription& program);
    // The program's menu, once the window acts as the program: nothing before.
    QAction* howToPlayAction() const { return howToPlayAction_; }
    QAction* quitAction() const { return quitAction_; }
    QAction* menuAction() const { return menuAction_; }
    QAction* duelAction() const { return duelAction_; }

    QLineEdit* guessField() const { return guessField_; }
    QPushButton* guessButton() const { return guessButton_; }
    QPushButton* hintButton() const { return hintButton_; }
    QPushButton* showCodeButton() const { return showCodeButton_; }
    QPushButton* newCodeButton() const { return newCodeButton_; }
    QPushButton* todaysCodeButton() const { return todaysCodeButton_; }
    QPushButton* copyResultButton() const { return copyResultButton_; }
    QPushButton* statisticsButton() const { return statisticsButton_; }
    // "Copied", beside "Copy result" once it copied.
    QLabel* copiedLabel() const { return copiedLabel_; }
    QCheckBox* coachChoice(CoachPart part) const { return coachChoices_[std::size_t(part)]; }
    // A line for each guess: its number, the guess, its score and the codes that fit after it.
    QTreeWidget* guessList() const { return guessList_; }
    // What was typed and why it was refused, or why it cannot be the code.
    QLabel* noteLabel() const { return noteLabel_; }
    QLabel* outcomeLabel() const { return outcomeLabel_; }
    QLabel* fittingLabel() const { return fittingLabel_; }
    QLabel* hintLabel() const { return hintLabel_; }
    // Above the list: today's code and its date, when the game is of today's code.
    QLabel* todaysCodeLabel() const { return todaysCodeLabel_; }
    QToolButton* digitButton(int digit) const { return digitRow_->button(digit); }
    // Under the digits: what their marks mean.
    QLabel* digitLegend() const { return digitLegend_; }
    const DigitNotes& digitNotes() const { return session_.digitNotes(); }
    // The player's board, with its steps through the guesses.
    GuessBoardView* boardView() const { return boardView_; }
    GameReviewPanel* reviewPanel() const { return reviewPanel_; }
    QTableWidget* reviewTable() const { return reviewPanel_->table(); }
    QLabel* closingLabel() const { return reviewPanel_->closingLabel(); }
    // The review's rows show every guess of the game, none still being worked out.
    bool reviewUpToDate() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Beside the game the review stands under the game where a side of the screen has room for the
    // window so, and beside it otherwise, where the window may cover the game's board; whether it
    // stands under.
    bool arrangeBeside(const QWidget& gameWindow);
    // The coach's parts in rows of `columns`.
    void arrangeCoach(int columns);
    QLabel* addLabel(QVBoxLayout* layout);
    QWidget* createGuessList();
    QWidget* createCoachChoices();
    QWidget* createGuessRow();
    QWidget* createDigitNotes();
    QWidget* createButtons();
    void copyResult();
    // "Show the code", "New code" and "Today's code": each asks first when it would give up a
    // game in which the player guessed.
    void showTheCode();
    void startAnotherCode(bool todays);
    // The player lets the game in progress go, given up, when `question` is asked: No is the
    // default. No question while nothing would be given up.
    bool playerLetsTheGameGo(const QString& title, const QString& question);
    void showTodaysCode();
    // The control that the player goes on with after a command.
    QWidget* focusWanted() const;
    void focusWhereWanted();
    void showTyped();
    // Shows the session as it stands after a command.
    void refresh();
    void showGuesses();
    void showFitting();
    void showHint();
    void showDigits();
    void showReview();

    QString programTitle_;
    RandomSource& random_;
    SettingsCoachPreferences preferences_;
    CodeBreakingSession session_;
    std::unique_ptr<CodeBreakingStatistics> statistics_;
    std::unique_ptr<CodeBreakingStore> keeper_;
    std::function<void()> showStatistics_;

    std::array<QCheckBox*, everyCoachPart.size()> coachChoices_{};
    QLineEdit* guessField_ = nullptr;
    QPushButton* guessButton_ = nullptr;
    QPushButton* hintButton_ = nullptr;
    QPushButton* showCodeButton_ = nullptr;
    QPushButton* newCodeButton_ = nullptr;
    QPushButton* todaysCodeButton_ = nullptr;
    QPushButton* copyResultButton_ = nullptr;
    QPushButton* statisticsButton_ = nullptr;
    QTreeWidget* guessList_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QLabel* outcomeLabel_ = nullptr;
    QLabel* fittingLabel_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    QLabel* copiedLabel_ = nullptr;
    QLabel* todaysCodeLabel_ = nullptr;
    DigitNotesRow* digitRow_ = nullptr;
    QLabel* digitLegend_ = nullptr;
    GameReviewPanel* reviewPanel_ = nullptr;
    GuessBoardView* boardView_ = nullptr;
    // The game and the review, side by side or one above the other.
    QBoxLayout* sides_ = nullptr;
    QGridLayout* coachGrid_ = nullptr;
    // The guesses that the list shows.
    std::vector<ScoredGuess> listedGuesses_;
    ProgramMenu programMenu_{*this};
    QAction* howToPlayAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* menuAction_ = nullptr;
    QAction* duelAction_ = nullptr;
    // The change comes from the review, where the player may be reading its table: the focus stays.
    bool focusStays_ = false;
};

// The code-breaking window of `gameWindow`, if it has been opened.
CodeBreakingWindow* codeBreakingWindowOf(QWidget* gameWindow);

} // namespace quaddig
