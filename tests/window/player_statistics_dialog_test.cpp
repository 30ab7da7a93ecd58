// The player's statistics of code-breaking games: kept in the program's data folder across a
// restart, a file that cannot be read kept rather than lost, and the dialog that shows them, with
// "Clear statistics" asking first.

#include "window/guess_my_code/player_statistics_dialog.h"

#include "app/program.h"
#include "support/file_contents.h"
#include "codebreaking/plain_play.h"
#include "saved_games/game_store.h"
#include "saved_games/duel_statistics_store.h"
#include "saved_games/player_statistics_store.h"
#include "saved_games/puzzle_statistics_store.h"
#include "session/program_description.h"
#include "strategy/strategies.h"
#include "support/full_disk.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

namespace quaddig {
namespace {

using testing::PlayedGame;
using testing::playGame;
using testing::readAllOf;
using testing::writeFile;

// The store's answer leaves the callback through the captured `problem`. If the callback runs more
// than once for a game, a later answer replaces an earlier one, and std::nullopt stands for no
// problem.
std::optional<QString> recordGame(PlayerStatisticsStore& store, const PlayedGame& played)
{
    std::optional<QString> problem;
    playGame(played, [&](const CodeBreakingGame& game) { problem = store.record(game); });
    return problem;
}

// The found games end on 5071, and the number of codes is the number of guesses that the
// statistics should count: this one counts as "found 4". The game that goes on stops short of 5071
// and is not given up, so it has no result to count.
const PlayedGame foundInFour{{Code(1234), Code(4701), Code(5017), Code(5071)}};
const PlayedGame foundAtOnce{{Code(5071)}};
const PlayedGame foundWithAHint{{Code(1234), Code(5071)}, true};
const PlayedGame givenUpAfterOne{{Code(1234)}, false, true};
const PlayedGame stillGoingOn{{Code(1234), Code(4701)}};

// A text form of statistics written as a person would read it, apart from the program's writer.
const QByteArray someGamesText = "quaddig-player-statistics 1\n"
                                 "found 1 1\n"
                                 "found 4 2\n"
                                 "found-with-hints 1\n"
                                 "given-up 1\n";

// The store's messages write paths with the platform's separators, while Qt's own paths use
// forward slashes. Expected messages go through here so that the comparison also holds where the
// two differ.
QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Each test gets a fixture object of its own, and so a fresh temporary folder that is removed with
// it. No statistics pass from one test to the next.
class PlayerStatisticsStoreTest : public ::testing::Test {
protected:
    // Builds the path and creates nothing, so a test that needs a file, or a folder on the way to
    // it, has to write it or leave that to the store.
    QString pathOf(const QString& name) const { return folder_.filePath(name); }

