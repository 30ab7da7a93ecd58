/*
 * Shows a game in which the player guesses the program's four-digit code. Fields, buttons, check
 * boxes and keys only pass commands to session_; the session's change callback then runs
 * refresh(), which sets the widgets anew from what the session says, so no widget holds the state
 * of the game. The review takes a longer way: refresh() hands the session's work to the review
 * panel, and the panel's result goes back to the session. The functions at the end open the window
 * with its statistics attached, or bring back the one that a game window already has.
 */
#include "code_breaking_window.h"

#include "code_breaking_texts.h"
#include "dialog_placement.h"
#include "game_review_panel.h"
#include "player_statistics_dialog.h"

#include "saved_games/player_statistics_store.h"
#include "session/program_description.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quaddig {
namespace {

QString shown(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

CodeBreakingWindow::CodeBreakingWindow(QWidget* gameWindow, CodeSet set, const QString& title, RandomSource& random,
                                       const Clock& clock)
    : QDialog(gameWindow), session_(set, title.toStdString(), random, preferences_, clock)
{
    // codeBreakingWindowOf() searches by this same name, so a window without it would not be found
    // again and a second one would open.
    setObjectName(QLatin1StringView(windowName));
    setWindowTitle(tr("Guess my code: %1").arg(title));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createCoachChoices());
    layout->addWidget(createGuessRow());
    noteLabel_ = addLabel(layout);
    noteLabel_->setObjectName(QStringLiteral("Note"));
    layout->addWidget(createGuessList(), 1);
    outcomeLabel_ = addLabel(layout);
    QFont bold = outcomeLabel_->font();
    bold.setBold(true);
    outcomeLabel_->setFont(bold);
    fittingLabel_ = addLabel(layout);
    fittingLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hintLabel_ = addLabel(layout);
    layout->addWidget(createDigitNotes());
    reviewPanel_ = new GameReviewPanel(set, this);
    layout->addWidget(reviewPanel_, 2);
    layout->addWidget(createButtons());
    reviewPanel_->onWorkedOut([this](ReviewResult result) { session_.reviewWorkedOut(std::move(result)); });
    // refresh() writes to the labels, buttons and panel made above, so it may run only after the
    // last of them exists. The direct call after this line fills the window for the first time,
    // without waiting for a change.
    session_.onChange([this] { refresh(); });
    refresh();
    // refresh() gives the field the focus only in an active window, and this one is not shown yet.
    guessField_->setFocus();
    // Beside the game it only hides when closed, so that Guess my code brings the game back as it
    // was; alone it is the program.
    if (gameWindow != nullptr)
        giveFocusBackOnClose(this, gameWindow);
    else
        connect(this, &QDialog::finished, this, &QObject::deleteLater);
    // expandedTo() takes the larger value in each direction: 500x600 with a hint of 620x550 gives
    // 620x600. The opening size is widened in the same way, so the window never opens smaller than
    // its least size.
    const QSize leastSize = minimumOpeningSize.expandedTo(minimumSizeHint());
    if (gameWindow != nullptr) {
        openBeside(this, gameWindow, openingSize.expandedTo(leastSize), leastSize);
    } else {
        resize(openingSize.expandedTo(leastSize));
        show();
    }
}

QLabel* CodeBreakingWindow::addLabel(QVBoxLayout* layout)
{
    auto* label = new QLabel(this);
    // Translated sentences can be long; wrapped, they take more lines instead of widening the
    // window.
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

QWidget* CodeBreakingWindow::createGuessList()
{
    guessList_ = new QTreeWidget(this);
    guessList_->setColumnCount(4);
    guessList_->setHeaderLabels({tr("No."), tr("Guess"), tr("Score"), tr("Codes that fit")});
    guessList_->setRootIsDecorated(false);
    // The list is only for reading: it takes neither a selection nor the focus, so a click on it
    // leaves the keyboard with the guess field.
    guessList_->setSelectionMode(QAbstractItemView::NoSelection);
    guessList_->setFocusPolicy(Qt::NoFocus);
    guessList_->setAccessibleName(tr("Your guesses"));
    // Room for a game of eight guesses, its header too, whatever the review beside it takes.
    guessList_->setMinimumHeight(guessList_->fontMetrics().height() * 10);
    return guessList_;
}

// Left to Qt, child dialogs would be deleted in QWidget's destructor, which runs after the members
// of this class are gone.
CodeBreakingWindow::~CodeBreakingWindow()
{
    // The statistics' window reads the store that the window's members hold: it goes first.
    qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
}

QWidget* CodeBreakingWindow::createCoachChoices()
{
    auto* box = new QGroupBox(tr("Coach"), this);
    auto* grid = new QGridLayout(box);
    // The captions stand in the order of CoachPart's values, which index them below. A new part
    // needs its caption at the same place here, or the loop reads the wrong one or runs past the
    // end.
    const QString captions[] = {tr("Count the codes that fit"),  tr("Point out a guess that cannot be the code"),
                                tr("Hints"),                      tr("Digit notes"),
                                tr("Show what the answers prove"), tr("Review as I play")};
    for (CoachPart part : everyCoachPart) {
        const auto index = std::size_t(part);
        auto* choice = new QCheckBox(captions[index], box);
        // Set before the signal is connected, so that showing the present choice does not send it
        // back to the session as a new one.
        choice->setChecked(session_.coachPartOn(part));
        connect(choice, &QCheckBox::toggled, this, [this, part](bool on) { session_.setCoachPart(part, on); });
        coachChoices_[index] = choice;
        // Two columns, filled row by row: index 3 lands in row 1, column 1.
        grid->addWidget(choice, int(index / 2), int(index % 2));
    }
    return box;
}

QWidget* CodeBreakingWindow::createGuessRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Your &guess:"), row);
    guessField_ = new QLineEdit(row);
    guessField_->setObjectName(QStringLiteral("GuessField"));
    guessField_->setMaxLength(4);
    // Fewer than four digits must pass as valid too: QLineEdit sends returnPressed only for
    // acceptable text, and with "12" typed Enter should still reach guessTyped(), so that the
    // session can answer it.
    guessField_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")),
                                                              guessField_));
    guessField_->installEventFilter(this);
    label->setBuddy(guessField_);
    guessButton_ = new QPushButton(tr("Guess", "a button: score the guess typed"), row);
    // In a dialog, Enter also presses an auto-default button. Left on, one Enter in the field
    // could guess twice: through returnPressed and through this button.
    guessButton_->setAutoDefault(false);
    connect(guessField_, &QLineEdit::returnPressed, this, [this] { session_.guessTyped(); });
    connect(guessField_, &QLineEdit::textChanged, this,
            [this](const QString& typed) { session_.editGuess(typed.toStdString()); });
    connect(guessButton_, &QPushButton::clicked, this, [this] { session_.guessTyped(); });
    layout->addWidget(label);
    layout->addWidget(guessField_);
    layout->addWidget(guessButton_);
    layout->addStretch();
    return row;
}

