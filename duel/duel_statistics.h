#pragma once

#include "duel_record.h"

#include "record/text_lines.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace quaddig {

// The duels of one strength by how they ended.
struct DuelTally {
    long won = 0;
    long drawn = 0;
    long lost = 0;
    // A secret kept in mind that an answer disagreed with: no win, whoever broke first.
    long wrongAnswer = 0;

    long duels() const { return won + drawn + lost + wrongAnswer; }

    bool operator==(const DuelTally&) const = default;
};

// The player's record of the duels played to their result: wins, draws and losses at each strength,
// the duels with a wrong answer counted apart, and the runs of wins, the current one and the
// longest. Anything but a win ends a run.
class DuelStatistics {
public:
    // A duel whose result is settled goes on record; one that goes on, or waits for the secret,
    // does not.
    void record(DuelStrength strength, DuelOutcome outcome);
    // What the text form holds, line by line.
    void add(DuelStrength strength, DuelOutcome outcome, long duels);
    void setRuns(long current, long longest);

    const DuelTally& at(DuelStrength strength) const { return tallies_[std::size_t(strength)]; }
    long duels() const;
    long wins() const;
    long currentRun() const { return currentRun_; }
    long longestRun() const { return longestRun_; }

    bool operator==(const DuelStatistics&) const = default;

private:
    std::array<DuelTally, everyDuelStrength.size()> tallies_{};
    long currentRun_ = 0;
    long longestRun_ = 0;
};

// The most duels of a line that the text form takes.
inline constexpr long maxDuelsOnALine = 1'000'000'000;

using DuelStatisticsError = TextError;
using DuelStatisticsReading = std::variant<DuelStatistics, DuelStatisticsError>;

// The text form: a first line naming the format and its version, then a line for each strength
// and ending that has duels, and the runs of wins where there are any:
//   quaddig-duel-statistics 1
//   beginner won 3
//   beginner drawn 1
//   strong lost 2
//   matched wrong-answer 1
//   run 2
//   longest-run 3
std::string writeDuelStatistics(const DuelStatistics& statistics);

// The statistics of a text that writeDuelStatistics gave, in any order of its lines, and nothing
// else: an unknown format or entry, a number that is not written as the writer writes it, a line
// given twice, a blank line, a carriage return, or runs that the wins do not allow (the current
// run longer than the longest, the longest longer than the wins) are refused at their line.
DuelStatisticsReading readDuelStatistics(std::string_view text);

} // namespace quaddig