    QTemporaryDir folder_;
};

TEST_F(PlayerStatisticsStoreTest, KeepsTheGamesAcrossARestartUntilCleared)
{
    // The test does not make the "Quaddig" folder, so the first game recorded also shows that the
    // store copes with a folder that is not there yet.
    PlayerStatisticsStore store(pathOf(QStringLiteral("Quaddig/player-statistics.txt")));
    // StatisticsLoading holds either the statistics or a message saying why they cannot be read. A
    // file that does not exist counts as empty statistics, not as a problem.
    EXPECT_EQ(store.load(), StatisticsLoading(PlayerStatistics()));
    // The order of play differs from the order in the file. The two games found in four guesses
    // are apart here and end up in one line, "found 4 2", after the line for one guess.
    for (const PlayedGame& played : {foundInFour, foundAtOnce, foundWithAHint, foundInFour, givenUpAfterOne})
        EXPECT_EQ(recordGame(store, played), std::nullopt);
    // A game that goes on is not on record.
    EXPECT_EQ(recordGame(store, stillGoingOn), std::nullopt);
    // Compared byte for byte with the text written by hand. Reading back through the store alone
    // would not notice a writer and a reader that had both changed in the same way.
    EXPECT_EQ(readAllOf(store.filePath()), someGamesText);

    // A second store on the same path stands for the restarted program: it shares no memory with
    // the first, so what it loads must come from the file.
    const PlayerStatisticsStore afterRestart(store.filePath());
    PlayerStatistics expected;
    expected.addFound(1);
    // The second argument is the number of games, so this stands for the two games found in four
    // guesses.
    expected.addFound(4, 2);
    expected.addFoundWithHints();
    expected.addGivenUp();
    EXPECT_EQ(afterRestart.load(), StatisticsLoading(expected));

    // A file that can be read is deleted outright. Nothing may appear at unreadablePath(), which
    // is for files that could not be read.
    EXPECT_EQ(store.clear(), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(store.filePath()));
    EXPECT_FALSE(QFileInfo::exists(store.unreadablePath()));
    EXPECT_EQ(store.load(), StatisticsLoading(PlayerStatistics()));
    // Clearing when there is no file is a success, so callers need not check for one first.
    EXPECT_EQ(store.clear(), std::nullopt);
}

TEST_F(PlayerStatisticsStoreTest, TellsItsListenersOfEachChangeWhileTheyLive)
{
    PlayerStatisticsStore store(pathOf(QStringLiteral("player-statistics.txt")));
    int changes = 0;
    // Held by a plain pointer because the test deletes it halfway: the life of this object decides
    // how long the listener is called.
    auto* receiver = new QObject;
    store.onChange(receiver, [&changes] { ++changes; });
    // The game has no result yet, so the statistics stay as they are and the listener must not be
    // called.
    recordGame(store, stillGoingOn);
    EXPECT_EQ(changes, 0);
    recordGame(store, foundInFour);
    EXPECT_EQ(changes, 1);
    store.clear();
    EXPECT_EQ(changes, 2);
    // With the receiver gone, the game recorded next must leave the count at 2. A store that went
    // on calling would put a listener's captured references at risk after their owner has gone.
    delete receiver;
    recordGame(store, foundInFour);
    EXPECT_EQ(changes, 2);
}

// Two programs that end games at the same moment both count them.
TEST_F(PlayerStatisticsStoreTest, TwoProgramsRecordingAtOnceLoseNoGame)
{
    const QString path = pathOf(QStringLiteral("player-statistics.txt"));
    // Many games from each side make it likely that the two programs read and write the file at
    // overlapping moments. One game each could pass by luck.
    constexpr int gamesEach = 200;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int writer = 0; writer < 2; ++writer) {
        // A QProcess can be neither copied nor moved, so the vector holds pointers, which it can
        // move when it grows.
        auto& process = writers.emplace_back(std::make_unique<QProcess>());
        process->start(QStringLiteral(QUADDIG_GAME_STORE_WRITER),
                       {QStringLiteral("statistics"), path, QString::number(gamesEach)});
        // Each writer says "ready" once it runs, and neither is told to go until both have said
        // so. Without this the first could finish its games while the second was still starting,
        // and the test would show nothing.
        ASSERT_TRUE(process->waitForReadyRead(30000));
        ASSERT_EQ(process->readLine().trimmed(), "ready");
    }
    // QProcess writes only when waited for.
    for (auto& process : writers) {
        process->write("go\n");
        ASSERT_TRUE(process->waitForBytesWritten(30000));
    }
    for (auto& process : writers) {
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    PlayerStatistics expected;
    // 2 * 200 = 400 games found in four guesses. If one program wrote over a count that the other
    // had just raised, the total would fall short of 400.
    expected.addFound(4, 2 * gamesEach);
    EXPECT_EQ(PlayerStatisticsStore(path).load(), StatisticsLoading(expected));
}

// A count that the reader would refuse would cost every game on record.
TEST_F(PlayerStatisticsStoreTest, AGamePastTheCountThatTheFileHoldsIsRefusedAndTheFileStays)
{
    PlayerStatisticsStore store(pathOf(QStringLiteral("player-statistics.txt")));
    // The count stands exactly at the limit, so one more game found in four guesses would make
    // 1000000001.
    const QByteArray full = "quaddig-player-statistics 1\nfound 4 1000000000\n";
    ASSERT_TRUE(writeFile(store.filePath(), full));
    // The reader must accept the limit itself. Otherwise the refusal below could come from an
    // unreadable file and not from the count.
    ASSERT_TRUE(std::holds_alternative<PlayerStatistics>(store.load()));
    EXPECT_EQ(recordGame(store, foundInFour), QStringLiteral("the statistics count at most 1000000000 games of each kind"));
    EXPECT_EQ(readAllOf(store.filePath()), full);
    // The limit holds for each kind apart: a game found at once starts a line of its own with the
    // count 1, although the line for four guesses is full.
    EXPECT_EQ(recordGame(store, foundAtOnce), std::nullopt) << "a game of another kind still counts";
    EXPECT_TRUE(std::holds_alternative<PlayerStatistics>(store.load()));
}

TEST_F(PlayerStatisticsStoreTest, AFullDiskLeavesTheStatisticsAsTheyWereAndSaysWhy)
{
    PlayerStatisticsStore store(pathOf(QStringLiteral("player-statistics.txt")));
    // The heading takes 28 bytes, the 90 lines for 10 to 99 guesses 11 bytes each and the 100
    // lines from 100 guesses on 12 bytes each: 28 + 990 + 1200 = 2218 bytes. That is well over the
    // 1000 allowed below, so the statistics cannot be written again in full.
    QByteArray before = "quaddig-player-statistics 1\n";
    for (int guesses = 10; guesses < 200; ++guesses)
        before += "found " + QByteArray::number(guesses) + " 1\n";
    ASSERT_TRUE(writeFile(store.filePath(), before));
    // Room for the lock, not for the statistics.
    std::optional<QString> problem;
    {
        // The full disk lasts as long as this block. `problem` is declared outside it so that the
        // checks run after the limit has gone.
        const testing::FullDisk full{1000};
        problem = recordGame(store, foundAtOnce);
    }
    EXPECT_EQ(problem, QStringLiteral("File too large"));
    EXPECT_EQ(readAllOf(store.filePath()), before);
    {
        // With no room at all the store fails one step earlier, at the lock, and the message names
        // the lock file instead of the system's reason.
        const testing::FullDisk full{0};
        problem = recordGame(store, foundAtOnce);
    }
    EXPECT_EQ(problem, QStringLiteral("cannot lock %1: the lock file cannot be written").arg(nativePath(store.lockPath())));
    EXPECT_EQ(readAllOf(store.filePath()), before);
}

TEST(PlayerStatisticsStore, EachProgramKeepsItsStatisticsBesideItsGameInProgress)
{
    // Test mode moves Qt's standard locations away from the user's real ones. It must be on before
    // the location is asked for, and it holds for the whole process, so it is switched off again
    // at the end.
    QStandardPaths::setTestModeEnabled(true);
    const QString dataLocation = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const ProgramDescription* program : {&quaddigProgram(), &quaddig2Program()}) {
        const QString folder = dataLocation + QLatin1Char('/') + QString::fromUtf8(program->title);
        EXPECT_EQ(PlayerStatisticsStore::forProgram(*program).filePath(), folder + QStringLiteral("/player-statistics.txt"));
        // absolutePath() leaves out the last part of the path, so this compares the folder that
        // holds the game store's folder with the one that holds the statistics.
        EXPECT_EQ(QFileInfo(GameStore::forProgram(*program).folder()).absolutePath(), folder);
    }
    QStandardPaths::setTestModeEnabled(false);
}

// A file in the statistics' place that cannot be read, and what the store says of it.
struct UnreadableFile {
    const char* name;
    QByteArray bytes;
    // When set, a folder is made at the file's path and `bytes` is not used.
    bool folder = false;
    // The end of the expected message, after the path and the colon.
    const char* why = "";
};

// GoogleTest finds this by argument-dependent lookup and names the case in its output. Without it
// a failure would print the raw bytes of the struct.
void PrintTo(const UnreadableFile& each, std::ostream* out)
{
    *out << each.name;
}

// Adds lines until the text has just passed maxPlayerStatisticsBytes. The number of guesses rises
// with each line, so no entry repeats and the size is what sets this text apart.
QByteArray beyondTheLimit()
{
    QByteArray text = "quaddig-player-statistics 1\n";
    for (int guesses = 1; text.size() <= maxPlayerStatisticsBytes; ++guesses)
        text += "found " + QByteArray::number(guesses) + " 1\n";
    return text;
}

const UnreadableFile unreadableFiles[] = {
    {"UnknownEntry", "quaddig-player-statistics 1\nfound 4 2\nlost 2\n", false, "line 3: unknown entry \"lost 2\""},
    {"LaterVersion", "quaddig-player-statistics 2\nfound 4 2\n", false,
     "line 1: an unknown version, \"quaddig-player-statistics 2\""},
    {"Empty", "", false, "line 1: not the statistics' text form, which starts \"quaddig-player-statistics 1\""},
    {"LargerThanTheLimit", beyondTheLimit(), false, "it is larger than 1 MiB"},
    {"Folder", {}, true, "it is not a file"},
};

class UnreadableStatistics : public ::testing::TestWithParam<UnreadableFile> {
protected:
    // A fatal failure here keeps the test body from running, so the body can rely on the
    // unreadable file or folder being in place.
    void SetUp() override
    {
        if (GetParam().folder)
            ASSERT_TRUE(QDir().mkpath(store_.filePath()));
        else
            ASSERT_TRUE(writeFile(store_.filePath(), GetParam().bytes));
    }

