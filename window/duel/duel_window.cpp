/*
 * Shows a duel, in which the player and the program each break the other's code, and hands the
 * player's commands to duel_, which holds the state of play. When duel_ or the player's session
 * reports a change, refresh() brings the controls in line with that state. A single-shot timer
 * paces the program's guesses, and programMomentFor_ notes for which guess the pause has passed.
 * The stores for kept duels and statistics are handed in after construction, as openDuel does.
 * Without a game window the dialog stands as a program of its own.
 */
#include "duel_window.h"

#include "program_board_view.h"

#include "window/dialogs/help.h"
#include "window/game/notice.h"
#include "window/guess_my_code/code_breaking_texts.h"
#include "window/guess_my_code/game_review_panel.h"
#include "window/guess_my_code/guess_board_view.h"
#include "window/guess_my_code/player_statistics_dialog.h"
#include "window/shared/accessibility.h"
#include "window/shared/dialog_placement.h"
#include "window/shared/game_texts.h"
#include "window/shared/program_icon.h"
#include "window/shared/texts_in_language.h"

#include "core/responses.h"
#include "display/palette.h"
#include "saved_games/duel_statistics_store.h"
#include "saved_games/duel_store.h"
#include "saved_games/player_statistics_store.h"
#include "saved_games/puzzle_statistics_store.h"
#include "session/program_description.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quaddig {
namespace {

constexpr QSize openingSize{1320, 700};
// The picture that the game draws its board and its log in, as in the game's window.
constexpr QSize gamePicture{1100, 1100};
const QString strengthKey = QStringLiteral("duel/strength");

QString shown(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QString codeShown(Code code)
{
    return shown(code.text().utf8());
}

QString responseCaption(Response response)
{
    return shown(buttonCaption(response));
}

// The strength is kept by name, so the remembered choice does not depend on its place in the list.
// No name yet, or one that matches none, gives beginner.
DuelStrength rememberedStrength()
{
    const QString name = QSettings().value(strengthKey).toString();
    for (DuelStrength strength : everyDuelStrength)
        if (name == QString::fromUtf8(nameOf(strength).data(), qsizetype(nameOf(strength).size())))
            return strength;
    return DuelStrength::beginner;
}

// The pattern accepts up to four digits with blanks around them, and an empty or half-typed code
// as well. So Enter still emits returnPressed for a short entry, and whether it is a code is
// decided where the text is handed in.
QLineEdit* codeField(QWidget* parent, const QString& name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(16);
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[ \\t]*[0-9]{0,4}[ \\t]*")), field));
    return field;
}

// A list of guesses that the player reads and a screen reader walks, without a selection of its own.
QTreeWidget* guessListOf(QWidget* parent, const QString& spokenName)
{
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setAccessibleName(spokenName);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // No bar is needed, because fitColumns sets a minimum width at which the columns fit.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

// Wide enough for each column's widest text and its heading, with the margins that the style draws.
void fitColumns(QTreeWidget* list, const QStringList& widest)
{
    const QFontMetrics metrics = list->fontMetrics();
    const QFontMetrics headerMetrics = list->header()->fontMetrics();
    const int headingMargins = 2 * list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list->header()) + 1;
    // The frame on both sides and the vertical scroll bar are counted from the start, so the
    // columns stay whole once the list is long enough to scroll.
    int width = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    // A column takes the larger of its cell and its heading: a cell text of 30 plus a character of
    // 7 makes 37, a heading of 40 plus margins of 5 makes 45, so 45 is added.
    for (int column = 0; column < widest.size(); ++column)
        width += std::max({metrics.horizontalAdvance(widest[column]) + metrics.averageCharWidth(),
                           headerMetrics.horizontalAdvance(list->headerItem()->text(column)) + headingMargins});
    list->setMinimumWidth(width);
}

// The words of the result shared, in the player's language.
DuelShareTexts shareTexts()
{
    DuelShareTexts texts = inPlayersLanguage<DuelShareTexts>();
    texts.guesses = CodeBreakingTextsInLanguage::guesses();
    return texts;
}

// In a QDialog a push button is an auto-default one, which Enter in a field would press besides
// emitting the field's returnPressed; the command could then run twice.
QPushButton* commandButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    return button;
}

} // namespace

DuelWindow::DuelWindow(QWidget* gameWindow, const ProgramDescription& program, RandomSource& random, const Clock& clock,
                       std::chrono::milliseconds programDelay)
    : QDialog(gameWindow),
      program_(program),
      programDelay_(programDelay),
      canvas_(gamePicture, palette::silver, devicePixelRatioF(), ProgramBoardView::pictureScale),
      duel_(program, random, canvas_, preferences_, clock)
{
    setObjectName(QLatin1StringView(windowName));
    programTimer_.setSingleShot(true);
    connect(&programTimer_, &QTimer::timeout, this, [this] { programMomentPassed(); });
    // Before the start row is built, since its list of strengths opens at the one that duel_
    // reports.
    duel_.chooseStrength(rememberedStrength());
    // The start across the top, then how the duel stands; the program's side on the left, the
    // player's on the right.
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(6, 6, 6, 6);
    whole->addWidget(createStartRow());
    createStandingLabels(*whole);
    whole->addWidget(createRevealRow());
    auto* sides = new QHBoxLayout;
    sides->addWidget(createProgramSide());
    sides->addWidget(createPlayerSideAndReviews(), 1);
    whole->addLayout(sides, 1);
    createContradictionNotice();
    // Listened to only now that the controls exist, because refresh() writes to them; the first
    // refresh is therefore called by hand below.
    duel_.onChange([this] { refresh(); });
    // Hints and digit notes go straight to the player's session and not through duel_, so its
    // changes are listened to as well.
    duel_.playerSideToCoach().onChange([this] { refresh(); });
    refresh();
    if (gameWindow != nullptr) {
        giveFocusBackOnClose(this, gameWindow);
        // expandedTo takes the larger of each side: a layout that needs 1350 by 650 opens at 1350
        // by 700, so no control is cut off.
        openBeside(this, gameWindow, openingSize.expandedTo(minimumSizeHint()), minimumSizeHint());
    } else {
        // A window of its own from the first show: changed once shown, it would be unmapped and
        // mapped again, which a window manager under load can take for a window withdrawn.
        setWindowFlags(Qt::Window);
        // With no parent to delete it, the window deletes itself once it has finished.
        connect(this, &QDialog::finished, this, &QObject::deleteLater);
        resize(openingSize.expandedTo(minimumSizeHint()));
        show();
    }
}

// Left to QObject, the child dialogs would be deleted after this class's own members are gone.
DuelWindow::~DuelWindow()
{
    // The statistics' window reads the store that the window holds: it goes first.
    qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
}

