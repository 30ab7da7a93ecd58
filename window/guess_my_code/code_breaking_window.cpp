/*
 * Builds the dialog in which the player guesses a hidden code, and opens it beside a game window
 * or alone. The state of the game lives in the session: buttons, keys and review rows call the
 * session, and its change callback runs refresh(), which copies the session's state back into the
 * widgets. Work for the review goes from the session to the review panel, whose result returns to
 * the session through another callback. The constructor makes the widgets before the first refresh
 * and places the window last. Statistics and kept games are attached afterwards by
 * openCodeBreaking(), so a window made by the constructor alone has neither.
 */
#include "code_breaking_window.h"

#include "window/shared/accessibility.h"
#include "code_breaking_texts.h"
#include "window/shared/dialog_placement.h"
#include "game_review_panel.h"
#include "window/dialogs/help.h"
#include "window/duel/duel_window.h"
#include "window/puzzles/puzzle_window.h"
#include "player_statistics_dialog.h"
#include "window/shared/program_icon.h"
#include "window/shared/strategy_choice.h"
#include "window/shared/window_scale.h"

#include "codebreaking/iso_date.h"
#include "saved_games/duel_statistics_store.h"
#include "saved_games/player_statistics_store.h"
#include "saved_games/puzzle_statistics_store.h"
#include "session/program_description.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quaddig {
namespace {

// The session and the texts deal in UTF-8 std::string, the widgets in QString; fromStdString reads
// its input as UTF-8, so digits and symbols beyond ASCII survive.
QString shown(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The game window's column of controls, in its own coordinates: the custom toggle at its top,
// "Random" at its bottom, the answers between.
constexpr QRect controlColumn{832, 32, 105, 584 + 25 - 32};

// Beside the game, Guess my code opens where it may cover the game's board, never its column of
// controls: the answers and "Random" stay within reach while the player plays both. Opened again,
// it comes back where the player left it.
QDialog* openBesideTheControls(QDialog* dialog, QWidget* gameWindow, QSize size, QSize minimumSize)
{
    // Only a hidden dialog is placed here. One already on the screen goes straight to openBeside,
    // so it is not pulled back over a place the player chose.
    if (!dialog->isVisible()) {
        const QRect frame = gameWindow->window()->frameGeometry();
        const QRect inWindow = WindowScale::of(*gameWindow).toWindow(controlColumn);
        // The column is scaled to the window's present size, moved to screen coordinates and cut
        // to the window's frame, so no part of it beyond the frame counts as controls to keep
        // clear.
        const QRect controls = QRect(gameWindow->mapToGlobal(inWindow.topLeft()), inWindow.size()) & frame;
        // The column stands for both the board and the answers, so the board itself is not named
        // to placeBeside and may be covered.
        placeBeside(*dialog, size, minimumSize, *gameWindow, BoardAndAnswers{controls, controls});
        dialog->show();
    }
    // Shown, it stays where it is put, and is remembered there when the player moves it.
    return openBeside(dialog, gameWindow, size, minimumSize);
}

} // namespace

// preferences_ is missing from this list, yet it is ready when session_ receives it: members are
// built in the order of their declaration, and the class declares preferences_ before session_.
// Keep that order in the header.
CodeBreakingWindow::CodeBreakingWindow(QWidget* gameWindow, CodeSet set, const QString& title, RandomSource& random,
                                       const Clock& clock)
    : QDialog(gameWindow), programTitle_(title), random_(random),
      session_(set, title.toStdString(), random, preferences_, clock)
{
    // codeBreakingWindowOf() finds the window among the game window's children by this name, so
    // without it a second request would open a second window.
    setObjectName(QLatin1StringView(windowName));
    setWindowTitle(tr("Guess my code: %1").arg(title));
    // The coach across the top; the game on the left, the list of guesses beside the board; the
    // review on the right; the commands across the bottom.
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(6, 6, 6, 6);
    whole->addWidget(createCoachChoices());
    sides_ = new QBoxLayout(QBoxLayout::LeftToRight);
    auto* sides = sides_;
    whole->addLayout(sides, 1);
    auto* layout = new QVBoxLayout;
    sides->addLayout(layout, 3);
    auto* listAndBoard = new QHBoxLayout;
    boardView_ = new GuessBoardView(session_, this);
    layout->addWidget(createGuessRow());
    noteLabel_ = addLabel(layout);
    noteLabel_->setObjectName(QStringLiteral("Note"));
    hintLabel_ = addLabel(layout);
    todaysCodeLabel_ = addLabel(layout);
    todaysCodeLabel_->setObjectName(QStringLiteral("TodaysCode"));
    listAndBoard->addWidget(createGuessList());
    listAndBoard->addWidget(boardView_, 1);
    layout->addLayout(listAndBoard, 1);
    outcomeLabel_ = addLabel(layout);
    QFont bold = outcomeLabel_->font();
    bold.setBold(true);
    outcomeLabel_->setFont(bold);
    fittingLabel_ = addLabel(layout);
    fittingLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(createDigitNotes());
    reviewPanel_ = new GameReviewPanel(set, this);
    // Its room is kept while it hides, so that nothing moves as it appears.
    QSizePolicy reviewPolicy = reviewPanel_->sizePolicy();
    reviewPolicy.setRetainSizeWhenHidden(true);
    reviewPanel_->setSizePolicy(reviewPolicy);
    sides->addWidget(reviewPanel_, 2);
    whole->addWidget(createButtons());
    // A row of the review shows the board after its guess.
    const auto stepTo = [this](int row) {
        // The flag is raised only for the length of this call and put back on return, so a refresh
        // that the session runs inside it leaves the focus in the review's table, where the player
        // may be moving with the arrow keys.
        const QScopedValueRollback fromTheReview(focusStays_, true);
        // Rows count from 0 and boards from the number of guesses made: row 2 shows the board
        // after guess 3.
        session_.showBoardAfter(row + 1);
    };
    // Clicks and the keyboard's activation both lead here. Where the platform activates on a
    // click, both signals may come for one click; the second asks for the same row again.
    connect(reviewPanel_->table(), &QTableWidget::cellClicked, this, stepTo);
    connect(reviewPanel_->table(), &QTableWidget::cellActivated, this, stepTo);
    reviewPanel_->onWorkedOut([this](ReviewResult result) {
        const QScopedValueRollback fromTheReview(focusStays_, true);
        session_.reviewWorkedOut(std::move(result));
    });
    // Registered only now, since refresh() writes to the labels, lists and buttons made above and
    // would meet null pointers if a change came sooner. The direct call that follows gives the
    // widgets their first contents. A new widget that refresh() touches must be created before
    // this line.
    session_.onChange([this] { refresh(); });
    refresh();
    guessField_->setFocus();
    // Beside the game it only hides when closed, so that Guess my code brings the game back as it
    // was; alone it is the program.
    if (gameWindow != nullptr)
        giveFocusBackOnClose(this, gameWindow);
    else
        connect(this, &QDialog::finished, this, &QObject::deleteLater);
    if (gameWindow != nullptr) {
        // The arrangement is settled before any size is read, as minimumSizeHint() depends on
        // whether the review stands under the game or beside it.
        const bool tall = arrangeBeside(*gameWindow);
        const QSize leastSize = minimumOpeningSize.expandedTo(minimumSizeHint());
        // Standing tall, it keeps room for the lines that come with the game: the note, the hint,
        // the codes that fit and the end.
        const QSize tallSize = leastSize + QSize(0, 8 * fontMetrics().lineSpacing());
        openBesideTheControls(this, gameWindow, tall ? tallSize : openingSize.expandedTo(leastSize), leastSize);
    } else {
        // A window of its own from the first show: changed once shown, it would be unmapped and
        // mapped again, which a window manager under load can take for a window withdrawn.
        setWindowFlags(Qt::Window);
        // expandedTo takes the larger width and the larger height separately. With a hint of 1000
        // by 400, the inner call gives 1000 by 520 and the outer one 1000 by 700.
        resize(openingSize.expandedTo(minimumOpeningSize.expandedTo(minimumSizeHint())));
        show();
    }
}

// Lays the check boxes out again row by row. They are taken out of the grid first, because Qt
// complains about a widget added to a layout while it is still in one; on the first call none is
// there yet and the removal does nothing.
void CodeBreakingWindow::arrangeCoach(int columns)
{
    for (QCheckBox* choice : coachChoices_)
        coachGrid_->removeWidget(choice);
    for (CoachPart part : everyCoachPart) {
        // The part's value is its place. Part 5 goes to row 1, column 2 with three columns, and to
        // row 2, column 1 with two. The values must therefore run from 0 without gaps, as they
        // index coachChoices_ too.
        const auto index = int(part);
        coachGrid_->addWidget(coachChoices_[std::size_t(index)], index / columns, index % columns);
    }
}

// Decides by trial: the tall arrangement is really set up and measured, and undone if it does not
// fit. Either way the layouts are left matching the returned value.
bool CodeBreakingWindow::arrangeBeside(const QWidget& gameWindow)
{
    const QWidget& top = *gameWindow.window();
    const QRect frame = top.frameGeometry();
    // Without a screen to ask, the frame stands in for the area. The room on both sides then comes
    // to 0 and the wide arrangement is chosen.
    const QRect area = top.screen() != nullptr ? top.screen()->availableGeometry() : frame;
    sides_->setDirection(QBoxLayout::TopToBottom);
    arrangeCoach(2);
    // A layout recalculates lazily; activating it makes the size hint below speak of the new
    // arrangement rather than of the old one.
    layout()->activate();
    const QSize tall = minimumSizeHint() + frameAllowance;
    // The wider of the two free sides counts. On an area from 0 to 1919 with the frame from 400 to
    // 1399, the right has 520 pixels and the left 400, so the room is 520.
    const int room = std::max(area.right() - frame.right(), frame.left() - area.left());
    const bool fits = tall.width() <= room && tall.height() <= area.height();
    // The direction and the columns go back together, and the layout is activated again because
    // the constructor reads minimumSizeHint() right after this returns.
    if (!fits) {
        sides_->setDirection(QBoxLayout::LeftToRight);
        arrangeCoach(3);
        layout()->activate();
    }
    return fits;
}

QLabel* CodeBreakingWindow::addLabel(QVBoxLayout* layout)
{
    auto* label = new QLabel(this);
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
    guessList_->setSelectionMode(QAbstractItemView::NoSelection);
    // The list is for reading only: Tab passes over it and a click on it does not take the focus
    // from the guess field.
    guessList_->setFocusPolicy(Qt::NoFocus);
    guessList_->setAccessibleName(tr("Your guesses"));
    // Room for a game of eight guesses, its header too, whatever the review beside it takes.
    guessList_->setMinimumHeight(guessList_->fontMetrics().height() * 10);
    guessList_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Its columns whole, the longest score and count too, and each heading as the header itself
    // sizes it, with the style's margins and marks.
    const QFontMetrics metrics = guessList_->fontMetrics();
    guessList_->header()->ensurePolished();
    int wholeWidth = 2 * guessList_->frameWidth();
    const QString widest[] = {QStringLiteral("12"), QStringLiteral("0000"), QStringLiteral("Б= 0  К= 0"),
                              QLocale().toString(10000)};
    // An item's text has the margins of the focus frame on either side, and a pixel to round with.
    const int textMargins = 2 * (guessList_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, guessList_) + 1) + 1;
    // Each column needs the wider of its longest text and its heading. If the style's focus margin
    // is 2 pixels, the text gets 2 * (2 + 1) + 1 = 7 pixels on top of its own width. The sum
    // becomes the minimum width, which is why the horizontal scroll bar can be switched off below.
    for (int column = 0; column < 4; ++column)
        wholeWidth += std::max(metrics.horizontalAdvance(widest[column]) + textMargins,
                               guessList_->header()->sectionSizeHint(column));
    guessList_->setMinimumWidth(wholeWidth);
    guessList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Whatever takes its room, it keeps its newest row in view.
    QScrollBar* scrolled = guessList_->verticalScrollBar();
    // The range changes when rows are added and also when the list grows or shrinks, so the jump
    // to the end covers both. It also means that a resize undoes the player's own scrolling.
    connect(scrolled, &QScrollBar::rangeChanged, scrolled, [scrolled](int, int last) { scrolled->setValue(last); });
    return guessList_;
}

