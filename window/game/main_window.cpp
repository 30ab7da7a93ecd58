#include "main_window.h"

#include "window/dialogs/analysis_window.h"
#include "window/duel/duel_window.h"
#include "window/guess_my_code/code_breaking_opening.h"
#include "window/puzzles/puzzle_window.h"
#include "window/shared/dialog_placement.h"
#include "entry_field.h"
#include "window/shared/fonts.h"
#include "window/shared/game_texts.h"
#include "window/dialogs/help.h"
#include "window/shared/program_icon.h"
#include "window/dialogs/statistics_dialog.h"
#include "window/shared/strategy_choice.h"

#include "window/files/game_file_commands.h"
#include "diagnosis/answer_change.h"

#include "core/responses.h"

#include "display/board.h"
#include "display/game_log.h"
#include "display/palette.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include <cstdio>

namespace quaddig {
namespace {

// The picture reaches past the window's client area, as far as the log area does.
constexpr QSize pictureSize{1100, 1100};
constexpr QPoint windowPosition{304, 33};
constexpr QSize windowSize{962, 887};

constexpr int buttonLeft = 832;
constexpr QSize buttonSize{105, 25};
constexpr int firstResponseTop = 136;
constexpr int responseSpacing = 32;
constexpr int responseCaptionHeight = 11;
constexpr int commandCaptionHeight = 13;
constexpr int windowFontHeight = 16;

static_assert(responsesInButtonOrder.size() == MainWindow::responseButtonCount);
constexpr int victoryButton = 14;

const QString customOffCaption = QStringLiteral("Custom off");
const QString customOnCaption = QStringLiteral("Custom on");

QString responseCaption(Response response)
{
    return QString::fromStdString(buttonCaption(response));
}

} // namespace

MainWindow::MainWindow(const ProgramDescription& program, RandomSource& random, std::function<void()> quit,
                       WindowScale scale)
    : program_(program),
      random_(random),
      quit_(std::move(quit)),
      scale_(scale),
      canvas_(pictureSize, palette::silver, devicePixelRatioF(), scale.factor()),
      session_(program, random, canvas_)
{
    scale_.giveTo(*this);
    setWindowTitle(QString::fromUtf8(program.title));
    setWindowIcon(programIcon(program.iconColour));
    setFont(controlFont(scale_.toWindow(windowFontHeight), true));
    setAttribute(Qt::WA_OpaquePaintEvent);
    move(windowPosition);
    resize(scale_.toWindow(windowSize));
    createControls();
    createCommands();
    installEscapeFilter();
    const QString title = QString::fromUtf8(program.title);
    // Frameless, the notices show no title; a window manager's list of windows and a screen reader
    // name them by it.
    contradictionNotice_ = new Notice(this, QStringLiteral("ContradictionNotice"));
    contradictionNotice_->setWindowTitle(tr("No code fits: %1").arg(title));
    connect(contradictionNotice_->closeButton(), &QPushButton::clicked, this,
            [this] { contradictionNoticeClosed_ = true; });
    keptGameNotice_ = new Notice(this, QStringLiteral("KeptGameNotice"));
    keptGameNotice_->setWindowTitle(tr("A game was kept: %1").arg(title));
    keepingProblemNotice_ = new Notice(this, QStringLiteral("KeepingProblemNotice"));
    keepingProblemNotice_->setWindowTitle(tr("The game cannot be kept: %1").arg(title));
    session_.onChange([this] { refresh(); });
    session_.onKeepingProblem([this](const std::string& problem) { tellKeepingProblem(problem); });
    showControls();
}

QPushButton* MainWindow::addButton(const char* name, const QString& caption, int top, int captionHeight)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(scale_.toWindow(QRect(QPoint(buttonLeft, top), buttonSize)));
    button->setFont(controlFont(scale_.toWindow(captionHeight), true));
    return button;
}