// Makes one button for each digit and keeps it in digitButtons_ at the digit's own index, where
// showDigits() looks it up. The buttons get no text here; refresh() writes it. A click and the Alt
// key run the same command.
QWidget* CodeBreakingWindow::createDigitNotes()
{
    digitRow_ = new QWidget(this);
    auto* layout = new QHBoxLayout(digitRow_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Digits:"), digitRow_));
    for (int digit = 0; digit <= 9; ++digit) {
        auto* button = new QToolButton(digitRow_);
        button->setObjectName(QStringLiteral("Digit%1").arg(digit));
        button->setMinimumWidth(34);
        connect(button, &QToolButton::clicked, this, [this, digit] { session_.moveNoteOn(digit); });
        // Alt and the digit: the field keeps the digits themselves.
        auto* key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + digit)), this);
        connect(key, &QShortcut::activated, this, [this, digit] { session_.moveNoteOn(digit); });
        digitButtons_[std::size_t(digit)] = button;
        layout->addWidget(button);
    }
    layout->addStretch();
    return digitRow_;
}

QWidget* CodeBreakingWindow::createButtons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](const QString& caption, auto command) {
        auto* button = new QPushButton(caption, row);
        // Without this, Enter in the guess field could press one of these buttons, such as the one
        // that shows the code.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, command);
        layout->addWidget(button);
        return button;
    };
    hintButton_ = add(tr("Hint"), [this] { session_.takeHint(); });
    hintButton_->setToolTip(tr("The guess that the strategy “Fewest guesses on average” makes here (H)"));
    showCodeButton_ = add(tr("Show the code"), [this] { session_.giveUp(); });
    newCodeButton_ = add(tr("New code"), [this] { session_.newCode(); });
    newCodeButton_->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText));
    todaysCodeButton_ = add(tr("Today's code"), [this] { session_.todaysCode(); });
    todaysCodeButton_->setToolTip(tr("The same code for every player today"));
    copyResultButton_ = add(tr("Copy result"), [this] { copyResult(); });
    copyResultButton_->setToolTip(tr("The guesses' scores as symbols, without the code"));
    // showStatistics_ is tested at the click, not here, because openCodeBreaking() hands the
    // command over only after the constructor has run. Until then a click does nothing.
    statisticsButton_ = add(tr("Statistics…"), [this] {
        if (showStatistics_)
            showStatistics_();
    });
    auto* newCodeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    connect(newCodeKey, &QShortcut::activated, this, [this] { session_.newCode(); });
    // A focused line edit claims plain letters ahead of shortcuts, so this one serves the rest of
    // the window and eventFilter() serves the field; one press does not take two hints.
    auto* hintKey = new QShortcut(QKeySequence(Qt::Key_H), this);
    connect(hintKey, &QShortcut::activated, this, [this] { session_.takeHint(); });
    return row;
}