void DuelWindow::createStandingLabels(QVBoxLayout& layout)
{
    keepingNoteLabel_ = new QLabel(this);
    keepingNoteLabel_->setObjectName(QStringLiteral("KeepingNote"));
    keepingNoteLabel_->setWordWrap(true);
    keepingNoteLabel_->hide();
    layout.addWidget(keepingNoteLabel_);
    secretNoteLabel_ = new QLabel(this);
    secretNoteLabel_->setObjectName(QStringLiteral("SecretNote"));
    secretNoteLabel_->hide();
    layout.addWidget(secretNoteLabel_);
    turnLabel_ = new QLabel(this);
    turnLabel_->setObjectName(QStringLiteral("Turn"));
    QFont bold = turnLabel_->font();
    bold.setBold(true);
    turnLabel_->setFont(bold);
    layout.addWidget(turnLabel_);
    resultLabel_ = new QLabel(this);
    resultLabel_->setObjectName(QStringLiteral("Result"));
    resultLabel_->setWordWrap(true);
    // The result is set bold like the turn but a quarter larger: 10 points become 12.5.
    QFont large = bold;
    large.setPointSizeF(bold.pointSizeF() * 1.25);
    resultLabel_->setFont(large);
    layout.addWidget(resultLabel_);
}

// As beside the game's log: frameless, it shows no title; a window manager's list of windows and a
// screen reader name it by it. F6 takes the keyboard there and back.
void DuelWindow::createContradictionNotice()
{
    contradictionNotice_ = new Notice(this, QStringLiteral("DuelContradictionNotice"));
    contradictionNotice_->setWindowTitle(
        QCoreApplication::translate("MainWindow", "No code fits: %1").arg(QString::fromUtf8(program_.title)));
    // Noted, because the next refresh would otherwise show the notice again while the
    // contradiction lasts.
    connect(contradictionNotice_->closeButton(), &QPushButton::clicked, this,
            [this] { contradictionNoticeClosed_ = true; });
    auto* reachNotice = new QShortcut(QKeySequence(Qt::Key_F6), this);
    // The shortcut belongs to this window and so works while the keyboard is here; with no notice
    // on screen it does nothing.
    connect(reachNotice, &QShortcut::activated, this, [this] {
        if (contradictionNotice_->isVisible())
            contradictionNotice_->takeFocus();
    });
}

QWidget* DuelWindow::createStartRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* strengthLabel = new QLabel(tr("&Strength:"), row);
    strengthChoice_ = new QComboBox(row);
    strengthChoice_->setObjectName(QStringLiteral("Strength"));
    // These stand in the order of everyDuelStrength: chooseStrength takes the row as an index into
    // that array, and the row shown is set from the strength's number. A strength added or moved
    // in one place must be so in the other.
    const std::pair<QString, QString> strengths[] = {
        {tr("Beginner"), tr("The program's own play: a random code among those that fit")},
        {tr("Strong"), tr("Fewest guesses on average: perfect play")},
        {tr("Relentless"), tr("Fewest guesses at worst")},
        {tr("Matched"), tr("An even chance for you, from your statistics of Guess my code")},
    };
    for (const auto& [caption, meaning] : strengths) {
        strengthChoice_->addItem(caption);
        strengthChoice_->setItemData(strengthChoice_->count() - 1, meaning, Qt::ToolTipRole);
    }
    strengthChoice_->setCurrentIndex(int(duel_.strength()));
    strengthChoice_->setToolTip(tr("How the program plays, from the next duel on"));
    strengthLabel->setBuddy(strengthChoice_);
    // activated comes from the player's choice alone, not from setCurrentIndex, so a row set by
    // the code does not overwrite the remembered strength.
    connect(strengthChoice_, &QComboBox::activated, this, [this](int index) { chooseStrength(index); });
    auto* secretLabel = new QLabel(tr("Your s&ecret:"), row);
    secretField_ = codeField(row, QStringLiteral("SecretField"));
    secretField_->setEchoMode(QLineEdit::Password);
    secretField_->setAccessibleName(tr("Your secret"));
    secretField_->setPlaceholderText(shown(duel_.playerSide().guessPlaceholder(CodeBreakingTextsInLanguage::game())));
    secretLabel->setBuddy(secretField_);
    // Enter and the button lead to the same method, which checks whether a duel may start.
    connect(secretField_, &QLineEdit::returnPressed, this, [this] { startWithSecret(); });
    startButton_ = commandButton(tr("Start the duel"), row);
    startButton_->setObjectName(QStringLiteral("StartDuel"));
    connect(startButton_, &QPushButton::clicked, this, [this] { startWithSecret(); });
    inMindButton_ = commandButton(tr("Keep my secret in mind"), row);
    inMindButton_->setObjectName(QStringLiteral("SecretInMind"));
    inMindButton_->setToolTip(tr("You answer the program's guesses yourself, and type your secret at the end"));
    connect(inMindButton_, &QPushButton::clicked, this, [this] { startWithSecretInMind(); });
    layout->addWidget(strengthLabel);
    layout->addWidget(strengthChoice_);
    layout->addSpacing(12);
    layout->addWidget(secretLabel);
    layout->addWidget(secretField_);
    layout->addWidget(startButton_);
    layout->addWidget(inMindButton_);
    layout->addStretch();
    copyResultButton_ = commandButton(QCoreApplication::translate("CodeBreakingWindow", "Copy result"), row);
    copyResultButton_->setObjectName(QStringLiteral("CopyResult"));
    copyResultButton_->setToolTip(
        tr("The result and each round's scores as symbols, without the codes") + QStringLiteral(" (")
        + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText) + QLatin1Char(')'));
    connect(copyResultButton_, &QPushButton::clicked, this, [this] { copyResult(); });
    // The fields keep Ctrl+C for what is selected in them.
    auto* copyKey = new QShortcut(QKeySequence::Copy, this);
    connect(copyKey, &QShortcut::activated, this, [this] { copyResult(); });
    copiedLabel_ = new QLabel(QCoreApplication::translate("CodeBreakingWindow", "Copied"), row);
    copiedLabel_->setObjectName(QStringLiteral("Copied"));
    copiedLabel_->hide();
    statisticsButton_ = commandButton(QCoreApplication::translate("CodeBreakingWindow", "Statistics…"), row);
    statisticsButton_->setObjectName(QStringLiteral("Statistics"));
    // The action is handed in after construction, so until then there may be none to call.
    connect(statisticsButton_, &QPushButton::clicked, this, [this] {
        if (showStatistics_)
            showStatistics_();
    });
    layout->addWidget(copyResultButton_);
    layout->addWidget(copiedLabel_);
    layout->addWidget(statisticsButton_);
    return row;
}