// Created in tab order: the answers from the top down, then "New game", the entry field,
// "Random" and the toggle. The first of them takes the focus when the window becomes active.
void MainWindow::createControls()
{
    for (int number = 1; number <= responseButtonCount; ++number) {
        const Response response = responsesInButtonOrder[std::size_t(number - 1)];
        const std::string name = "Button" + std::to_string(number);
        QPushButton* button = addButton(name.c_str(), responseCaption(response),
                                        firstResponseTop + responseSpacing * (number - 1), responseCaptionHeight);
        button->setAccessibleName(spoken::responseName(response));
        button->setAccessibleDescription(number == victoryButton ? spoken::victoryDescription()
                                                                 : spoken::responseDescription(response));
        button->setToolTip(tr("%1. Keys: %2 then %3", "what the answer means, then its bulls and cows as keys")
                               .arg(spoken::responseToolTip(response))
                               .arg(response.bulls)
                               .arg(response.cows));
        if (number == victoryButton)
            connect(button, &QPushButton::clicked, this, [this] { session_.victory(); });
        else
            connect(button, &QPushButton::clicked, this, [this, response] { session_.answer(response); });
        responseButtons_[std::size_t(number - 1)] = button;
    }

    newGameButton_ = addButton("Button15", QStringLiteral("New game"), 104, commandCaptionHeight);
    connect(newGameButton_, &QPushButton::clicked, this, [this] { session_.newGame(); });
    newGameButton_->setAccessibleDescription(spoken::newGameDescription());

    entryField_ = new EntryField(QString::fromStdU32String(std::u32string(placeholderSecret)), this);
    entryField_->setObjectName(QStringLiteral("Edit1"));
    entryField_->setGeometry(scale_.toWindow(QRect(840, 67, 81, 28)));
    // Whatever changes the text but the session itself is the player's edit.
    connect(entryField_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showingControls_)
            session_.editEntry(text.toStdU32String());
    });
    entryField_->setAccessibleName(spoken::entryFieldName());
    entryField_->setAccessibleDescription(spoken::entryFieldDescription());

    randomButton_ = addButton("Button16", QStringLiteral("Random"), 584, commandCaptionHeight);
    connect(randomButton_, &QPushButton::clicked, this, [this] { session_.drawRandomSecret(); });
    randomButton_->setAccessibleDescription(spoken::randomDescription());

    customToggle_ = addButton("Button17", customOffCaption, 32, commandCaptionHeight);
    connect(customToggle_, &QPushButton::clicked, this, [this] { session_.toggleCustomMode(); });
    customToggle_->setAccessibleDescription(spoken::customToggleDescription());
}

QAction* MainWindow::addCommand(const QString& text, const QList<QKeySequence>& keys, const std::function<void()>& command)
{
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, command);
    addAction(action);
    return action;
}

