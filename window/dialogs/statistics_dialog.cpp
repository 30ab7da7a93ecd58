/*
 * Plays a strategy's games in the background and turns the counts into a chart. showStatistics
 * maps the numbered chunks over worker threads with playChunk, while a QFutureWatcher brings
 * progress back to the progress dialog; at the end the chunks' counts are added up and showResult
 * opens the result. Apart from playChunk, the work is done in the thread of the windows. The rules
 * reach the workers by reference and must outlive the play.
 */
#include "statistics_dialog.h"

#include "window/shared/dialog_placement.h"
#include "strategy_chart.h"
#include "window/shared/strategy_choice.h"

#include "strategy/statistics.h"

#include <QChartView>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFutureWatcher>
#include <QLabel>
#include <QLocale>
#include <QProgressDialog>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>

#include <numeric>

namespace quaddig {
namespace {

// Two names, so that an earlier result can stay open while another play runs; it goes when the new
// result arrives.
const QString progressName = QStringLiteral("StatisticsProgress");
const QString resultName = QStringLiteral("Statistics");

void showResult(QWidget* gameWindow, StrategyKind kind, const QString& title, const GuessCounts& counts)
{
    // Deleted at once rather than closed, so that no two results share the name; deleting a null
    // pointer does nothing.
    delete existingDialog<QDialog>(gameWindow, resultName);
    auto* dialog = new QDialog(gameWindow);
    dialog->setObjectName(resultName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QCoreApplication::translate("Strategies", "Statistics: %1").arg(strategyTitle(kind)));
    auto* summary = new QLabel(QCoreApplication::translate("Strategies", "%1 breaks every one of its %2 secrets in %3 "
                                                                       "guesses on average, %4 at worst, when every "
                                                                       "guess is answered rightly.")
                                   .arg(title)
                                   .arg(counts.games())
                                   .arg(QLocale().toString(counts.average(), 'f', 3))
                                   .arg(counts.worst()),
                               dialog);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);
    QChartView* chart = chartView(guessHistogramChart(strategyTitle(kind), {{kind, counts}}), dialog);
    chart->setAccessibleName(QCoreApplication::translate("Strategies", "Games by the number of guesses"));
    // To a screen reader the chart is a mere picture, so the same bars are given in words.
    chart->setAccessibleDescription(spokenGuessBars(strategyBars(kind, counts)));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(summary);
    layout->addWidget(chart, 1);
    layout->addWidget(buttons);
    giveFocusBackOnClose(dialog, gameWindow);
    openBeside(dialog, gameWindow, statisticsSize, statisticsMinimumSize);
}

} // namespace

QDialog* showStatistics(QWidget* gameWindow, const GameRules& rules, StrategyKind kind, const QString& title)
{
    // One play at a time for a game window: a request for another strategy also brings the running
    // play forward, and does not start its own.
    if (auto* running = existingDialog<QProgressDialog>(gameWindow, progressName))
        return openBeside(running, gameWindow, statisticsProgressSize, statisticsProgressSize);
    auto* progress = new QProgressDialog(gameWindow);
    progress->setObjectName(progressName);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->setWindowModality(Qt::NonModal);
    progress->setWindowTitle(QCoreApplication::translate("Strategies", "Statistics"));
    progress->setLabelText(
        QCoreApplication::translate("Strategies", "Playing every secret of %1 with “%2”…")
            .arg(title, strategyTitle(kind)));
    // Left on, these two would reset and hide the dialog as soon as its value reached the maximum,
    // before the finished handler has gathered the counts.
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progress->setMinimumDuration(0);

    // The items to map are just the chunks' numbers: ten chunks give 0 to 9 and a progress range
    // of 0 to 10.
    std::vector<int> chunks(std::size_t(chunkCount(rules.codeSet)));
    std::iota(chunks.begin(), chunks.end(), 0);
    progress->setRange(0, int(chunks.size()));
    auto* watcher = new QFutureWatcher<GuessCounts>(progress);
    QObject::connect(watcher, &QFutureWatcherBase::progressValueChanged, progress, &QProgressDialog::setValue);
    // Cancelled, nothing is shown, even when the last chunk ended just before.
    QObject::connect(progress, &QProgressDialog::canceled, watcher, [watcher, progress] {
        // Both the progress and the finished handler have this dialog as their receiver, so this
        // one call silences the two of them before the rest is cancelled.
        QObject::disconnect(watcher, nullptr, progress, nullptr);
        watcher->cancel();
        progress->close();
    });
    // Captured by value, because showStatistics has long returned when this runs.
    QObject::connect(watcher, &QFutureWatcherBase::finished, progress, [=] {
        if (watcher->isCanceled())
            return;
        GuessCounts counts;
        for (const GuessCounts& chunk : watcher->future().results())
            counts.add(chunk);
        // Closed after the counts are summed, since closing a QProgressDialog emits canceled as
        // well, which cancels the watcher.
        progress->close();
        showResult(gameWindow, kind, title, counts);
    });
    // A closed window stops the play of the chunks not yet begun.
    QObject::connect(progress, &QObject::destroyed, [future = watcher->future()]() mutable { future.cancel(); });
    // Set after the handlers are connected, so that they miss no signal even when the play ends
    // quickly.
    watcher->setFuture(QtConcurrent::mapped(std::move(chunks), [&rules, kind](int chunk) {
        return playChunk(rules, kind, chunk);
    }));
    giveFocusBackOnClose(progress, gameWindow);
    return openBeside(progress, gameWindow, statisticsProgressSize, statisticsProgressSize);
}

} // namespace quaddig