// Built once with the rest and shown by showResult just while the duel awaits the secret.
QWidget* DuelWindow::createRevealRow()
{
    revealRow_ = new QWidget(this);
    auto* layout = new QHBoxLayout(revealRow_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Your secret &was:"), revealRow_);
    revealField_ = codeField(revealRow_, QStringLiteral("RevealField"));
    revealField_->setAccessibleName(tr("Your secret"));
    label->setBuddy(revealField_);
    revealButton_ = commandButton(tr("Check my answers"), revealRow_);
    connect(revealField_, &QLineEdit::returnPressed, this, [this] { revealSecret(); });
    connect(revealButton_, &QPushButton::clicked, this, [this] { revealSecret(); });
    layout->addWidget(label);
    layout->addWidget(revealField_);
    layout->addWidget(revealButton_);
    layout->addStretch();
    return revealRow_;
}

// The game's board and log, with the answers beside them as in the game's window.
QWidget* DuelWindow::createProgramSide()
{
    auto* box = new QGroupBox(tr("The program breaks your code"), this);
    auto* layout = new QGridLayout(box);
    programBoard_ = new ProgramBoardView(duel_.programSide(), canvas_, box);
    layout->addWidget(programBoard_, 0, 0);
    layout->addWidget(createAnswerButtons(), 0, 1, Qt::AlignTop);
    programGuessLabel_ = new QLabel(box);
    programGuessLabel_->setObjectName(QStringLiteral("ProgramGuess"));
    programGuessLabel_->setWordWrap(true);
    layout->addWidget(programGuessLabel_, 1, 0, 1, 2);
    // The board whole, however the player's board beside it asks for its height; the room to spare
    // goes to the player's side.
    box->setMinimumHeight(box->minimumSizeHint().height());
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return box;
}

// The answers, from "Б= 0  К= 0" down to "Б= 4  К= 0", then the program's guesses with them.
QWidget* DuelWindow::createAnswerButtons()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // Counted from 1 for the object names and from 0 in the arrays: Button1 holds the first of
    // responsesInButtonOrder. Each click handler keeps its own copy of the response.
    for (int number = 1; number <= int(responseButtons_.size()); ++number) {
        const Response response = responsesInButtonOrder[std::size_t(number - 1)];
        auto* button = commandButton(responseCaption(response), column);
        button->setObjectName(QStringLiteral("Button%1").arg(number));
        button->setAccessibleName(spoken::responseName(response));
        button->setToolTip(QCoreApplication::translate("MainWindow", "%1. Keys: %2 then %3",
                                                       "what the answer means, then its bulls and cows as keys")
                               .arg(spoken::responseToolTip(response))
                               .arg(response.bulls)
                               .arg(response.cows));
        connect(button, &QPushButton::clicked, this, [this, response] { answer(response); });
        responseButtons_[std::size_t(number - 1)] = button;
        layout->addWidget(button);
    }
    programGuessList_ = guessListOf(column, tr("The program's guesses"));
    programGuessList_->setObjectName(QStringLiteral("ProgramGuesses"));
    const QString answerHeading = tr("Answer", "the answer to the program's guess");
    programGuessList_->setHeaderLabels({QCoreApplication::translate("CodeBreakingWindow", "No."),
                                        QCoreApplication::translate("CodeBreakingWindow", "Guess"), answerHeading});
    fitColumns(programGuessList_, {QStringLiteral("00"), QStringLiteral("0000"), QStringLiteral("Б= 0  К= 0")});
    // No wider than its columns need: the room to spare goes to the player's side.
    column->setMaximumWidth(std::max(programGuessList_->minimumWidth(), responseButtons_.front()->sizeHint().width()));
    layout->addWidget(programGuessList_, 1);
    return column;
}

QWidget* DuelWindow::createPlayerSide()
{
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(createGuessRow());
    noteLabel_ = new QLabel(box);
    noteLabel_->setObjectName(QStringLiteral("Note"));
    noteLabel_->setWordWrap(true);
    layout->addWidget(noteLabel_);
    hintLabel_ = new QLabel(box);
    hintLabel_->setWordWrap(true);
    layout->addWidget(hintLabel_);
    fittingLabel_ = new QLabel(box);
    fittingLabel_->setObjectName(QStringLiteral("Fitting"));
    fittingLabel_->setWordWrap(true);
    fittingLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(fittingLabel_);
    auto* listAndBoard = new QHBoxLayout;
    guessList_ = guessListOf(box, QCoreApplication::translate("CodeBreakingWindow", "Your guesses"));
    guessList_->setHeaderLabels({QCoreApplication::translate("CodeBreakingWindow", "No."),
                                 QCoreApplication::translate("CodeBreakingWindow", "Guess"),
                                 QCoreApplication::translate("CodeBreakingWindow", "Score"),
                                 QCoreApplication::translate("CodeBreakingWindow", "Codes that fit")});
    // The codes that fit are some of the code set, so the size of the whole set is the widest
    // count that the last column has to hold.
    fitColumns(guessList_,
               {QStringLiteral("00"), QStringLiteral("0000"), QStringLiteral("Б= 0  К= 0"),
                QLocale().toString(codeSetSize(program_.rules.codeSet))});
    listAndBoard->addWidget(guessList_);
    playerBoard_ = new GuessBoardView(duel_.playerSideToCoach(), box);
    listAndBoard->addWidget(playerBoard_, 1);
    layout->addLayout(listAndBoard, 1);
    layout->addWidget(createDigitNotes());
    return box;
}

QWidget* DuelWindow::createGuessRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QCoreApplication::translate("CodeBreakingWindow", "Your &guess:"), row);
    guessField_ = codeField(row, QStringLiteral("GuessField"));
    guessField_->setPlaceholderText(shown(duel_.playerSide().guessPlaceholder(CodeBreakingTextsInLanguage::game())));
    guessField_->installEventFilter(this);
    label->setBuddy(guessField_);
    guessButton_ = commandButton(
        QCoreApplication::translate("CodeBreakingWindow", "Guess", "a button: score the guess typed"), row);
    // Each edit goes to duel_, and showPlayerSide writes the session's text back just when it
    // differs, so the two do not set each other off in a circle.
    connect(guessField_, &QLineEdit::textChanged, this,
            [this](const QString& typed) { duel_.editGuess(typed.toStdString()); });
    // The field stays open during the program's turn, so that the player can type ahead. Enter can
    // then come too early: it beeps, and the typed guess stays for the player's turn.
    const auto guess = [this] {
        if (duel_.turn() == DuelSide::player)
            duel_.guessTyped();
        else
            QApplication::beep();
    };
    connect(guessField_, &QLineEdit::returnPressed, this, guess);
    connect(guessButton_, &QPushButton::clicked, this, guess);
    hintButton_ = commandButton(QCoreApplication::translate("CodeBreakingWindow", "Hint"), row);
    connect(hintButton_, &QPushButton::clicked, this, [this] { duel_.playerSideToCoach().takeHint(); });
    layout->addWidget(label);
    layout->addWidget(guessField_);
    layout->addWidget(guessButton_);
    layout->addWidget(hintButton_);
    layout->addStretch();
    return row;
}