// This body runs while the members are still alive. Left to the base class, child dialogs would be
// deleted only after the members, and so after showStatistics_, which holds the stores shared with
// the statistics' window.
CodeBreakingWindow::~CodeBreakingWindow()
{
    // The statistics' window reads the store that the window's members hold: it goes first.
    qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
}

QWidget* CodeBreakingWindow::createCoachChoices()
{
    auto* box = new QGroupBox(tr("Coach"), this);
    coachGrid_ = new QGridLayout(box);
    const QString captions[] = {tr("Count the codes that fit"),  tr("Point out a guess that cannot be the code"),
                                tr("Hints"),                      tr("Digit notes"),
                                tr("Show what the answers prove"), tr("Review as I play"),
                                tr("Show the codes that fit on the board")};
    // The captions are picked by the part's value, so their order above must follow the order of
    // CoachPart; a new part needs its caption at the same place.
    for (CoachPart part : everyCoachPart) {
        const auto index = std::size_t(part);
        auto* choice = new QCheckBox(captions[index], box);
        // Its caption whole: the window grows rather than cut it.
        choice->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        // Set before the signal is connected, so showing the stored choice is not taken for a
        // change by the player and sent back to the session.
        choice->setChecked(session_.coachPartOn(part));
        connect(choice, &QCheckBox::toggled, this, [this, part](bool on) { session_.setCoachPart(part, on); });
        coachChoices_[index] = choice;
    }
    arrangeCoach(3);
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
    guessField_->setPlaceholderText(shown(session_.guessPlaceholder(CodeBreakingTextsInLanguage::game())));
    // Room for the spaces around a pasted code, which the session drops.
    guessField_->setMaxLength(16);
    // Up to four digits in one run, with spaces or tabs only around them: " 12 " passes, "1 2" and
    // "12345" are refused. No digits at all is acceptable too, so Enter still reaches guessTyped()
    // with a short or empty guess, and it is the session that answers.
    guessField_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[ \\t]*[0-9]{0,4}[ \\t]*")), guessField_));
    guessField_->installEventFilter(this);
    label->setBuddy(guessField_);
    guessButton_ = new QPushButton(tr("Guess", "a button: score the guess typed"), row);
    // Push buttons in a dialog are auto-default unless told otherwise. Enter in the field already
    // guesses through returnPressed, and an auto-default button could be pressed by the same key.
    guessButton_->setAutoDefault(false);
    connect(guessField_, &QLineEdit::returnPressed, this, [this] { session_.guessTyped(); });
    connect(guessField_, &QLineEdit::textChanged, this,
            [this](const QString& typed) {
                // textChanged also comes for text set by code, so showTyped() can bring the signal
                // back here. It ends there: once the field equals the session's text, nothing more
                // is written.
                session_.editGuess(typed.toStdString());
                showTyped();
            });
    connect(guessButton_, &QPushButton::clicked, this, [this] { session_.guessTyped(); });
    layout->addWidget(label);
    layout->addWidget(guessField_);
    layout->addWidget(guessButton_);
    layout->addStretch();
    return row;
}

