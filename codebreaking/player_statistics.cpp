/*
 * Keeps counts of ended games and the results of days in ordered maps, works out figures from
 * them, and turns them into text and back. Reading goes line by line: the first line must name the
 * format, and each later one is split into words, checked, and added through the same methods that
 * other callers use. The first refused line ends the reading with its number, so a caller gets
 * either whole statistics or an error. Writing walks the maps in key order, so equal statistics
 * give equal texts.
 */
#include "player_statistics.h"

#include "iso_date.h"

#include "record/text_lines.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace quaddig {
namespace {

constexpr std::string_view formatName = "quaddig-player-statistics";
// Has to begin with formatName and a space, since formatRefused tells another version from a
// foreign text by that beginning.
constexpr std::string_view formatLine = "quaddig-player-statistics 1";

std::optional<std::string> formatRefused(std::string_view firstLine)
{
    if (firstLine == formatLine)
        return std::nullopt;
    if (firstLine.starts_with(std::string(formatName) + ' '))
        return "an unknown version, \"" + std::string(firstLine) + "\"";
    return "not the statistics' text form, which starts \"" + std::string(formatLine) + "\"";
}

// Splits at every single space, so two spaces together give an empty word, and "given-up  1" has
// three words and fits no entry. An empty line gives one empty word, so front() always has
// something to return. The words point into `line` and last only as long as its text.
std::vector<std::string_view> wordsOf(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // With <=, a space at the very end still yields a last empty word instead of being passed
    // over.
    while (start <= line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// A whole number from 1 to `most`, written as the writer writes it.
std::optional<long> countIn(std::string_view word, long most)
{
    const std::optional<long> value = plainNumber(word, most);
    return value && *value >= 1 ? value : std::nullopt;
}

// Serves both directions, nameOf when writing and daily() when reading, so the two cannot disagree
// on a word.
constexpr std::array<std::pair<DailyResult::Outcome, std::string_view>, 3> outcomeNames{{
    {DailyResult::Outcome::found, "found"},
    {DailyResult::Outcome::foundWithHelp, "helped"},
    {DailyResult::Outcome::givenUp, "given-up"},
}};

std::string_view nameOf(DailyResult::Outcome outcome)
{
    for (const auto& [each, name] : outcomeNames)
        if (each == outcome)
            return name;
    return {};
}

// Takes the lines in order from number 1. After a refusal the reader may already hold earlier
// lines, so its statistics are to be used only when every line has read.
class StatisticsReader {
public:
    // Why `line` keeps the text from being the statistics' text form; none when it reads.
    std::optional<std::string> read(const NumberedLine& line)
    {
        if (std::optional<std::string> refused = strictLineRefused(line))
            return refused;
        if (line.number == 1)
            return formatRefused(line.text);
        return readEntry(line.text);
    }

    const PlayerStatistics& statistics() const { return statistics_; }

private:
    std::optional<std::string> readEntry(std::string_view line)
    {
        const std::vector<std::string_view> words = wordsOf(line);
        const std::string_view key = words.front();
        // Days skip the check against entries_ below, because addDaily itself reports a day given
        // twice.
        if (key == "daily" && words.size() == 4)
            return daily(line, words);
        const bool known = (key == "found" && words.size() == 3)
            || ((key == "found-with-hints" || key == "given-up") && words.size() == 2);
        if (!known)
            return "unknown entry \"" + std::string(line) + "\"";
        // The number of guesses belongs to the entry but the number of games does not: "found 4 2"
        // and then "found 4 7" is a repeat, while "found 5 7" is a new entry.
        const std::string entry = key == "found" ? "found " + std::string(words[1]) : std::string(key);
        if (!entries_.insert(entry).second)
            return "\"" + entry + "\" given twice";
        return key == "found" ? found(words[1], words[2]) : counted(key, words[1]);
    }

    std::optional<std::string> found(std::string_view guesses, std::string_view games)
    {
        const std::optional<long> guessCount = countIn(guesses, maxGuessesOnRecord);
        if (!guessCount)
            return "\"" + std::string(guesses) + "\" is not a number of guesses from 1 to "
                + std::to_string(maxGuessesOnRecord);
        const std::optional<long> gameCount = countIn(games, maxGamesOnALine);
        if (!gameCount)
            return gamesRefused(games);
        statistics_.addFound(int(*guessCount), *gameCount);
        return std::nullopt;
    }

    std::optional<std::string> counted(std::string_view key, std::string_view games)
    {
        const std::optional<long> gameCount = countIn(games, maxGamesOnALine);
        if (!gameCount)
            return gamesRefused(games);
        if (key == "given-up")
            statistics_.addGivenUp(*gameCount);
        else
            statistics_.addFoundWithHints(*gameCount);
        return std::nullopt;
    }

    std::optional<std::string> daily(std::string_view line, const std::vector<std::string_view>& words)
    {
        const std::optional<std::chrono::year_month_day> day = readIsoDate(words[1]);
        if (!day)
            return "\"" + std::string(words[1]) + "\" is not a date, as 2026-12-16";
        const auto named = std::ranges::find(outcomeNames, words[2], &std::pair<DailyResult::Outcome, std::string_view>::second);
        if (named == outcomeNames.end())
            return "unknown entry \"" + std::string(line) + "\"";
        // A code given up may be given up before the first guess.
        const bool givenUp = named->first == DailyResult::Outcome::givenUp;
        // So "given-up 0" reads, but "found 0" and "helped 0" are refused.
        const std::optional<long> guesses =
            givenUp && words[3] == "0" ? std::optional(0L) : countIn(words[3], maxGuessesOnRecord);
        if (!guesses)
            return "\"" + std::string(words[3]) + "\" is not a number of guesses from " + (givenUp ? "0" : "1")
                + " to " + std::to_string(maxGuessesOnRecord);
        if (!statistics_.addDaily(*day, {named->first, int(*guesses)}))
            return "\"daily " + std::string(words[1]) + "\" given twice";
        return std::nullopt;
    }

    static std::string gamesRefused(std::string_view games)
    {
        return "\"" + std::string(games) + "\" is not a number of games from 1 to " + std::to_string(maxGamesOnALine);
    }

    PlayerStatistics statistics_;
    // The entries met so far, without their numbers of games; addFound and its like would silently
    // add a repeated line to the first.
    std::set<std::string> entries_;
};

} // namespace

void PlayerStatistics::addFound(int guesses, long games)
{
    gamesByGuesses_[guesses] += games;
}

void PlayerStatistics::addFoundWithHints(long games)
{
    gamesFoundWithHints_ += games;
}

void PlayerStatistics::addGivenUp(long games)
{
    gamesGivenUp_ += games;
}

bool PlayerStatistics::addDaily(std::chrono::year_month_day day, DailyResult result)
{
    // emplace leaves an existing entry as it is, so a day keeps its first result.
    return daily_.emplace(std::chrono::sys_days(day), result).second;
}

std::optional<DailyResult> PlayerStatistics::dailyResultOf(std::chrono::year_month_day day) const
{
    const auto found = daily_.find(std::chrono::sys_days(day));
    return found == daily_.end() ? std::nullopt : std::optional(found->second);
}

int PlayerStatistics::daysInARow(std::chrono::year_month_day today) const
{
    // Counted in sys_days, so that a step back crosses the ends of months and years. With the 14th
    // and 15th played and today the 16th not yet, counting starts at the 15th and gives 2; with
    // only the 14th played it gives 0.
    std::chrono::sys_days day(today);
    if (!daily_.contains(day))
        day -= std::chrono::days(1);
    int days = 0;
    for (; daily_.contains(day); day -= std::chrono::days(1))
        ++days;
    return days;
}

std::vector<std::pair<std::chrono::year_month_day, DailyResult>> PlayerStatistics::lastThirtyDays(
    std::chrono::year_month_day today) const
{
    const std::chrono::sys_days last(today);
    std::vector<std::pair<std::chrono::year_month_day, DailyResult>> results;
    // Both ends count, so 29 days back makes thirty days: for December 30 the first is December 1.
    // Days on record after `today` are left out.
    for (auto each = daily_.lower_bound(last - std::chrono::days(29)); each != daily_.end() && each->first <= last;
         ++each)
        results.emplace_back(std::chrono::year_month_day(each->first), each->second);
    return results;
}

long PlayerStatistics::games() const
{
    long games = gamesFoundWithHints_ + gamesGivenUp_;
    for (const auto& [guesses, count] : gamesByGuesses_)
        games += count;
    return games;
}

std::optional<double> PlayerStatistics::averageGuesses() const
{
    // Each number of guesses weighs by its games: 2 games of 4 and 7 games of 5 give 43 / 9, about
    // 4.8. Summing in double keeps large counts from overflowing a long.
    double guessesInAll = 0;
    double games = 0;
    for (const auto& [guesses, count] : gamesByGuesses_) {
        guessesInAll += double(guesses) * double(count);
        games += double(count);
    }
    return games > 0 ? std::optional(guessesInAll / games) : std::nullopt;
}

std::optional<int> PlayerStatistics::bestGuesses() const
{
    // The map is sorted by guesses, so its first key is the fewest.
    return gamesByGuesses_.empty() ? std::nullopt : std::optional(gamesByGuesses_.begin()->first);
}

std::string writePlayerStatistics(const PlayerStatistics& statistics)
{
    std::string text = std::string(formatLine) + '\n';
    for (const auto& [guesses, games] : statistics.gamesByGuesses())
        text += "found " + std::to_string(guesses) + ' ' + std::to_string(games) + '\n';
    // A count of zero gets no line, as the reader takes counts only from 1.
    if (statistics.gamesFoundWithHints() > 0)
        text += "found-with-hints " + std::to_string(statistics.gamesFoundWithHints()) + '\n';
    if (statistics.gamesGivenUp() > 0)
        text += "given-up " + std::to_string(statistics.gamesGivenUp()) + '\n';
    for (const auto& [day, result] : statistics.dailyResults())
        text += "daily " + isoDate(std::chrono::year_month_day(day)) + ' ' + std::string(nameOf(result.outcome)) + ' '
            + std::to_string(result.guesses) + '\n';
    return text;
}

StatisticsReading readPlayerStatistics(std::string_view text)
{
    StatisticsReader reader;
    TextLines lines(text);
    // An empty text is one blank line, which names no format.
    for (std::optional<NumberedLine> line = lines.nextAsWritten().value_or(NumberedLine{1, {}}); line;
         line = lines.nextAsWritten())
        if (const std::optional<std::string> wrong = reader.read(*line))
            return StatisticsFileError{line->number, *wrong};
    return reader.statistics();
}

} // namespace quaddig