// The entry field keeps its own keys for undo, redo and copy while it has the focus.
void MainWindow::createCommands()
{
    undoAction_ = addCommand(tr("Undo"), QKeySequence::keyBindings(QKeySequence::Undo), [this] { session_.undo(); });
    QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo))
        if (!redoKeys.contains(key))
            redoKeys << key;
    redoAction_ = addCommand(tr("Redo"), redoKeys, [this] { session_.redo(); });
    copyGameAction_ = addCommand(tr("Copy game"), QKeySequence::keyBindings(QKeySequence::Copy),
                                 [this] { copyGame(); });
    howToPlayAction_ = addCommand(tr("How to play…"), QKeySequence::keyBindings(QKeySequence::HelpContents),
                                  [this] { showHowToPlay(); });
    aboutAction_ = addCommand(tr("About %1…").arg(QString::fromUtf8(program_.title)), {},
                              [this] { showAbout(); });
    const QList<QKeySequence> menuKeys{QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)};
    menuAction_ = addCommand(tr("Menu"), menuKeys, [this] { openMenuAtFocus(); });
    noticeAction_ = addCommand(tr("Go to the notice"), {QKeySequence(Qt::Key_F6)}, [this] { reachNotice(); });
    pasteGameAction_ = addCommand(tr("Paste game"), QKeySequence::keyBindings(QKeySequence::Paste),
                                  [this] { pasteGame(); });
    saveGameAction_ = addCommand(tr("Save game…"), QKeySequence::keyBindings(QKeySequence::Save),
                                 [this] { saveGame(); });
    openGameAction_ = addCommand(tr("Open game…"), QKeySequence::keyBindings(QKeySequence::Open),
                                 [this] { askForGameToOpen(); });
    resumeAction_ = addCommand(tr("Resume last game"), {QKeySequence(Qt::CTRL | Qt::Key_R)}, [this] { session_.resume(); });
    analysisAction_ = addCommand(tr("Analysis…"), {QKeySequence(Qt::CTRL | Qt::Key_I)}, [this] { showAnalysis(); });
    newGameAction_ = addCommand(tr("New game"), {QKeySequence(Qt::CTRL | Qt::Key_N)}, [this] { session_.newGame(); });
    quitAction_ = addCommand(tr("Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { quit_(); });
    guessMyCodeAction_ = addCommand(tr("Guess my code…"), {QKeySequence(Qt::CTRL | Qt::Key_G)},
                                    [this] { showCodeBreaking(this, program_, random_); });
    puzzlesAction_ = addCommand(tr("Puzzles…"), {QKeySequence(Qt::CTRL | Qt::Key_P)},
                                [this] { showPuzzles(this, program_, random_); });
    duelAction_ = addCommand(tr("Duel…"), {QKeySequence(Qt::CTRL | Qt::Key_D)},
                             [this] { showDuel(this, program_, random_); });
}

// Escape ends the program while the focus is on the window itself, on "Б= 0  К= 0",
// "Б= 4  К= 0" or "New game", and nowhere else. The keys of the answers act on every button.
void MainWindow::installEscapeFilter()
{
    installEventFilter(this);
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        button->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window())
        followWindow(event->type());
    if (watched != this && watched == window())
        return QWidget::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (typeAnswer(*key))
        return true;
    if (key->key() != Qt::Key_Escape)
        return QWidget::eventFilter(watched, event);
    // A key that a control ignores travels on to the window: it ends the program only when the
    // window itself holds the focus.
    QWidget* focused = QApplication::focusWidget();
    const bool onEndingControl =
        watched == responseButton(1) || watched == responseButton(victoryButton) || watched == newGameButton_;
    const bool endsProgram = onEndingControl || (watched == this && (focused == nullptr || focused == this));
    if (endsProgram)
        quit_();
    return endsProgram;
}

// Seen first where the focus is and again on the window when the control leaves the key alone;
// the entry field keeps its digits.
bool MainWindow::typeAnswer(const QKeyEvent& key)
{
    const int pressed = key.key();
    const bool modifierAlone = pressed == Qt::Key_Shift || pressed == Qt::Key_Control || pressed == Qt::Key_Alt
        || pressed == Qt::Key_Meta || pressed == Qt::Key_AltGr;
    if (QApplication::focusWidget() == entryField_ || modifierAlone)
        return false;
    const QString text = key.text();
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const std::optional<int> digit =
        plain && text.size() == 1 && text[0] >= u'0' && text[0] <= u'9' ? std::optional(text[0].digitValue()) : std::nullopt;
    const bool bullsWaited = answerKeys_.waitingBulls().has_value();
    const AnswerKeys::Outcome outcome = answerKeys_.press(digit);
    if (bullsWaited && outcome != AnswerKeys::Outcome::waiting)
        QToolTip::hideText();
    switch (outcome) {
    case AnswerKeys::Outcome::passedOn:
        return false;
    case AnswerKeys::Outcome::waiting:
        showWaitingBulls();
        return true;
    case AnswerKeys::Outcome::refused:
        QApplication::beep();
        return true;
    case AnswerKeys::Outcome::answered:
        responseButton(1 + buttonIndexOf(answerKeys_.answered()))->click();
        return true;
    }
    return false;
}

// The bulls typed show where the player looks: at the control with the focus.
void MainWindow::showWaitingBulls()
{
    QWidget* focused = QApplication::focusWidget();
    QWidget* at = focused != nullptr && isAncestorOf(focused) ? focused : this;
    const QRect place = at == this ? scale_.toWindow(toQRect(logArea)) : at->rect();
    const QString waiting = QStringLiteral("Б= %1  К= …").arg(*answerKeys_.waitingBulls());
    QToolTip::showText(at->mapToGlobal(place.bottomLeft()), tr("%1 Type the cows.").arg(waiting), at, place);
}