QWidget* CodeBreakingWindow::createDigitNotes()
{
    digitRow_ = new DigitNotesRow(this, [this](int digit) { session_.moveNoteOn(digit); });
    auto* notes = new QWidget(this);
    auto* column = new QVBoxLayout(notes);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(digitRow_);
    digitLegend_ = new QLabel(notes);
    digitLegend_->setObjectName(QStringLiteral("DigitLegend"));
    digitLegend_->setWordWrap(true);
    column->addWidget(digitLegend_);
    return notes;
}

QWidget* CodeBreakingWindow::createButtons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Makes one command button of the row. The window is the context of the connection, so the
    // command can use the window's members for as long as it can be called.
    const auto add = [&](const QString& caption, auto command) {
        auto* button = new QPushButton(caption, row);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, command);
        layout->addWidget(button);
        return button;
    };
    hintButton_ = add(tr("Hint"), [this] { session_.takeHint(); });
    hintButton_->setToolTip(
        tr("The guess that the strategy “%1” makes here (H)").arg(strategyTitle(StrategyKind::mean)));
    showCodeButton_ = add(tr("Show the code"), [this] { showTheCode(); });
    newCodeButton_ = add(tr("New code"), [this] { startAnotherCode(false); });
    newCodeButton_->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText));
    todaysCodeButton_ = add(tr("Today's code"), [this] { startAnotherCode(true); });
    todaysCodeButton_->setToolTip(tr("The same code for every player today"));
    copyResultButton_ = add(tr("Copy result"), [this] { copyResult(); });
    copyResultButton_->setToolTip(tr("The guesses' scores as symbols, without the code") + QStringLiteral(" (")
                                  + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText)
                                  + QLatin1Char(')'));
    copiedLabel_ = new QLabel(tr("Copied"), row);
    copiedLabel_->setObjectName(QStringLiteral("Copied"));
    copiedLabel_->hide();
    layout->addWidget(copiedLabel_);
    // What to open is supplied after construction by onShowStatistics(), so it is looked up at the
    // click. The test matters, as calling an empty std::function throws.
    statisticsButton_ = add(tr("Statistics…"), [this] {
        if (showStatistics_)
            showStatistics_();
    });
    auto* newCodeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    connect(newCodeKey, &QShortcut::activated, this, [this] { startAnotherCode(false); });
    // The field keeps Ctrl+C for what is selected in it while the game goes on.
    auto* copyKey = new QShortcut(QKeySequence::Copy, this);
    connect(copyKey, &QShortcut::activated, this, [this] { copyResult(); });
    // This serves H while the focus is outside the guess field; inside it, eventFilter() does.
    // Unlike the button, the key is not switched off by showHint(), so takeHint() can be called
    // while canTakeHint() is false.
    auto* hintKey = new QShortcut(QKeySequence(Qt::Key_H), this);
    connect(hintKey, &QShortcut::activated, this, [this] { session_.takeHint(); });
    return row;
}