    // The file, or the folder, still in its place as it was.
    bool keptAsItWas(const QString& path) const
    {
        // For a folder it is enough that a folder is still there. A file must have the same bytes.
        return GetParam().folder ? QFileInfo(path).isDir() : readAllOf(path) == GetParam().bytes;
    }

    QTemporaryDir folder_;
    // Declared after folder_ because its path comes from folder_, and members are initialized in
    // the order of their declaration.
    PlayerStatisticsStore store_{folder_.filePath(QStringLiteral("player-statistics.txt"))};
};

// Neither a game recorded nor anything else writes over the file: the record in it stays for a fix
// by hand or for the version that wrote it, until the player clears the statistics, which keeps it
// aside in place of one kept aside before.
TEST_P(UnreadableStatistics, IsNamedAndNeverWrittenOverAndClearingKeepsItAside)
{
    // Both parts go into one arg() call, which replaces the markers in a single pass. A "%2"
    // inside the path would be left as it is.
    const QString message =
        QStringLiteral("Cannot read the statistics from %1: %2").arg(nativePath(store_.filePath()), GetParam().why);
    EXPECT_EQ(store_.load(), StatisticsLoading(message));
    // Recording has to read the statistics before it can add to them, so it reports the same
    // message as load().
    EXPECT_EQ(recordGame(store_, foundInFour), message);
    EXPECT_TRUE(keptAsItWas(store_.filePath()));

    // An older file already lies where the unreadable one will go. Clearing must replace it, even
    // when what is moved there is a folder.
    ASSERT_TRUE(writeFile(store_.unreadablePath(), "kept aside before"));
    EXPECT_EQ(store_.clear(), std::nullopt);
    EXPECT_TRUE(keptAsItWas(store_.unreadablePath()));
    EXPECT_FALSE(QFileInfo::exists(store_.filePath()));
    // With the unreadable file out of the way the store works again, and the count starts from
    // nothing: the one game recorded below is the whole of it.
    EXPECT_EQ(store_.load(), StatisticsLoading(PlayerStatistics()));
    EXPECT_EQ(recordGame(store_, foundInFour), std::nullopt);
    PlayerStatistics oneGame;
    oneGame.addFound(4);
    EXPECT_EQ(store_.load(), StatisticsLoading(oneGame));
}

// The names become part of the tests' names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, UnreadableStatistics, ::testing::ValuesIn(unreadableFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// What a person sees of the dialog: the message or each figure with its caption, whether the chart
// shows, and whether "Clear statistics" can be clicked.
struct DialogSeen {
    // Empty when the message label is hidden, whatever text the label still holds.
    QString message;
    QStringList figures;
    bool chart = false;
    bool canClear = false;

