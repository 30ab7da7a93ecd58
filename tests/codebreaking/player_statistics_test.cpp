#include "codebreaking/player_statistics.h"
#include "codebreaking/code_breaking_game.h"
#include "codebreaking/session_services.h"

#include "plain_play.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace quaddig {
namespace {

using testing::PlayedGame;
using testing::playGame;

PlayerStatistics recordOf(const std::vector<PlayedGame>& games)
{
    PlayerStatistics statistics;
    for (const PlayedGame& played : games)
        playGame(played, [&](const CodeBreakingGame& game) { statistics.record(game); });
    return statistics;
}

const std::vector<PlayedGame> someGames = {
    {{Code(1234), Code(4701), Code(5017), Code(5071)}},
    {{Code(5071)}},
    {{Code(1234), Code(5071)}, true},
    {{Code(1234), Code(4701), Code(5017), Code(5071)}},
    {{Code(1234)}, false, true},
    {{Code(1234), Code(4701)}},
};

TEST(PlayerStatistics, CountsHelpedAndGivenUpGamesApartFromTheFigures)
{
    const PlayerStatistics statistics = recordOf(someGames);
    EXPECT_EQ(statistics.games(), 5);
    EXPECT_EQ(statistics.gamesByGuesses(), (std::map<int, long>{{1, 1}, {4, 2}}));
    EXPECT_EQ(statistics.gamesFoundWithHints(), 1);
    EXPECT_EQ(statistics.gamesGivenUp(), 1);
    EXPECT_EQ(statistics.averageGuesses(), 3.0);
    EXPECT_EQ(statistics.bestGuesses(), 1);
}

TEST(PlayerStatistics, HaveNoFiguresBeforeAGameIsFoundUnaided)
{
    const PlayerStatistics statistics = recordOf({{{Code(1234)}, false, true}, {{Code(5071)}, true}});
    EXPECT_EQ(statistics.games(), 2);
    EXPECT_EQ(statistics.averageGuesses(), std::nullopt);
    EXPECT_EQ(statistics.bestGuesses(), std::nullopt);
}

TEST(PlayerStatistics, ClearForgetsEveryGame)
{
    PlayerStatistics statistics = recordOf(someGames);
    statistics.clear();
    EXPECT_EQ(statistics, PlayerStatistics());
    EXPECT_EQ(statistics.games(), 0);
    EXPECT_EQ(writePlayerStatistics(statistics), "quaddig-player-statistics 1\n");
}

const char* const someGamesText = "quaddig-player-statistics 1\n"
                                  "found 1 1\n"
                                  "found 4 2\n"
                                  "found-with-hints 1\n"
                                  "given-up 1\n";

TEST(PlayerStatistics, WriteTheirTextForm)
{
    EXPECT_EQ(writePlayerStatistics(recordOf(someGames)), someGamesText);
}

TEST(PlayerStatistics, ReadBackWhatTheyWrite)
{
    PlayerStatistics large;
    large.addFound(3, maxGamesOnALine);
    large.addFound(maxGuessesOnRecord);
    large.addGivenUp(maxGamesOnALine);
    for (const PlayerStatistics& statistics : {PlayerStatistics(), recordOf(someGames), large}) {
        const StatisticsReading reading = readPlayerStatistics(writePlayerStatistics(statistics));
        ASSERT_TRUE(std::holds_alternative<PlayerStatistics>(reading))
            << std::get<StatisticsFileError>(reading).text();
        EXPECT_EQ(std::get<PlayerStatistics>(reading), statistics);
    }
}

TEST(PlayerStatistics, ReadTheLinesInAnyOrderAndWithoutTheLastLineEnd)
{
    const StatisticsReading reading = readPlayerStatistics("quaddig-player-statistics 1\n"
                                                           "given-up 1\n"
                                                           "found 4 2\n"
                                                           "found-with-hints 1\n"
                                                           "found 1 1");
    ASSERT_TRUE(std::holds_alternative<PlayerStatistics>(reading));
    EXPECT_EQ(std::get<PlayerStatistics>(reading), recordOf(someGames));
}

struct RefusedText {
    const char* text;
    const char* error;
};

TEST(PlayerStatistics, RefuseWhatTheyDoNotKnowAtItsLine)
{
    const RefusedText refused[] = {
        {"", "line 1: not the statistics' text form, which starts \"quaddig-player-statistics 1\""},
        {"\xEF\xBB\xBFquaddig-player-statistics 1\n",
         "line 1: not the statistics' text form, which starts \"quaddig-player-statistics 1\""},
        {"quaddig-game 1\n", "line 1: not the statistics' text form, which starts \"quaddig-player-statistics 1\""},
        {"quaddig-player-statistics 2\n", "line 1: an unknown version, \"quaddig-player-statistics 2\""},
        {"quaddig-player-statistics 1\r\n", "line 1: a carriage return (a line ends with a line feed alone)"},
        {"quaddig-player-statistics 1\nfound 4 2\r\n", "line 2: a carriage return (a line ends with a line feed alone)"},
        {"quaddig-player-statistics 1\nfound 4 2\n\nfound 5 1\n", "line 3: a blank line"},
        {"quaddig-player-statistics 1\nlost 2\n", "line 2: unknown entry \"lost 2\""},
        {"quaddig-player-statistics 1\nfound 4\n", "line 2: unknown entry \"found 4\""},
        {"quaddig-player-statistics 1\nfound 4 2 1\n", "line 2: unknown entry \"found 4 2 1\""},
        {"quaddig-player-statistics 1\nfound  4 2\n", "line 2: unknown entry \"found  4 2\""},
        {"quaddig-player-statistics 1\ngiven-up 1 \n", "line 2: unknown entry \"given-up 1 \""},
        {"quaddig-player-statistics 1\nFound 4 2\n", "line 2: unknown entry \"Found 4 2\""},
        {"quaddig-player-statistics 1\nfound 0 2\n", "line 2: \"0\" is not a number of guesses from 1 to 1000000"},
        {"quaddig-player-statistics 1\nfound 04 2\n", "line 2: \"04\" is not a number of guesses from 1 to 1000000"},
        {"quaddig-player-statistics 1\nfound +4 2\n", "line 2: \"+4\" is not a number of guesses from 1 to 1000000"},
        {"quaddig-player-statistics 1\nfound 1000001 2\n",
         "line 2: \"1000001\" is not a number of guesses from 1 to 1000000"},
        {"quaddig-player-statistics 1\nfound 4 0\n", "line 2: \"0\" is not a number of games from 1 to 1000000000"},
        {"quaddig-player-statistics 1\nfound 4 -2\n", "line 2: \"-2\" is not a number of games from 1 to 1000000000"},
        {"quaddig-player-statistics 1\nfound 4 2x\n", "line 2: \"2x\" is not a number of games from 1 to 1000000000"},
        {"quaddig-player-statistics 1\ngiven-up 99999999999999999999\n",
         "line 2: \"99999999999999999999\" is not a number of games from 1 to 1000000000"},
        {"quaddig-player-statistics 1\nfound 4 2\nfound 5 1\nfound 4 1\n", "line 4: \"found 4\" given twice"},
        {"quaddig-player-statistics 1\ngiven-up 1\ngiven-up 1\n", "line 3: \"given-up\" given twice"},
    };
    for (const RefusedText& each : refused) {
        const StatisticsReading reading = readPlayerStatistics(each.text);
        ASSERT_TRUE(std::holds_alternative<StatisticsFileError>(reading)) << each.text;
        EXPECT_EQ(std::get<StatisticsFileError>(reading).text(), each.error) << each.text;
    }
}

using namespace std::chrono;

constexpr year_month_day december16{year(2026), December, day(16)};

year_month_day daysAfter(year_month_day start, int count)
{
    return year_month_day(sys_days(start) + days(count));
}

// A game of the day's code recorded on its day, or another game when `todays` is false.
void recordOn(PlayerStatistics& statistics, const PlayedGame& played, year_month_day on, bool todays = true,
              bool coachNamedCode = false)
{
    playGame(played, [&](const CodeBreakingGame& game) { statistics.record(EndedGame{game, on, todays, coachNamedCode}); });
}

// Each day's code counts once, on its first game, in the day's results and in the figures; a
// game in which the coach named the code is helped, as one with a hint.
TEST(PlayerStatistics, KeepTheFirstResultOfEachDaysCode)
{
    PlayerStatistics statistics;
    recordOn(statistics, {{Code(1234), Code(5071)}}, december16);
    recordOn(statistics, {{Code(5071)}}, december16);
    recordOn(statistics, {{Code(1234), Code(5071)}}, daysAfter(december16, 1), true, true);
    recordOn(statistics, {{Code(1234)}, false, true}, daysAfter(december16, 2));
    recordOn(statistics, {{}, false, true}, daysAfter(december16, 3));
    recordOn(statistics, {{Code(5071)}}, daysAfter(december16, 4), false);
    using enum DailyResult::Outcome;
    EXPECT_EQ(statistics.dailyResultOf(december16), (DailyResult{found, 2}));
    EXPECT_EQ(statistics.dailyResultOf(daysAfter(december16, 1)), (DailyResult{foundWithHelp, 2}));
    EXPECT_EQ(statistics.dailyResultOf(daysAfter(december16, 2)), (DailyResult{givenUp, 1}));
    EXPECT_EQ(statistics.dailyResultOf(daysAfter(december16, 3)), (DailyResult{givenUp, 0}));
    EXPECT_EQ(statistics.dailyResultOf(daysAfter(december16, 4)), std::nullopt);
    EXPECT_EQ(statistics.games(), 6);
    EXPECT_EQ(statistics.gamesByGuesses(), (std::map<int, long>{{1, 2}, {2, 1}}));
    EXPECT_EQ(statistics.gamesFoundWithHints(), 1);
    EXPECT_EQ(writePlayerStatistics(statistics), "quaddig-player-statistics 1\n"
                                                 "found 1 2\n"
                                                 "found 2 1\n"
                                                 "found-with-hints 1\n"
                                                 "given-up 2\n"
                                                 "daily 2026-12-16 found 2\n"
                                                 "daily 2026-12-17 helped 2\n"
                                                 "daily 2026-12-18 given-up 1\n"
                                                 "daily 2026-12-19 given-up 0\n");
    const StatisticsReading reading = readPlayerStatistics(writePlayerStatistics(statistics));
    ASSERT_TRUE(std::holds_alternative<PlayerStatistics>(reading)) << std::get<StatisticsFileError>(reading).text();
    EXPECT_EQ(std::get<PlayerStatistics>(reading), statistics);
}

// The days in a row end today, or yesterday while today's code may still be played; the last
// thirty days run up to today, whatever came before or after them.
TEST(PlayerStatistics, CountTheDaysInARowAndTheLastThirtyDays)
{
    PlayerStatistics statistics;
    EXPECT_EQ(statistics.daysInARow(december16), 0);
    for (int day : {-40, -29, -2, -1, 0, 5})
        statistics.addDaily(daysAfter(december16, day), {DailyResult::Outcome::found, 4});
    EXPECT_EQ(statistics.daysInARow(december16), 3);
    EXPECT_EQ(statistics.daysInARow(daysAfter(december16, 1)), 3);
    EXPECT_EQ(statistics.daysInARow(daysAfter(december16, 2)), 0);
    EXPECT_EQ(statistics.daysInARow(daysAfter(december16, 5)), 1);
    std::vector<year_month_day> shown;
    for (const auto& [day, result] : statistics.lastThirtyDays(december16))
        shown.push_back(day);
    EXPECT_EQ(shown, (std::vector{daysAfter(december16, -29), daysAfter(december16, -2), daysAfter(december16, -1),
                                  december16}));
    EXPECT_FALSE(statistics.addDaily(december16, {DailyResult::Outcome::givenUp, 1}));
}

TEST(PlayerStatistics, RefuseADayThatIsNotOneTheyWrite)
{
    const RefusedText refused[] = {
        {"quaddig-player-statistics 1\ndaily 2026-02-30 found 4\n",
         "line 2: \"2026-02-30\" is not a date, as 2026-12-16"},
        {"quaddig-player-statistics 1\ndaily 2026-12-16 lost 4\n", "line 2: unknown entry \"daily 2026-12-16 lost 4\""},
        {"quaddig-player-statistics 1\ndaily 2026-12-16 found 0\n",
         "line 2: \"0\" is not a number of guesses from 1 to 1000000"},
        {"quaddig-player-statistics 1\ndaily 2026-12-16 given-up 00\n",
         "line 2: \"00\" is not a number of guesses from 0 to 1000000"},
        {"quaddig-player-statistics 1\ndaily 2026-12-16 found\n", "line 2: unknown entry \"daily 2026-12-16 found\""},
        {"quaddig-player-statistics 1\ndaily 2026-12-16 found 4\ndaily 2026-12-16 helped 5\n",
         "line 3: \"daily 2026-12-16\" given twice"},
    };
    for (const RefusedText& each : refused) {
        const StatisticsReading reading = readPlayerStatistics(each.text);
        ASSERT_TRUE(std::holds_alternative<StatisticsFileError>(reading)) << each.text;
        EXPECT_EQ(std::get<StatisticsFileError>(reading).text(), each.error) << each.text;
    }
}

} // namespace
} // namespace quaddig