QWidget* DuelWindow::createDigitNotes()
{
    digitRow_ = new DigitNotesRow(this, [this](int digit) { duel_.playerSideToCoach().moveNoteOn(digit); });
    return digitRow_;
}

// The player's side, and once the duel is settled the review of each side, which the window turns
// to then.
QWidget* DuelWindow::createPlayerSideAndReviews()
{
    sideTabs_ = new QTabWidget(this);
    sideTabs_->setObjectName(QStringLiteral("PlayerSideAndReviews"));
    // showReviews counts on this order of tabs: 0 is the play, 1 and 2 are the reviews.
    sideTabs_->addTab(createPlayerSide(), tr("You break the program's code"));
    playerReview_ = new GameReviewPanel(program_.rules.codeSet, sideTabs_);
    programReview_ = new GameReviewPanel(program_.rules.codeSet, sideTabs_);
    sideTabs_->addTab(playerReview_, tr("Review of your guesses"));
    sideTabs_->addTab(programReview_, tr("Review of the program's guesses"));
    // A panel works on what showReviews gives it by run(), and the result comes back to duel_
    // here, moved rather than copied.
    playerReview_->onWorkedOut([this](ReviewResult result) { duel_.playerReviewWorkedOut(std::move(result)); });
    programReview_->onWorkedOut([this](ReviewResult result) { duel_.programReviewWorkedOut(std::move(result)); });
    return sideTabs_;
}

// Takes ownership of the store and brings back a duel kept in it, if there is one. Whatever goes
// wrong on the way is gathered in keptDuelLost_ and shown, and does not stop the window from
// opening.
void DuelWindow::keepDuelsIn(std::unique_ptr<DuelStore> store)
{
    keeper_ = std::move(store);
    // duel_ gets a reference and keeper_ owns the store, so the store must already be in keeper_
    // here and stay there while duel_ uses it.
    duel_.keepDuelsIn(*keeper_);
    const std::vector<KeptDuel> kept = keeper_->keptDuels();
    QStringList lost = QStringList(keeper_->problems().begin(), keeper_->problems().end());
    if (!kept.empty()) {
        // Of several kept duels the first in the list is brought back. It is taken over by name,
        // and may be refused at either of two steps: the store yields no record, or duel_ cannot
        // go on with it.
        const std::optional<DuelRecord> record = keeper_->takeOver(kept.front().name);
        if (!record || !duel_.resume(*record)) {
            // Kept aside, so that the next duel does not write over what may still be mended.
            keeper_->keepAside();
            lost << tr("it is not a duel of this program that can go on");
        }
    }
    if (!lost.isEmpty())
        keptDuelLost_ = tr("The duel kept from the last time could not be brought back: %1").arg(lost.join(u' '));
    // A duel brought back may have another strength than the remembered one, so the list follows
    // duel_ again; the setting itself is not changed by this.
    strengthChoice_->setCurrentIndex(int(duel_.strength()));
    refresh();
}

void DuelWindow::recordDuelsIn(std::shared_ptr<DuelStatisticsStore> results)
{
    results_ = std::move(results);
    duel_.recordDuelsIn(*results_);
}

// With nothing to share yet, the clipboard keeps what it holds, which matters because the shortcut
// works at any time. The flag keeps "Copied" on screen through later refreshes, until
// beforeStart() clears it.
void DuelWindow::copyResult()
{
    const std::string result = duel_.sharedResult(shareTexts());
    if (result.empty())
        return;
    QApplication::clipboard()->setText(shown(result));
    resultCopied_ = true;
    copiedLabel_->show();
}

// Up to three problems, one to a line. The lost duel is this window's own note and goes when the
// next duel starts; the other two are asked from duel_ at each refresh and go when it no longer
// reports them.
void DuelWindow::showKeeping()
{
    QStringList problems;
    if (!keptDuelLost_.isEmpty())
        problems << keptDuelLost_;
    if (const std::optional<std::string>& problem = duel_.keepingProblem())
        problems << tr("The duel cannot be kept: %1").arg(shown(*problem));
    if (const std::optional<std::string>& problem = duel_.resultsProblem())
        problems << tr("This duel is not in your statistics: %1").arg(shown(*problem));
    keepingNoteLabel_->setText(problems.join(QLatin1Char('\n')));
    keepingNoteLabel_->setVisible(!problems.isEmpty());
}

void DuelWindow::matchPlayersOf(std::shared_ptr<PlayerStatisticsStore> statistics)
{
    statistics_ = std::move(statistics);
}

void DuelWindow::chooseStrength(int index)
{
    // The row is used as an index unchecked, so each row needs its entry in the array.
    const DuelStrength strength = everyDuelStrength[std::size_t(index)];
    duel_.chooseStrength(strength);
    const std::string_view name = nameOf(strength);
    QSettings().setValue(strengthKey, QString::fromUtf8(name.data(), qsizetype(name.size())));
}

// Before each duel: the player's statistics as they now stand, and the coach as the player last
// left it in Guess my code.
void DuelWindow::beforeStart()
{
    // The statistics are loaded from the store for the matched strength alone. When they cannot be
    // read, get_if gives null and duel_ is told nothing new.
    if (statistics_ && duel_.strength() == DuelStrength::matched) {
        const StatisticsLoading loaded = statistics_->load();
        if (const auto* statistics = std::get_if<PlayerStatistics>(&loaded))
            duel_.matchPlayer(*statistics);
    }
    followCoachChoices();
    // What the last duel left behind is cleared. A timer still running would bring the program's
    // guess too soon, and the mark of -1 equals no count of guesses, so the first guess of the new
    // duel waits for its own pause too.
    programTimer_.stop();
    programMomentFor_ = -1;
    contradictionNoticeClosed_ = false;
    keptDuelLost_.clear();
    resultCopied_ = false;
}

// Carries the remembered coach choices into the player's session. A part without a remembered
// choice stays as it is, and one that already agrees is not set again.
void DuelWindow::followCoachChoices()
{
    CodeBreakingSession& coached = duel_.playerSideToCoach();
    for (CoachPart part : everyCoachPart)
        if (const std::optional<bool> on = preferences_.remembered(part); on && *on != coached.coachPartOn(part))
            coached.setCoachPart(part, *on);
}