bool CodeBreakingWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The field would take H as a letter it refuses, so the hint's key is read here.
    if (watched == guessField_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only the bare key is taken; with Shift, Ctrl or another modifier it goes on to the
        // field. Returning true ends the event here, so the field never sees this H.
        if (key->key() == Qt::Key_H && key->modifiers() == Qt::NoModifier) {
            session_.takeHint();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// For a window without a game window. The actions added here hold `program` by reference and use
// it at each later call, hence the demand on its lifetime.
void CodeBreakingWindow::actAsTheProgram(const ProgramDescription& program)
{
    const QString title = QString::fromUtf8(program.title);
    setWindowIcon(programIcon(program.iconColour));
    howToPlayAction_ = programMenu_.addHelp(title);
    programMenu_.add("Statistics…", {}, [this] {
        if (showStatistics_)
            showStatistics_();
    });
    programMenu_.add("Puzzles…", {QKeySequence(Qt::CTRL | Qt::Key_P)},
                     [this, &program] { showPuzzles(this, program, random_); });
    duelAction_ = programMenu_.add("Duel…", {QKeySequence(Qt::CTRL | Qt::Key_D)},
                                   [this, &program] { showDuel(this, program, random_); });
    // Closing a dialog emits finished, to which the constructor tied deleteLater for a window that
    // stands alone, so quitting also destroys the window.
    quitAction_ = programMenu_.add("Quit", {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { close(); });
    menuAction_ = programMenu_.addMenuKey();
    show();
}

void CodeBreakingWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu is filled only by actAsTheProgram(). Beside a game it stays empty, and the event is
    // left to the dialog's default handling.
    if (programMenu_.empty())
        return QDialog::contextMenuEvent(event);
    programMenu_.open(event->globalPos());
}

void CodeBreakingWindow::recordGamesIn(std::unique_ptr<CodeBreakingStatistics> statistics)
{
    // The window takes ownership first and then lends the object to the session by reference, so
    // the object must stay in statistics_ for as long as the session may record.
    statistics_ = std::move(statistics);
    session_.recordGamesIn(*statistics_);
}

void CodeBreakingWindow::keepGamesIn(std::unique_ptr<CodeBreakingStore> store)
{
    keeper_ = std::move(store);
    std::optional<std::string> lost;
    // Takes up kept games until one resumes or none is left. Each result holds either a record or
    // the reason why it could not be read. If the first is unreadable and the second resumes, the
    // first is set aside, its reason is noted, and play goes on with the second. The loop ends
    // only because keepAside() takes the failed one out of the way of the next call.
    while (const std::optional<KeptCodeBreakingLoading> kept = keeper_->takeUpLatest()) {
        const auto* record = std::get_if<CodeBreakingRecord>(&*kept);
        if (record != nullptr && session_.resume(*record))
            break;
        // Kept aside, so that no later game writes over what may still be mended.
        keeper_->keepAside();
        // Only the first loss is told, even if several games had to be set aside.
        if (!lost)
            lost = record == nullptr ? std::get<QString>(*kept).toStdString()
                                     : tr("it is not a game of this program still going on").toStdString();
    }
    if (lost)
        session_.keptGameLost(*lost);
    // The session gets the store last, after the search for a game to resume, so it is not yet
    // keeping games in the store while the old ones are being read.
    session_.keepGamesIn(*keeper_);
}

void CodeBreakingWindow::showTheCode()
{
    if (playerLetsTheGameGo(tr("Show the code"), tr("Show the code and give this game up? It counts as given up.")))
        session_.giveUp();
}

void CodeBreakingWindow::startAnotherCode(bool todays)
{
    const QString question = todays
        ? tr("Leave this game for today's code? It counts as given up, and its code is shown.")
        : tr("Leave this game for a new code? It counts as given up, and its code is shown.");
    // Asked before anything changes: on "Keep playing" the session is not touched at all.
    if (!playerLetsTheGameGo(todays ? tr("Today's code") : tr("New code"), question))
        return;
    if (todays)
        session_.todaysCode();
    else
        session_.newCode();
}

// Returns true when the command may go ahead, either because nothing would be given up or because
// the player agreed. Callers must check it before they change the session.
bool CodeBreakingWindow::playerLetsTheGameGo(const QString& title, const QString& question)
{
    if (!session_.leavingGivesUp())
        return true;
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, this);
    QPushButton* giveUp = box.addButton(tr("Give up"), QMessageBox::YesRole);
    QPushButton* keepPlaying = box.addButton(tr("Keep playing"), QMessageBox::NoRole);
    box.setDefaultButton(keepPlaying);
    // Escape and closing the box count as "Keep playing", so a game is given up only by pressing
    // the button for it.
    box.setEscapeButton(keepPlaying);
    box.exec();
    // With buttons of one's own, the value returned by exec() does not tell which was pressed; the
    // pressed button itself does.
    return box.clickedButton() == giveUp;
}

void CodeBreakingWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Repeated at each showing, since the window is hidden rather than destroyed beside a game and
    // should come back ready for typing.
    focusWhereWanted();
}

