/*
 * Builds a dialog beside the game that shows how the guess on screen splits the codes still in
 * play and how it compares with better guesses. The constructor only lays out empty labels, a bar
 * chart and a table, then opens the window; showTurn fills them and replaces whatever the previous
 * turn left there. The copied text is read back from those same widgets, so it matches what was
 * last shown and depends on every table cell holding an item. The dialog deletes itself once
 * closed, and analysisWindowOf finds an open one by its object name.
 */
#include "analysis_window.h"

#include "dialog_placement.h"
#include "strategy_chart.h"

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

// Serves as the object name under which analysisWindowOf looks the dialog up, so it stays
// untranslated, unlike the window title.
const QString windowName = QStringLiteral("Analysis");
constexpr QSize windowSize{680, 600};
constexpr QSize windowMinimumSize{420, 420};

// Labels an answer with bulls before cows: one bull and two cows read "1:2". The chart's axis and
// its spoken description both use it with the same index, which keeps label, bar and text in step.
QString responseText(int index)
{
    const Score score = responseAt(index);
    return QStringLiteral("%1:%2").arg(score.bulls).arg(score.cows);
}

QString codeText(Code code)
{
    return QString::fromStdU32String(code.text().characters());
}

// Follows the default locale, so 2.5 becomes "2.50" or "2,50"; the copied text carries the same
// form.
QString decimal(double value)
{
    return QLocale().toString(value, 'f', 2);
}

} // namespace

// The order matters: createChart and createTable must run before the layout takes splitView_ and
// guessTable_, which are null until then, and openBeside comes last because it shows the window.
// The dialog has to be a direct child of gameWindow, the only place where analysisWindowOf
// searches.
AnalysisWindow::AnalysisWindow(QWidget* gameWindow, const QString& title) : QDialog(gameWindow)
{
    setObjectName(windowName);
    setWindowTitle(tr("Analysis: %1").arg(title));
    inPlayLabel_ = new QLabel(this);
    inPlayLabel_->setWordWrap(true);
    inPlayLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    guessFiguresLabel_ = new QLabel(this);
    createChart();
    createTable();
    contradictionLabel_ = new QLabel(this);
    contradictionLabel_->setWordWrap(true);
    contradictionLabel_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inPlayLabel_);
    layout->addWidget(guessFiguresLabel_);
    // The stretch of 1 gives spare height to the chart; the table's height is fixed by
    // showGuesses.
    layout->addWidget(splitView_, 1);
    layout->addWidget(guessTable_);
    layout->addWidget(contradictionLabel_);
    layout->addWidget(createButtons());
    giveFocusBackOnClose(this, gameWindow);
    // Deletion waits for the event loop, so the other handlers of finished still run on a living
    // dialog. A pointer kept from outside does not outlive the closing.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    openBeside(this, gameWindow, windowSize, windowMinimumSize);
}

// The labels set the column order that addGuessRow follows cell by cell; a new column needs a
// change in both, and in the count of 7. Scroll bars can be off because showGuesses sizes the
// table to its content.
void AnalysisWindow::createTable()
{
    guessTable_ = new QTableWidget(0, 7, this);
    guessTable_->setHorizontalHeaderLabels({tr("For"), tr("Guess"), tr("In play"), tr("Codes left on average"),
                                            tr("At most"), tr("Bits"), tr("Alike")});
    guessTable_->horizontalHeaderItem(6)->setToolTip(tr("Guesses that split the codes in play the same way"));
    guessTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    guessTable_->verticalHeader()->hide();
    guessTable_->horizontalHeader()->setStretchLastSection(true);
    guessTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    guessTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    guessTable_->setAccessibleName(tr("The guess on screen and better guesses"));
}