void MainWindow::forgetAnswerKeys()
{
    if (answerKeys_.waitingBulls()) {
        answerKeys_.forget();
        QToolTip::hideText();
    }
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    if (!showToolTip(static_cast<QHelpEvent*>(event)->pos()))
        event->ignore();
    return true;
}

bool MainWindow::showToolTip(QPoint point)
{
    toolTipPoint_ = point;
    const QString tip = boardToolTip(point);
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    const QPoint own = scale_.toOwn(point);
    const QRect cell = scale_.toWindow(toQRect(boardCell(*codeAt(own.x(), own.y()))));
    QToolTip::showText(mapToGlobal(point), tip, this, cell);
    return true;
}


QString MainWindow::boardToolTip(QPoint point) const
{
    const QPoint own = scale_.toOwn(point);
    const auto code = codeAt(own.x(), own.y());
    if (!code || childAt(point) != nullptr)
        return {};
    return QString::fromStdString(session_.cellDescription(*code, GameTexts::cell(), GameTexts::likelyFixes()));
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    const QPoint point = event->pos();
    const QPoint own = scale_.toOwn(point);
    const bool onBoardOrLog = boardArea.contains(own.x(), own.y()) || logArea.contains(own.x(), own.y());
    if (childAt(point) != nullptr || !onBoardOrLog) {
        event->ignore();
        return;
    }
    openMenu(point);
}

void MainWindow::openMenu(QPoint point, bool fromKeyboard)
{
    QMenu menu(this);
    addChangeAnswerMenu(menu, point);
    // From the keyboard, where no log line can be pointed at: every line with an answer.
    if (fromKeyboard && !session_.changeableLines().empty())
        addChangeAnAnswerMenu(menu);
    menu.addActions({undoAction_, redoAction_});
    menu.addSeparator();
    menu.addActions({copyGameAction_, pasteGameAction_});
    menu.addSeparator();
    menu.addActions({saveGameAction_, openGameAction_, resumeAction_});
    addKeptGamesMenu(menu);
    menu.addSeparator();
    menu.addActions({guessMyCodeAction_, puzzlesAction_, duelAction_});
    menu.addSeparator();
    addGuessingMenu(menu, session_.chosenStrategy(), [this](StrategyKind kind) {
        session_.chooseStrategy(kind);
        rememberStrategy(kind);
    });
    menu.addAction(tr("Statistics…"), this, [this] { showStatistics(); });
    menu.addAction(analysisAction_);
    menu.addSeparator();
    menu.addActions({howToPlayAction_, aboutAction_});
    menu.exec(mapToGlobal(point));
}

// As Qt places a menu asked for from the keyboard: at the middle of the control with the focus,
// or of its text cursor; with no control focused, at the top of the log.
void MainWindow::openMenuAtFocus()
{
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused == this || !isAncestorOf(focused))
        return openMenu(scale_.toWindow(QPoint(logArea.left + 10, logArea.top + 10)), true);
    const QPoint middle = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    openMenu(focused->mapTo(this, middle), true);
}

// On a log line with an answer, "Change answer N" comes first: the other answers that its guess can
// have, each with the codes that would then fit.
void MainWindow::addChangeAnswerMenu(QMenu& menu, QPoint point)
{
    const QPoint own = scale_.toOwn(point);
    const auto line = logLineAt(own.x(), own.y());
    if (!line || session_.answerChoices(*line).empty())
        return;
    addAnswerChoices(*menu.addMenu(tr("Change answer %1").arg(*line)), *line);
    menu.addSeparator();
}

void MainWindow::addAnswerChoices(QMenu& menu, int line)
{
    for (const AnswerChoice& choice : session_.answerChoices(line)) {
        QAction* action = menu.addAction(QString::fromStdString(choiceCaption(choice, GameTexts::answerChoice())));
        const Response response = choice.response;
        connect(action, &QAction::triggered, this, [this, line, response] { session_.changeAnswer(line, response); });
    }
}