void CodeBreakingWindow::copyResult()
{
    const std::string result = session_.copyResult();
    // Ctrl+C gets here even while the button is disabled. An empty result then leaves the
    // clipboard as it was.
    if (!result.empty())
        QApplication::clipboard()->setText(shown(result));
}

QWidget* CodeBreakingWindow::focusWanted() const
{
    // The two buttons' types have no common pointer type for the conditional to settle on; casting
    // one side to QWidget* lets the other convert.
    return session_.focusOnNewCode() ? static_cast<QWidget*>(newCodeButton_) : guessField_;
}

void CodeBreakingWindow::focusWhereWanted()
{
    // As Tab gives it, so that "New code" shows its focus frame: the keyboard's player sees where
    // Space goes.
    QWidget* wanted = focusWanted();
    wanted->setFocus(wanted == guessField_ ? Qt::OtherFocusReason : Qt::TabFocusReason);
}

void CodeBreakingWindow::showTyped()
{
    const QString typed = shown(session_.typedGuess());
    // The comparison does two things. It stops the round of textChanged and showTyped(), and it
    // spares the cursor, which setText() would move to the end of the field while the player is
    // editing in the middle.
    if (guessField_->text() != typed)
        guessField_->setText(typed);
}

// Redraws from the session alone, whatever the change was, so a command need not know which
// widgets it affects. It must be able to run repeatedly for the same state without harm.
void CodeBreakingWindow::refresh()
{
    const CodeBreakingGame& game = session_.game();
    showTyped();
    noteLabel_->setText(shown(session_.note(CodeBreakingTextsInLanguage::session())));
    outcomeLabel_->setText(shown(game.outcome(CodeBreakingTextsInLanguage::game())));
    outcomeLabel_->setVisible(game.over());
    guessField_->setEnabled(session_.canGuess());
    guessButton_->setEnabled(session_.canGuess());
    showCodeButton_->setEnabled(session_.canGiveUp());
    copyResultButton_->setEnabled(session_.canCopyResult());
    copiedLabel_->setVisible(session_.resultCopied());
    showTodaysCode();
    showGuesses();
    showFitting();
    showHint();
    showDigits();
    showReview();
    boardView_->showSession();
    // Sent after the outcome label has its new text and is visible, so that a screen reader finds
    // the result when it answers the alert.
    if (session_.gameJustEnded()) {
        QAccessibleEvent told(outcomeLabel_, QAccessible::Alert);
        QAccessible::updateAccessibility(&told);
    }
    // Left to the end because the lines above enable and disable controls: a disabled widget
    // cannot take the focus, and disabling the focused one loses it.
    if (!focusStays_ && focusWidget() != focusWanted())
        focusWhereWanted();
}

