#pragma once

#include "strategy/turn_analysis.h"

#include <QCoreApplication>
#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>

class QBarSet;
class QChart;
class QChartView;
class QDialogButtonBox;
class QLabel;
class QTableWidget;

namespace quaddig {

// "Analysis…": beside the game, the turn explained. How many codes are in play (and which, when
// few), how the guess on screen splits them by the fourteen answers and which strategy picked it,
// how it compares with the best guesses for the strategies, and, when the answers contradict each
// other, which may be wrong; once four bulls have won the game, only that and the secret. The game
// goes on while it is open; Escape closes it, and Ctrl+C copies what it shows.
class AnalysisWindow final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(AnalysisWindow)

public:
    // The window opens at this size, or as much wider as its table needs to show every column.
    static constexpr QSize openingSize{680, 600};
    static constexpr QSize minimumOpeningSize{420, 420};

    // `title` is the program's.
    AnalysisWindow(QWidget* gameWindow, const QString& title);

    // Shows `analysis`; `contradiction` says which answers may be wrong when no code fits them,
    // `strategy` is the title of the strategy that picked the guess on screen, and `won` whether
    // four bulls answered that guess.
    void showTurn(const TurnAnalysis& analysis, const QString& contradiction, const QString& strategy, bool won);
    // Everything the window shows, as text: what "Copy analysis" puts on the clipboard.
    QString analysisText() const;
    void copyAnalysis() const;

    QBarSet* splitBars() const { return splitBars_; }
    QChartView* splitChart() const { return splitView_; }
    QTableWidget* guessTable() const { return guessTable_; }
    QLabel* inPlayLabel() const { return inPlayLabel_; }
    QLabel* guessFiguresLabel() const { return guessFiguresLabel_; }
    QLabel* pickedByLabel() const { return pickedByLabel_; }
    QLabel* contradictionLabel() const { return contradictionLabel_; }

private:
    void createChart();
    void createTable();
    void fitTableToWidestTurn();
    QDialogButtonBox* createButtons();
    void showInPlay(const TurnAnalysis& analysis);
    void showWon(bool won, const QString& secret);
    void showSplit(const TurnAnalysis& analysis);
    void showGuessFigures(const TurnAnalysis& analysis);
    void showGuesses(const TurnAnalysis& analysis);
    void addGuessRow(const QString& purpose, const GuessFigures& figures, const QString& alike, bool anyInPlay);
    void addRow(const QStringList& cells);
    void showContradiction(const QString& contradiction);
    QStringList tableText() const;

    QLabel* inPlayLabel_ = nullptr;
    QLabel* guessFiguresLabel_ = nullptr;
    QLabel* pickedByLabel_ = nullptr;
    QChart* splitChart_ = nullptr;
    QChartView* splitView_ = nullptr;
    QBarSet* splitBars_ = nullptr;
    QTableWidget* guessTable_ = nullptr;
    QLabel* contradictionLabel_ = nullptr;
};

// The analysis window of `gameWindow`, if it has been opened.
AnalysisWindow* analysisWindowOf(QWidget* gameWindow);

} // namespace quaddig
