#pragma once

#include "strategy/statistics.h"

#include <QString>

#include <utility>
#include <vector>

class QChart;
class QChartView;
class QWidget;

namespace quaddig {

// A histogram of guesses per game: one bar for each number of guesses and strategy, the strategies'
// bars side by side, in percent of the games.
QChart* guessHistogramChart(const QString& title, const std::vector<std::pair<StrategyKind, GuessCounts>>& counts);

// The chart in a view of its own, drawn smoothly.
QChartView* chartView(QChart* chart, QWidget* parent = nullptr);

} // namespace quaddig
