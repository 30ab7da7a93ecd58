#include "main_window.h"

#include "analysis_window.h"
#include "dialog_placement.h"
#include "entry_field.h"
#include "fonts.h"
#include "game_file_commands.h"
#include "game_texts.h"
#include "help.h"
#include "program_icon.h"
#include "statistics_dialog.h"

#include "display/answer_change.h"
#include "display/board.h"
#include "display/board_description.h"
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

// Button1 to Button14.
constexpr std::array<Response, MainWindow::responseButtonCount> responses{{
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {0, 4}, {4, 0},
}};
constexpr int victoryButton = 14;

const QString customOffCaption = QStringLiteral("Custom off");
const QString customOnCaption = QStringLiteral("Custom on");
const QString placeholderSecret = QStringLiteral("XXXX");

QString responseCaption(Response response)
{
    return QStringLiteral("Б= %1  К= %2").arg(response.bulls).arg(response.cows);
}

} // namespace

MainWindow::MainWindow(const ProgramDescription& program, RandomSource& random, std::function<void()> quit)
    : program_(program),
      quit_(std::move(quit)),
      game_(program.rules, random),
      canvas_(pictureSize, palette::silver, devicePixelRatioF()),
      screen_(game_, canvas_),
      history_(screen_)
{
    setWindowTitle(QString::fromUtf8(program.title));
    setWindowIcon(programIcon(program.iconColour));
    setFont(controlFont(windowFontHeight, true));
    setAttribute(Qt::WA_OpaquePaintEvent);
    move(windowPosition);
    resize(windowSize);
    createControls();
    createCommands();
    installEscapeFilter();
    newGameButton_->setEnabled(false);
}

QPushButton* MainWindow::addButton(const char* name, const QString& caption, int top, int captionHeight)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(QRect(QPoint(buttonLeft, top), buttonSize));
    button->setFont(controlFont(captionHeight, true));
    return button;
}

// Created in tab order: the answers from the top down, then "New game", the entry field,
// "Random" and the toggle. The first of them takes the focus when the window becomes active.
void MainWindow::createControls()
{
    for (int number = 1; number <= responseButtonCount; ++number) {
        const Response response = responses[std::size_t(number - 1)];
        const std::string name = "Button" + std::to_string(number);
        QPushButton* button = addButton(name.c_str(), responseCaption(response),
                                        firstResponseTop + responseSpacing * (number - 1), responseCaptionHeight);
        button->setAccessibleName(spoken::responseName(response));
        button->setAccessibleDescription(number == victoryButton ? spoken::victoryDescription()
                                                                 : spoken::responseDescription(response));
        if (number == victoryButton)
            connect(button, &QPushButton::clicked, this, &MainWindow::victory);
        else
            connect(button, &QPushButton::clicked, this, [this, response] { answer(response); });
        responseButtons_[std::size_t(number - 1)] = button;
    }

    newGameButton_ = addButton("Button15", QStringLiteral("New game"), 104, commandCaptionHeight);
    connect(newGameButton_, &QPushButton::clicked, this, &MainWindow::newGame);
    newGameButton_->setAccessibleDescription(spoken::newGameDescription());

    entryField_ = new EntryField(placeholderSecret, this);
    entryField_->setObjectName(QStringLiteral("Edit1"));
    entryField_->setGeometry(840, 67, 81, 28);
    connect(entryField_, &QLineEdit::textEdited, this, [this] { history_.forgetTakenBack(); updateCommands(); });
    entryField_->setAccessibleName(spoken::entryFieldName());
    entryField_->setAccessibleDescription(spoken::entryFieldDescription());

    randomButton_ = addButton("Button16", QStringLiteral("Random"), 584, commandCaptionHeight);
    connect(randomButton_, &QPushButton::clicked, this, &MainWindow::drawRandomSecret);
    randomButton_->setAccessibleDescription(spoken::randomDescription());

    customToggle_ = addButton("Button17", customOffCaption, 32, commandCaptionHeight);
    connect(customToggle_, &QPushButton::clicked, this, &MainWindow::toggleCustomMode);
    customToggle_->setAccessibleDescription(spoken::customToggleDescription());
}

