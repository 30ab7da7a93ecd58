#pragma once

#include "codebreaking/review_schedule.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QGroupBox>

#include <functional>
#include <vector>

class QChart;
class QChartView;
class QLabel;
class QTableWidget;

namespace quaddig {

// The review of a game of guessing the program's code: a row for each guess, the closing line
// against perfect play, and a chart of the codes that fit after each guess beside those that the
// hint's guess would leave. It shows the review that the session hands it, and runs the session's
// work off the window's thread: a Quaddig2 row can take seconds, and the game goes on meanwhile.
class GameReviewPanel final : public QGroupBox {
    Q_DECLARE_TR_FUNCTIONS(CodeBreakingWindow)

public:
    GameReviewPanel(CodeSet set, QWidget* parent);
    ~GameReviewPanel() override;

    // `done` hears the result of each piece of work run, on the window's thread.
    void onWorkedOut(std::function<void(ReviewResult)> done) { done_ = std::move(done); }
    // Runs `work` on the thread pool.
    void run(ReviewWork work);
    // Shows `review`, and that more is being worked out while `working`.
    void showReview(const ReviewResult& review, bool working);
    // The rows shown are those of `guesses`.
    bool showsRowsOf(const std::vector<ScoredGuess>& guesses) const { return shownGuesses_ == guesses; }

    QTableWidget* table() const { return table_; }
    QLabel* closingLabel() const { return closingLabel_; }
    QChartView* chart() const { return view_; }
    QLabel* chartLegend() const { return legend_; }

private:
    void showRows(const std::vector<GuessReview>& rows);
    void showChart(const std::vector<GuessReview>& rows);
    int wholeTableWidth() const;

    CodeSet set_;
    // The names of the chart's two lines, the player's and the hint's.
    QString yoursName_ = tr("Your guesses");
    QString hintsName_ = tr("The hint's guess, on average");
    QFutureWatcher<ReviewResult> work_;
    std::function<void(ReviewResult)> done_;
    std::vector<ScoredGuess> shownGuesses_;

    QTableWidget* table_ = nullptr;
    QLabel* closingLabel_ = nullptr;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLabel* legend_ = nullptr;
};

} // namespace quaddig