// "Copy analysis" as a button and as Ctrl+C anywhere in the window, and Close.
QDialogButtonBox* AnalysisWindow::createButtons()
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role leaves the dialog open after a click, while Close has the reject role and so
    // ends in finished.
    QPushButton* copyButton = buttons->addButton(tr("Copy analysis"), QDialogButtonBox::ActionRole);
    connect(copyButton, &QPushButton::clicked, this, &AnalysisWindow::copyAnalysis);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* copy = new QAction(tr("Copy analysis"), this);
    // Takes every key combination the platform binds to copying, not just the first.
    copy->setShortcuts(QKeySequence::keyBindings(QKeySequence::Copy));
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &AnalysisWindow::copyAnalysis);
    // The shortcut works only once the action is added to a widget; being its parent is not
    // enough.
    addAction(copy);
    return buttons;
}

// Ownership runs from the bar set to its series and on to the chart, which also owns both axes;
// splitBars_ is kept only to refill the bars. An axis has to be in the chart before the series can
// attach to it.
void AnalysisWindow::createChart()
{
    splitBars_ = new QBarSet(tr("Codes left"));
    auto* series = new QBarSeries;
    series->append(splitBars_);
    splitChart_ = new QChart;
    splitChart_->addSeries(series);
    auto* answerAxis = new QBarCategoryAxis;
    // One category for each answer in index order, so that the bar at a position stands over its
    // own label.
    for (int index = 0; index < responseCount; ++index)
        answerAxis->append(responseText(index));
    answerAxis->setTitleText(tr("Answer"));
    answerAxis->setTruncateLabels(false);
    splitChart_->addAxis(answerAxis, Qt::AlignBottom);
    series->attachAxis(answerAxis);
    auto* codesAxis = new QValueAxis;
    codesAxis->setLabelFormat(QStringLiteral("%d"));
    codesAxis->setTitleText(tr("Codes left"));
    splitChart_->addAxis(codesAxis, Qt::AlignLeft);
    series->attachAxis(codesAxis);
    splitChart_->legend()->hide();
    splitView_ = chartView(splitChart_, this);
}

void AnalysisWindow::showTurn(const TurnAnalysis& analysis, const QString& contradiction)
{
    const int count = int(analysis.inPlay.size());
    // Up to and including mostCodesListed the codes are spelled out: 100 codes are listed, 101 are
    // only counted. Zero codes also take the short form, which avoids a colon with nothing after
    // it.
    if (count > 0 && count <= mostCodesListed) {
        QStringList codes;
        for (Code code : analysis.inPlay)
            codes << codeText(code);
        inPlayLabel_->setText(tr("%n code(s) in play: %1", "", count).arg(codes.join(QLatin1Char(' '))));
    } else {
        inPlayLabel_->setText(tr("%n code(s) in play.", "", count));
    }
    showSplit(analysis);
    showGuesses(analysis);
    // The description goes on after a code in the board's tooltip; here it begins a sentence.
    QString sentence = contradiction;
    // The first character can be changed only when there is one; with no contradiction the text is
    // empty.
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    // The text is cleared as well as hidden, because analysisText goes by the text.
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
    // The old values go first, since append would otherwise add a second run of bars after them.
    // The set itself stays the same object, which splitBars() hands out.
    splitBars_->remove(0, splitBars_->count());
    splitBars_->append(sizes);
    // The cast relies on createChart adding a single vertical axis, a QValueAxis.
    auto* codesAxis = static_cast<QValueAxis*>(splitChart_->axes(Qt::Vertical).front());
    // The top is at least 1, so the range never collapses to 0 to 0 when all parts are empty. It
    // is set anew each turn because applyNiceNumbers then rounds it.
    codesAxis->setRange(0, std::max(1, *std::max_element(parts.begin(), parts.end())));
    codesAxis->applyNiceNumbers();
    splitView_->setAccessibleName(splitChart_->title());
    // A screen reader gets the bars as text here, and analysisText copies the same string.
    splitView_->setAccessibleDescription(spoken.join(QStringLiteral(", ")));
    // Past this point the guess is dereferenced; clearing the label keeps the last turn's figures
    // from lingering.
    if (!analysis.guessOnScreen) {
        guessFiguresLabel_->clear();
        return;
    }
    const GuessFigures& figures = *analysis.guessOnScreen;
    guessFiguresLabel_->setText(tr("%1 leaves %2 codes on average, %3 at most, and its answer tells %4 bits.")
                                    .arg(guess, decimal(figures.expectedLeft))
                                    .arg(figures.largestPart)
                                    .arg(decimal(figures.bits)));
}

