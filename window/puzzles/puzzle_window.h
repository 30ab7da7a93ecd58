#pragma once

#include "window/guess_my_code/code_breaking_platform.h"
#include "window/guess_my_code/guess_board_view.h"
#include "window/shared/program_menu.h"

#include "puzzles/puzzle_session.h"
#include "session/answer_keys.h"

#include <QCoreApplication>

#include <QDialog>
#include <QFutureWatcher>
#include <QList>
#include <QSize>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace quaddig {

struct ProgramDescription;
class PuzzleStore;

// "Puzzles…": today's puzzle, or any kind and grade at random or by its number. The clues stand as
// a list and on the player's board; the player answers in the field (a code) or, for Find the
// wrong answer, with a line of the list and its answer by a click or the answer keys. A puzzle is
// made off the window's thread, which answers all the while. A window of its own beside the window
// that opened it, where closing it only hides it with its puzzle; or alone when the program starts
// with --puzzle.
class PuzzleWindow final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(PuzzleWindow)

public:
    static constexpr QSize openingSize{900, 640};
    static constexpr QSize minimumOpeningSize{560, 480};
    // The window's name among its opener's children.
    static constexpr char windowName[] = "Puzzles";

    // `opener` is the window it opens beside, or none. Numbers at random are drawn from `random`,
    // and today's puzzle follows `clock`: both must outlive the window.
    PuzzleWindow(QWidget* opener, const ProgramDescription& program, RandomSource& random,
                 const Clock& clock = localClock());
    ~PuzzleWindow() override;

    const PuzzleSession& session() const { return session_; }
    // The puzzle chosen is still being made.
    bool making() const { return session_.making(); }
    // From now on each puzzle that ends is recorded by `recorder`.
    void recordPuzzlesIn(std::shared_ptr<PuzzleStatisticsRecorder> recorder);
    // What "Statistics…" opens.
    void onShowStatistics(std::function<void()> show) { showStatistics_ = std::move(show); }
    // From now on the puzzle in progress is kept by `keeper`; `kept` is the puzzle that it kept
    // before, brought back when it is one of this program (else kept aside), or the reason it
    // cannot be read.
    void keepPuzzlesIn(std::unique_ptr<PuzzleStore> keeper,
                       const std::optional<std::variant<PuzzleRecord, std::string>>& kept);
    // Alone, as --puzzle starts it, the window is the program's: its icon, and the menu of How to
    // play, About and Quit by a right-click, the Menu key or Shift+F10, with F1 and Ctrl+Q.
    void actAsTheProgram(const ProgramDescription& program);
    QAction* quitAction() const { return quitAction_; }

    QLabel* headingLabel() const { return headingLabel_; }
    QLabel* taskLabel() const { return taskLabel_; }
    // The clues, one line each: "1234: 1 bull, 2 cows".
    QListWidget* clueList() const { return clueList_; }
    GuessBoardPicture* board() const { return board_; }
    // "Your answer", for a code.
    QLineEdit* answerField() const { return answerField_; }
    QPushButton* answerButton() const { return answerButton_; }
    // For Find the wrong answer: the answer that the line picked in the list should have had.
    QPushButton* responseButton(Response response) const;
    QLabel* verdictLabel() const { return verdictLabel_; }
    QLabel* noteLabel() const { return noteLabel_; }
    QLabel* triesLabel() const { return triesLabel_; }
    // In Win in N, the proof of the winning guess, to explore.
    QTreeWidget* proofTree() const { return proofTree_; }
    QComboBox* kindChoice() const { return kindChoice_; }
    QComboBox* gradeChoice() const { return gradeChoice_; }
    QSpinBox* numberChoice() const { return numberChoice_; }
    QPushButton* randomButton() const { return randomButton_; }
    QPushButton* numberButton() const { return numberButton_; }
    QPushButton* todaysButton() const { return todaysButton_; }
    QPushButton* showAnswerButton() const { return showAnswerButton_; }
    QPushButton* copyResultButton() const { return copyResultButton_; }
    QPushButton* statisticsButton() const { return statisticsButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QWidget* createChoices();
    QWidget* createAnswerRow();
    QWidget* createResponseButtons();
    QWidget* createButtons();
    // Another puzzle, once the player lets the one in progress go.
    void choose(const std::function<void()>& command);
    void answerTyped();
    void answerLine(Response response);
    void copyResult();
    // Shows the session as it stands after a command, and hands out the making it asks for.
    void refresh();
    void showClues();
    void showProof();
    void addBranches(QTreeWidgetItem* item, const ProofTree& tree, const PuzzleSessionTexts& texts);

    PuzzleSession session_;
    std::unique_ptr<ShownBoard> shownBoard_;
    std::shared_ptr<PuzzleStatisticsRecorder> recorder_;
    std::function<void()> showStatistics_;
    std::unique_ptr<PuzzleStore> keeper_;
    QFutureWatcher<Puzzle> making_;
    AnswerKeys answerKeys_;

    QLabel* headingLabel_ = nullptr;
    QLabel* taskLabel_ = nullptr;
    QListWidget* clueList_ = nullptr;
    GuessBoardPicture* board_ = nullptr;
    QWidget* answerRow_ = nullptr;
    QLineEdit* answerField_ = nullptr;
    QPushButton* answerButton_ = nullptr;
    QWidget* responseRow_ = nullptr;
    std::array<QPushButton*, 13> responseButtons_{};
    QLabel* verdictLabel_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QLabel* triesLabel_ = nullptr;
    QTreeWidget* proofTree_ = nullptr;
    QComboBox* kindChoice_ = nullptr;
    QComboBox* gradeChoice_ = nullptr;
    QSpinBox* numberChoice_ = nullptr;
    QPushButton* randomButton_ = nullptr;
    QPushButton* numberButton_ = nullptr;
    QPushButton* todaysButton_ = nullptr;
    QPushButton* showAnswerButton_ = nullptr;
    QPushButton* copyResultButton_ = nullptr;
    QPushButton* statisticsButton_ = nullptr;
    QLabel* copiedLabel_ = nullptr;
    // What the list and the proof show, so that they change only with it.
    std::vector<std::string> listedClues_;
    std::tuple<std::string, int, bool, bool> shownProof_;
    std::string shownVerdict_;
    ProgramMenu programMenu_{*this};
    QAction* quitAction_ = nullptr;
};

// The puzzles' window of `program` beside `opener`, or alone without one.
PuzzleWindow* openPuzzles(QWidget* opener, const ProgramDescription& program, RandomSource& random);

// "Puzzles…": the puzzles' window of `opener` brought to the front beside it, or opened there the
// first time.
QDialog* showPuzzles(QWidget* opener, const ProgramDescription& program, RandomSource& random);

// The puzzles' window of `opener`, if it has been opened.
PuzzleWindow* puzzleWindowOf(QWidget* opener);

} // namespace quaddig