    // Comparing whole values lets one check cover what should show and also what should not, such
    // as a chart left over after the games were cleared.
    bool operator==(const DialogSeen&) const = default;
};

void PrintTo(const DialogSeen& seen, std::ostream* out)
{
    *out << "message \"" << seen.message.toStdString() << "\", figures {" << seen.figures.join(" | ").toStdString()
         << "}, chart " << seen.chart << ", can clear " << seen.canClear;
}

// Gives one string for each row of the form, such as "Games played: 5", and then the note as the
// last entry. The list is empty while the figures are hidden.
QStringList figuresSeen(const QDialog& dialog)
{
    QStringList figures;
    auto* figuresWidget = dialog.findChild<QWidget*>(QStringLiteral("figures"));
    // isVisible() is also false when a parent widget is hidden, so the dialog must be on screen
    // before its figures can be read.
    if (figuresWidget == nullptr || !figuresWidget->isVisible())
        return figures;
    auto* form = figuresWidget->findChild<QFormLayout*>();
    for (int row = 0; row < form->rowCount(); ++row) {
        // Each row is expected to hold a label in both columns, the caption on the left and its
        // value on the right.
        const auto* caption = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        const auto* value = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::FieldRole)->widget());
        figures << caption->text() + QLatin1Char(' ') + value->text();
    }
    figures << figuresWidget->findChild<QLabel*>(QStringLiteral("note"))->text();
    return figures;
}

DialogSeen seenIn(const QDialog& dialog)
{
    const auto* message = dialog.findChild<QLabel*>(QStringLiteral("message"));
    return {message->isVisible() ? message->text() : QString(), figuresSeen(dialog),
            dialog.findChild<QChartView*>()->isVisible(),
            dialog.findChild<QPushButton*>(QStringLiteral("clearStatistics"))->isEnabled()};
}

// The bars of one series: its name in the legend, and each bar in percent.
struct BarsSeen {
    QString name;
    std::vector<double> shares;
};

// Goes through the series in the chart's order and then through the sets in each. The tests rely
// on that order: the player's bars, if there are any, come before the strategy's. The cast expects
// bar series and nothing else in the chart.
std::vector<BarsSeen> barsIn(const QDialog& dialog)
{
    std::vector<BarsSeen> bars;
    const QChart* chart = dialog.findChild<QChartView*>()->chart();
    for (QAbstractSeries* series : chart->series())
        for (const QBarSet* set : static_cast<QBarSeries*>(series)->barSets()) {
            BarsSeen each{set->label(), {}};
            for (int bar = 0; bar < set->count(); ++bar)
                each.shares.push_back(set->at(bar));
            bars.push_back(each);
        }
    return bars;
}

// The category at index i belongs to the bar at index i, so the first stands for one guess, and
// the last can stand for that many guesses or more.
QStringList guessCategoriesIn(const QDialog& dialog)
{
    const QChart* chart = dialog.findChild<QChartView*>()->chart();
    return static_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).front())->categories();
}

// The mean strategy's bars over every secret of `set`, in percent, named with its figures as the
// language writes them: "Fewest guesses on average (5.213, worst 7)".
BarsSeen meanStrategyBars(CodeSet set, std::size_t barCount)
{
    BarsSeen bars{{}, std::vector<double>(barCount, 0.0)};
    const std::vector<int> guessesPerSecret = decisionTree(StrategyKind::mean, set).guessesPerSecret();
    double guessesInAll = 0;
    for (int guesses : guessesPerSecret) {
        bars.shares[std::size_t(guesses - 1)] += 100.0 / double(guessesPerSecret.size());
        guessesInAll += guesses;
    }
    // QLocale() is the default locale of the moment, so a test must set it before it calls this.
    // In Russian the average is written with a decimal comma.
    bars.name = QStringLiteral("Fewest guesses on average (%1, worst %2)")
                    .arg(QLocale().toString(guessesInAll / double(guessesPerSecret.size()), 'f', 3))
                    .arg(*std::ranges::max_element(guessesPerSecret));
    return bars;
}

