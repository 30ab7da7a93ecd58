#pragma once

#include "strategy/statistics.h"

#include <QString>

#include <map>
#include <utility>
#include <vector>

class QChart;
class QChartView;
class QWidget;

namespace quaddig {

// One series of a histogram of guesses per game: its name in the legend, and its games by the
// number of guesses they took, the right one included.
struct GuessBars {
    QString name;
    std::map<int, long> gamesByGuesses;
};

// Games of more guesses than this share the last bar, "20 or more", so that one long game does not
// crowd the chart: no strategy comes near it.
inline constexpr int mostGuessBars = 20;

// A histogram of guesses per game: one bar for each number of guesses and series, the series' bars
// side by side, each in percent of its own games.
QChart* guessBarsChart(const QString& title, const std::vector<GuessBars>& series);

// The bars of a strategy, named "Fewest guesses on average (5.213, worst 7)".
GuessBars strategyBars(StrategyKind kind, const GuessCounts& counts);

// The strategies' bars side by side.
QChart* guessHistogramChart(const QString& title, const std::vector<std::pair<StrategyKind, GuessCounts>>& counts);

// What a chart of `bars` shows, in words, for those who cannot see it: "4 guesses: 2 games, ...".
QString spokenGuessBars(const GuessBars& bars);

// The chart in a view of its own, drawn smoothly.
QChartView* chartView(QChart* chart, QWidget* parent = nullptr);

} // namespace quaddig