void MainWindow::addKeptGamesMenu(QMenu& menu)
{
    const std::vector<KeptGame>& games = session_.keptGames();
    if (games.size() < 2 && !session_.canBringBack())
        return;
    QMenu* kept = menu.addMenu(tr("Kept games"));
    kept->setObjectName(QStringLiteral("KeptGames"));
    for (std::size_t index = 1; index < games.size(); ++index) {
        const int answers = int(answeredGuesses(games[index].record).size());
        const QString caption = tr("%1 of %2: %n answer(s)", nullptr, answers)
                                    .arg(QString::fromUtf8(program_.title), QString::fromStdString(games[index].keptOn));
        kept->addAction(caption, this, [this, index] { session_.resume(index); });
    }
    if (!games.empty())
        kept->addAction(tr("Set the last game aside"), this, [this] { session_.setAside(); });
    if (session_.canBringBack())
        kept->addAction(tr("Bring back the game set aside"), this, [this] { session_.bringBack(); });
}

void MainWindow::addChangeAnAnswerMenu(QMenu& menu)
{
    QMenu* lines = menu.addMenu(tr("Change an answer"));
    lines->setObjectName(QStringLiteral("ChangeAnAnswer"));
    addAnsweredLines(*lines);
    menu.addSeparator();
}

// "Answer 3: 4821, Б= 1  К= 1", each with the choices of its own menu.
void MainWindow::addAnsweredLines(QMenu& menu)
{
    for (const int line : session_.changeableLines()) {
        const std::optional<LineAnswer> given = answerOnLine(session_.record(), line);
        const QString guess = QString::fromStdString(given->guess.text().utf8());
        const QString response = QString::fromStdString(buttonCaption(given->response));
        addAnswerChoices(*menu.addMenu(tr("Answer %1: %2, %3").arg(line).arg(guess, response)), line);
    }
}

// The control that holds the focus shows its focus frame from the moment the window appears, not
// only after the first Tab, so that one can see where Space and Escape act. Qt shows the frame
// while the top-level window has Qt::WA_KeyboardFocusChange, which showing it clears; on a small
// screen that is the scrolling frame around this window, not this window.
void MainWindow::showEvent(QShowEvent* event)
{
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    window()->installEventFilter(this);
    QWidget::showEvent(event);
    // The first show starts the first game; a file or a kept game asked for follows it.
    if (!session_.started()) {
        session_.start();
        if (startRequest_)
            QTimer::singleShot(0, this, [this] { openStartRequest(); });
        else
            QTimer::singleShot(0, this, [this] { offerKeptGame(); });
    }
}

QRect MainWindow::ownPlace()
{
    return {windowPosition, windowSize};
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    // On a screen of another pixel density the picture is drawn again at the new density.
    if (canvas_.devicePixelRatio() != devicePixelRatioF()) {
        canvas_.startBlank(devicePixelRatioF());
        session_.redrawPicture();
        update();
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), canvas_.image());
    // An enlarged window reaches past the picture: the rest is the window's silver background.
    for (const QRect& uncovered : event->region() - QRect(QPoint(0, 0), scale_.toWindow(pictureSize)))
        painter.fillRect(uncovered, QColor::fromRgb(palette::silver.pixel()));
}

void MainWindow::copyGame()
{
    const QString text = QString::fromStdString(session_.gameText(strategyTitlesInLanguage()));
    QApplication::clipboard()->setMimeData(gameForClipboard(text, session_.record(), program_));
}

void MainWindow::pasteGame()
{
    const GameOpening opening = gameOnClipboard(program_, strategyTitlesInLanguage());
    if (const auto* message = std::get_if<QString>(&opening))
        return showGameFileProblem(this, tr("Paste game"), *message);
    session_.openGame(std::get<GameRecord>(opening));
}

void MainWindow::saveGame()
{
    if (const std::optional<QString> path = askWhereToSaveGame(this, QString::fromUtf8(program_.title)))
        saveGameTo(*path);
}

bool MainWindow::saveGameTo(const QString& path)
{
    const std::optional<QString> problem = saveGameFile(path, session_.record(), program_);
    if (problem)
        showGameFileProblem(this, tr("Save game"),
                            tr("Cannot save the game to %1: %2.").arg(QDir::toNativeSeparators(path), *problem));
    return !problem;
}

