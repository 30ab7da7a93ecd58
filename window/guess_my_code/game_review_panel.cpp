#include "game_review_panel.h"

#include "window/shared/accessibility.h"
#include "code_breaking_texts.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPen>
#include <QScrollBar>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace quaddig {
namespace {

QString shown(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The colours of the chart's two lines, as its theme gives the first two.
const QColor yoursColour(0x20, 0x9f, 0xdf);
const QColor hintsColour(0x99, 0xca, 0x53);

} // namespace

GameReviewPanel::GameReviewPanel(CodeSet set, QWidget* parent)
    : QGroupBox(tr("Review"), parent), set_(set)
{
    table_ = new QTableWidget(0, 7, this);
    table_->setHorizontalHeaderLabels(
        {tr("Guess"), tr("Score"), tr("Before"), tr("After"), tr("Bits"), tr("Cost"), tr("Figures")});
    table_->horizontalHeaderItem(5)->setToolTip(
        tr("The guesses that perfect play needs on average after this guess, less those after the best guess"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    const int rowHeight = fontMetrics().height() + 6;
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Three guesses and the header: the table follows its newest row.
    table_->setMinimumHeight(rowHeight * 4 + 4);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setMinimumWidth(wholeTableWidth());
    // Whatever takes its room, it keeps its newest row in view.
    QScrollBar* scrolled = table_->verticalScrollBar();
    connect(scrolled, &QScrollBar::rangeChanged, scrolled, [scrolled](int, int last) { scrolled->setValue(last); });
    closingLabel_ = new QLabel(this);
    closingLabel_->setWordWrap(true);
    chart_ = new QChart;
    chart_->setTitle(tr("Codes that fit after each guess"));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    chart_->setBackgroundRoundness(0);
    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumHeight(150);
    // The chart's own legend cuts its names short where the chart is narrow, as a laptop's screen
    // leaves it in Russian; a line of text below the chart wraps instead, and is there from the
    // first, so that nothing moves as the lines come.
    chart_->legend()->hide();
    legend_ = new QLabel(this);
    legend_->setObjectName(QStringLiteral("ChartLegend"));
    legend_->setWordWrap(true);
    legend_->setAlignment(Qt::AlignHCenter);
    legend_->setTextFormat(Qt::RichText);
    const auto entry = [](QColor colour, const QString& name) {
        return QStringLiteral("<span style=\"color:%1\">&#x25A0;</span>&nbsp;%2")
            .arg(colour.name(), name.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;")));
    };
    legend_->setText(entry(yoursColour, yoursName_) + QStringLiteral(" &nbsp; ") + entry(hintsColour, hintsName_));
    legend_->setAccessibleName(yoursName_ + QStringLiteral(", ") + hintsName_);
    auto* layout = new QVBoxLayout(this);
    // No margins beside the table but the frame's: on a laptop's screen the window has hardly a
    // pixel to spare beside the game's answers, in Russian the least.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(0, margins.top(), 0, margins.bottom());
    layout->addWidget(table_, 1);
    layout->addWidget(closingLabel_);
    layout->addWidget(view_, 2);
    layout->addWidget(legend_);
    connect(&work_, &QFutureWatcher<ReviewResult>::finished, this, [this] {
        if (done_)
            done_(work_.result());
    });
}

GameReviewPanel::~GameReviewPanel()
{
    // The work in hand holds the review it works on, and nothing of the panel.
    work_.disconnect(this);
}

void GameReviewPanel::run(ReviewWork work)
{
    work_.setFuture(QtConcurrent::run(std::move(work)));
}

void GameReviewPanel::showReview(const ReviewResult& review, bool working)
{
    if (working)
        closingLabel_->setText(tr("Working out the review…"));
    else if (review.comparison)
        closingLabel_->setText(shown(closingLine(*review.comparison, CodeBreakingTextsInLanguage::review())));
    else
        closingLabel_->clear();
    if (shownGuesses_ == review.guesses)
        return;
    shownGuesses_ = review.guesses;
    showRows(review.rows);
    showChart(review.rows);
}

void GameReviewPanel::showRows(const std::vector<GuessReview>& rows)
{
    table_->setRowCount(int(rows.size()));
    int row = 0;
    for (const GuessReview& reviewed : rows) {
        const QString cells[] = {
            shown(reviewed.guess.text().utf8()),
            shown(scoreCaption(reviewed.score)),
            QLocale().toString(reviewed.codesBefore),
            QLocale().toString(reviewed.codesAfter),
            QLocale().toString(reviewed.bits, 'f', 2),
            QLocale().toString(reviewed.cost, 'f', 2),
            reviewed.source == FigureSource::exact ? tr("proved") : tr("estimated"),
        };
        for (int column = 0; column < 7; ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
        table_->item(row, 1)->setData(Qt::AccessibleTextRole,
                                      spoken::responseName({reviewed.score.bulls, reviewed.score.cows}));
        ++row;
    }
    table_->scrollToBottom();
    // Its columns whole: the table grows rather than scroll sideways, should a figure be wider still.
    const int wholeWidth = table_->horizontalHeader()->length() + table_->verticalScrollBar()->sizeHint().width()
        + 2 * table_->frameWidth();
    table_->setMinimumWidth(std::max(table_->minimumWidth(), wholeWidth));
}

// The table's columns whole from the first, each heading as the header sizes it and the widest
// figure of each column with the margins of an item's text, so that the window does not widen as
// the rows come.
int GameReviewPanel::wholeTableWidth() const
{
    const QFontMetrics metrics = table_->fontMetrics();
    const int textMargins = 2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1);
    const QString widest[] = {QStringLiteral("0000"),
                              QStringLiteral("Б= 0  К= 0"),
                              QLocale().toString(10000),
                              QLocale().toString(10000),
                              // Of an answer that leaves one code of ten thousand; a cost is less than ten.
                              QLocale().toString(13.29, 'f', 2),
                              QLocale().toString(0.0, 'f', 2),
                              metrics.horizontalAdvance(tr("proved")) > metrics.horizontalAdvance(tr("estimated"))
                                  ? tr("proved")
                                  : tr("estimated")};
    table_->horizontalHeader()->ensurePolished();
    int width = table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth();
    for (int column = 0; column < table_->columnCount(); ++column)
        width += std::max(metrics.horizontalAdvance(widest[column]) + textMargins,
                          table_->horizontalHeader()->sectionSizeHint(column));
    return width;
}

void GameReviewPanel::showChart(const std::vector<GuessReview>& rows)
{
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes())
        chart_->removeAxis(axis);
    auto* yours = new QLineSeries;
    yours->setName(yoursName_);
    yours->setPen(QPen(yoursColour, 2));
    auto* hints = new QLineSeries;
    hints->setName(hintsName_);
    hints->setPen(QPen(hintsColour, 2));
    const double everyCode = codeSetSize(set_);
    yours->append(0, everyCode);
    hints->append(0, everyCode);
    int number = 0;
    for (const GuessReview& reviewed : rows) {
        ++number;
        yours->append(number, std::max(1, reviewed.codesAfter));
        hints->append(number, std::max(1.0, reviewed.hintCodesAfter));
    }
    chart_->addSeries(yours);
    chart_->addSeries(hints);
    auto* guesses = new QValueAxis;
    guesses->setRange(0, std::max(1, number));
    // A label every guess while they fit, every other or more in a long game.
    guesses->setTickType(QValueAxis::TicksDynamic);
    guesses->setTickAnchor(0);
    guesses->setTickInterval(std::max(1, (number + 5) / 6));
    guesses->setLabelFormat(QStringLiteral("%d"));
    guesses->setTitleText(tr("Guess"));
    auto* codes = new QLogValueAxis;
    codes->setBase(10);
    codes->setRange(1, everyCode * 1.5);
    codes->setLabelFormat(QStringLiteral("%d"));
    // Named by the chart's title: an axis title as long would need more height than a small
    // window gives the chart.
    codes->setMinorTickCount(-1);
    chart_->addAxis(guesses, Qt::AlignBottom);
    chart_->addAxis(codes, Qt::AlignLeft);
    for (QLineSeries* series : {yours, hints}) {
        series->attachAxis(guesses);
        series->attachAxis(codes);
    }
}

} // namespace quaddig
