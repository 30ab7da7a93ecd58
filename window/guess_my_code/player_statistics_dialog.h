#pragma once

#include "code_breaking_platform.h"

#include "core/codes.h"

#include <QSize>

#include <chrono>

class QDialog;
class QString;
class QWidget;

namespace quaddig {

class DuelStatisticsStore;
class PlayerStatisticsStore;
class PuzzleStatisticsStore;

// "Your statistics": beside `parent`, the player's record of code-breaking games in the program
// titled `programTitle`, whose codes are `set`. The games played, the guesses on average and the
// fewest, over the codes found without a hint; the codes found with hints and the games given up,
// counted apart; the days in a row on which the player played today's code and the results of
// the last thirty days' codes, once there are any, up to `today`; and a histogram of the games found without a hint beside the "Fewest guesses on
// average" strategy's over every secret, each in percent of its own games. With no games yet it
// says so instead; a file that cannot be read it names. "Clear statistics" asks first. Beside them,
// with `puzzles`, the puzzles finished: solved, tries, today's puzzles and the days in a row, by
// kind and grade, and the last thirty days' puzzles; `puzzles` outlives the dialog's use as `store`
// does. With `duels`, the duels: wins, draws, losses and wrong answers at each strength, and the
// runs of wins, which "Clear statistics" clears with the games.
//
// Not modal; it closes with Escape and is deleted once closed. It follows `store` and `duels`: a
// game or a duel recorded or the statistics cleared while it is open shows at once. The stores
// outlive the dialog's use, as stores held by `parent` do. Asked again while it is open, it comes to the front. Returns the
// dialog, a child of `parent` named "PlayerStatistics".
QDialog* showPlayerStatistics(QWidget* parent, CodeSet set, const QString& programTitle, PlayerStatisticsStore& store,
                              std::chrono::year_month_day today = localClock().today(),
                              PuzzleStatisticsStore* puzzles = nullptr, DuelStatisticsStore* duels = nullptr);

inline constexpr QSize playerStatisticsSize{720, 560};
inline constexpr QSize playerStatisticsMinimumSize{360, 300};

} // namespace quaddig
