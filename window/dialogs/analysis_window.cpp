#include "analysis_window.h"

#include "window/shared/dialog_placement.h"
#include "strategy_chart.h"

#include "display/count_scale.h"
#include "strategy/partition.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>

namespace quaddig {
namespace {

const QString windowName = QStringLiteral("Analysis");
// Steps that the count axis of the chart marks: enough to read a bar by, few enough for the
// window at its minimum height.
constexpr int mostCountSteps = 6;
// The most codes that a game has in play: Quaddig2's, before its first answer.
constexpr int mostCodes = 10000;
const QString noFigure = QStringLiteral("–");

QString responseText(int index)
{
    const Score score = responseAt(index);
    return QStringLiteral("%1:%2").arg(score.bulls).arg(score.cows);
}

QString codeText(Code code)
{
    return QString::fromStdU32String(code.text().characters());
}

QString decimal(double value)
{
    return QLocale().toString(value, 'f', 2);
}

} // namespace

AnalysisWindow::AnalysisWindow(QWidget* gameWindow, const QString& title) : QDialog(gameWindow)
{
    setObjectName(windowName);
    setWindowTitle(tr("Analysis: %1").arg(title));
    inPlayLabel_ = new QLabel(this);
    inPlayLabel_->setWordWrap(true);
    inPlayLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    guessFiguresLabel_ = new QLabel(this);
    guessFiguresLabel_->setWordWrap(true);
    pickedByLabel_ = new QLabel(this);
    pickedByLabel_->setWordWrap(true);
    createChart();
    createTable();
    contradictionLabel_ = new QLabel(this);
    contradictionLabel_->setWordWrap(true);
    contradictionLabel_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inPlayLabel_);
    layout->addWidget(guessFiguresLabel_);
    layout->addWidget(pickedByLabel_);
    layout->addWidget(splitView_, 1);
    layout->addWidget(guessTable_);
    // Takes the chart's room once the game is won, so that what is left stays at the top.
    layout->addStretch();
    layout->addWidget(contradictionLabel_);
    layout->addWidget(createButtons());
    giveFocusBackOnClose(this, gameWindow);
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    const QSize leastSize = minimumOpeningSize.expandedTo(minimumSizeHint());
    openBeside(this, gameWindow, openingSize.expandedTo(leastSize), leastSize);
}

void AnalysisWindow::createTable()
{
    guessTable_ = new QTableWidget(0, 7, this);
    guessTable_->setHorizontalHeaderLabels({tr("For"), tr("Guess"), tr("In play"), tr("Codes left on average"),
                                            tr("At most"), tr("Bits"), tr("Alike")});
    guessTable_->horizontalHeaderItem(6)->setToolTip(tr("Guesses that split the codes in play the same way"));
    guessTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    guessTable_->verticalHeader()->hide();
    guessTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    guessTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    guessTable_->setAccessibleName(tr("The guess on screen and better guesses"));
    fitTableToWidestTurn();
    // Only now: the header falls back on the width that the last column had when stretching began,
    // and before the sizing that was a default wider than the table leaves it.
    guessTable_->horizontalHeader()->setStretchLastSection(true);
}

// The columns take the width of the widest cells that any turn shows, so that the window knows
// before it opens how wide it must be for every column, in every language, and keeps that width
// from turn to turn.
void AnalysisWindow::fitTableToWidestTurn()
{
    const QString mostCodesText = QString::number(mostCodes);
    for (const QString& purpose : {tr("The guess on screen"), tr("Fewest on average"), tr("Fewest at worst")})
        for (const QString& inPlay : {tr("yes"), tr("no")})
            addRow({purpose, QStringLiteral("8888"), inPlay, decimal(mostCodes), mostCodesText, decimal(8),
                    mostCodesText});
    guessTable_->resizeColumnsToContents();
    guessTable_->resizeRowsToContents();
    int width = 2 * guessTable_->frameWidth();
    for (int column = 0; column < guessTable_->columnCount(); ++column)
        width += guessTable_->columnWidth(column);
    guessTable_->setMinimumWidth(width);
    // Room for every row that a turn can have, without scrolling.
    const int mostRows = 1 + 2 * int(betterGuessCount);
    guessTable_->setFixedHeight(guessTable_->horizontalHeader()->sizeHint().height()
                                + mostRows * guessTable_->rowHeight(0) + 2 * guessTable_->frameWidth());
    guessTable_->setRowCount(0);
}