QAction* MainWindow::addCommand(const QString& text, const QList<QKeySequence>& keys, void (MainWindow::*command)())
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
    undoAction_ = addCommand(tr("Undo"), QKeySequence::keyBindings(QKeySequence::Undo), &MainWindow::undo);
    QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo))
        if (!redoKeys.contains(key))
            redoKeys << key;
    redoAction_ = addCommand(tr("Redo"), redoKeys, &MainWindow::redo);
    copyGameAction_ = addCommand(tr("Copy game"), QKeySequence::keyBindings(QKeySequence::Copy),
                                 &MainWindow::copyGame);
    howToPlayAction_ = addCommand(tr("How to play…"), QKeySequence::keyBindings(QKeySequence::HelpContents),
                                  &MainWindow::showHowToPlay);
    aboutAction_ = addCommand(tr("About %1…").arg(QString::fromUtf8(program_.title)), {},
                              &MainWindow::showAbout);
    const QList<QKeySequence> menuKeys{QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)};
    menuAction_ = addCommand(tr("Menu"), menuKeys, &MainWindow::openMenuAtFocus);
    pasteGameAction_ = addCommand(tr("Paste game"), QKeySequence::keyBindings(QKeySequence::Paste),
                                  &MainWindow::pasteGame);
    saveGameAction_ = addCommand(tr("Save game…"), QKeySequence::keyBindings(QKeySequence::Save),
                                 &MainWindow::saveGame);
    openGameAction_ = addCommand(tr("Open game…"), QKeySequence::keyBindings(QKeySequence::Open),
                                 &MainWindow::askForGameToOpen);
    resumeAction_ = addCommand(tr("Resume last game"), {}, &MainWindow::resumeLastGame);
    analysisAction_ = addCommand(tr("Analysis…"), {QKeySequence(Qt::CTRL | Qt::Key_I)}, &MainWindow::showAnalysis);
    resumeAction_->setEnabled(false);
    updateCommands();
}

// Escape ends the program while the focus is on the window itself, on "Б= 0  К= 0",
// "Б= 4  К= 0" or "New game", and nowhere else.
void MainWindow::installEscapeFilter()
{
    installEventFilter(this);
    for (QWidget* control : {responseButton(1), responseButton(victoryButton), newGameButton_})
        control->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return QWidget::eventFilter(watched, event);
    // A key that a control ignores travels on to the window: it ends the program only when the
    // window itself holds the focus.
    QWidget* focused = QApplication::focusWidget();
    const bool endsProgram = watched != this || focused == nullptr || focused == this;
    if (endsProgram)
        quit_();
    return endsProgram;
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
    QToolTip::showText(mapToGlobal(point), tip, this, toQRect(boardCell(*codeAt(point.x(), point.y()))));
    return true;
}

void MainWindow::refreshToolTip()
{
    if (QToolTip::isVisible())
        showToolTip(toolTipPoint_);
}

QString MainWindow::boardToolTip(QPoint point) const
{
    const auto code = codeAt(point.x(), point.y());
    if (!code || childAt(point) != nullptr)
        return {};
    return QString::fromStdString(describeCell(*code, program_.rules.codeSet, answeredGuesses(screen_.record()),
                                               contradiction(), GameTexts::cell()));
}

std::string MainWindow::contradiction() const
{
    const GameState& state = game_.state();
    const bool noCodeFits = state.turnIndex > 0 && state.survivorCount == 0;
    return noCodeFits ? describeContradiction(screen_.record(), program_.rules.codeSet, GameTexts::likelyFixes())
                      : std::string();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    const QPoint point = event->pos();
    const bool onBoardOrLog = boardArea.contains(point.x(), point.y()) || logArea.contains(point.x(), point.y());
    if (childAt(point) != nullptr || !onBoardOrLog) {
        event->ignore();
        return;
    }
    openMenu(point);
}