constexpr const char* note = "The average, the fewest guesses and the chart count only the codes found without a hint.";
constexpr const char* noGamesYet = "No games yet. Your statistics begin with the first code that you find or give up.";

// Answers the question box that the next click opens with `button`, once it shows, and keeps what
// it asked and whether Enter would have answered No.
struct QuestionAnswered {
    QString asked;
    bool noByDefault = false;
};

// Call this before the click that opens the question. The click does not return until the box is
// answered, so the answer has to come from a timer that fires inside the box's own event loop.
// `answered` is captured by reference and must outlive the timers.
void answerNextQuestion(QMessageBox::StandardButton button, QuestionAnswered& answered, int turnsLeft = 100)
{
    QTimer::singleShot(0, [button, &answered, turnsLeft] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box may not be up yet on this turn. Trying again starts a new timer and returns, so
        // the calls do not pile up on the stack. When the turns run out `answered` stays as it
        // was, and the test's comparison with the expected question fails.
        if (box == nullptr && turnsLeft > 0)
            return answerNextQuestion(button, answered, turnsLeft - 1);
        if (box == nullptr)
            return;
        // The box is read before the click, because the click ends it.
        answered.asked = box->windowTitle() + QStringLiteral(": ") + box->text();
        answered.noByDefault = box->defaultButton() == box->button(QMessageBox::No);
        box->button(button)->click();
    });
}

class PlayerStatisticsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent_.resize(400, 300);
        parent_.show();
        // The dialog is placed beside this window, so the window must really be on the screen
        // before its position can be compared.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&parent_));
    }
    void TearDown() override { testing::closeTopLevelWidgets(&parent_); }

    // Opening again while the dialog is open gives the same dialog back. Handling the waiting
    // events lets it finish showing before a test looks at it.
    QDialog* open(CodeSet set = CodeSet::distinctDigits)
    {
        QDialog* dialog = showPlayerStatistics(&parent_, set, QStringLiteral("Quaddig"), store_);
        QApplication::processEvents();
        return dialog;
    }
    // Returns after the question has been answered, so answerNextQuestion() must be called first.
    void clickClear(QDialog* dialog)
    {
        dialog->findChild<QPushButton*>(QStringLiteral("clearStatistics"))->click();
        QApplication::processEvents();
    }

    QTemporaryDir folder_;
    PlayerStatisticsStore store_{folder_.filePath(QStringLiteral("player-statistics.txt"))};
    // Declared last and so destroyed first: the dialogs are its children and go with it while the
    // store that they listen to still exists.
    QWidget parent_;
};

// Statistics on file, and what the dialog shows of them in the language's numbers.
struct StatisticsShown {
    const char* name;
    CodeSet set;
    QByteArray file;
    // Russian groups thousands with a no-break space and writes a decimal comma. In that case 1000
    // games of 5 guesses and 234 of 6 make 6404 guesses in 1234 games, on average "5,19", and the
    // 3 given up bring the games played to 1237.
    QLocale locale;
    // In the first case one game of 1 guess and two of 4 make 9 guesses in 3 games, so the average
    // is 3.00. The game with a hint and the one given up raise the games played to 5 but leave the
    // average alone.
    QStringList figures;
    // The player's bars, none before a code found without a hint; the strategy's follow.
    std::vector<BarsSeen> playerBars;
    // With any digits the last bar collects the long games. Of the games with 8, 8, 20 and 31
    // guesses, the last two share the bar "20 or more" at 50 percent, while the average still
    // counts the 31 in full: 67 / 4 = 16.75.
    QString lastCategory;
};

void PrintTo(const StatisticsShown& each, std::ostream* out)
{
    *out << each.name;
}

// Defined above the table that copies them, since objects in one file are initialized from top to
// bottom.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale russian(QLocale::Russian, QLocale::Russia);