// "Copy analysis" as a button and as Ctrl+C anywhere in the window, and Close.
QDialogButtonBox* AnalysisWindow::createButtons()
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copyButton = buttons->addButton(tr("Copy analysis"), QDialogButtonBox::ActionRole);
    connect(copyButton, &QPushButton::clicked, this, &AnalysisWindow::copyAnalysis);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* copy = new QAction(tr("Copy analysis"), this);
    copy->setShortcuts(QKeySequence::keyBindings(QKeySequence::Copy));
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &AnalysisWindow::copyAnalysis);
    addAction(copy);
    return buttons;
}

void AnalysisWindow::createChart()
{
    splitBars_ = new QBarSet(tr("Codes left"));
    auto* series = new QBarSeries;
    series->append(splitBars_);
    splitChart_ = new QChart;
    splitChart_->addSeries(series);
    auto* answerAxis = new QBarCategoryAxis;
    for (int index = 0; index < responseCount; ++index)
        answerAxis->append(responseText(index));
    answerAxis->setTitleText(tr("Answer"));
    answerAxis->setTruncateLabels(false);
    splitChart_->addAxis(answerAxis, Qt::AlignBottom);
    series->attachAxis(answerAxis);
    auto* codesAxis = new QValueAxis;
    codesAxis->setLabelFormat(QStringLiteral("%d"));
    codesAxis->setMinorTickCount(0);
    codesAxis->setTitleText(tr("Codes left"));
    splitChart_->addAxis(codesAxis, Qt::AlignLeft);
    series->attachAxis(codesAxis);
    splitChart_->legend()->hide();
    splitView_ = chartView(splitChart_, this);
}

void AnalysisWindow::showTurn(const TurnAnalysis& analysis, const QString& contradiction, const QString& strategy,
                              bool won)
{
    showInPlay(analysis);
    showSplit(analysis);
    showGuessFigures(analysis);
    showGuesses(analysis);
    const QString guess = analysis.guessOnScreen ? codeText(analysis.guessOnScreen->guess) : QString();
    pickedByLabel_->setText(guess.isEmpty() || strategy.isEmpty()
                                ? QString()
                                : tr("%1 was picked by the strategy “%2”.").arg(guess, strategy));
    showWon(won, guess);
    showContradiction(contradiction);
}

// Once four bulls have answered, the codes in play and the guesses that would split them are past.
void AnalysisWindow::showWon(bool won, const QString& secret)
{
    splitView_->setVisible(!won);
    guessTable_->setVisible(!won);
    if (!won)
        return;
    inPlayLabel_->setText(tr("Won: the secret is %1.").arg(secret));
    guessFiguresLabel_->clear();
}

void AnalysisWindow::showInPlay(const TurnAnalysis& analysis)
{
    const int count = int(analysis.inPlay.size());
    if (count > 0 && std::size_t(count) <= namedCodesInPlayLimit) {
        QStringList codes;
        for (Code code : analysis.inPlay)
            codes << codeText(code);
        inPlayLabel_->setText(tr("%n code(s) in play: %1", "", count).arg(codes.join(QLatin1Char(' '))));
    } else {
        inPlayLabel_->setText(tr("%n code(s) in play.", "", count));
    }
}

void AnalysisWindow::showContradiction(const QString& contradiction)
{
    // The description goes on after a code in the board's tooltip; here it begins a sentence.
    QString sentence = contradiction;
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    contradictionLabel_->setText(sentence);
    contradictionLabel_->setVisible(!contradiction.isEmpty());
}

void AnalysisWindow::showSplit(const TurnAnalysis& analysis)
{
    const PartitionSizes parts = analysis.guessOnScreen ? analysis.guessOnScreen->parts : PartitionSizes{};
    const QString guess = analysis.guessOnScreen ? codeText(analysis.guessOnScreen->guess) : QString();
    splitChart_->setTitle(tr("How %1 splits the codes in play").arg(guess));
    QList<qreal> sizes;
    QStringList spoken;
    for (int index = 0; index < responseCount; ++index) {
        sizes << parts[std::size_t(index)];
        spoken << tr("%1: %2").arg(responseText(index)).arg(parts[std::size_t(index)]);
    }
    splitBars_->remove(0, splitBars_->count());
    splitBars_->append(sizes);
    // Every mark of the axis a whole number of codes.
    auto* codesAxis = static_cast<QValueAxis*>(splitChart_->axes(Qt::Vertical).front());
    const CountScale scale = countScale(*std::max_element(parts.begin(), parts.end()), mostCountSteps);
    codesAxis->setRange(0, scale.top);
    codesAxis->setTickCount(scale.top / scale.step + 1);
    splitView_->setAccessibleName(splitChart_->title());
    splitView_->setAccessibleDescription(spoken.join(QStringLiteral(", ")));
}

