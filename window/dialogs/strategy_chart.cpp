/*
 * Turns counts of games by their number of guesses into bar charts and into the matching words for
 * a screen reader. GuessCounts becomes named GuessBars in strategyBars, and guessBarsChart draws
 * one bar set for each of these, all on the same two axes. Shares are taken within a series, so
 * series with different numbers of games can be compared.
 */
#include "strategy_chart.h"

#include "window/shared/strategy_choice.h"

#include <QCoreApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace quaddig {

namespace {

long gamesOf(const GuessBars& bars)
{
    long games = 0;
    for (const auto& [guesses, count] : bars.gamesByGuesses)
        games += count;
    return games;
}

// Entries without games are passed over, so no empty bars trail: {7: 3, 8: 0} gives 7. No games at
// all give 0.
int mostGuessesOf(const std::vector<GuessBars>& series)
{
    int mostGuesses = 0;
    for (const GuessBars& bars : series)
        for (const auto& [guesses, count] : bars.gamesByGuesses)
            if (count > 0)
                mostGuesses = std::max(mostGuesses, guesses);
    return mostGuesses;
}

// The share of each bar in percent of the series' games, bar 0 for a game of one guess.
std::vector<double> sharesOf(const GuessBars& bars, int barCount)
{
    std::vector<double> shares(std::size_t(barCount), 0.0);
    // At least 1, so that a series without games gives shares of 0 instead of a division by zero.
    const double games = double(std::max(gamesOf(bars), 1L));
    for (const auto& [guesses, count] : bars.gamesByGuesses)
        if (guesses >= 1)
            shares[std::size_t(std::min(guesses, barCount) - 1)] += 100.0 * double(count) / games;
    return shares;
}

// Made without a parent; the chart takes ownership when the axis is added to it.
QBarCategoryAxis* guessAxisOf(int barCount, bool lastHoldsMore)
{
    auto* guessAxis = new QBarCategoryAxis;
    for (int guesses = 1; guesses <= barCount; ++guesses)
        guessAxis->append(guesses == barCount && lastHoldsMore
                              ? QCoreApplication::translate("Strategies", "%1 or more").arg(guesses)
                              : QString::number(guesses));
    guessAxis->setTitleText(QCoreApplication::translate("Strategies", "Guesses, the right one included"));
    return guessAxis;
}

} // namespace

QChart* guessBarsChart(const QString& title, const std::vector<GuessBars>& series)
{
    const int mostGuesses = mostGuessesOf(series);
    // The longest game of all the series sets the number of bars, so each set has equally many
    // values, up to the cap.
    const int barCount = std::min(mostGuesses, mostGuessBars);
    auto* barSeries = new QBarSeries;
    double highestShare = 0;
    for (const GuessBars& each : series) {
        auto* bars = new QBarSet(each.name);
        for (double share : sharesOf(each, barCount)) {
            highestShare = std::max(highestShare, share);
            *bars << share;
        }
        barSeries->append(bars);
    }
    auto* chart = new QChart;
    chart->setTitle(title);
    // The series goes into the chart before its axes are attached, since attachAxis needs both to
    // belong to the same chart.
    chart->addSeries(barSeries);
    QBarCategoryAxis* guessAxis = guessAxisOf(barCount, mostGuesses > barCount);
    chart->addAxis(guessAxis, Qt::AlignBottom);
    barSeries->attachAxis(guessAxis);
    auto* shareAxis = new QValueAxis;
    // Rounded up to whole tens: a highest share of 43.2 gives 5, so the axis runs from 0 to 50
    // with six ticks, one more than the steps between them.
    const int tens = int(std::ceil(highestShare / 10.0));
    shareAxis->setRange(0, tens * 10.0);
    shareAxis->setTickCount(tens + 1);
    shareAxis->setLabelFormat(QStringLiteral("%d %"));
    shareAxis->setTitleText(QCoreApplication::translate("Strategies", "Games"));
    chart->addAxis(shareAxis, Qt::AlignLeft);
    barSeries->attachAxis(shareAxis);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

GuessBars strategyBars(StrategyKind kind, const GuessCounts& counts)
{
    GuessBars bars{QCoreApplication::translate("Strategies", "%1 (%2, worst %3)")
                       .arg(strategyTitle(kind))
                       .arg(QLocale().toString(counts.average(), 'f', 3))
                       .arg(counts.worst()),
                   {}};
    // The index is the number of guesses, so index 0 stands for no game and is skipped; numbers
    // without games get no entry in the map.
    for (std::size_t guesses = 1; guesses < counts.gamesByGuesses.size(); ++guesses)
        if (counts.gamesByGuesses[guesses] > 0)
            bars.gamesByGuesses[int(guesses)] = counts.gamesByGuesses[guesses];
    return bars;
}

QChart* guessHistogramChart(const QString& title, const std::vector<std::pair<StrategyKind, GuessCounts>>& counts)
{
    std::vector<GuessBars> series;
    for (const auto& [kind, each] : counts)
        series.push_back(strategyBars(kind, each));
    return guessBarsChart(title, series);
}

// Walks the map in rising order of guesses, so the words follow the bars from left to right.
QString spokenGuessBars(const GuessBars& bars)
{
    QStringList parts;
    for (const auto& [guesses, games] : bars.gamesByGuesses)
        if (games > 0)
            parts << QCoreApplication::translate("Strategies", "%1: %2", "guesses, then games")
                         .arg(QCoreApplication::translate("Strategies", "%n guess(es)", nullptr, guesses),
                              QCoreApplication::translate("Strategies", "%n game(s)", nullptr, int(games)));
    return parts.join(QStringLiteral(", "));
}

QChartView* chartView(QChart* chart, QWidget* parent)
{
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

} // namespace quaddig