// Rebuilds the table from nothing: the guess on screen first, with a blank last cell, then the
// best for the mean, then the best for minimax. A guess that appears in more than one of these
// gets a row for each.
void AnalysisWindow::showGuesses(const TurnAnalysis& analysis)
{
    guessTable_->setRowCount(0);
    if (analysis.guessOnScreen)
        addGuessRow(tr("The guess on screen"), *analysis.guessOnScreen, QString());
    for (const GuessFigures& figures : analysis.bestForMean)
        addGuessRow(tr("Fewest on average"), figures, QString::number(figures.alike));
    for (const GuessFigures& figures : analysis.bestForMinimax)
        addGuessRow(tr("Fewest at worst"), figures, QString::number(figures.alike));
    guessTable_->resizeColumnsToContents();
    guessTable_->resizeRowsToContents();
    // Every column in view too: the window widens for a language with longer words.
    int width = 2 * guessTable_->frameWidth();
    for (int column = 0; column < guessTable_->columnCount(); ++column)
        width += guessTable_->columnWidth(column);
    guessTable_->setMinimumWidth(width);
    // Room for every row that a turn can have, without scrolling.
    const int rowHeight = guessTable_->rowHeight(0);
    // One row for the guess on screen and betterGuessCount for each of the two strategies: a count
    // of 3 would give 7. Fixing the height for that many keeps the window from jumping between
    // turns with fewer rows.
    const int mostRows = 1 + 2 * int(betterGuessCount);
    guessTable_->setFixedHeight(guessTable_->horizontalHeader()->sizeHint().height() + mostRows * rowHeight
                                + 2 * guessTable_->frameWidth());
}

void AnalysisWindow::addGuessRow(const QString& purpose, const GuessFigures& figures, const QString& alike)
{
    // The row count before the insertion is the index of the new last row.
    const int row = guessTable_->rowCount();
    guessTable_->insertRow(row);
    const QStringList cells{purpose,
                            codeText(figures.guess),
                            figures.inPlay ? tr("yes") : tr("no"),
                            decimal(figures.expectedLeft),
                            QString::number(figures.largestPart),
                            decimal(figures.bits),
                            alike};
    for (int column = 0; column < cells.size(); ++column)
        guessTable_->setItem(row, column, new QTableWidgetItem(cells[column]));
}

// Reads the widgets rather than the analysis. Tabs between cells let the table be pasted into a
// spreadsheet as columns.
QString AnalysisWindow::analysisText() const
{
    QStringList lines{windowTitle(), inPlayLabel_->text(),
                      splitChart_->title() + QStringLiteral(": ") + splitView_->accessibleDescription(),
                      guessFiguresLabel_->text()};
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
    // Asks for the text and not for visibility, since a label in a hidden window counts as
    // invisible too.
    if (!contradictionLabel_->text().isEmpty())
        lines << contradictionLabel_->text();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void AnalysisWindow::copyAnalysis() const
{
    QGuiApplication::clipboard()->setText(analysisText());
}

// Returns null when no such dialog exists. The search asks for a QDialog because AnalysisWindow
// has no Q_OBJECT macro, hence no type of its own that findChild could tell apart.
AnalysisWindow* analysisWindowOf(QWidget* gameWindow)
{
    // Only the analysis window goes by its name.
    return static_cast<AnalysisWindow*>(existingDialog<QDialog>(gameWindow, windowName));
}

} // namespace quaddig