void MainWindow::askForGameToOpen()
{
    if (const std::optional<QString> path = quaddig::askForGameToOpen(this); path && openGameFile(*path))
        rememberGameFolder(*path);
}

bool MainWindow::openGameFile(const QString& path)
{
    const GameOpening opening = readGameFileAt(path, gameFileProgramOf(program_));
    if (const auto* message = std::get_if<QString>(&opening)) {
        showGameFileProblem(this, tr("Open game"), *message);
        return false;
    }
    session_.openGame(std::get<GameRecord>(opening));
    return true;
}

void MainWindow::openWhenShown(const StartRequest& request)
{
    startRequest_ = request;
}

// A file named on the command line is also refused on standard error, where it was named.
void MainWindow::openStartRequest()
{
    const StartRequest request = *std::exchange(startRequest_, std::nullopt);
    if (request.resume && session_.canResume())
        return session_.resume();
    if (request.resume) {
        const std::optional<std::string> problem = session_.keptGameProblem();
        const QString message = problem ? QString::fromStdString(*problem) : tr("No unfinished game was kept.");
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return showGameFileProblem(this, tr("Resume last game"), message);
    }
    if (!request.gameFile)
        return offerKeptGame();
    const GameOpening opening = readGameFileAt(*request.gameFile, gameFileProgramOf(program_));
    if (const auto* message = std::get_if<QString>(&opening)) {
        std::fprintf(stderr, "%s\n", qPrintable(*message));
        return showGameFileProblem(this, tr("Open game"), *message);
    }
    session_.openGame(std::get<GameRecord>(opening));
}

// The notices stand beside the window wherever it goes, and only while it shows.
void MainWindow::followWindow(QEvent::Type change)
{
    if (change == QEvent::Move || change == QEvent::Resize) {
        for (Notice* notice : {contradictionNotice_, keptGameNotice_, keepingProblemNotice_})
            if (notice->isVisible())
                notice->showBeside(scale_.toWindow(toQRect(logArea)));
    } else if (change == QEvent::Hide) {
        contradictionNotice_->hide();
        keptGameNotice_->hide();
        keepingProblemNotice_->hide();
    } else if (change == QEvent::Show) {
        showContradictionNotice();
    }
}

void MainWindow::reachNotice()
{
    forgetAnswerKeys();
    for (Notice* notice : {contradictionNotice_, keptGameNotice_, keepingProblemNotice_})
        if (notice->isVisible())
            return notice->takeFocus();
}

// "Your last game was kept": the game that an earlier run kept unfinished, offered back at start.
void MainWindow::offerKeptGame()
{
    const std::optional<int> answers = session_.keptGameAnswerCount();
    if (!answers || session_.canUndo())
        return;
    keptGameNotice_->setText(tr("Your last game was kept: %n answer(s).", nullptr, *answers));
    keptGameNotice_->setActions({{tr("Resume"), [this] { session_.resume(); }},
                                 {tr("Set aside"), [this, answers = *answers] { setKeptGameAside(answers); }}});
    keptGameNotice_->showBeside(scale_.toWindow(toQRect(logArea)));
}

// Set aside from the notice, the game can be brought back from it at once, or later from the menu.
void MainWindow::setKeptGameAside(int answers)
{
    session_.setAside();
    keptGameNotice_->setText(tr("The game of %n answer(s) was set aside.", nullptr, answers));
    keptGameNotice_->setActions({{tr("Bring it back"), [this] {
                                      session_.bringBack();
                                      offerKeptGame();
                                  }}});
}

// A game that cannot be kept is told beside the window, where the player looks, and on standard
// error for whoever started the program from a terminal.
void MainWindow::tellKeepingProblem(const std::string& problem)
{
    std::fprintf(stderr, "%s\n", problem.c_str());
    keepingProblemNotice_->setText(QString::fromStdString(problem));
    if (isVisible())
        keepingProblemNotice_->showBeside(scale_.toWindow(toQRect(logArea)));
}

