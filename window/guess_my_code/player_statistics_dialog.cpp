#include "player_statistics_dialog.h"

#include "window/dialogs/strategy_chart.h"
#include "window/shared/dialog_placement.h"
#include "window/shared/strategy_choice.h"
#include "window/shared/texts_in_language.h"

#include "codebreaking/iso_date.h"
#include "saved_games/duel_statistics_store.h"
#include "saved_games/player_statistics_store.h"
#include "saved_games/puzzle_statistics_store.h"
#include "strategy/statistics.h"
#include "strategy/strategies.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLegend>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QHeaderView>
#include <QVBoxLayout>

#include <array>

namespace quaddig {
namespace {

const QString dialogName = QStringLiteral("PlayerStatistics");

enum class Figure { games, average, best, foundWithHints, givenUp };

struct FigureRow {
    Figure figure;
    const char* objectName;
    const char* caption;
};

constexpr std::array<FigureRow, 5> figureRows{{
    {Figure::games, "games", QT_TRANSLATE_NOOP("PlayerStatistics", "Games played:")},
    {Figure::average, "average", QT_TRANSLATE_NOOP("PlayerStatistics", "Guesses on average:")},
    {Figure::best, "best", QT_TRANSLATE_NOOP("PlayerStatistics", "Fewest guesses:")},
    {Figure::foundWithHints, "foundWithHints", QT_TRANSLATE_NOOP("PlayerStatistics", "Found with hints:")},
    {Figure::givenUp, "givenUp", QT_TRANSLATE_NOOP("PlayerStatistics", "Given up:")},
}};

// The mean strategy's guesses over every secret, from its tree: no game needs playing.
GuessBars meanStrategyBars(CodeSet set)
{
    GuessCounts counts;
    for (int guesses : decisionTree(StrategyKind::mean, set).guessesPerSecret())
        counts.add(guesses);
    return strategyBars(StrategyKind::mean, counts);
}

class PlayerStatisticsDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(PlayerStatistics)

public:
    PlayerStatisticsDialog(QWidget* parent, CodeSet set, const QString& programTitle, PlayerStatisticsStore& store,
                           std::chrono::year_month_day today, PuzzleStatisticsStore* puzzles, DuelStatisticsStore* duels)
        : QDialog(parent), store_(store), puzzles_(puzzles), duels_(duels), programTitle_(programTitle), today_(today),
          meanStrategyBars_(meanStrategyBars(set))
    {
        setObjectName(dialogName);
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(tr("Your statistics: %1").arg(programTitle));
        messageLabel_ = new QLabel(this);
        messageLabel_->setObjectName(QStringLiteral("message"));
        messageLabel_->setWordWrap(true);
        messageLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        chartView_ = chartView(new QChart, this);
        chartView_->setObjectName(QStringLiteral("chart"));
        chartView_->setAccessibleName(tr("Your games by the number of guesses"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(messageLabel_);
        layout->addWidget(createFigures());
        layout->addWidget(createTodaysCodes());
        layout->addWidget(chartView_, 1);
        layout->addWidget(createPuzzles());
        // Takes the chart's room while there is none, so that the message stays at the top.
        layout->addStretch();
        layout->addWidget(createDuels());
        layout->addWidget(createButtons());
        store_.onChange(this, [this] { showAll(); });
        if (puzzles_ != nullptr)
            puzzles_->onChange(this, [this] { showAll(); });
        if (duels_ != nullptr)
            duels_->onChange(this, [this] { showAll(); });
        connect(this, &QDialog::finished, this, &QObject::deleteLater);
        showAll();
    }

private:
    QWidget* createFigures()
    {
        figures_ = new QWidget(this);
        figures_->setObjectName(QStringLiteral("figures"));
        auto* form = new QFormLayout;
        // Each caption made before its value, so that a screen reader reads them in that order.
        for (std::size_t row = 0; row < figureRows.size(); ++row) {
            auto* caption = new QLabel(tr(figureRows[row].caption), figures_);
            figureLabels_[row] = new QLabel(figures_);
            figureLabels_[row]->setObjectName(QString::fromLatin1(figureRows[row].objectName));
            caption->setBuddy(figureLabels_[row]);
            form->addRow(caption, figureLabels_[row]);
        }
        auto* note = new QLabel(tr("The average, the fewest guesses and the chart count only the codes found "
                                   "without a hint."),
                                figures_);
        note->setObjectName(QStringLiteral("note"));
        note->setWordWrap(true);
        auto* column = new QVBoxLayout(figures_);
        column->setContentsMargins(0, 0, 0, 0);
        column->addLayout(form);
        column->addWidget(note);
        return figures_;
    }

    // The days' codes apart from the figures: the days in a row and the last thirty days.
    QWidget* createTodaysCodes()
    {
        todaysCodes_ = new QGroupBox(tr("Today's codes"), this);
        todaysCodes_->setObjectName(QStringLiteral("todaysCodes"));
        daysInARowLabel_ = new QLabel(todaysCodes_);
        daysInARowLabel_->setObjectName(QStringLiteral("daysInARow"));
        lastDaysLabel_ = new QLabel(todaysCodes_);
        lastDaysLabel_->setObjectName(QStringLiteral("lastThirtyDays"));
        lastDaysLabel_->setWordWrap(true);
        auto* form = new QFormLayout(todaysCodes_);
        form->addRow(tr("Days in a row:"), daysInARowLabel_);
        form->addRow(tr("The last thirty days:"), lastDaysLabel_);
        return todaysCodes_;
    }

    // The duels apart from the games of Guess my code: a row for each strength, the runs of wins below.
    QWidget* createDuels()
    {
        duelsBox_ = new QGroupBox(tr("Duels"), this);
        duelsBox_->setObjectName(QStringLiteral("duels"));
        duelsBox_->setVisible(duels_ != nullptr);
        duelsMessage_ = new QLabel(duelsBox_);
        duelsMessage_->setObjectName(QStringLiteral("duelsMessage"));
        duelsMessage_->setWordWrap(true);
        duelsMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        duelsTable_ = new QTableWidget(int(everyDuelStrength.size()), 4, duelsBox_);
        duelsTable_->setObjectName(QStringLiteral("duelsTable"));
        duelsTable_->setHorizontalHeaderLabels({tr("Won"), tr("Drawn"), tr("Lost"), tr("Wrong answer")});
        QStringList strengths;
        for (const char* strength : {"Beginner", "Strong", "Relentless", "Matched"})
            strengths << QCoreApplication::translate("DuelWindow", strength);
        duelsTable_->setVerticalHeaderLabels(strengths);
        duelsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        duelsTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        duelsTable_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        duelsTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        duelsTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        runsLabel_ = new QLabel(duelsBox_);
        runsLabel_->setObjectName(QStringLiteral("runs"));
        auto* column = new QVBoxLayout(duelsBox_);
        column->addWidget(duelsMessage_);
        column->addWidget(duelsTable_);
        column->addWidget(runsLabel_);
        return duelsBox_;
    }

    void showDuels()
    {
        if (duels_ == nullptr)
            return;
        const DuelStatisticsLoading loading = duels_->load();
        const auto* statistics = std::get_if<DuelStatistics>(&loading);
        const bool any = statistics != nullptr && statistics->duels() > 0;
        duelsMessage_->setVisible(!any);
        duelsTable_->setVisible(any);
        runsLabel_->setVisible(any);
        // A file that cannot be read can be cleared, and is then kept aside.
        if (any || std::holds_alternative<QString>(loading))
            clearButton_->setEnabled(true);
        if (const auto* message = std::get_if<QString>(&loading))
            duelsMessage_->setText(tr("%1\n\nNo duel is recorded while this file cannot be read. “Clear statistics” "
                                      "keeps it aside as %2 and starts afresh.")
                                       .arg(*message, QDir::toNativeSeparators(duels_->unreadablePath())));
        else
            duelsMessage_->setText(tr("No duels yet. A duel goes on record once its result is settled."));
        if (!any)
            return;
        const QLocale locale;
        for (DuelStrength strength : everyDuelStrength) {
            const DuelTally& tally = statistics->at(strength);
            int column = 0;
            for (long count : {tally.won, tally.drawn, tally.lost, tally.wrongAnswer})
                duelsTable_->setItem(int(strength), column++, new QTableWidgetItem(locale.toString(qlonglong(count))));
        }
        runsLabel_->setText(tr("Wins in a row: %1 now, %2 at most")
                                .arg(locale.toString(qlonglong(statistics->currentRun())),
                                     locale.toString(qlonglong(statistics->longestRun()))));
    }

    void showTodaysCodes(const PlayerStatistics& statistics)
    {
        todaysCodes_->setVisible(!statistics.dailyResults().empty());
        daysInARowLabel_->setText(QLocale().toString(statistics.daysInARow(today_)));
        QStringList days;
        for (const auto& [day, result] : statistics.lastThirtyDays(today_))
            days << tr("%1: %2", "a day, then how its code was played").arg(QString::fromStdString(isoDate(day)),
                                                                          dailyResultText(result));
        lastDaysLabel_->setText(days.isEmpty() ? tr("none played") : days.join(QLatin1Char('\n')));
    }

    // The puzzles beside the games, whatever the games' file holds: a line for each figure.
    QWidget* createPuzzles()
    {
        puzzlesBox_ = new QGroupBox(tr("Puzzles"), this);
        puzzlesBox_->setObjectName(QStringLiteral("puzzles"));
        puzzlesLabel_ = new QLabel(puzzlesBox_);
        puzzlesLabel_->setObjectName(QStringLiteral("puzzleFigures"));
        puzzlesLabel_->setWordWrap(true);
        puzzlesLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* column = new QVBoxLayout(puzzlesBox_);
        column->addWidget(puzzlesLabel_);
        puzzlesBox_->setVisible(puzzles_ != nullptr);
        return puzzlesBox_;
    }

    void showPuzzles()
    {
        if (puzzles_ == nullptr)
            return;
        const PuzzleStatisticsLoading loading = puzzles_->load();
        const auto* statistics = std::get_if<PuzzleStatistics>(&loading);
        // A file that cannot be read can be cleared, and is then kept aside.
        if (statistics == nullptr || statistics->allFigures().finished() > 0)
            clearButton_->setEnabled(true);
        if (const auto* message = std::get_if<QString>(&loading))
            return puzzlesLabel_->setText(
                tr("%1\n\nNo puzzle is recorded while this file cannot be read. “Clear statistics” keeps it aside "
                   "as %2 and starts afresh.")
                    .arg(*message, QDir::toNativeSeparators(puzzles_->unreadablePath())));
        const PuzzleStatisticsTexts texts = puzzleTexts();
        if (statistics->allFigures().finished() == 0)
            return puzzlesLabel_->setText(QString::fromStdString(texts.noneYet));
        const PuzzleStatisticsInWords words = inWords(*statistics, today_, texts);
        QStringList lines{QString::fromStdString(words.solved), QString::fromStdString(words.tries)};
        if (words.averageTries)
            lines << QString::fromStdString(*words.averageTries);
        for (const std::string& line : {words.daysSolved, words.daysInARow, words.mostDaysInARow})
            lines << QString::fromStdString(line);
        for (const auto& each : {words.byKindAndGrade, words.lastThirtyDays})
            for (const std::string& line : each)
                lines << QString::fromStdString(line);
        puzzlesLabel_->setText(lines.join(QLatin1Char('\n')));
    }

    static PuzzleStatisticsTexts puzzleTexts()
    {
        PuzzleStatisticsTexts texts = inPlayersLanguage<PuzzleStatisticsTexts>();
        texts.triesTaken = [](int tries) { return tr("%n try(ies)", nullptr, tries).toStdString(); };
        texts.solvedInTries = [](int tries) { return tr("solved in %n try(ies)", nullptr, tries).toStdString(); };
        texts.givenUpAfterTries = [](int tries) { return tr("given up after %n try(ies)", nullptr, tries).toStdString(); };
        texts.count = [](long value) { return QLocale().toString(qlonglong(value)).toStdString(); };
        texts.figure = [](double value) { return QLocale().toString(value, 'f', 1).toStdString(); };
        return texts;
    }

    static QString dailyResultText(const DailyResult& result)
    {
        switch (result.outcome) {
        case DailyResult::Outcome::found:
            return tr("found in %n guess(es)", nullptr, result.guesses);
        case DailyResult::Outcome::foundWithHelp:
            return tr("found with help in %n guess(es)", nullptr, result.guesses);
        case DailyResult::Outcome::givenUp:
            return tr("given up after %n guess(es)", nullptr, result.guesses);
        }
        return {};
    }

    QDialogButtonBox* createButtons()
    {
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
        clearButton_ = buttons->addButton(tr("Clear statistics"), QDialogButtonBox::ResetRole);
        clearButton_->setObjectName(QStringLiteral("clearStatistics"));
        clearButton_->setAutoDefault(false);
        connect(clearButton_, &QPushButton::clicked, this, [this] { askToClear(); });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
        return buttons;
    }

    // Room for the legend's names whole, side by side below the chart, each after its marker.
    int legendWidth(const std::vector<GuessBars>& series) const
    {
        const QFontMetrics metrics(chartView_->chart()->legend()->font());
        int width = 0;
        for (const GuessBars& each : series)
            width += metrics.horizontalAdvance(each.name) + 3 * metrics.height();
        return width;
    }

    void showAll()
    {
        // The games first: they set whether there is anything to clear, and the others add to it.
        showRecord();
        showPuzzles();
        showDuels();
    }

    void showRecord()
    {
        loading_ = store_.load();
        if (const auto* message = std::get_if<QString>(&loading_))
            return showMessage(tr("%1\n\nNo game is recorded while this file cannot be read. “Clear statistics” "
                                  "keeps it aside as %2 and starts afresh.")
                                   .arg(*message, QDir::toNativeSeparators(store_.unreadablePath())),
                               true);
        const PlayerStatistics& statistics = std::get<PlayerStatistics>(loading_);
        if (statistics.games() == 0)
            return showMessage(tr("No games yet. Your statistics begin with the first code that you find or give up."),
                               false);
        messageLabel_->hide();
        for (std::size_t row = 0; row < figureRows.size(); ++row)
            figureLabels_[row]->setText(figureText(figureRows[row].figure, statistics));
        figures_->show();
        showTodaysCodes(statistics);
        showChart(statistics);
        clearButton_->setEnabled(true);
    }

    void showMessage(const QString& message, bool canClear)
    {
        messageLabel_->setText(message);
        messageLabel_->show();
        figures_->hide();
        todaysCodes_->hide();
        chartView_->hide();
        clearButton_->setEnabled(canClear);
    }

    QString figureText(Figure figure, const PlayerStatistics& statistics) const
    {
        const QLocale locale;
        const QString noneYet = tr("no code found without a hint yet");
        switch (figure) {
        case Figure::games:
            return locale.toString(qlonglong(statistics.games()));
        case Figure::average:
            return statistics.averageGuesses() ? locale.toString(*statistics.averageGuesses(), 'f', 2) : noneYet;
        case Figure::best:
            return statistics.bestGuesses() ? locale.toString(*statistics.bestGuesses()) : noneYet;
        case Figure::foundWithHints:
            return locale.toString(qlonglong(statistics.gamesFoundWithHints()));
        case Figure::givenUp:
            return locale.toString(qlonglong(statistics.gamesGivenUp()));
        }
        return {};
    }

    // The player's bars only once a code was found without a hint; the strategy's always.
    void showChart(const PlayerStatistics& statistics)
    {
        std::vector<GuessBars> series;
        GuessBars playerBars{{}, statistics.gamesByGuesses()};
        if (statistics.averageGuesses()) {
            playerBars.name = tr("Your games without a hint (%1, best %2)")
                                  .arg(QLocale().toString(*statistics.averageGuesses(), 'f', 2))
                                  .arg(*statistics.bestGuesses());
            series.push_back(playerBars);
        }
        series.push_back(meanStrategyBars_);
        QChart* previous = chartView_->chart();
        chartView_->setChart(
            guessBarsChart(tr("Your games beside “%1”").arg(strategyTitle(StrategyKind::mean)), series));
        delete previous;
        chartView_->setAccessibleDescription(spokenGuessBars(playerBars));
        chartView_->setMinimumWidth(legendWidth(series));
        chartView_->show();
    }

    void askToClear()
    {
        const bool unreadable = std::holds_alternative<QString>(loading_);
        const QString question =
            unreadable ? tr("Start your statistics of %1 afresh? The file that cannot be read is kept aside as %2.")
                             .arg(programTitle_, QDir::toNativeSeparators(store_.unreadablePath()))
                       : tr("Clear your statistics of %1? Every game on record is forgotten for good.").arg(programTitle_);
        if (QMessageBox::question(this, tr("Clear statistics"), question, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No)
            != QMessageBox::Yes)
            return;
        std::optional<QString> problem = store_.clear();
        if (duels_ != nullptr && !problem)
            problem = duels_->clear();
        if (puzzles_ != nullptr && !problem)
            problem = puzzles_->clear();
        if (problem)
            QMessageBox::warning(this, tr("Clear statistics"),
                                 tr("The statistics could not be cleared: %1").arg(*problem));
        showAll();
    }

    PlayerStatisticsStore& store_;
    PuzzleStatisticsStore* puzzles_ = nullptr;
    DuelStatisticsStore* duels_ = nullptr;
    QString programTitle_;
    std::chrono::year_month_day today_;
    GuessBars meanStrategyBars_;
    StatisticsLoading loading_;
    QLabel* messageLabel_ = nullptr;
    QWidget* figures_ = nullptr;
    std::array<QLabel*, figureRows.size()> figureLabels_{};
    QChartView* chartView_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QGroupBox* todaysCodes_ = nullptr;
    QLabel* daysInARowLabel_ = nullptr;
    QLabel* lastDaysLabel_ = nullptr;
    QGroupBox* puzzlesBox_ = nullptr;
    QLabel* puzzlesLabel_ = nullptr;
    QGroupBox* duelsBox_ = nullptr;
    QLabel* duelsMessage_ = nullptr;
    QTableWidget* duelsTable_ = nullptr;
    QLabel* runsLabel_ = nullptr;
};

} // namespace

QDialog* showPlayerStatistics(QWidget* parent, CodeSet set, const QString& programTitle, PlayerStatisticsStore& store,
                              std::chrono::year_month_day today, PuzzleStatisticsStore* puzzles,
                              DuelStatisticsStore* duels)
{
    auto* dialog = existingDialog<QDialog>(parent, dialogName);
    if (dialog == nullptr) {
        dialog = new PlayerStatisticsDialog(parent, set, programTitle, store, today, puzzles, duels);
        giveFocusBackOnClose(dialog, parent);
    }
    const QSize leastSize = playerStatisticsMinimumSize.expandedTo(dialog->minimumSizeHint());
    return openBeside(dialog, parent, playerStatisticsSize.expandedTo(leastSize), leastSize);
}

} // namespace quaddig