void MainWindow::openMenu(QPoint point)
{
    QMenu menu(this);
    addChangeAnswerMenu(menu, point);
    menu.addActions({undoAction_, redoAction_});
    menu.addSeparator();
    menu.addActions({copyGameAction_, pasteGameAction_});
    menu.addSeparator();
    menu.addActions({saveGameAction_, openGameAction_, resumeAction_});
    menu.addSeparator();
    addGuessingMenu(menu, chosenStrategy_, [this](StrategyKind kind) {
        chooseStrategy(kind);
        rememberStrategy(kind);
    });
    menu.addAction(tr("Statistics…"), this, [this] {
        showStatistics(this, program_.rules, chosenStrategy_, QString::fromUtf8(program_.title));
    });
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
        return openMenu(QPoint(logArea.left + 10, logArea.top + 10));
    const QPoint middle = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    openMenu(focused->mapTo(this, middle));
}

// On a log line with an answer, "Change answer N" comes first: the other answers that its guess can
// have, each with the codes that would then fit.
void MainWindow::addChangeAnswerMenu(QMenu& menu, QPoint point)
{
    const auto line = logLineAt(point.x(), point.y());
    if (!line)
        return;
    const std::vector<AnswerChoice> choices =
        answerChoices(screen_.record(), program_.rules.codeSet, *line, knownSecret(game_.state()));
    if (choices.empty())
        return;
    QMenu* changes = menu.addMenu(tr("Change answer %1").arg(*line));
    for (const AnswerChoice& choice : choices) {
        QAction* action = changes->addAction(QString::fromStdString(choiceCaption(choice, GameTexts::answerChoice())));
        const Response response = choice.response;
        connect(action, &QAction::triggered, this, [this, line = *line, response] { changeAnswer(line, response); });
    }
    menu.addSeparator();
}

void MainWindow::changeAnswer(int line, Response response)
{
    history_.beforeRestart(controlsState());
    screen_.changeAnswer(line, response);
    showDrawing();
}

// The control that holds the focus shows its focus frame from the moment the window appears, not
// only after the first Tab, so that one can see where Space and Escape act. Qt shows the frame
// while the top-level window has Qt::WA_KeyboardFocusChange, which showing it clears; on a small
// screen that is the scrolling frame around this window, not this window.
void MainWindow::showEvent(QShowEvent* event)
{
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget::showEvent(event);
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    // On a screen of another pixel density the picture is drawn again at the new density.
    if (canvas_.devicePixelRatio() != devicePixelRatioF()) {
        canvas_.startBlank(devicePixelRatioF());
        screen_.picture().redraw();
        update();
    }
    // The first paint starts the first game; every paint after it shows the picture as it is.
    if (!firstGameStarted_) {
        firstGameStarted_ = true;
        useChosenStrategy();
        screen_.bk3();
        const QRegion drawn = canvas_.takeDrawnArea() & rect();
        if (!(drawn - event->region()).isEmpty())
            update(drawn);
        announceChange();
        if (startRequest_)
            QTimer::singleShot(0, this, [this] { openStartRequest(); });
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), canvas_.image());
    // An enlarged window reaches past the picture: the rest is the window's silver background.
    for (const QRect& uncovered : event->region() - QRect(QPoint(0, 0), pictureSize))
        painter.fillRect(uncovered, QColor::fromRgb(palette::silver.pixel()));
}

void MainWindow::answer(Response response)
{
    history_.beforeMove(controlsState());
    screen_.answer(response);
    showDrawing();
}

void MainWindow::victory()
{
    history_.beforeMove(controlsState());
    screen_.victory();
    showDrawing();
}

void MainWindow::newGame()
{
    history_.beforeRestart(controlsState());
    useChosenStrategy();
    screen_.newGame(ShortText(entryField_->text().toStdU32String()));
    showDrawing();
}

void MainWindow::useChosenStrategy()
{
    game_.useGuessPicker(guessPickerFor(chosenStrategy_, program_.rules.codeSet));
}