bool CodeBreakingWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The field would take H as a letter it refuses, so the hint's key is read here.
    if (watched == guessField_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only the bare key counts; H with Shift or Ctrl goes on to the field as usual. Returning
        // true ends the event here, so the field does not see the key.
        if (key->key() == Qt::Key_H && key->modifiers() == Qt::NoModifier) {
            session_.takeHint();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CodeBreakingWindow::recordGamesIn(std::unique_ptr<CodeBreakingStatistics> statistics)
{
    // The window owns the statistics and the session is given a reference to them. The move has to
    // come first: after it the parameter is empty, and only the member can be dereferenced.
    statistics_ = std::move(statistics);
    session_.recordGamesIn(*statistics_);
}

void CodeBreakingWindow::copyResult() const
{
    // An empty result means there is nothing to copy; the clipboard then keeps what it held.
    const std::string result = session_.copiedResult();
    if (!result.empty())
        QApplication::clipboard()->setText(shown(result));
}

// Runs on every change that the session reports and sets everything anew, whatever the change was,
// so a new part of the window needs its update here and nowhere else.
void CodeBreakingWindow::refresh()
{
    const CodeBreakingGame& game = session_.game();
    const QString typed = shown(session_.typedGuess());
    // setText() moves the cursor to the end and emits textChanged, which calls editGuess() again.
    // Writing only a text that differs leaves the cursor where the player edits and stops that
    // circle: once field and session both hold "12", nothing is written.
    if (guessField_->text() != typed)
        guessField_->setText(typed);
    noteLabel_->setText(shown(session_.note(CodeBreakingTextsInLanguage::session())));
    outcomeLabel_->setText(shown(game.outcome(CodeBreakingTextsInLanguage::game())));
    outcomeLabel_->setVisible(game.over());
    guessField_->setEnabled(session_.canGuess());
    guessButton_->setEnabled(session_.canGuess());
    showCodeButton_->setEnabled(session_.canGiveUp());
    copyResultButton_->setEnabled(session_.canCopyResult());
    showGuesses();
    showFitting();
    showHint();
    showDigits();
    showReview();
    // The alert points at the outcome label, so it goes out only after the label has its text and
    // is visible.
    if (session_.gameJustEnded()) {
        QAccessibleEvent told(outcomeLabel_, QAccessible::Alert);
        QAccessible::updateAccessibility(&told);
    }
    // Disabling the field at the end of a game takes its focus away, and a click on a button can
    // do so too. This gives it back as soon as a guess is possible, but leaves a window alone
    // while the player works in another.
    if (session_.canGuess() && !guessField_->hasFocus() && isActiveWindow())
        guessField_->setFocus();
}

void CodeBreakingWindow::showGuesses()
{
    // The list is built anew each time. clear() deletes the items, so no pointer to one may be
    // kept from one refresh to the next.
    guessList_->clear();
    int number = 0;
    for (const ScoredGuess& scored : session_.game().guesses()) {
        auto* item = new QTreeWidgetItem(guessList_);
        item->setText(0, QString::number(++number));
        item->setText(1, shown(scored.guess.text().utf8()));
        item->setText(2, shown(scoreCaption(scored.score)));
        item->setText(3, QLocale().toString(scored.codesFitting));
    }
    // The counts are filled in above even when the column is hidden, so only its visibility
    // depends on the coach's choice.
    guessList_->setColumnHidden(3, !session_.fittingCountsShown());
    // Keeps the newest guess in view. Without guesses the last index would be -1, which names no
    // item.
    if (!session_.game().guesses().empty())
        guessList_->scrollToItem(guessList_->topLevelItem(guessList_->topLevelItemCount() - 1));
}

void CodeBreakingWindow::showFitting()
{
    // While the line is hidden its old text stays and the fitting codes are not asked for; the
    // next refresh that shows it writes it anew.
    fittingLabel_->setVisible(session_.codesThatFitShown());
    if (!session_.codesThatFitShown())
        return;
    const auto& fitting = session_.game().codesThatFit();
    // A span does not own its codes, so it must not outlive the list it was taken from.
    const std::span<const Code> named = namedFittingCodes(fitting);
    QStringList codes;
    for (Code code : named)
        codes << shown(code.text().utf8());
    const int count = int(fitting.size());
    // The count is of all fitting codes, not just the named ones. tr() fills in %Ln and arg() the
    // list: with 0123 and 0132 named, the line ends in "0123 0132". When none are named, the
    // shorter sentence leaves out the colon.
    fittingLabel_->setText(named.empty() ? tr("%Ln code(s) fit the scores.", nullptr, count)
                                         : tr("%Ln code(s) fit the scores: %1", nullptr, count).arg(codes.join(' ')));
}

void CodeBreakingWindow::showHint()
{
    const CodeBreakingGame& game = session_.game();
    hintButton_->setVisible(session_.hintsOffered());
    hintButton_->setEnabled(session_.canTakeHint());
    const std::optional<Hint>& hint = game.hint();
    hintLabel_->setVisible(session_.hintLineShown());
    // With no hint to show, the line gives the number taken so far. The return also guards the
    // code below, which dereferences `hint`.
    if (!hint) {
        hintLabel_->setText(tr("%n hint(s) taken in this game.", nullptr, game.hintsTaken()));
        return;
    }
    const QString guess = shown(hint->guess.text().utf8());
    // The average may be missing; the line then names the guess alone.
    if (hint->averageGuesses)
        hintLabel_->setText(tr("Hint: %1, which needs %2 guesses on average from here, this one included.")
                                .arg(guess, QLocale().toString(*hint->averageGuesses, 'f', 2)));
    else
        hintLabel_->setText(tr("Hint: %1.").arg(guess));
}

// Two sources share each button: the player's note sets the mark and the strike-out, the proof
// from the scores sets bold type and background. They may disagree: a 7 noted as not in the code
// but proved to be in it is struck out, yet bold on the background for proved digits.
void CodeBreakingWindow::showDigits()
{
    digitRow_->setVisible(session_.digitNotesShown());
    if (!session_.digitNotesShown())
        return;
    const std::array<DigitProof, 10> proved = session_.digitProofsShown();
    for (int digit = 0; digit <= 9; ++digit) {
        QToolButton* button = digitButtons_[std::size_t(digit)];
        const DigitNote note = session_.digitNotes().of(digit);
        const DigitProof proof = proved[std::size_t(digit)];
        const QString mark = note == DigitNote::inCode ? QStringLiteral("\u2713")
            : note == DigitNote::notInCode             ? QStringLiteral("\u2717")
                                                       : QString();
        button->setText(QString::number(digit) + mark);
        QFont font = button->font();
        // Both font flags are set outright, on or off, because the button still has the font of
        // the last refresh. The empty style sheet below likewise takes away an earlier background.
        font.setStrikeOut(note == DigitNote::notInCode);
        font.setBold(proof != DigitProof::open);
        button->setFont(font);
        button->setStyleSheet(proof == DigitProof::inCode      ? QStringLiteral("background-color: #b8e6b8;")
                              : proof == DigitProof::notInCode ? QStringLiteral("background-color: #c8c8c8;")
                                                               : QString());
        const QString noted = note == DigitNote::inCode ? tr("your note: in the code")
            : note == DigitNote::notInCode              ? tr("your note: not in the code")
                                                        : tr("no note");
        const QString provedText = proof == DigitProof::inCode ? tr("; the scores prove it is in the code")
            : proof == DigitProof::notInCode                   ? tr("; the scores prove it is not in the code")
                                                               : QString();
        // arg(digit) fills %1, the lowest place; the pair then fills %2 and %3. Digit 7 without a
        // note but proved gives "7: no note; the scores prove it is in the code"; with nothing
        // proved, %3 becomes empty.
        button->setToolTip(tr("%1: %2%3", "a digit, the player's note, what the scores prove")
                               .arg(digit)
                               .arg(noted, provedText));
        // Strike-out, bold type and colour say nothing to a screen reader, so the name carries the
        // same facts in words.
        button->setAccessibleName(button->toolTip());
    }
}

// Asks more than the session's own check: the panel must also show the rows of this game's
// guesses, since the session can be up to date before the panel is.
bool CodeBreakingWindow::reviewUpToDate() const
{
    return session_.reviewUpToDate() && reviewPanel_->showsRowsOf(session_.game().guesses());
}

void CodeBreakingWindow::showReview()
{
    // An empty optional means there is nothing to start. Otherwise the work moves to the panel,
    // and its result reaches the session through the onWorkedOut() callback set in the
    // constructor.
    if (std::optional<ReviewWork> work = session_.reviewWork())
        reviewPanel_->run(std::move(*work));
    reviewPanel_->setVisible(session_.reviewShown());
    // The second argument tells the panel that the review it is given lags behind the game.
    reviewPanel_->showReview(session_.review(), !session_.reviewUpToDate());
}

// The caller does not own the window returned: a game window owns it as its parent, and without
// one it deletes itself once finished.
CodeBreakingWindow* openCodeBreaking(QWidget* gameWindow, const ProgramDescription& program, RandomSource& random)
{
    const QString title = QString::fromUtf8(program.title);
    auto* window = new CodeBreakingWindow(gameWindow, program.rules.codeSet, title, random);
    // Shared, because both the recorder of games and the statistics command below use this one
    // store; it lives as long as either of them does.
    const auto store = std::make_shared<PlayerStatisticsStore>(PlayerStatisticsStore::forProgram(program).filePath());
    window->recordGamesIn(std::make_unique<StoredStatistics>(store));
    // The code set and title are copied, since the command runs at a later click, when `program`
    // may be gone. The bare window pointer is enough, as the window itself keeps the command.
    window->onShowStatistics([window, store, set = program.rules.codeSet, title] {
        showPlayerStatistics(window, set, title, *store);
    });
    return window;
}

QDialog* showCodeBreaking(QWidget* gameWindow, const ProgramDescription& program, RandomSource& random)
{
    // A window that exists is reopened at its present size, with its game as it was; `program` and
    // `random` then go unused.
    if (CodeBreakingWindow* open = codeBreakingWindowOf(gameWindow))
        return openBeside(open, gameWindow, open->size(), open->minimumSize());
    return openCodeBreaking(gameWindow, program, random);
}

CodeBreakingWindow* codeBreakingWindowOf(QWidget* gameWindow)
{
    // showCodeBreaking() takes a null result to mean that this game window has no such window yet.
    return existingDialog<CodeBreakingWindow>(gameWindow, QLatin1StringView(CodeBreakingWindow::windowName));
}

} // namespace quaddig