void DuelWindow::startWithSecret()
{
    // Enter in the field does not pass through the button, so the button's state, set by
    // refresh(), is the rule for both ways in.
    if (!startButton_->isEnabled())
        return;
    // Comes before the start, so that the duel begins with the player's latest statistics and
    // coach choices.
    beforeStart();
    // A refused secret stays in the field to be mended; an accepted one is wiped from it below.
    if (!duel_.startWithSecret(secretField_->text().toStdString())) {
        return refuseSecret();
    }
    secretField_->clear();
}

// A secret typed that is not a code of the program: said under the start, until the next command.
void DuelWindow::refuseSecret()
{
    secretRefusal_ = tr("Your secret is a code of %1: %2.")
                         .arg(QString::fromUtf8(program_.title),
                              shown(duel_.playerSide().guessPlaceholder(CodeBreakingTextsInLanguage::game())));
    QApplication::beep();
    // refresh() copies the refusal into its label. As the text is cleared right after, the
    // following refresh hides the label, and no timer is needed.
    refresh();
    secretRefusal_.clear();
}

void DuelWindow::startWithSecretInMind()
{
    if (!inMindButton_->isEnabled())
        return;
    beforeStart();
    // A secret typed but not used is wiped, since this duel goes by the one in the player's mind.
    secretField_->clear();
    duel_.startWithSecretInMind();
}

// The secret typed at the end goes through the same refusal as one typed at the start; on refusal
// the field keeps its text.
void DuelWindow::revealSecret()
{
    if (!duel_.revealSecret(revealField_->text().toStdString())) {
        return refuseSecret();
    }
    revealField_->clear();
}

// Both the buttons and the typed digits end here, so the check stands here: with no guess waiting
// for an answer, it beeps and changes nothing.
void DuelWindow::answer(Response response)
{
    if (!answersOpen())
        return QApplication::beep();
    // Bulls typed without their cows are dropped, so that after a click on a button the next digit
    // starts a new answer.
    answerKeys_.forget();
    duel_.answer(response);
}

// Ends the pause before the program's guess. The turn is checked again, since it may have changed
// while the timer ran.
void DuelWindow::programMomentPassed()
{
    if (duel_.turn() != DuelSide::program)
        return;
    // Noted before either branch, because both can lead to a refresh, and programGuessOut() must
    // then find the pause over; otherwise followProgramTurn() would start another one.
    programMomentFor_ = duel_.programGuessCount();
    // With the secret in mind the guess just becomes visible and waits for the player's answer;
    // with a typed secret duel_ carries the program's guess out by itself.
    if (duel_.secretInMind())
        refresh();
    else
        duel_.programGuesses();
}

// Whether the pause for the present guess has passed. Noted at a count of 3, it holds while the
// count is 3; once the count moves on to 4 the two differ, and the next guess gets a pause of its
// own. No flag has to be reset between guesses.
bool DuelWindow::programGuessOut() const
{
    return duel_.turn() == DuelSide::program && programMomentFor_ == duel_.programGuessCount();
}

// Three conditions together: the player keeps the secret in mind, the program's guess is out after
// its pause, and the answers so far leave a code. The buttons, the keys, the texts and the focus
// all ask here, so they agree.
bool DuelWindow::answersOpen() const
{
    return duel_.secretInMind() && programGuessOut() && !duel_.noCodeFits();
}

// The program's turn comes a moment after the player's guess, never at once, so that the player
// can follow it.
void DuelWindow::followProgramTurn()
{
    // With contradicting answers there is no guess to wait for; once an answer is changed, the
    // refresh that follows comes through here again.
    if (duel_.turn() != DuelSide::program || duel_.noCodeFits()) {
        programTimer_.stop();
        return;
    }
    // This runs at each refresh, so a timer already running is left alone: starting it again would
    // push the guess back each time the player types.
    if (!programGuessOut() && !programTimer_.isActive())
        programTimer_.start(programDelay_);
}