StrategyKind MainWindow::gameStrategy() const
{
    return strategyOfPicker(game_.state().guessPicker, program_.rules.codeSet);
}

void MainWindow::drawRandomSecret()
{
    history_.beforeMove(controlsState());
    const ShortText secret = screen_.drawRandomSecret();
    entryField_->setText(QString::fromStdU32String(secret.characters()));
    newGameButton_->setEnabled(true);
    entryField_->setEnabled(true);
    customToggle_->setText(customOffCaption);
    showDrawing();
}

void MainWindow::toggleCustomMode()
{
    history_.beforeMove(controlsState());
    screen_.toggleCustomMode();
    const bool customMode = game_.state().customMode;
    if (customMode)
        entryField_->setText(placeholderSecret);
    newGameButton_->setEnabled(true);
    customToggle_->setText(customMode ? customOnCaption : customOffCaption);
    entryField_->setEnabled(!customMode);
    showDrawing();
}

void MainWindow::undo()
{
    if (history_.canUndo()) {
        showControls(history_.undo(controlsState()));
        showDrawing();
    }
}

void MainWindow::redo()
{
    if (history_.canRedo()) {
        showControls(history_.redo(controlsState()));
        showDrawing();
    }
}

void MainWindow::copyGame()
{
    QString text = QString::fromStdString(screen_.gameText());
    if (gameStrategy() != StrategyKind::random)
        text += QStringLiteral("Guessing: %1\n").arg(strategyTitle(gameStrategy()));
    const std::string gameFile = writeGameFile(gameRecord(), gameFileProgramOf(program_));
    QApplication::clipboard()->setMimeData(gameForClipboard(text, gameFile));
}

void MainWindow::pasteGame()
{
    const GameOpening opening = gameOnClipboard(gameFileProgramOf(program_));
    if (const auto* message = std::get_if<QString>(&opening))
        return showGameFileProblem(this, tr("Paste game"), *message);
    openGame(std::get<GameRecord>(opening));
}

void MainWindow::saveGame()
{
    if (const std::optional<QString> path = askWhereToSaveGame(this))
        saveGameTo(*path);
}

bool MainWindow::saveGameTo(const QString& path)
{
    const std::string text = writeGameFile(gameRecord(), gameFileProgramOf(program_));
    const std::optional<QString> problem = replaceFileAtomically(path, [&text](QIODevice& file) {
        return file.write(text.data(), qint64(text.size())) == qint64(text.size());
    });
    if (problem)
        showGameFileProblem(this, tr("Save game"),
                            tr("Cannot save the game to %1: %2.").arg(QDir::toNativeSeparators(path), *problem));
    return !problem;
}

void MainWindow::askForGameToOpen()
{
    if (const std::optional<QString> path = quaddig::askForGameToOpen(this))
        openGameFile(*path);
}

bool MainWindow::openGameFile(const QString& path)
{
    const GameOpening opening = readGameFileAt(path, gameFileProgramOf(program_));
    if (const auto* message = std::get_if<QString>(&opening)) {
        showGameFileProblem(this, tr("Open game"), *message);
        return false;
    }
    openGame(std::get<GameRecord>(opening));
    return true;
}

// The game's record as a file keeps it: with the strategy that picks its guesses.
GameRecord MainWindow::gameRecord() const
{
    GameRecord record = screen_.record();
    if (gameStrategy() != StrategyKind::random)
        record.strategy = namesOf(gameStrategy()).name;
    return record;
}

// An opened game goes on with its own strategy, whatever the menu chose for new games.
void MainWindow::openGame(const GameRecord& record)
{
    history_.beforeRestart(controlsState());
    GameState start = screen_.freshStart(record);
    const StrategyKind strategy = strategyNamed(record.strategy).value_or(StrategyKind::random);
    start.guessPicker = guessPickerFor(strategy, program_.rules.codeSet);
    screen_.replay(record, start);
    const GameState& state = game_.state();
    showControls({state.customMode ? placeholderSecret.toStdU32String() : state.secret.characters(), true});
    showDrawing();
}

