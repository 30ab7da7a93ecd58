#pragma once

#include "record/text_lines.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quaddig {

class CodeBreakingGame;
struct EndedGame;

// How a game of today's code ended, on its day.
struct DailyResult {
    enum class Outcome { found, foundWithHelp, givenUp };

    Outcome outcome = Outcome::found;
    int guesses = 0;

    bool operator==(const DailyResult&) const = default;
};

// The player's record of the code-breaking games played to their end. Games found without help
// make the histogram, the average and the best; games in which a hint was taken or the coach
// named the code, and games given up, are counted apart, so that help never flatters the
// figures. Beside them, the first game of today's code of each day that the player played it.
class PlayerStatistics {
public:
    // A game that is over goes on record once; one that goes on does not. Beside the game, in
    // code_breaking_game.cpp, so that the statistics and their reader stand without it.
    void record(const CodeBreakingGame& game);
    // The same, helped when the coach named the code, and as its day's result when it was of
    // today's code and the day has none yet.
    void record(const EndedGame& ended);
    void addFound(int guesses, long games = 1);
    void addFoundWithHints(long games = 1);
    void addGivenUp(long games = 1);
    // The result of `day`'s code, unless the day has one already. False when it had.
    bool addDaily(std::chrono::year_month_day day, DailyResult result);
    void clear() { *this = {}; }

    long games() const;
    // Games found without a hint, by the guesses they took.
    const std::map<int, long>& gamesByGuesses() const { return gamesByGuesses_; }
    long gamesFoundWithHints() const { return gamesFoundWithHints_; }
    long gamesGivenUp() const { return gamesGivenUp_; }
    // Over the games found without a hint; none before the first.
    std::optional<double> averageGuesses() const;
    std::optional<int> bestGuesses() const;

    // The result of each day's code that the player played, the earliest first.
    const std::map<std::chrono::sys_days, DailyResult>& dailyResults() const { return daily_; }
    std::optional<DailyResult> dailyResultOf(std::chrono::year_month_day day) const;
    // The days in a row, up to `today`, on which the player played the day's code: none when they
    // played neither today nor yesterday, since today's may still come.
    int daysInARow(std::chrono::year_month_day today) const;
    // The results of the days from 29 days before `today` to `today`, the earliest first.
    std::vector<std::pair<std::chrono::year_month_day, DailyResult>> lastThirtyDays(
        std::chrono::year_month_day today) const;

    bool operator==(const PlayerStatistics&) const = default;

private:
    std::map<int, long> gamesByGuesses_;
    std::map<std::chrono::sys_days, DailyResult> daily_;
    long gamesFoundWithHints_ = 0;
    long gamesGivenUp_ = 0;
};

// The most guesses of a game, and the most games of a line, that the text form takes.
inline constexpr int maxGuessesOnRecord = 1'000'000;
inline constexpr long maxGamesOnALine = 1'000'000'000;

// Why a text is not the statistics' text form: its line (from 1) and what is wrong there;
// "line 3: unknown entry "lost 2"".
using StatisticsFileError = TextError;

using StatisticsReading = std::variant<PlayerStatistics, StatisticsFileError>;

// The text form: a first line naming the format and its version, then a line for each number of
// guesses that games found without help took, and the games found with help and given up, where
// there are any; then a line for each day whose code was played, with how it ended and the
// guesses taken (found, helped or given-up). A file without days, as the program wrote before it
// kept them, reads as it did:
//   quaddig-player-statistics 1
//   found 4 2
//   found 5 7
//   found-with-hints 3
//   given-up 1
//   daily 2026-12-16 found 5
//   daily 2026-12-17 helped 6
//   daily 2026-12-18 given-up 3
std::string writePlayerStatistics(const PlayerStatistics& statistics);

// The statistics of a text that writePlayerStatistics gave, in any order of its lines, and
// nothing else: an unknown format or entry, a number that is not written as the writer writes
// it, a line given twice, a blank line or a carriage return are refused at their line.
StatisticsReading readPlayerStatistics(std::string_view text);

} // namespace quaddig
