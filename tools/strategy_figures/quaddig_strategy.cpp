// Plays every secret of each program with every strategy, answering every guess honestly, and
// prints how many guesses the games took: one line per program and strategy,
//
//   PROGRAM STRATEGY average A worst W games N seconds S
//
// then its histogram. With a file name, it also draws the histograms into that picture
// (docs/strategies.png): a chart for each program, its three strategies' bars side by side.

#include "window/dialogs/strategy_chart.h"

#include "repeated_digits/repeated_digit_game.h"
#include "distinct_digits/distinct_digit_game.h"
#include "strategy/statistics.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLocale>
#include <QVBoxLayout>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace quaddig {
namespace {

struct Program {
    const char* name;
    const char* title;
    const GameRules& (*rules)();
};

const Program programs[] = {
    {"kodfeld", programTitle(CodeSet::distinctDigits).data(), distinctDigitRules},
    {"kodfeld2", programTitle(CodeSet::anyDigits).data(), repeatedDigitRules},
};

constexpr QSize chartSize{1100, 420};

void printHistogram(const GuessCounts& counts)
{
    for (std::size_t guesses = 1; guesses < counts.gamesByGuesses.size(); ++guesses)
        if (counts.gamesByGuesses[guesses] > 0)
            std::printf("  %2zu guesses: %5ld games (%5.2f %%)\n", guesses, counts.gamesByGuesses[guesses],
                        100.0 * double(counts.gamesByGuesses[guesses]) / double(counts.games()));
    for (Code secret : counts.unbroken)
        std::printf("  no win within %d guesses: secret %s\n", statisticsGuessLimit, secret.text().utf8().c_str());
}

// Plays and reports one program with every strategy; whether every secret was broken.
bool reportProgram(const Program& program, std::vector<std::pair<StrategyKind, GuessCounts>>& results)
{
    bool everySecretBroken = true;
    for (const StrategyNames& strategy : strategyNames) {
        const auto start = std::chrono::steady_clock::now();
        GuessCounts counts = playEverySecret(program.rules(), strategy.kind);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        std::printf("%s %.*s average %.4f worst %d games %ld seconds %.2f\n", program.title,
                    int(strategy.name.size()), strategy.name.data(), counts.average(), counts.worst(), counts.games(),
                    seconds.count());
        printHistogram(counts);
        everySecretBroken = everySecretBroken && counts.unbroken.empty();
        results.emplace_back(strategy.kind, std::move(counts));
    }
    return everySecretBroken;
}

void drawCharts(const QString& fileName,
                const std::vector<std::vector<std::pair<StrategyKind, GuessCounts>>>& resultsByProgram)
{
    QWidget picture;
    auto* layout = new QVBoxLayout(&picture);
    for (std::size_t index = 0; index < resultsByProgram.size(); ++index) {
        const Program& program = programs[index];
        QChartView* view = chartView(
            guessHistogramChart(QStringLiteral("%1 (%2): games by the number of guesses, every secret once")
                                    .arg(QString::fromUtf8(program.title), QString::fromUtf8(program.name)),
                                resultsByProgram[index]),
            &picture);
        view->setFixedSize(chartSize);
        layout->addWidget(view);
    }
    picture.resize(picture.sizeHint());
    if (!picture.grab().save(fileName))
        std::fprintf(stderr, "could not write %s\n", qPrintable(fileName));
}

} // namespace
} // namespace quaddig

int main(int argc, char** argv)
{
    using namespace quaddig;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The figure's words are English, and so are its numbers, whatever the locale of whoever draws it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication application(argc, argv);
    bool everySecretBroken = true;
    std::vector<std::vector<std::pair<StrategyKind, GuessCounts>>> resultsByProgram(std::size(programs));
    for (std::size_t index = 0; index < std::size(programs); ++index)
        everySecretBroken = reportProgram(programs[index], resultsByProgram[index]) && everySecretBroken;
    if (argc > 1)
        drawCharts(QString::fromLocal8Bit(argv[1]), resultsByProgram);
    return everySecretBroken ? 0 : 1;
}