void MainWindow::keepGamesIn(const GameStore& store)
{
    store_ = &store;
    if (const std::optional<GameOpening> kept = store.kept(); kept && std::holds_alternative<GameRecord>(*kept))
        lastUnfinishedGame_ = std::get<GameRecord>(*kept);
    resumeAction_->setEnabled(lastUnfinishedGame_.has_value());
}

void MainWindow::resumeLastGame()
{
    if (lastUnfinishedGame_)
        openGame(*lastUnfinishedGame_);
}

void MainWindow::openWhenShown(const StartRequest& request)
{
    startRequest_ = request;
}

// A file named on the command line is also refused on standard error, where it was named.
void MainWindow::openStartRequest()
{
    const StartRequest request = *std::exchange(startRequest_, std::nullopt);
    if (request.resume)
        return resumeLastGame();
    if (!request.gameFile)
        return;
    const GameOpening opening = readGameFileAt(*request.gameFile, gameFileProgramOf(program_));
    if (const auto* message = std::get_if<QString>(&opening)) {
        std::fprintf(stderr, "%s\n", qPrintable(*message));
        return showGameFileProblem(this, tr("Open game"), *message);
    }
    openGame(std::get<GameRecord>(opening));
}

void MainWindow::keepGameInProgress()
{
    if (store_ == nullptr)
        return;
    const std::vector<GameMove>& moves = screen_.record().moves;
    if (!moves.empty() && moves.back().kind == GameMove::Kind::victory) {
        store_->forget();
        return;
    }
    if (moves.empty() && !history_.canUndo())
        return;
    // A game that cannot be kept is no reason to stop playing it: the player hears of it once.
    const std::optional<QString> problem = store_->keep(gameRecord());
    if (problem && !keepingProblemTold_) {
        keepingProblemTold_ = true;
        std::fprintf(stderr, "%s cannot keep the game in progress in %s: %s.\n", program_.title,
                     qPrintable(QDir::toNativeSeparators(store_->filePath())), qPrintable(*problem));
    }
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
    const GameState& state = game_.state();
    const CodeSet codeSet = program_.rules.codeSet;
    std::vector<Code> guessesAsked;
    for (const AnsweredGuess& answered : answeredGuesses(screen_.record()))
        guessesAsked.push_back(answered.guess);
    const TurnAnalysis analysis = analyseTurn(codeSet, codesInPlay(state, codeSet), state.guess, guessesAsked);
    window->showTurn(analysis, QString::fromStdString(contradiction()));
}

void MainWindow::showHowToPlay()
{
    quaddig::showHowToPlay(this);
}

void MainWindow::showAbout()
{
    const QString guessing = chosenStrategy_ == StrategyKind::random
        ? QString()
        : tr("Guessing: %1.").arg(strategyTitle(chosenStrategy_));
    quaddig::showAbout(this, QString::fromUtf8(program_.title), guessing);
}

ControlsState MainWindow::controlsState() const
{
    return {entryField_->text().toStdU32String(), newGameButton_->isEnabled()};
}

void MainWindow::showControls(const ControlsState& controls)
{
    const bool customMode = game_.state().customMode;
    entryField_->setText(QString::fromStdU32String(controls.entryText));
    entryField_->setEnabled(!customMode);
    newGameButton_->setEnabled(controls.newGameEnabled);
    customToggle_->setText(customMode ? customOnCaption : customOffCaption);
}

void MainWindow::updateCommands()
{
    undoAction_->setEnabled(history_.canUndo());
    redoAction_->setEnabled(history_.canRedo());
}

void MainWindow::showDrawing()
{
    updateCommands();
    keepGameInProgress();
    const QRegion drawn = canvas_.takeDrawnArea();
    if (!drawn.isEmpty())
        update(drawn);
    refreshToolTip();
    refreshAnalysis();
    announceChange();
}

void MainWindow::announceChange()
{
    accessibleBoard_.announceChange();
}

} // namespace quaddig