// When an answer first leaves no code: the likely fixes, the likeliest in one step, the others
// through the menu. The notice goes once codes fit again; closed, it stays closed until then.
void MainWindow::showContradictionNotice()
{
    if (!session_.noCodeFits() || !isVisible()) {
        contradictionNotice_->hide();
        contradictionNoticeClosed_ = false;
        return;
    }
    if (contradictionNoticeClosed_)
        return;
    QString advice = QString::fromStdString(session_.contradiction(GameTexts::noticeFixes()));
    if (!advice.isEmpty())
        advice[0] = advice[0].toUpper();
    contradictionNotice_->setText(advice);
    std::vector<std::pair<QString, std::function<void()>>> actions;
    if (const std::optional<AnswerChange> change = session_.likeliestChange()) {
        actions.emplace_back(tr("Change answer %1 to %2").arg(change->answer).arg(responseCaption(change->to)),
                             [this, line = change->answer, response = change->to] { session_.changeAnswer(line, response); });
    }
    // The list of the answered lines at once, below its button.
    const int otherChanges = int(actions.size());
    actions.emplace_back(tr("Other changes…"), [this, otherChanges] {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("OtherChanges"));
        addAnsweredLines(menu);
        const QPushButton* button = contradictionNotice_->actionButton(otherChanges);
        menu.exec(button != nullptr ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
    });
    contradictionNotice_->setActions(actions);
    contradictionNotice_->showBeside(scale_.toWindow(toQRect(logArea)));
}

void MainWindow::showAnalysis()
{
    if (AnalysisWindow* open = analysisWindowOf(this))
        openBeside(open, this, open->size(), open->minimumSize());
    else
        new AnalysisWindow(this, QString::fromUtf8(program_.title));
    refreshAnalysis();
}

void MainWindow::refreshAnalysis()
{
    AnalysisWindow* window = analysisWindowOf(this);
    if (window == nullptr || !window->isVisible())
        return;
    window->showTurn(session_.turnAnalysis(), QString::fromStdString(session_.contradiction(GameTexts::likelyFixes())),
                     strategyTitle(session_.gameStrategy()), session_.won());
}

void MainWindow::showStatistics()
{
    quaddig::showStatistics(this, program_.rules, session_.chosenStrategy(), QString::fromUtf8(program_.title));
}

void MainWindow::showHowToPlay()
{
    quaddig::showHowToPlay(this);
}

void MainWindow::showAbout()
{
    const StrategyKind chosen = session_.chosenStrategy();
    const QString guessing = chosen == StrategyKind::random ? QString() : tr("Guessing: %1.").arg(strategyTitle(chosen));
    quaddig::showAbout(this, QString::fromUtf8(program_.title), guessing);
}

void MainWindow::showControls()
{
    const ControlsState& controls = session_.controls();
    const QString entryText = QString::fromStdU32String(controls.entryText);
    // Typing leaves the text as it is, with the cursor where the player put it.
    if (entryField_->text() != entryText) {
        showingControls_ = true;
        entryField_->setText(entryText);
        showingControls_ = false;
    }
    entryField_->setEnabled(!session_.customMode());
    newGameButton_->setEnabled(controls.newGameEnabled);
    customToggle_->setText(session_.customMode() ? customOnCaption : customOffCaption);
    undoAction_->setEnabled(session_.canUndo());
    redoAction_->setEnabled(session_.canRedo());
    resumeAction_->setEnabled(session_.canResume());
    newGameAction_->setEnabled(controls.newGameEnabled);
}

void MainWindow::refresh()
{
    forgetAnswerKeys();
    const bool toolTipShowing = QToolTip::isVisible();
    showControls();
    const QRegion drawn = canvas_.takeDrawnArea();
    if (!drawn.isEmpty())
        update(scale_.covering(drawn));
    showContradictionNotice();
    // Once the player plays on, the offer of the kept game has had its moment: the menu keeps it.
    if (session_.canUndo())
        keptGameNotice_->hide();
    // A tooltip showing while the pointer rests follows the move, though a notice that hid took it.
    if (toolTipShowing)
        showToolTip(toolTipPoint_);
    refreshAnalysis();
    accessibleBoard_.announceChange();
}

} // namespace quaddig
