/*
 * Counts finished duels by strength and ending, keeps the runs of wins, and converts both to and
 * from a text of one entry per line. One table ties each ending to its word and its counter, so
 * recording, writing and reading agree. Reading stops at the first line refused, and compares the
 * runs with the wins only after the last line, because the lines may come in any order.
 */
#include "duel_statistics.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace quaddig {
namespace {

constexpr std::string_view formatName = "quaddig-duel-statistics";
constexpr std::string_view formatLine = "quaddig-duel-statistics 1";

struct EndingName {
    DuelOutcome outcome;
    std::string_view name;
    long DuelTally::* count;
};

// The order here is the order of the endings within a strength in the written text. A duel in play
// or awaiting its secret has no entry, which is what keeps it out of the counts. Changing a name
// makes texts already written with it unreadable.
constexpr std::array<EndingName, 4> endingNames{{
    {DuelOutcome::playerWins, "won", &DuelTally::won},
    {DuelOutcome::draw, "drawn", &DuelTally::drawn},
    {DuelOutcome::programWins, "lost", &DuelTally::lost},
    {DuelOutcome::wrongAnswer, "wrong-answer", &DuelTally::wrongAnswer},
}};

// Null for an outcome that ends no duel; otherwise a pointer into the constant table, valid for
// the whole run of the program.
const EndingName* endingOf(DuelOutcome outcome)
{
    const auto found = std::ranges::find(endingNames, outcome, &EndingName::outcome);
    return found == endingNames.end() ? nullptr : &*found;
}

std::vector<std::string_view> wordsOf(std::string_view line)
{
    std::vector<std::string_view> words;
    // The bound includes the end of the line, so a trailing space yields an empty last word:
    // "beginner won 3 " splits into four words, a number no entry has.
    for (std::size_t start = 0; start <= line.size();) {
        // Without a further space the search gives npos, which the minimum turns into the line's
        // length; the next start then lies past the end and stops the loop.
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::optional<long> countIn(std::string_view word)
{
    const std::optional<long> value = plainNumber(word, maxDuelsOnALine);
    // Zero is refused because the writer leaves out entries without duels.
    return value && *value >= 1 ? value : std::nullopt;
}

std::string countRefused(std::string_view word)
{
    return "\"" + std::string(word) + "\" is not a number of duels from 1 to " + std::to_string(maxDuelsOnALine);
}

class DuelStatisticsReader {
public:
    // Why `line` keeps the text from being the statistics' text form; none when it reads.
    std::optional<std::string> read(const NumberedLine& line)
    {
        if (std::optional<std::string> refused = strictLineRefused(line))
            return refused;
        if (line.number == 1)
            return formatRefused(line.text);
        const std::vector<std::string_view> words = wordsOf(line.text);
        // The number of words tells the two kinds of entry apart: "run 2" has two, "beginner won
        // 3" has three.
        const bool run = words.size() == 2 && (words[0] == "run" || words[0] == "longest-run");
        const std::optional<Tally> tally = words.size() == 3 ? tallyNamed(words[0], words[1]) : std::nullopt;
        if (!run && !tally)
            return "unknown entry \"" + std::string(line.text) + "\"";
        // The key leaves out the number, so "beginner won 3" and "beginner won 4" clash. Otherwise
        // the tally would add up to 7, and a second run would silently replace the first.
        const std::string entry = run ? std::string(words[0]) : std::string(words[0]) + ' ' + std::string(words[1]);
        if (!entries_.insert(entry).second)
            return "\"" + entry + "\" given twice";
        return run ? readRun(line, words) : readTally(*tally, words[2]);
    }

    // What the runs read say against the wins, at the line of the run.
    std::optional<TextError> runsRefused() const
    {
        // A run without a line counts as 0. With 3 wins in all, "longest-run 4" is refused here.
        if (longestRun_.value > statistics_.wins())
            return TextError{longestRun_.line, "a longest run of " + std::to_string(longestRun_.value)
                                                   + " wins in " + std::to_string(statistics_.wins())};
        // Follows the check above, so a current run that passes is also within the wins. "run 2"
        // without a longest run is refused, since 2 is more than 0.
        if (currentRun_.value > longestRun_.value)
            return TextError{currentRun_.line, "a run of " + std::to_string(currentRun_.value)
                                                   + " wins, longer than the longest, "
                                                   + std::to_string(longestRun_.value)};
        return std::nullopt;
    }

    DuelStatistics statistics() const
    {
        DuelStatistics statistics = statistics_;
        // The runs stay apart from the statistics until here, because their line numbers are
        // needed while they can still be refused.
        statistics.setRuns(currentRun_.value, longestRun_.value);
        return statistics;
    }

private:
    // The line is kept so that a run refused after the last line is still reported where it
    // stands.
    struct Run {
        long value = 0;
        int line = 0;
    };

    struct Tally {
        DuelStrength strength;
        DuelOutcome outcome;
    };

    static std::optional<std::string> formatRefused(std::string_view firstLine)
    {
        if (firstLine == formatLine)
            return std::nullopt;
        // The space matters: the name followed by a space and something other than 1 is another
        // version, while a longer word that merely begins with the name is not this format at all.
        if (firstLine.starts_with(std::string(formatName) + ' '))
            return "an unknown version, \"" + std::string(firstLine) + "\"";
        return "not the duel statistics' text form, which starts \"" + std::string(formatLine) + "\"";
    }

    std::optional<std::string> readRun(const NumberedLine& line, const std::vector<std::string_view>& words)
    {
        const std::optional<long> count = countIn(words[1]);
        if (!count)
            return "\"" + std::string(words[1]) + "\" is not a number of wins from 1 to "
                + std::to_string(maxDuelsOnALine);
        (words[0] == "run" ? currentRun_ : longestRun_) = {*count, line.number};
        return std::nullopt;
    }

    // Both words must be known; a known strength with an unknown ending gives none, and the whole
    // line is then refused as an unknown entry.
    static std::optional<Tally> tallyNamed(std::string_view strengthName, std::string_view endingName)
    {
        const auto strength =
            std::ranges::find_if(everyDuelStrength, [&](DuelStrength each) { return nameOf(each) == strengthName; });
        const auto ending = std::ranges::find(endingNames, endingName, &EndingName::name);
        if (strength == everyDuelStrength.end() || ending == endingNames.end())
            return std::nullopt;
        return Tally{*strength, ending->outcome};
    }

    std::optional<std::string> readTally(Tally tally, std::string_view word)
    {
        const std::optional<long> count = countIn(word);
        if (!count)
            return countRefused(word);
        // Repeated entries are refused before this, so each tally is added to once at most and
        // ends as the number on its line.
        statistics_.add(tally.strength, tally.outcome, *count);
        return std::nullopt;
    }

    DuelStatistics statistics_;
    Run currentRun_;
    Run longestRun_;
    std::set<std::string> entries_;
};

} // namespace

void DuelStatistics::record(DuelStrength strength, DuelOutcome outcome)
{
    // Leaving before the runs are touched matters: an unfinished duel would otherwise set the
    // current run back to 0.
    if (endingOf(outcome) == nullptr)
        return;
    add(strength, outcome, 1);
    // From a run of 2 and a longest of 3, two wins give 4 and 4; a draw then gives 0 and 4.
    currentRun_ = outcome == DuelOutcome::playerWins ? currentRun_ + 1 : 0;
    longestRun_ = std::max(longestRun_, currentRun_);
}

void DuelStatistics::add(DuelStrength strength, DuelOutcome outcome, long duels)
{
    // The strength serves as the index, so the strengths' values must run from 0 without gaps. The
    // runs are left alone, as a tally does not tell in which order its duels were played.
    if (const EndingName* ending = endingOf(outcome))
        tallies_[std::size_t(strength)].*(ending->count) += duels;
}

// Takes both values unchecked; the reader compares them with the wins before it hands them over.
void DuelStatistics::setRuns(long current, long longest)
{
    currentRun_ = current;
    longestRun_ = longest;
}

long DuelStatistics::duels() const
{
    long duels = 0;
    for (const DuelTally& tally : tallies_)
        duels += tally.duels();
    return duels;
}

long DuelStatistics::wins() const
{
    long wins = 0;
    for (const DuelTally& tally : tallies_)
        wins += tally.won;
    return wins;
}

std::string writeDuelStatistics(const DuelStatistics& statistics)
{
    std::string text = std::string(formatLine) + '\n';
    // The order comes from the two tables, not from the order of play, so equal statistics give
    // the same text.
    for (DuelStrength strength : everyDuelStrength)
        for (const EndingName& ending : endingNames)
            if (const long count = statistics.at(strength).*(ending.count); count > 0)
                text += std::string(nameOf(strength)) + ' ' + std::string(ending.name) + ' ' + std::to_string(count)
                    + '\n';
    // A run of 0 gets no line, which reads back as 0; written out, it would be refused.
    if (statistics.currentRun() > 0)
        text += "run " + std::to_string(statistics.currentRun()) + '\n';
    if (statistics.longestRun() > 0)
        text += "longest-run " + std::to_string(statistics.longestRun()) + '\n';
    return text;
}

DuelStatisticsReading readDuelStatistics(std::string_view text)
{
    if (text.size() > maxTextBytes)
        return DuelStatisticsError{0, "it is " + largerThanTheLimit()};
    DuelStatisticsReader reader;
    TextLines lines(text);
    // An empty text is one blank line, which names no format.
    for (std::optional<NumberedLine> line = lines.nextAsWritten().value_or(NumberedLine{1, {}}); line;
         line = lines.nextAsWritten())
        if (const std::optional<std::string> wrong = reader.read(*line))
            return DuelStatisticsError{line->number, *wrong};
    // The wins are complete only once every line is read, so this check cannot move into the loop.
    if (const std::optional<TextError> wrong = reader.runsRefused())
        return *wrong;
    return reader.statistics();
}

} // namespace quaddig