void CodeBreakingWindow::showTodaysCode()
{
    const std::optional<std::chrono::year_month_day> day = session_.todaysCodeOf();
    const QString date = day ? QString::fromStdString(isoDate(*day)) : QString();
    // Both values go into one arg() call, which fills the places in a single pass; a "%1" inside
    // the program's title would not be mistaken for a place to fill.
    setWindowTitle(day ? tr("Guess my code: %1, today's code of %2", "the program, then the date").arg(programTitle_, date)
                       : tr("Guess my code: %1").arg(programTitle_));
    todaysCodeLabel_->setVisible(day.has_value());
    todaysCodeLabel_->setText(session_.practice()
                                  ? tr("Today's code of %1, played again: practice, not counted.").arg(date)
                                  : tr("Today's code of %1.").arg(date));
}

void CodeBreakingWindow::showGuesses()
{
    // A column that does not show is not there, for a screen reader either.
    const int columns = session_.fittingCountsShown() ? 4 : 3;
    const std::vector<ScoredGuess>& guesses = session_.game().guesses();
    // Most refreshes change neither the guesses nor the columns. Stopping here keeps the rows and
    // the place the player has scrolled to.
    if (guessList_->columnCount() == columns && listedGuesses_ == guesses)
        return;
    guessList_->setColumnCount(columns);
    guessList_->clear();
    int number = 0;
    for (const ScoredGuess& scored : guesses) {
        // Made with the list as parent, the item is appended to it and owned by it; clear() above
        // deletes the rows of the previous filling.
        auto* item = new QTreeWidgetItem(guessList_);
        item->setText(0, QString::number(++number));
        item->setText(1, shown(scored.guess.text().utf8()));
        item->setText(2, shown(scoreCaption(scored.score)));
        // The spoken form of the score for screen readers, set apart from the short caption that
        // is drawn in the same cell.
        item->setData(2, Qt::AccessibleTextRole, spoken::responseName({scored.score.bulls, scored.score.cows}));
        item->setText(3, QLocale().toString(scored.codesFitting));
    }
    listedGuesses_ = guesses;
    // The newest guess in view, the winning one too.
    guessList_->scrollToBottom();
}

