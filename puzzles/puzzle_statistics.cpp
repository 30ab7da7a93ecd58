/*
 * Keeps counts of finished puzzles by kind and grade beside a table of daily results, and turns
 * both into a text form, back from it, and into lines for the player. Playing and loading fill the
 * two tables through the same add methods, so a count means the same whichever way it came in.
 * Totals, averages and runs of days are not stored but worked out from the tables at each call.
 * Reading takes the format line first and then the entries, and stops at the first line it
 * refuses, so a text is taken whole or not at all.
 */
#include "puzzle_statistics.h"

#include "codebreaking/iso_date.h"
#include "core/day_hash.h"

#include <algorithm>
#include <set>

namespace quaddig {
namespace {

// The name alone, without the version, lets the reader tell a text of another version from a text
// of another kind.
constexpr std::string_view formatName = "quaddig-puzzle-statistics";
constexpr std::string_view formatLine = "quaddig-puzzle-statistics 1";

// Lays kinds and grades out in one flat array, the grades of a kind side by side. With three
// grades, a kind of value 2 and a grade of value 1 land on 2 * 3 + 1 = 7. This holds only while
// the enumerators' values count up from 0 without gaps; otherwise the index could leave the array.
std::size_t indexOf(PuzzleKind kind, PuzzleGrade grade)
{
    return std::size_t(kind) * puzzleGrades.size() + std::size_t(grade);
}

// The names of the text form, the same whatever the player's language.
constexpr std::array<std::pair<PuzzleKind, std::string_view>, puzzleKinds.size()> kindNames{{
    {PuzzleKind::nameTheCode, "name-the-code"},
    {PuzzleKind::findTheWrongAnswer, "find-the-wrong-answer"},
    {PuzzleKind::winInTwo, "win-in-2"},
    {PuzzleKind::winInThree, "win-in-3"},
}};
constexpr std::array<std::pair<PuzzleGrade, std::string_view>, puzzleGrades.size()> gradeNames{{
    {PuzzleGrade::easy, "easy"},
    {PuzzleGrade::medium, "medium"},
    {PuzzleGrade::hard, "hard"},
}};

// Searches the table row by row. A value without a row gives an empty name, which would leave an
// empty word in a written line, so a new kind or grade needs its row above.
template <class Names, class Value>
std::string_view nameIn(const Names& names, Value value)
{
    for (const auto& [each, name] : names)
        if (each == value)
            return name;
    return {};
}

// The reverse of nameIn. Only the exact spelling matches, and a name without a row gives nullopt,
// which the reader turns into an unknown entry.
template <class Names>
auto valueIn(const Names& names, std::string_view name) -> std::optional<decltype(names.front().first)>
{
    for (const auto& [each, eachName] : names)
        if (eachName == name)
            return each;
    return std::nullopt;
}

// Splits at every single space and keeps empty words, so a doubled or trailing space changes the
// number of words and the entry is refused. An empty line gives one empty word, so front() is
// valid on the result. The words are views into `line` and must not outlive its text.
std::vector<std::string_view> wordsOf(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= line.size()) {
        // Without a further space, find gives npos, which min cuts to the line's end. The next
        // start is then one past the size, which ends the loop.
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// A whole number from `least` to `most`, written as the writer writes it.
std::optional<long> countIn(std::string_view word, long least, long most)
{
    // plainNumber is handed the upper bound; the lower one is checked here, after making sure that
    // there is a value.
    const std::optional<long> value = plainNumber(word, most);
    return value && *value >= least ? value : std::nullopt;
}

std::string notANumber(std::string_view word, std::string_view of, long least, long most)
{
    return "\"" + std::string(word) + "\" is not a number of " + std::string(of) + " from " + std::to_string(least)
        + " to " + std::to_string(most);
}

class PuzzleStatisticsReader {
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

    const PuzzleStatistics& statistics() const { return statistics_; }

private:
    static std::optional<std::string> formatRefused(std::string_view firstLine)
    {
        if (firstLine == formatLine)
            return std::nullopt;
        // The space after the name matters: the name followed by " 2" is reported as an unknown
        // version, while a longer word that merely begins with the name is reported as another
        // text altogether.
        if (firstLine.starts_with(std::string(formatName) + ' '))
            return "an unknown version, \"" + std::string(firstLine) + "\"";
        return "not the puzzle statistics' text form, which starts \"" + std::string(formatLine) + "\"";
    }

    std::optional<std::string> readEntry(std::string_view line)
    {
        const std::vector<std::string_view> words = wordsOf(line);
        const std::string_view key = words.front();
        // A daily line with another number of words falls through, fits neither of the other keys
        // and ends as an unknown entry.
        if (key == "daily" && words.size() == 4)
            return daily(line, words);
        // Settles the word count before words[1] and words[2] are looked up; when it is false,
        // both lookups are skipped and the entry is refused below.
        const bool known = (key == "solved" || key == "given-up") && words.size() == 5;
        const std::optional<PuzzleKind> kind = known ? valueIn(kindNames, words[1]) : std::nullopt;
        const std::optional<PuzzleGrade> grade = known ? valueIn(gradeNames, words[2]) : std::nullopt;
        if (!kind || !grade)
            return "unknown entry \"" + std::string(line) + "\"";
        // A solved line counts its tries; the one line given up of a kind and grade counts them all.
        const std::string_view lastWordOfEntry = words[key == "solved" ? 3 : 2];
        // The words point into `line`, so the distance from its start to the end of the last key
        // word is the key's length. "solved name-the-code easy 1 3" gives its first 27 characters,
        // "solved name-the-code easy 1", so a second line for 1 try is refused even with another
        // count of puzzles.
        const std::string entry(line.substr(0, std::size_t(lastWordOfEntry.data() + lastWordOfEntry.size() - line.data())));
        if (!entries_.insert(entry).second)
            return "\"" + entry + "\" given twice";
        // The two number words change places: a solved line has its tries first, a given-up line
        // its puzzles first.
        return key == "solved" ? solved(*kind, *grade, words[3], words[4]) : givenUp(*kind, *grade, words[3], words[4]);
    }

    std::optional<std::string> solved(PuzzleKind kind, PuzzleGrade grade, std::string_view tries,
                                      std::string_view puzzles)
    {
        const std::optional<long> tryCount = countIn(tries, 1, maxTriesOnRecord);
        if (!tryCount)
            return notANumber(tries, "tries", 1, maxTriesOnRecord);
        // A count of 0 is refused, since a line stands only for puzzles that were finished.
        const std::optional<long> puzzleCount = countIn(puzzles, 1, maxCountOnALine);
        if (!puzzleCount)
            return notANumber(puzzles, "puzzles", 1, maxCountOnALine);
        // The cast to int loses nothing, as the tries are at most maxTriesOnRecord here.
        statistics_.addSolved(kind, grade, int(*tryCount), *puzzleCount);
        return std::nullopt;
    }

    std::optional<std::string> givenUp(PuzzleKind kind, PuzzleGrade grade, std::string_view puzzles,
                                       std::string_view tries)
    {
        const std::optional<long> puzzleCount = countIn(puzzles, 1, maxCountOnALine);
        if (!puzzleCount)
            return notANumber(puzzles, "puzzles", 1, maxCountOnALine);
        // Unlike the puzzles, the tries may be 0: each puzzle may have been given up before its
        // first try.
        const std::optional<long> tryCount = countIn(tries, 0, maxCountOnALine);
        if (!tryCount)
            return notANumber(tries, "tries", 0, maxCountOnALine);
        statistics_.addGivenUp(kind, grade, *puzzleCount, *tryCount);
        return std::nullopt;
    }

    std::optional<std::string> daily(std::string_view line, const std::vector<std::string_view>& words)
    {
        const std::optional<std::chrono::year_month_day> day = readIsoDate(words[1]);
        if (!day)
            return "\"" + std::string(words[1]) + "\" is not a date, as 2027-01-02";
        if (words[2] != "solved" && words[2] != "given-up")
            return "unknown entry \"" + std::string(line) + "\"";
        const bool solved = words[2] == "solved";
        // A puzzle may be given up before the first try.
        const long least = solved ? 1 : 0;
        const std::optional<long> tries = countIn(words[3], least, maxTriesOnRecord);
        if (!tries)
            return notANumber(words[3], "tries", least, maxTriesOnRecord);
        // The day itself is the key, so a second line for a day is refused even when its result
        // differs. That is why daily lines do not go through entries_.
        if (!statistics_.addDaily(*day, {int(*tries), solved}))
            return "\"daily " + std::string(words[1]) + "\" given twice";
        return std::nullopt;
    }

    PuzzleStatistics statistics_;
    // The keys of the solved and given-up lines read so far. addSolved and addGivenUp add to what
    // is there, so without this set a repeated line would quietly count twice.
    std::set<std::string> entries_;
};

// Accepts 1 to maxTriesOnRecord tries for a solved puzzle and 0 to maxTriesOnRecord for one given
// up, the same ranges that the reader takes.
bool endsAGame(const PuzzleResult& result)
{
    return result.tries >= (result.solved ? 1 : 0) && result.tries <= maxTriesOnRecord;
}

} // namespace

long PuzzleFigures::solved() const
{
    long puzzles = 0;
    for (const auto& [tries, count] : solvedByTries)
        puzzles += count;
    return puzzles;
}

// Each solved entry weighs its tries by its puzzles. With 3 puzzles solved in 1 try, 1 in 2 tries
// and 5 tries on puzzles given up, the sum is 3 + 2 + 5 = 10.
long PuzzleFigures::tries() const
{
    long all = triesGivenUp;
    for (const auto& [tries, count] : solvedByTries)
        all += long(tries) * count;
    return all;
}

// Tries of puzzles given up stay out of it. 3 puzzles solved in 1 try and 1 in 2 tries give 5 / 4
// = 1.25. The sums are doubles so that the division keeps its fraction, and the check on `puzzles`
// avoids dividing by zero.
std::optional<double> PuzzleFigures::averageTriesToSolve() const
{
    double triesInAll = 0;
    double puzzles = 0;
    for (const auto& [tries, count] : solvedByTries) {
        triesInAll += double(tries) * double(count);
        puzzles += double(count);
    }
    return puzzles > 0 ? std::optional(triesInAll / puzzles) : std::nullopt;
}

// The order keeps a refusal free of side effects: the result is checked first, then the day is
// claimed, and only then do the counts grow. Counting before addDaily would let a practice game
// raise the figures.
bool PuzzleStatistics::record(const FinishedPuzzle& finished)
{
    if (!endsAGame(finished.result))
        return false;
    if (finished.todaysPuzzleOf && !addDaily(*finished.todaysPuzzleOf, finished.result))
        return false;
    if (finished.result.solved)
        addSolved(finished.kind, finished.grade, finished.result.tries);
    else
        addGivenUp(finished.kind, finished.grade, 1, finished.result.tries);
    return true;
}

void PuzzleStatistics::addSolved(PuzzleKind kind, PuzzleGrade grade, int tries, long puzzles)
{
    // The first puzzle with this number of tries creates its entry at 0, and the addition follows.
    figures_[indexOf(kind, grade)].solvedByTries[tries] += puzzles;
}

void PuzzleStatistics::addGivenUp(PuzzleKind kind, PuzzleGrade grade, long puzzles, long tries)
{
    PuzzleFigures& figures = figures_[indexOf(kind, grade)];
    figures.givenUp += puzzles;
    figures.triesGivenUp += tries;
}

bool PuzzleStatistics::addDaily(std::chrono::year_month_day day, PuzzleResult result)
{
    // emplace leaves an existing entry as it is and reports false in `second`, so a day's first
    // result stands. Days are kept as sys_days so that they sort by date and can be stepped by
    // one.
    return daily_.emplace(std::chrono::sys_days(day), result).second;
}

const PuzzleFigures& PuzzleStatistics::figuresOf(PuzzleKind kind, PuzzleGrade grade) const
{
    return figures_[indexOf(kind, grade)];
}

// Merges the solved entries by their tries, so 3 puzzles in 2 tries of one kind and 1 in 2 tries
// of another become 4 in 2 tries. Totals and averages can then be taken from the result as from a
// single kind and grade.
PuzzleFigures PuzzleStatistics::allFigures() const
{
    PuzzleFigures all;
    for (const PuzzleFigures& figures : figures_) {
        for (const auto& [tries, count] : figures.solvedByTries)
            all.solvedByTries[tries] += count;
        all.givenUp += figures.givenUp;
        all.triesGivenUp += figures.triesGivenUp;
    }
    return all;
}

std::optional<PuzzleResult> PuzzleStatistics::dailyResultOf(std::chrono::year_month_day day) const
{
    const auto found = daily_.find(std::chrono::sys_days(day));
    return found == daily_.end() ? std::nullopt : std::optional(found->second);
}

int PuzzleStatistics::daysSolved() const
{
    return int(std::ranges::count_if(daily_, [](const auto& each) { return each.second.solved; }));
}

int PuzzleStatistics::daysInARow(std::chrono::year_month_day today) const
{
    const auto solvedOn = [this](std::chrono::sys_days day) {
        const auto found = daily_.find(day);
        return found != daily_.end() && found->second.solved;
    };
    std::chrono::sys_days day(today);
    // Asks whether today has a result at all, not whether it was solved. With the 3rd and 4th
    // solved and nothing yet on the 5th, counting starts at the 4th and gives 2; with the 5th
    // given up, it starts at the 5th and gives 0.
    if (!daily_.contains(day))
        day -= std::chrono::days(1);
    int days = 0;
    // Ends at the first day that is missing or was given up, at the latest before the earliest day
    // on record.
    for (; solvedOn(day); day -= std::chrono::days(1))
        ++days;
    return days;
}

// One pass is enough because the map is sorted by day. Solved on the 1st and 2nd, given up on the
// 3rd, solved on the 4th to the 6th: the run goes 1, 2, 0, 1, 2, 3, and the most is 3.
int PuzzleStatistics::mostDaysInARow() const
{
    int most = 0;
    int run = 0;
    std::optional<std::chrono::sys_days> dayBefore;
    for (const auto& [day, result] : daily_) {
        const bool followsOn = dayBefore && *dayBefore + std::chrono::days(1) == day;
        // A day given up sets the run to 0, while a solved day after a gap starts a new run at 1.
        run = !result.solved ? 0 : followsOn ? run + 1 : 1;
        most = std::max(most, run);
        dayBefore = day;
    }
    return most;
}

std::vector<std::pair<std::chrono::year_month_day, PuzzleResult>> PuzzleStatistics::lastThirtyDays(
    std::chrono::year_month_day today) const
{
    const std::chrono::sys_days last(today);
    std::vector<std::pair<std::chrono::year_month_day, PuzzleResult>> results;
    // Both ends count, so 29 days back makes thirty days: for 2027-01-30 the first is 2027-01-01.
    // Days without a result are simply absent, and results dated after `today` are left out.
    for (auto each = daily_.lower_bound(last - std::chrono::days(29)); each != daily_.end() && each->first <= last;
         ++each)
        results.emplace_back(std::chrono::year_month_day(each->first), each->second);
    return results;
}

// Holds each count that would become a number on a solved or given-up line against the upper bound
// that the reader sets for it. The limit is for each line, not for the sum over all of them.
std::optional<std::string> pastTheTextForm(const PuzzleStatistics& statistics)
{
    bool past = false;
    for (PuzzleKind kind : puzzleKinds)
        for (PuzzleGrade grade : puzzleGrades) {
            const PuzzleFigures& figures = statistics.figuresOf(kind, grade);
            past = past || figures.givenUp > maxCountOnALine || figures.triesGivenUp > maxCountOnALine;
            for (const auto& [tries, puzzles] : figures.solvedByTries)
                past = past || puzzles > maxCountOnALine || tries > maxTriesOnRecord;
        }
    if (!past)
        return std::nullopt;
    return "the statistics count at most " + std::to_string(maxCountOnALine) + " puzzles and tries of each kind";
}

std::string writePuzzleStatistics(const PuzzleStatistics& statistics)
{
    std::string text = std::string(formatLine) + '\n';
    for (PuzzleKind kind : puzzleKinds)
        for (PuzzleGrade grade : puzzleGrades) {
            const std::string puzzle = std::string(nameIn(kindNames, kind)) + ' ' + std::string(nameIn(gradeNames, grade));
            const PuzzleFigures& figures = statistics.figuresOf(kind, grade);
            // The map yields the tries in ascending order, one line for each number of tries.
            for (const auto& [tries, puzzles] : figures.solvedByTries)
                text += "solved " + puzzle + ' ' + std::to_string(tries) + ' ' + std::to_string(puzzles) + '\n';
            // The reader refuses a given-up line of 0 puzzles, so none is written.
            if (figures.givenUp > 0)
                text += "given-up " + puzzle + ' ' + std::to_string(figures.givenUp) + ' '
                    + std::to_string(figures.triesGivenUp) + '\n';
        }
    for (const auto& [day, result] : statistics.dailyResults())
        text += "daily " + isoDate(std::chrono::year_month_day(day)) + (result.solved ? " solved " : " given-up ")
            + std::to_string(result.tries) + '\n';
    return text;
}

PuzzleStatisticsReading readPuzzleStatistics(std::string_view text)
{
    PuzzleStatisticsReader reader;
    TextLines lines(text);
    // An empty text is one blank line, which names no format.
    for (std::optional<NumberedLine> line = lines.nextAsWritten().value_or(NumberedLine{1, {}}); line;
         line = lines.nextAsWritten())
        if (const std::optional<std::string> wrong = reader.read(*line))
            return TextError{line->number, *wrong};
    return reader.statistics();
}

// Gives a reference into `texts`, which must outlive its use. The switch has no default, so a
// compiler that checks enum switches can point out a new kind; until it has a case, it gets the
// name after the switch.
const std::string& nameOf(PuzzleKind kind, const PuzzleStatisticsTexts& texts)
{
    switch (kind) {
    case PuzzleKind::findTheWrongAnswer:
        return texts.findTheWrongAnswer;
    case PuzzleKind::winInTwo:
        return texts.winInTwo;
    case PuzzleKind::winInThree:
        return texts.winInThree;
    case PuzzleKind::nameTheCode:
        break;
    }
    return texts.nameTheCode;
}

const std::string& nameOf(PuzzleGrade grade, const PuzzleStatisticsTexts& texts)
{
    // Whatever is neither hard nor medium is called easy.
    return grade == PuzzleGrade::hard ? texts.hard : grade == PuzzleGrade::medium ? texts.medium : texts.easy;
}

// The first lines speak of all kinds and grades together, those on days of the daily table alone.
// The numbers go through the functions in `texts`, so that they follow the player's language.
PuzzleStatisticsInWords inWords(const PuzzleStatistics& statistics, std::chrono::year_month_day today,
                                const PuzzleStatisticsTexts& texts)
{
    const PuzzleFigures all = statistics.allFigures();
    PuzzleStatisticsInWords words;
    words.solved = fillPattern(texts.solved, {texts.count(all.solved()), texts.count(all.finished())});
    words.tries = fillPattern(texts.tries, {texts.count(all.tries())});
    // Without a solved puzzle there is no average, and the line stays unset rather than showing a
    // zero.
    if (const std::optional<double> average = all.averageTriesToSolve())
        words.averageTries = fillPattern(texts.averageTries, {texts.figure(*average)});
    words.daysSolved = fillPattern(texts.daysSolved, {texts.count(statistics.daysSolved())});
    words.daysInARow = fillPattern(texts.daysInARow, {texts.count(statistics.daysInARow(today))});
    words.mostDaysInARow = fillPattern(texts.mostDaysInARow, {texts.count(statistics.mostDaysInARow())});
    for (PuzzleKind kind : puzzleKinds)
        for (PuzzleGrade grade : puzzleGrades) {
            const PuzzleFigures& figures = statistics.figuresOf(kind, grade);
            // Puzzles given up count as finished, so a kind and grade with nothing solved still
            // gets its line, such as "0 of 2 solved".
            if (figures.finished() == 0)
                continue;
            // A count of tries past what an int holds is past what any player gives.
            const int tries = int(std::min<long>(figures.tries(), maxCountOnALine));
            // The values follow the pattern's places %1 to %5: kind, grade, solved, finished, and
            // the phrase for the tries.
            words.byKindAndGrade.push_back(fillPattern(
                texts.kindAndGrade, {nameOf(kind, texts), nameOf(grade, texts), texts.count(figures.solved()),
                                     texts.count(figures.finished()), texts.triesTaken(tries)}));
        }
    for (const auto& [day, result] : statistics.lastThirtyDays(today))
        words.lastThirtyDays.push_back(fillPattern(
            texts.day, {isoDate(day), result.solved ? texts.solvedInTries(result.tries)
                                                    : texts.givenUpAfterTries(result.tries)}));
    return words;
}

} // namespace quaddig