bool DuelWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The field would take H as a letter it refuses, so the hint's key is read here.
    if (watched == guessField_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // H with no modifier asks for a hint, and the true returned keeps it from the field; other
        // keys go on to it.
        if (key->key() == Qt::Key_H && key->modifiers() == Qt::NoModifier) {
            duel_.playerSideToCoach().takeHint();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The keys that no control takes come here: the answers' digits among them.
void DuelWindow::keyPressEvent(QKeyEvent* event)
{
    if (!typeAnswer(*event))
        QDialog::keyPressEvent(event);
}

// True when the key was used up as part of an answer; false lets QDialog have it, which is how
// Escape still closes the window.
bool DuelWindow::typeAnswer(const QKeyEvent& key)
{
    const QString text = key.text();
    // Digits of the keypad carry KeypadModifier, so that flag is taken out before asking whether a
    // modifier is held.
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool digitKey = plain && text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
    // A typed secret needs no answers from the player, and in the player's own turn the digits
    // mean no answer, so the key is passed on untouched.
    if (!duel_.secretInMind() || duel_.turn() != DuelSide::program)
        return false;
    // Keys other than digits are reported too, as no digit, so that AnswerKeys can decide what
    // becomes of bulls already typed.
    const AnswerKeys::Outcome outcome
        = answerKeys_.press(digitKey ? std::optional(text[0].digitValue()) : std::nullopt);
    switch (outcome) {
    case AnswerKeys::Outcome::passedOn: QToolTip::hideText(); return false;
    // The first digit, the bulls, is in, so waitingBulls() has a value to show. The hint appears
    // under the control with the focus, or under the window when none has it: after 2 it reads "Б=
    // 2  К= …".
    case AnswerKeys::Outcome::waiting: {
        QWidget* at = focusWidget() != nullptr ? focusWidget() : this;
        QToolTip::showText(at->mapToGlobal(at->rect().bottomLeft()),
                           QCoreApplication::translate("MainWindow", "%1 Type the cows.")
                               .arg(QStringLiteral("Б= %1  К= …").arg(*answerKeys_.waitingBulls())),
                           at);
        return true;
    }
    case AnswerKeys::Outcome::refused:
        QToolTip::hideText();
        QApplication::beep();
        return true;
    // A finished answer goes through answer(), which still beeps if the program's guess is not out
    // yet.
    case AnswerKeys::Outcome::answered:
        QToolTip::hideText();
        answer(answerKeys_.answered());
        return true;
    }
    return false;
}

// Gives a window that stands alone what a game window would provide: the icon, a menu and a way to
// quit. It fills programMenu_, and contextMenuEvent tells by that whether there is a menu to open.
void DuelWindow::actAsTheProgram()
{
    const QString title = QString::fromUtf8(program_.title);
    setWindowIcon(programIcon(program_.iconColour));
    programMenu_.addHelp(title);
    programMenu_.add("Statistics…", {}, [this] {
        if (showStatistics_)
            showStatistics_();
    });
    quitAction_ = programMenu_.add("Quit", {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { close(); });
    menuAction_ = programMenu_.addMenuKey();
    show();
}

void DuelWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // Beside a game window the menu has no entries, and the event is handled as in a plain dialog.
    if (programMenu_.empty())
        return QDialog::contextMenuEvent(event);
    programMenu_.open(event->globalPos());
}

void DuelWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The constructor's refresh gave the focus before the window was on screen; it is given again
    // as the window appears, to the place wanted by then.
    QWidget* wanted = focusWanted();
    wanted->setFocus(Qt::OtherFocusReason);
}

// The order of the tests matters: a duel that awaits the secret can have no turn left, and must
// lead to the reveal field, not to the field that starts a new duel. In the program's turn without
// open answers the guess field is wanted, where the player can type ahead.
QWidget* DuelWindow::focusWanted() const
{
    if (duel_.result().outcome == DuelOutcome::awaitingSecret)
        return revealField_;
    if (!duel_.turn())
        return secretField_;
    if (answersOpen())
        return responseButtons_.front();
    return guessField_;
}

// True when both sides' reviews match the guesses made and both panels show rows for just those
// guesses; a panel that lags behind its review makes it false.
bool DuelWindow::reviewsUpToDate() const
{
    const std::vector<ScoredGuess> programGuesses = duel_.programScoredGuesses();
    return duel_.playerSide().reviewUpToDate() && playerReview_->showsRowsOf(duel_.playerSide().game().guesses())
        && duel_.programReview().guesses == programGuesses && programReview_->showsRowsOf(programGuesses);
}

// Brings the window in line with duel_. It runs at each reported change, even a letter typed, so
// the parts that are costly or spoken aloud compare with what they showed last and leave
// themselves alone when nothing differs.
void DuelWindow::refresh()
{
    followProgramTurn();
    // A new duel can start before the first one and after a settled one. A duel that is over but
    // still awaits the secret does not count as settled, since its answers have yet to be checked.
    const bool canStart = !duel_.started() || (duel_.over() && duel_.result().outcome != DuelOutcome::awaitingSecret);
    secretField_->setEnabled(canStart);
    startButton_->setEnabled(canStart);
    inMindButton_->setEnabled(canStart);
    const bool canCopy = !duel_.sharedResult().empty();
    copyResultButton_->setEnabled(canCopy);
    copiedLabel_->setVisible(canCopy && resultCopied_);
    showKeeping();
    secretNoteLabel_->setText(secretRefusal_);
    secretNoteLabel_->setVisible(!secretRefusal_.isEmpty());
    showTitle();
    showTurn();
    showResult();
    showPlayerSide();
    programBoard_->showDrawn();
    showProgramGuesses();
    for (QPushButton* button : responseButtons_)
        button->setEnabled(answersOpen());
    showReviews();
    showContradictionNotice();
    // The focus goes where the player goes on once that changes, and stays where the player put it
    // meanwhile.
    QWidget* wanted = focusWanted();
    // A control disabled above can no longer hold the keyboard, so the focus is then given again
    // even though the wanted place is the same.
    if (wanted != focusGiven_ || focusWidget() == nullptr || !focusWidget()->isEnabled()) {
        focusGiven_ = wanted;
        wanted->setFocus(Qt::OtherFocusReason);
    }
}

void DuelWindow::showTitle()
{
    const QString title = QString::fromUtf8(program_.title);
    const DuelResult result = duel_.result();
    QString state;
    switch (result.outcome) {
    case DuelOutcome::playing:
        // The round is the one not yet finished by both: 3 guesses of the player and 2 of the
        // program give round 3, and 3 each give round 4. Before the start the state stays empty,
        // which leaves the plain title.
        if (duel_.started())
            state = tr("round %1").arg(std::min(result.playerGuesses, result.programGuesses) + 1);
        break;
    case DuelOutcome::awaitingSecret: state = tr("type your secret"); break;
    case DuelOutcome::playerWins: state = tr("you win"); break;
    case DuelOutcome::programWins: state = tr("you lose"); break;
    case DuelOutcome::draw: state = tr("a draw"); break;
    case DuelOutcome::wrongAnswer: state = tr("a wrong answer"); break;
    }
    setWindowTitle(
        state.isEmpty()
            ? tr("Duel: %1").arg(title)
            : tr("Duel, %2: %1", "how the duel stands, then the program, last as in every title").arg(title, state));
}

void DuelWindow::showTurn()
{
    if (!duel_.started()) {
        turnLabel_->setText(tr("Type your secret, or keep it in mind, and start the duel. You guess first."));
        programGuessLabel_->clear();
        return;
    }
    const DuelResult result = duel_.result();
    const QString counts = tr("You: %n guess(es).", nullptr, result.playerGuesses) + QLatin1Char(' ')
        + tr("The program: %n guess(es).", nullptr, result.programGuesses);
    const QString starter
        = duel_.starter() == DuelSide::player ? tr("You guessed first.") : tr("The program guessed first.");
    QString turn;
    QString programGuess;
    // The tests go from the particular to the general: in the program's turn a contradiction comes
    // first, then a guess that can be answered, and what is left is the pause or a program that
    // guesses by itself. With no turn the text is empty, and the counts stand alone.
    if (duel_.turn() == DuelSide::player) {
        turn = tr("Your turn: guess the program's code.");
    } else if (duel_.turn() == DuelSide::program && duel_.noCodeFits()) {
        turn = tr("No code fits your answers: change one, and the program guesses again.");
    } else if (duel_.turn() == DuelSide::program && answersOpen()) {
        turn = tr("The program's turn: answer its guess %1.").arg(codeShown(duel_.programGuess()));
    } else if (duel_.turn() == DuelSide::program) {
        turn = tr("The program's turn: it is thinking…");
    }
    if (duel_.turn() == DuelSide::program && answersOpen())
        programGuess = tr("The program guesses %1. Answer with the buttons, or type the bulls and then the cows.")
                           .arg(codeShown(duel_.programGuess()));
    const QString standing
        = (turn.isEmpty() ? QString() : turn + QLatin1Char('\n')) + counts + QLatin1Char(' ') + starter;
    // Set before the early return below, which looks at the turn's text alone.
    programGuessLabel_->setText(programGuess);
    // An unchanged text ends here, so that a screen reader does not repeat the turn at each
    // refresh, such as one for a typed digit.
    if (turnLabel_->text() == standing)
        return;
    turnLabel_->setText(standing);
    // A screen reader hears whose turn it is as it changes, wherever the focus is.
    QAccessibleEvent told(turnLabel_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&told);
}

void DuelWindow::showResult()
{
    const DuelResult result = duel_.result();
    revealRow_->setVisible(result.outcome == DuelOutcome::awaitingSecret);
    QString text;
    switch (result.outcome) {
    case DuelOutcome::playing: break;
    case DuelOutcome::awaitingSecret:
        text = tr("Both codes are settled: type your secret to check your answers and see the result.");
        break;
    case DuelOutcome::playerWins:
        text = tr("You win: %n guess(es) against %1", nullptr, result.playerGuesses).arg(result.programGuesses);
        break;
    case DuelOutcome::programWins:
        text = tr("You lose: the program broke your code in %n guess(es).", nullptr, result.programGuesses);
        break;
    case DuelOutcome::draw:
        text = tr("A draw: both codes broken in %n guess(es).", nullptr, result.playerGuesses);
        break;
    // This outcome is taken to come with both the wrong answer and the player's secret in the
    // record: the two optionals are read here without a test.
    case DuelOutcome::wrongAnswer: {
        const WrongAnswer& wrong = *result.wrongAnswer;
        text = tr("No win: your answer %1 was wrong. To the program's guess %2 you answered %3; your secret %4 gives "
                  "%5.")
                   .arg(wrong.guessNumber)
                   .arg(codeShown(wrong.guess), responseCaption(wrong.given), codeShown(*duel_.record().playerSecret),
                        responseCaption(wrong.right));
        break;
    }
    }
    // The program's code is added when the duel is over, the code is revealed and the player did
    // not find it; a player who found it knows it already.
    const std::optional<Code> programCode = duel_.playerSide().game().revealedCode();
    if (!text.isEmpty() && duel_.over() && programCode && !duel_.playerSide().game().found())
        text += QLatin1Char('\n') + tr("The program's code was %1.").arg(codeShown(*programCode));
    // Told as an alert once, when a new result appears. The label gets its text before the event,
    // so that a screen reader asking for it reads the new one.
    if (resultLabel_->text() != text && !text.isEmpty()) {
        resultLabel_->setText(text);
        QAccessibleEvent told(resultLabel_, QAccessible::Alert);
        QAccessible::updateAccessibility(&told);
    }
    // Also covers the empty text of a duel in play, which clears and hides the last result.
    resultLabel_->setText(text);
    resultLabel_->setVisible(!text.isEmpty());
}

void DuelWindow::showPlayerSide()
{
    const CodeBreakingSession& side = duel_.playerSide();
    const QString typed = shown(side.typedGuess());
    // Written just on a difference: setText puts the cursor at the end, which would make it jump
    // while the player edits in the middle of a guess.
    if (guessField_->text() != typed)
        guessField_->setText(typed);
    // The field is open in the turn of either side, the button in the player's alone, so a guess
    // can be prepared while the program plays.
    const bool playing = duel_.started() && duel_.turn().has_value();
    guessField_->setEnabled(playing);
    guessButton_->setEnabled(duel_.turn() == DuelSide::player);
    hintButton_->setVisible(side.hintsOffered());
    hintButton_->setEnabled(playing && side.canTakeHint());
    const QString note = shown(side.note(CodeBreakingTextsInLanguage::session()));
    noteLabel_->setText(note);
    noteLabel_->setVisible(!note.isEmpty());
    hintLabel_->setVisible(side.hintLineShown());
    hintLabel_->setText(CodeBreakingTextsInLanguage::hintLine(side.game()));
    showGuesses();
    showFitting();
    showDigits();
    playerBoard_->showSession();
}

void DuelWindow::showGuesses()
{
    const CodeBreakingSession& side = duel_.playerSide();
    // The fourth column, the codes that fit, is there just while the session shows those counts.
    const int columns = side.fittingCountsShown() ? 4 : 3;
    const std::vector<ScoredGuess>& guesses = side.game().guesses();
    // Rebuilt when the guesses or the columns change, and otherwise left, so that a refresh does
    // not scroll the list away from where the player is reading.
    if (guessList_->columnCount() == columns && listedGuesses_ == guesses)
        return;
    guessList_->setColumnCount(columns);
    guessList_->clear();
    int number = 0;
    for (const ScoredGuess& scored : guesses) {
        auto* item = new QTreeWidgetItem(guessList_);
        item->setText(0, QString::number(++number));
        item->setText(1, codeShown(scored.guess));
        item->setText(2, shown(scoreCaption(scored.score)));
        // A screen reader gets the score in words, while the cell shows it in letters and figures.
        item->setData(2, Qt::AccessibleTextRole, spoken::responseName({scored.score.bulls, scored.score.cows}));
        if (columns == 4)
            item->setText(3, QLocale().toString(scored.codesFitting));
    }
    listedGuesses_ = guesses;
    guessList_->scrollToBottom();
}

void DuelWindow::showFitting()
{
    const CodeBreakingSession& side = duel_.playerSide();
    fittingLabel_->setVisible(duel_.turn().has_value() && side.codesThatFitShown());
    // Asked relative to this window: isVisible() would be false for each label until the window
    // itself is on screen, and the first text would be missing. While the label is hidden the
    // codes are not gathered at all.
    if (!fittingLabel_->isVisibleTo(this))
        return;
    const auto& fitting = side.game().codesThatFit();
    QStringList codes;
    // namedFittingCodes may name none; the text then gives the count by itself, without a list.
    for (Code code : namedFittingCodes(fitting))
        codes << codeShown(code);
    const int count = int(fitting.size());
    fittingLabel_->setText(
        codes.empty()
            ? QCoreApplication::translate("CodeBreakingWindow", "%Ln code(s) fit the scores.", nullptr, count)
            : QCoreApplication::translate("CodeBreakingWindow", "%Ln code(s) fit the scores: %1", nullptr, count)
                  .arg(codes.join(QLatin1Char(' '))));
}

void DuelWindow::showProgramGuesses()
{
    const GameSession& side = duel_.programSide();
    std::vector<std::pair<Code, Response>> lines;
    // Before the first duel there is nothing to list. The answered guesses come from the record,
    // and a guess that won is added after them with its four bulls, so the list ends with the code
    // broken.
    if (duel_.started()) {
        for (const AnsweredGuess& answered : answeredGuesses(side.record()))
            lines.emplace_back(answered.guess, answered.response);
        if (side.won())
            lines.emplace_back(duel_.programGuess(), Response{4, 0});
    }
    // The same lines as before leave the list and its scroll position as they are.
    if (lines == listedProgramGuesses_)
        return;
    listedProgramGuesses_ = lines;
    programGuessList_->clear();
    int number = 0;
    for (const auto& [guess, response] : lines) {
        auto* item = new QTreeWidgetItem(programGuessList_);
        item->setText(0, QString::number(++number));
        item->setText(1, codeShown(guess));
        item->setText(2, responseCaption(response));
        item->setData(2, Qt::AccessibleTextRole, spoken::responseName(response));
    }
    programGuessList_->scrollToBottom();
}

void DuelWindow::showDigits()
{
    digitRow_->showNotesOf(duel_.playerSide());
}

// Hands work to the review panels and shows their tabs once the duel is settled.
void DuelWindow::showReviews()
{
    // Asked for before the test of a settled duel below, so when a review is worked on is up to
    // duel_; no work gives an empty optional, and the panel is left alone.
    if (std::optional<ReviewWork> work = duel_.playerReviewWork())
        playerReview_->run(std::move(*work));
    if (std::optional<ReviewWork> work = duel_.programReviewWork())
        programReview_->run(std::move(*work));
    const bool settled = duel_.over() && duel_.result().outcome != DuelOutcome::awaitingSecret;
    // Done just when this changes: the window turns to the player's review as the duel settles and
    // back to the play as a new one starts. Later refreshes leave the tab that the player has
    // chosen.
    if (settled != reviewsShown_) {
        reviewsShown_ = settled;
        sideTabs_->setTabVisible(1, settled);
        sideTabs_->setTabVisible(2, settled);
        sideTabs_->setCurrentIndex(settled ? 1 : 0);
    }
    if (!settled)
        return;
    // The second argument is true while the review does not yet match the guesses made. For the
    // program's side that is found by comparing the two lists of guesses.
    playerReview_->showReview(duel_.playerReview(), !duel_.playerSide().reviewUpToDate());
    programReview_->showReview(duel_.programReview(), duel_.programReview().guesses != duel_.programScoredGuesses());
}

// When an answer kept in mind first leaves no code: the likeliest change of an answer in one
// step. The notice goes once codes fit again; closed, it stays closed until then.
void DuelWindow::showContradictionNotice()
{
    if (!duel_.noCodeFits() || !isVisible()) {
        contradictionNotice_->hide();
        contradictionNoticeClosed_ = false;
        return;
    }
    if (contradictionNoticeClosed_)
        return;
    // The advice starts its line in the notice, so its first letter is made a capital; the test
    // keeps an empty text from being indexed.
    QString advice = shown(duel_.programSide().contradiction(GameTexts::noticeFixes()));
    if (!advice.isEmpty())
        advice[0] = advice[0].toUpper();
    contradictionNotice_->setText(advice);
    std::vector<std::pair<QString, std::function<void()>>> actions;
    // The line and the new answer are copied into the action, so a click makes the very change
    // that the button's caption names.
    if (const std::optional<AnswerChange> change = duel_.programSide().likeliestChange())
        actions.emplace_back(
            QCoreApplication::translate("MainWindow", "Change answer %1 to %2")
                .arg(change->answer)
                .arg(responseCaption(change->to)),
            [this, line = change->answer, response = change->to] { duel_.changeAnswer(line, response); });
    // The place of the next button, read before it is added: 1 after a likeliest change, 0 when
    // there is none. The menu below needs it to find the button that it opens under.
    const int otherChanges = int(actions.size());
    actions.emplace_back(QCoreApplication::translate("MainWindow", "Other changes…"), [this, otherChanges] {
        // Built at the click, from the answers as they then stand. exec() returns when the menu
        // closes, so the menu can live on the stack, and its submenus go with it.
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("OtherChanges"));
        for (const int line : duel_.programSide().changeableLines()) {
            // Read below without a test: each line from changeableLines() is taken to have its
            // answer in the record.
            const std::optional<LineAnswer> given = answerOnLine(duel_.programSide().record(), line);
            QMenu* choices = menu.addMenu(QCoreApplication::translate("MainWindow", "Answer %1: %2, %3")
                                              .arg(line)
                                              .arg(codeShown(given->guess), responseCaption(given->response)));
            for (const AnswerChoice& choice : duel_.programSide().answerChoices(line)) {
                const Response response = choice.response;
                choices->addAction(shown(choiceCaption(choice, GameTexts::answerChoice())), this,
                                   [this, line, response] { duel_.changeAnswer(line, response); });
            }
        }
        // The menu opens at the button's lower left corner, or at the mouse when there is no such
        // button.
        const QPushButton* button = contradictionNotice_->actionButton(otherChanges);
        menu.exec(button != nullptr ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
    });
    contradictionNotice_->setActions(actions);
    // The board's corner is mapped into this window's coordinates first, since the board sits
    // inside a group box.
    contradictionNotice_->showBeside(QRect(programBoard_->mapTo(this, QPoint(0, 0)), programBoard_->size()));
}

DuelWindow* duelWindowOf(QWidget* parent)
{
    return existingDialog<DuelWindow>(parent, QLatin1StringView(DuelWindow::windowName));
}

// Makes the window and then hands it its stores. The order matters at the end: keepDuelsIn may
// bring a kept duel back at once, and by then the stores of statistics and results are in place.
DuelWindow* openDuel(QWidget* gameWindow, const ProgramDescription& program, RandomSource& random)
{
    auto* window = new DuelWindow(gameWindow, program, random);
    if (gameWindow == nullptr)
        window->actAsTheProgram();
    // Shared, because both the window and the action that opens the statistics use them.
    const auto store = std::make_shared<PlayerStatisticsStore>(PlayerStatisticsStore::forProgram(program).filePath());
    const auto duels = std::make_shared<DuelStatisticsStore>(DuelStatisticsStore::forProgram(program).filePath());
    window->matchPlayersOf(store);
    window->recordDuelsIn(duels);
    window->keepDuelsIn(std::make_unique<DuelStore>(DuelStore::forProgram(program)));
    const auto puzzles = std::make_shared<PuzzleStatisticsStore>(PuzzleStatisticsStore::forProgram(program).filePath());
    // The code set and the title are copied, since `program` is a reference and the action can run
    // long after this returns. The puzzles' store has no other holder than this action, which
    // therefore keeps it alive.
    window->onShowStatistics(
        [window, store, puzzles, duels, set = program.rules.codeSet, title = QString::fromUtf8(program.title)] {
            showPlayerStatistics(window, set, title, *store, localClock().today(), puzzles.get(), duels.get());
        });
    return window;
}

// An open duel comes forward at the size it has now, so the player's own resizing is kept and the
// duel under way goes on; otherwise a new window is made.
QDialog* showDuel(QWidget* gameWindow, const ProgramDescription& program, RandomSource& random)
{
    if (DuelWindow* open = duelWindowOf(gameWindow))
        return openBeside(open, gameWindow, open->size(), open->minimumSize());
    return openDuel(gameWindow, program, random);
}

} // namespace quaddig