void CodeBreakingWindow::showFitting()
{
    fittingLabel_->setVisible(session_.codesThatFitShown());
    // Leaves before the codes are fetched, so nothing is listed for a line that is not shown.
    if (!session_.codesThatFitShown())
        return;
    const auto& fitting = session_.game().codesThatFit();
    const std::span<const Code> named = namedFittingCodes(fitting);
    QStringList codes;
    for (Code code : named)
        codes << shown(code.text().utf8());
    // The count is of every fitting code, while the list may name fewer or none; with none named,
    // the sentence gives the number alone.
    const int count = int(fitting.size());
    fittingLabel_->setText(named.empty() ? tr("%Ln code(s) fit the scores.", nullptr, count)
                                         : tr("%Ln code(s) fit the scores: %1", nullptr, count).arg(codes.join(' ')));
}

void CodeBreakingWindow::showHint()
{
    const CodeBreakingGame& game = session_.game();
    hintButton_->setVisible(session_.hintsOffered());
    hintButton_->setEnabled(session_.canTakeHint());
    hintLabel_->setVisible(session_.hintLineShown());
    hintLabel_->setText(CodeBreakingTextsInLanguage::hintLine(game));
}

void CodeBreakingWindow::showDigits()
{
    // Availability and choice are separate: the box may be greyed out and still be ticked.
    coachChoices_[std::size_t(CoachPart::provedDigits)]->setEnabled(session_.coachPartAvailable(CoachPart::provedDigits));
    digitRow_->showNotesOf(session_);
    // The notes' own marks say what they are; the proof's colours need the legend.
    const bool proofsShown = session_.coachPartOn(CoachPart::provedDigits);
    digitLegend_->setVisible(session_.digitNotesShown() && proofsShown);
    if (session_.digitNotesShown())
        digitLegend_->setText(tr("✓ and ✗ are your notes. Green: the scores prove the digit is in the code; "
                                 "pale: they prove it is not; ! marks a note that they contradict."));
}