void AnalysisWindow::showGuessFigures(const TurnAnalysis& analysis)
{
    if (!analysis.guessOnScreen)
        return guessFiguresLabel_->clear();
    const GuessFigures& figures = *analysis.guessOnScreen;
    const QString guess = codeText(figures.guess);
    if (analysis.inPlay.empty())
        return guessFiguresLabel_->setText(tr("No code fits the answers: %1 has none to split.").arg(guess));
    guessFiguresLabel_->setText(tr("%1 leaves %2 codes on average, %3 at most, and its answer tells %4 bits.")
                                    .arg(guess, decimal(figures.expectedLeft))
                                    .arg(figures.largestPart)
                                    .arg(decimal(figures.bits)));
}

void AnalysisWindow::showGuesses(const TurnAnalysis& analysis)
{
    guessTable_->setRowCount(0);
    const bool anyInPlay = !analysis.inPlay.empty();
    if (analysis.guessOnScreen)
        addGuessRow(tr("The guess on screen"), *analysis.guessOnScreen, QString(), anyInPlay);
    for (const GuessFigures& figures : analysis.bestForMean)
        addGuessRow(tr("Fewest on average"), figures, QString::number(figures.alike), anyInPlay);
    for (const GuessFigures& figures : analysis.bestForMinimax)
        addGuessRow(tr("Fewest at worst"), figures, QString::number(figures.alike), anyInPlay);
    guessTable_->resizeRowsToContents();
}

// With no code in play a guess leaves nothing, on average or at most, and its answer tells nothing.
void AnalysisWindow::addGuessRow(const QString& purpose, const GuessFigures& figures, const QString& alike,
                                 bool anyInPlay)
{
    addRow({purpose, codeText(figures.guess), figures.inPlay ? tr("yes") : tr("no"),
            anyInPlay ? decimal(figures.expectedLeft) : noFigure,
            anyInPlay ? QString::number(figures.largestPart) : noFigure, anyInPlay ? decimal(figures.bits) : noFigure,
            alike});
}

void AnalysisWindow::addRow(const QStringList& cells)
{
    const int row = guessTable_->rowCount();
    guessTable_->insertRow(row);
    for (int column = 0; column < cells.size(); ++column)
        guessTable_->setItem(row, column, new QTableWidgetItem(cells[column]));
}

QString AnalysisWindow::analysisText() const
{
    QStringList lines{windowTitle(), inPlayLabel_->text()};
    if (!splitView_->isHidden())
        lines << splitChart_->title() + QStringLiteral(": ") + splitView_->accessibleDescription();
    for (const QLabel* label : {guessFiguresLabel_, pickedByLabel_})
        if (!label->text().isEmpty())
            lines << label->text();
    if (!guessTable_->isHidden())
        lines << tableText();
    if (!contradictionLabel_->text().isEmpty())
        lines << contradictionLabel_->text();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The table as lines of cells parted by tabs, its header first.
QStringList AnalysisWindow::tableText() const
{
    QStringList lines;
    QStringList header;
    for (int column = 0; column < guessTable_->columnCount(); ++column)
        header << guessTable_->horizontalHeaderItem(column)->text();
    lines << header.join(QLatin1Char('\t'));
    for (int row = 0; row < guessTable_->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < guessTable_->columnCount(); ++column)
            cells << guessTable_->item(row, column)->text();
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines;
}

void AnalysisWindow::copyAnalysis() const
{
    QGuiApplication::clipboard()->setText(analysisText());
}

AnalysisWindow* analysisWindowOf(QWidget* gameWindow)
{
    // Only the analysis window goes by its name.
    return static_cast<AnalysisWindow*>(existingDialog<QDialog>(gameWindow, windowName));
}

} // namespace quaddig
