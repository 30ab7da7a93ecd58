/*
 * Feeds duel outcomes into the statistics and checks the counts per strength, the runs of wins and
 * the text form they are stored in. The first test records a fixed list, compares the tallies,
 * then writes them and reads them back, so the writer and reader are held to each other. The
 * second gives the reader malformed texts and expects an error that names the line and the reason.
 */
#include "duel/duel_statistics.h"

#include <gtest/gtest.h>

#include <string>

namespace quaddig {
namespace {

TEST(DuelStatistics, CountEachStrengthsEndingsAndTheRunsOfWins)
{
    DuelStatistics statistics;
    // Eleven entries, of which nine are settled. The run goes 1, 2, is ended by the draw, climbs
    // to 3 over matched, matched and relentless, ends at the wrong answer, and stands at 1 after
    // the last win. The two unsettled entries neither count nor end a run.
    const std::pair<DuelStrength, DuelOutcome> duels[] = {
        {DuelStrength::beginner, DuelOutcome::playerWins},   {DuelStrength::beginner, DuelOutcome::playerWins},
        {DuelStrength::strong, DuelOutcome::draw},           {DuelStrength::matched, DuelOutcome::playerWins},
        {DuelStrength::matched, DuelOutcome::playerWins},    {DuelStrength::relentless, DuelOutcome::playerWins},
        {DuelStrength::matched, DuelOutcome::wrongAnswer},   {DuelStrength::strong, DuelOutcome::programWins},
        {DuelStrength::beginner, DuelOutcome::playing},      {DuelStrength::beginner, DuelOutcome::awaitingSecret},
        {DuelStrength::strong, DuelOutcome::playerWins},
    };
    for (const auto& [strength, outcome] : duels)
        statistics.record(strength, outcome);
    EXPECT_EQ(statistics.at(DuelStrength::beginner), (DuelTally{2, 0, 0, 0})) << "a duel not settled counts nothing";
    EXPECT_EQ(statistics.at(DuelStrength::strong), (DuelTally{1, 1, 1, 0}));
    EXPECT_EQ(statistics.at(DuelStrength::relentless), (DuelTally{1, 0, 0, 0}));
    EXPECT_EQ(statistics.at(DuelStrength::matched), (DuelTally{2, 0, 0, 1})) << "a wrong answer is no win";
    EXPECT_EQ(statistics.duels(), 9);
    EXPECT_EQ(statistics.wins(), 6);
    EXPECT_EQ(statistics.longestRun(), 3) << "across strengths; a draw, a loss or a wrong answer ends a run";
    EXPECT_EQ(statistics.currentRun(), 1);

    const std::string text = writeDuelStatistics(statistics);
    EXPECT_EQ(text, "quaddig-duel-statistics 1\nbeginner won 2\nstrong won 1\nstrong drawn 1\nstrong lost 1\n"
                    "relentless won 1\nmatched won 2\nmatched wrong-answer 1\nrun 1\nlongest-run 3\n");
    EXPECT_EQ(readDuelStatistics(text), DuelStatisticsReading(statistics));
    // Here longest-run stands before any win is listed, so a reader can compare it with the number
    // of wins only after the last line.
    EXPECT_EQ(readDuelStatistics("quaddig-duel-statistics 1\nlongest-run 3\nmatched won 2\nrun 1\nstrong won 1\n"
                                 "relentless won 1\nstrong lost 1\nbeginner won 2\nmatched wrong-answer 1\nstrong drawn 1\n"),
              DuelStatisticsReading(statistics))
        << "in any order";
    // Zero counts are left out of the text, so a header alone is the whole form of empty
    // statistics.
    EXPECT_EQ(readDuelStatistics("quaddig-duel-statistics 1\n"), DuelStatisticsReading(DuelStatistics()));
}

TEST(DuelStatistics, AnythingTheWriterDoesNotWriteIsRefusedAtItsLine)
{
    const std::string first = "quaddig-duel-statistics 1\n";
    // Lines count from 1 with the header as the first. A run longer than the longest is reported
    // at the run line, even when longest-run is absent; a longest run above the total of wins is
    // reported at its own line, and losses do not raise that total.
    const struct {
        std::string text;
        int line;
        std::string why;
    } refused[] = {
        {"", 1, "not the duel statistics' text form"},
        {"quaddig-duel-statistics 2\n", 1, "unknown version"},
        {"quaddig-player-statistics 1\n", 1, "not the duel statistics' text form"},
        {first + "beginner won 3\r\n", 2, "carriage return"},
        {first + "beginner won 3\n\nstrong won 1\n", 3, "a blank line"},
        {first + "beginner tied 3\n", 2, "unknown entry"},
        {first + "easy won 3\n", 2, "unknown entry"},
        {first + "beginner won\n", 2, "unknown entry"},
        {first + "beginner won 0\n", 2, "not a number of duels"},
        {first + "beginner won 03\n", 2, "not a number of duels"},
        {first + "beginner won -3\n", 2, "not a number of duels"},
        {first + "beginner won 1000000001\n", 2, "not a number of duels"},
        {first + "beginner won 3\nstrong lost 1\nbeginner won 1\n", 4, "\"beginner won\" given twice"},
        {first + "beginner won 3\nrun 1\nrun 1\nlongest-run 2\n", 4, "\"run\" given twice"},
        {first + "beginner won 3\nrun 0\n", 3, "not a number of wins"},
        {first + "beginner won 3\nrun 2\nlongest-run 1\n", 3, "longer than the longest"},
        {first + "beginner won 3\nrun 2\n", 3, "longer than the longest"},
        {first + "beginner won 3\nstrong lost 4\nlongest-run 4\n", 4, "a longest run of 4 wins in 3"},
    };
    for (const auto& [text, line, why] : refused) {
        const DuelStatisticsReading reading = readDuelStatistics(text);
        // Has to stop the test on failure, since std::get below would throw on a reading that
        // holds statistics.
        ASSERT_TRUE(std::holds_alternative<DuelStatisticsError>(reading)) << text;
        const DuelStatisticsError& error = std::get<DuelStatisticsError>(reading);
        EXPECT_EQ(error.line, line) << error.text();
        EXPECT_NE(error.what.find(why), std::string::npos) << error.text();
    }
}

} // namespace
} // namespace quaddig