const StatisticsShown statisticsShown[] = {
    {"HintsAndGivenUpApart", CodeSet::distinctDigits, someGamesText, english,
     {"Games played: 5", "Guesses on average: 3.00", "Fewest guesses: 1", "Found with hints: 1", "Given up: 1", note},
     {{"Your games without a hint (3.00, best 1)", {100.0 / 3, 0, 0, 200.0 / 3, 0, 0, 0}}},
     "7"},
    {"ManyGamesInTheLanguagesNumbers", CodeSet::distinctDigits,
     "quaddig-player-statistics 1\nfound 5 1000\nfound 6 234\ngiven-up 3\n", russian,
     {QStringLiteral("Games played: 1\u00a0237"), "Guesses on average: 5,19", "Fewest guesses: 5",
      "Found with hints: 0", "Given up: 3", note},
     {{"Your games without a hint (5,19, best 5)",
       {0, 0, 0, 0, 100000.0 / 1234, 23400.0 / 1234, 0}}},
     "7"},
    {"NoCodeFoundWithoutAHint", CodeSet::distinctDigits, "quaddig-player-statistics 1\nfound-with-hints 2\ngiven-up 1\n",
     english,
     {"Games played: 3", "Guesses on average: no code found without a hint yet",
      "Fewest guesses: no code found without a hint yet", "Found with hints: 2", "Given up: 1", note},
     {},
     "7"},
    {"LongGamesShareTheLastBar", CodeSet::anyDigits, "quaddig-player-statistics 1\nfound 8 2\nfound 20 1\nfound 31 1\n",
     english,
     {"Games played: 4", "Guesses on average: 16.75", "Fewest guesses: 8", "Found with hints: 0", "Given up: 0", note},
     {{"Your games without a hint (16.75, best 8)", {0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50}}},
     "20 or more"},
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface. TestWithParam would bring in a second Test base.
class StatisticsInTheDialog : public PlayerStatisticsDialogTest,
                              public ::testing::WithParamInterface<StatisticsShown> {
protected:
    void SetUp() override
    {
        // Set before the dialog opens, so that its figures and the expected names are written in
        // the same language.
        QLocale::setDefault(GetParam().locale);
        PlayerStatisticsDialogTest::SetUp();
    }
    void TearDown() override
    {
        PlayerStatisticsDialogTest::TearDown();
        // The default locale holds for the whole process, and other tests here expect figures such
        // as "4.00".
        QLocale::setDefault(english);
    }
};

TEST_P(StatisticsInTheDialog, ShowEachFigureWithItsCaptionAndTheBarsBesideTheMeanStrategys)
{
    const StatisticsShown& shown = GetParam();
    // Written straight to the file, past the store, so no listener hears of it. It has to be in
    // place before the dialog opens.
    ASSERT_TRUE(writeFile(store_.filePath(), shown.file));
    QDialog* dialog = open(shown.set);
    EXPECT_EQ(seenIn(*dialog), (DialogSeen{{}, shown.figures, true, true}));

    const QChart* chart = dialog->findChild<QChartView*>()->chart();
    EXPECT_EQ(chart->title(), QStringLiteral("Your games beside “Fewest guesses on average”"));
    const QStringList categories = guessCategoriesIn(*dialog);
    EXPECT_EQ(categories.back(), shown.lastCategory);
    std::vector<BarsSeen> expected = shown.playerBars;
    // The strategy's bars follow the player's and have one value for each category. Without a code
    // found without a hint they are the only bars in the chart.
    expected.push_back(meanStrategyBars(shown.set, std::size_t(categories.size())));
    const std::vector<BarsSeen> bars = barsIn(*dialog);
    // A fatal check, because the loop below uses one index for both lists.
    ASSERT_EQ(bars.size(), expected.size());
    for (std::size_t series = 0; series < bars.size(); ++series) {
        EXPECT_EQ(bars[series].name, expected[series].name);
        ASSERT_EQ(bars[series].shares.size(), expected[series].shares.size()) << bars[series].name.toStdString();
        // Compared within a small margin because the strategy's shares are sums of many rounded
        // additions.
        for (std::size_t bar = 0; bar < bars[series].shares.size(); ++bar)
            EXPECT_NEAR(bars[series].shares[bar], expected[series].shares[bar], 1e-9)
                << bars[series].name.toStdString() << " bar " << bar;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, StatisticsInTheDialog, ::testing::ValuesIn(statisticsShown),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerStatisticsDialogTest, WithNoGamesYetSaysSoAndOpensOnceBesideItsParent)
{
    QDialog* dialog = open();
    EXPECT_EQ(seenIn(*dialog), (DialogSeen{noGamesYet, {}, false, false}));
    EXPECT_EQ(dialog->objectName(), QStringLiteral("PlayerStatistics"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Your statistics: Quaddig"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->parent(), &parent_);
    // The frames include the title bar and borders, so the dialog may not cover even the edge of
    // its parent.
    EXPECT_FALSE(dialog->frameGeometry().intersects(parent_.frameGeometry()));
    EXPECT_EQ(open(), dialog);

    // Turns null when the dialog is deleted, which a plain pointer would not show.
    const QPointer<QDialog> closed = dialog;
    dialog->close();
    QApplication::processEvents();
    // processEvents() leaves deferred deletions waiting, so they are delivered here by name. This
    // makes the dialog's deletion on closing visible to the test.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

// A game recorded or the statistics cleared while the dialog is open show at once; once closed it
// hears of them no more.
TEST_F(PlayerStatisticsDialogTest, FollowsTheStoreWhileOpen)
{
    const QPointer<QDialog> dialog = open();
    // No events are handled between recording and looking, so the dialog must have changed by the
    // time record() returns.
    ASSERT_EQ(recordGame(store_, foundInFour), std::nullopt);
    EXPECT_EQ(seenIn(*dialog).figures.front(), QStringLiteral("Games played: 1"));
    ASSERT_EQ(recordGame(store_, foundWithAHint), std::nullopt);
    // The game with a hint raises the games played to 2, while the average and the fewest guesses
    // stay at those of the one game without a hint.
    EXPECT_EQ(seenIn(*dialog).figures.mid(0, 4),
              QStringList({"Games played: 2", "Guesses on average: 4.00", "Fewest guesses: 4", "Found with hints: 1"}));
    ASSERT_EQ(store_.clear(), std::nullopt);
    EXPECT_EQ(seenIn(*dialog), (DialogSeen{noGamesYet, {}, false, false}));

    dialog->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(dialog.isNull());
    // Recording now would reach a deleted dialog if the dialog were still among the store's
    // listeners.
    EXPECT_EQ(recordGame(store_, foundInFour), std::nullopt);
}

// "Clear statistics" asks first, No by default: No keeps every game, Yes clears the file and the
// dialog.
struct ClearAnswer {
    const char* name;
    QMessageBox::StandardButton answer;
    bool cleared;
};

void PrintTo(const ClearAnswer& each, std::ostream* out)
{
    *out << each.name;
}

class ClearStatistics : public PlayerStatisticsDialogTest, public ::testing::WithParamInterface<ClearAnswer> {};

TEST_P(ClearStatistics, AsksFirst)
{
    ASSERT_TRUE(writeFile(store_.filePath(), someGamesText));
    QDialog* dialog = open();
    // Taken before the click, so that after No the whole dialog can be compared with what it
    // showed.
    const DialogSeen before = seenIn(*dialog);
    QuestionAnswered answered;
    answerNextQuestion(GetParam().answer, answered);
    clickClear(dialog);
    EXPECT_EQ(answered.asked, QStringLiteral("Clear statistics: Clear your statistics of Quaddig? Every game on record "
                                             "is forgotten for good."));
    EXPECT_TRUE(answered.noByDefault);
    if (GetParam().cleared) {
        EXPECT_EQ(seenIn(*dialog), (DialogSeen{noGamesYet, {}, false, false}));
        EXPECT_FALSE(QFileInfo::exists(store_.filePath()));
    } else {
        // No must leave the file as well as the dialog untouched, down to the last byte.
        EXPECT_EQ(seenIn(*dialog), before);
        EXPECT_EQ(readAllOf(store_.filePath()), someGamesText);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ClearStatistics,
                         ::testing::Values(ClearAnswer{"No", QMessageBox::No, false},
                                           ClearAnswer{"Yes", QMessageBox::Yes, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be read is named, with what clearing does to it; cleared, it is kept aside.
TEST_F(PlayerStatisticsDialogTest, NamesAFileThatCannotBeReadAndClearingKeepsItAside)
{
    const QByteArray unreadable = "quaddig-player-statistics 1\nlost 2\n";
    ASSERT_TRUE(writeFile(store_.filePath(), unreadable));
    QDialog* dialog = open();
    const QString aside = nativePath(store_.unreadablePath());
    // There are no figures and no chart, yet the button can be clicked, because clearing is the
    // way to begin again from here.
    EXPECT_EQ(seenIn(*dialog),
              (DialogSeen{QStringLiteral("Cannot read the statistics from %1: line 2: unknown entry \"lost 2\"\n\nNo "
                                         "game is recorded while this file cannot be read. “Clear statistics” keeps "
                                         "it aside as %2 and starts afresh.")
                              .arg(nativePath(store_.filePath()), aside),
                          {}, false, true}));

    QuestionAnswered answered;
    answerNextQuestion(QMessageBox::Yes, answered);
    clickClear(dialog);
    // The question differs from the one for readable statistics: nothing is forgotten for good, so
    // it says where the file will go.
    EXPECT_EQ(answered.asked, QStringLiteral("Clear statistics: Start your statistics of Quaddig afresh? The file "
                                             "that cannot be read is kept aside as %1.")
                                  .arg(aside));
    EXPECT_EQ(readAllOf(store_.unreadablePath()), unreadable);
    EXPECT_EQ(seenIn(*dialog), (DialogSeen{noGamesYet, {}, false, false}));
}

// With the puzzles' store, the puzzles beside the games: a file that cannot be read is named with
// what clearing does to it, and "Clear statistics" clears the puzzles with the games, the file that
// cannot be read kept aside.
TEST_F(PlayerStatisticsDialogTest, ShowsThePuzzlesAndClearsThemWithTheGames)
{
    PuzzleStatisticsStore puzzles(folder_.filePath(QStringLiteral("puzzle-statistics.txt")));
    const QByteArray unreadable = "quaddig-puzzle-statistics 1\nsolved win-in-2 hard 2 -3\n";
    ASSERT_TRUE(writeFile(puzzles.filePath(), unreadable));
    // The null pointer leaves the duels out. The games' own file does not exist in this test, so
    // the puzzles alone decide whether the button can be clicked.
    QDialog* dialog = showPlayerStatistics(&parent_, CodeSet::distinctDigits, QStringLiteral("Quaddig"), store_,
                                           localClock().today(), &puzzles, nullptr);
    QApplication::processEvents();
    auto* figures = dialog->findChild<QLabel*>(QStringLiteral("puzzleFigures"));
    auto* clear = dialog->findChild<QPushButton*>(QStringLiteral("clearStatistics"));
    ASSERT_NE(figures, nullptr);
    EXPECT_TRUE(figures->text().contains(nativePath(puzzles.unreadablePath()))) << figures->text().toStdString();
    EXPECT_TRUE(clear->isEnabled()) << "a file that cannot be read can be started afresh";

    QuestionAnswered answered;
    answerNextQuestion(QMessageBox::Yes, answered);
    clickClear(dialog);
    EXPECT_EQ(readAllOf(puzzles.unreadablePath()), unreadable);
    // The same label is read again without opening the dialog anew, so clearing must have updated
    // it in place.
    EXPECT_EQ(figures->text().toStdString(), "No puzzle finished yet.");
    EXPECT_FALSE(clear->isEnabled());

    ASSERT_EQ(puzzles.record({PuzzleKind::nameTheCode, PuzzleGrade::easy, {2, true}, std::nullopt}), std::nullopt);
    EXPECT_TRUE(figures->text().startsWith("Puzzles solved: 1 of 1\n")) << figures->text().toStdString();
    EXPECT_TRUE(clear->isEnabled()) << "the puzzles can be cleared though no game of Guess my code is on record";
    answerNextQuestion(QMessageBox::Yes, answered);
    clickClear(dialog);
    // This time the file could be read, so it is deleted and not kept aside.
    EXPECT_FALSE(QFileInfo::exists(puzzles.filePath()));
    EXPECT_EQ(figures->text().toStdString(), "No puzzle finished yet.");
    // `puzzles` is local to this test and ends before the fixture's parent window does, so the
    // dialog that uses it is closed first.
    dialog->close();
    QApplication::processEvents();
}

// With the duels' store, the duels beside the games: a row for each strength and the runs of wins,
// which follow the store while the dialog is open; a file that cannot be read is named; "Clear
// statistics" clears them with the games.
TEST_F(PlayerStatisticsDialogTest, ShowsTheDuelsByStrengthAndClearsThemWithTheGames)
{
    DuelStatisticsStore duels(folder_.filePath(QStringLiteral("duel-statistics.txt")));
    const QByteArray unreadable = "quaddig-duel-statistics 1\nnowhere won 1\n";
    ASSERT_TRUE(writeFile(duels.filePath(), unreadable));
    QDialog* dialog = showPlayerStatistics(&parent_, CodeSet::distinctDigits, QStringLiteral("Quaddig"), store_,
                                           localClock().today(), nullptr, &duels);
    QApplication::processEvents();
    auto* message = dialog->findChild<QLabel*>(QStringLiteral("duelsMessage"));
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("duelsTable"));
    auto* runs = dialog->findChild<QLabel*>(QStringLiteral("runs"));
    // A fatal check, because the lines below use all three pointers.
    ASSERT_TRUE(message != nullptr && table != nullptr && runs != nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().contains(nativePath(duels.unreadablePath()))) << message->text().toStdString();
    // The table gives way to the message while there are no duels to count, and the two change
    // places below.
    EXPECT_FALSE(table->isVisible());
    QuestionAnswered answered;
    answerNextQuestion(QMessageBox::Yes, answered);
    clickClear(dialog);
    EXPECT_EQ(readAllOf(duels.unreadablePath()), unreadable);
    EXPECT_EQ(message->text().toStdString(), "No duels yet. A duel goes on record once its result is settled.");

    // recordDuel() returns a problem or nothing, so false means that the duel was recorded.
    ASSERT_FALSE(duels.recordDuel(DuelStrength::relentless, DuelResult{DuelOutcome::playerWins, 5, 5, {}}));
    ASSERT_FALSE(duels.recordDuel(DuelStrength::relentless, DuelResult{DuelOutcome::playerWins, 4, 5, {}}));
    // The draw comes after two wins and ends the run, which is why the longest run below is 2 and
    // the present one 0. Recorded first, it would leave the present run at 2.
    ASSERT_FALSE(duels.recordDuel(DuelStrength::beginner, DuelResult{DuelOutcome::draw, 6, 6, {}}));
    EXPECT_FALSE(message->isVisible());
    ASSERT_TRUE(table->isVisible());
    // The value of the strength is the number of its row, so the table's rows must keep the order
    // of the enum. The cells are joined by spaces: two wins read "2 0 0 0" and one draw "0 1 0 0".
    const auto cells = [&](DuelStrength strength) {
        QStringList row;
        for (int column = 0; column < table->columnCount(); ++column)
            row << table->item(int(strength), column)->text();
        return row.join(u' ').toStdString();
    };
    EXPECT_EQ(cells(DuelStrength::relentless), "2 0 0 0");
    EXPECT_EQ(cells(DuelStrength::beginner), "0 1 0 0");
    // A strength that has not been played still has its row, filled with zeros rather than empty
    // cells.
    EXPECT_EQ(cells(DuelStrength::matched), "0 0 0 0");
    EXPECT_EQ(runs->text().toStdString(), "Wins in a row: 0 now, 2 at most");
    EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("clearStatistics"))->isEnabled())
        << "the duels can be cleared though no game of Guess my code is on record";

    answerNextQuestion(QMessageBox::Yes, answered);
    clickClear(dialog);
    EXPECT_FALSE(QFileInfo::exists(duels.filePath()));
    EXPECT_TRUE(message->isVisible());
    // Closed before the local `duels` ends, for the same reason as with the puzzles.
    dialog->close();
    QApplication::processEvents();
}

} // namespace
} // namespace quaddig