bool CodeBreakingWindow::reviewUpToDate() const
{
    // Both must agree: the session that its review is complete, and the panel that its rows belong
    // to the guesses of the present game.
    return session_.reviewUpToDate() && reviewPanel_->showsRowsOf(session_.game().guesses());
}

void CodeBreakingWindow::showReview()
{
    // The work is moved into the panel, and its result comes back through onWorkedOut to
    // reviewWorkedOut(). Until the session counts the review as up to date, the panel is told that
    // what it shows is not.
    if (std::optional<ReviewWork> work = session_.reviewWork())
        reviewPanel_->run(std::move(*work));
    reviewPanel_->setVisible(session_.reviewShown());
    reviewPanel_->showReview(session_.review(), !session_.reviewUpToDate());
}

CodeBreakingWindow* openCodeBreaking(QWidget* gameWindow, const ProgramDescription& program, RandomSource& random)
{
    const QString title = QString::fromUtf8(program.title);
    auto* window = new CodeBreakingWindow(gameWindow, program.rules.codeSet, title, random);
    if (gameWindow == nullptr)
        window->actAsTheProgram(program);
    // Shared by the recorder and by the function that opens the statistics, so both use one and
    // the same store object.
    const auto store = std::make_shared<PlayerStatisticsStore>(PlayerStatisticsStore::forProgram(program).filePath());
    const auto duels = std::make_shared<DuelStatisticsStore>(DuelStatisticsStore::forProgram(program).filePath());
    // Statistics are attached before kept games, so a game resumed by the next line already
    // belongs to a session that can record its end.
    window->recordGamesIn(std::make_unique<StoredStatistics>(store));
    window->keepGamesIn(std::make_unique<CodeBreakingStore>(CodeBreakingStore::forProgram(program)));
    const auto puzzles = std::make_shared<PuzzleStatisticsStore>(PuzzleStatisticsStore::forProgram(program).filePath());
    // The stores are captured by shared pointer and so live as long as this function does, while
    // the dialog gets only references and plain pointers. The date is asked for at each opening,
    // so a window left open past midnight uses the new day.
    window->onShowStatistics([window, store, puzzles, duels, set = program.rules.codeSet, title] {
        showPlayerStatistics(window, set, title, *store, localClock().today(), puzzles.get(), duels.get());
    });
    return window;
}

QDialog* showCodeBreaking(QWidget* gameWindow, const ProgramDescription& program, RandomSource& random)
{
    // An existing window is brought back with its own present size and minimum, so its game goes
    // on and its size is not reset to the opening one.
    if (CodeBreakingWindow* open = codeBreakingWindowOf(gameWindow))
        return openBeside(open, gameWindow, open->size(), open->minimumSize());
    return openCodeBreaking(gameWindow, program, random);
}

CodeBreakingWindow* codeBreakingWindowOf(QWidget* gameWindow)
{
    return existingDialog<CodeBreakingWindow>(gameWindow, QLatin1StringView(CodeBreakingWindow::windowName));
}

} // namespace quaddig
