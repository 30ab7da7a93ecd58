#include "puzzle_window.h"

#include "window/dialogs/help.h"
#include "window/guess_my_code/code_breaking_platform.h"
#include "window/guess_my_code/player_statistics_dialog.h"
#include "window/shared/accessibility.h"
#include "window/shared/dialog_placement.h"
#include "window/shared/program_icon.h"
#include "window/shared/texts_in_language.h"

#include "core/responses.h"
#include "saved_games/player_statistics_store.h"
#include "saved_games/puzzle_statistics_store.h"
#include "saved_games/puzzle_store.h"
#include "session/program_description.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace quaddig {
namespace {

QString shown(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

std::string text(const QString& translated)
{
    return translated.toStdString();
}

// The session's words in the player's language.
PuzzleSessionTexts textsInLanguage()
{
    PuzzleSessionTexts texts = inPlayersLanguage<PuzzleSessionTexts>();
    texts.bulls = [](int count) { return text(PuzzleWindow::tr("%n bull(s)", nullptr, count)); };
    texts.cows = [](int count) { return text(PuzzleWindow::tr("%n cow(s)", nullptr, count)); };
    texts.codes = [](int count) { return text(PuzzleWindow::tr("%Ln code(s)", nullptr, count)); };
    return texts;
}

// The puzzle's clues on the player's board, each clue's codes in the colour of its turn.
class PuzzleBoard final : public ShownBoard {
public:
    explicit PuzzleBoard(const PuzzleSession& session) : session_(session) {}

    const GuessBoard& board() const override { return session_.board(); }
    int guessesShown() const override { return session_.board().guessCount(); }
    BoardPainting painting() const override { return BoardPainting::fittingEachGuessAlone; }

private:
    const PuzzleSession& session_;
};

// The alerts that a screen reader speaks at once: a verdict.
void announce(QLabel* label)
{
    QAccessibleEvent told(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&told);
}

} // namespace

PuzzleWindow::PuzzleWindow(QWidget* opener, const ProgramDescription& program, RandomSource& random,
                           const Clock& clock)
    : QDialog(opener), session_(program.rules, program.title, random, clock),
      shownBoard_(std::make_unique<PuzzleBoard>(session_))
{
    setObjectName(QLatin1StringView(windowName));
    setWindowTitle(tr("Puzzles: %1").arg(QString::fromUtf8(program.title)));
    // The choice of puzzle across the top; the clues beside the board; the answer, the verdict
    // and the proof under them; the commands across the bottom.
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(6, 6, 6, 6);
    whole->addWidget(createChoices());
    headingLabel_ = new QLabel(this);
    headingLabel_->setObjectName(QStringLiteral("Heading"));
    QFont bold = headingLabel_->font();
    bold.setBold(true);
    headingLabel_->setFont(bold);
    whole->addWidget(headingLabel_);
    taskLabel_ = new QLabel(this);
    taskLabel_->setWordWrap(true);
    whole->addWidget(taskLabel_);
    auto* cluesAndBoard = new QHBoxLayout;
    clueList_ = new QListWidget(this);
    clueList_->setObjectName(QStringLiteral("Clues"));
    clueList_->setAccessibleName(tr("Clues"));
    clueList_->setMinimumWidth(clueList_->fontMetrics().horizontalAdvance(QStringLiteral("0000: 0 bulls, 0 cows  ")) * 5 / 4);
    clueList_->installEventFilter(this);
    connect(clueList_, &QListWidget::currentRowChanged, this, [this] { answerKeys_.forget(); });
    cluesAndBoard->addWidget(clueList_);
    board_ = new GuessBoardPicture(*shownBoard_, this);
    board_->setAccessibleName(tr("The clues' board"));
    cluesAndBoard->addWidget(board_, 1);
    whole->addLayout(cluesAndBoard, 1);
    whole->addWidget(createAnswerRow());
    whole->addWidget(createResponseButtons());
    verdictLabel_ = new QLabel(this);
    verdictLabel_->setObjectName(QStringLiteral("Verdict"));
    verdictLabel_->setWordWrap(true);
    verdictLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    whole->addWidget(verdictLabel_);
    noteLabel_ = new QLabel(this);
    noteLabel_->setObjectName(QStringLiteral("Note"));
    noteLabel_->setWordWrap(true);
    whole->addWidget(noteLabel_);
    triesLabel_ = new QLabel(this);
    triesLabel_->setObjectName(QStringLiteral("Tries"));
    whole->addWidget(triesLabel_);
    proofTree_ = new QTreeWidget(this);
    proofTree_->setObjectName(QStringLiteral("Proof"));
    proofTree_->setHeaderHidden(true);
    proofTree_->setAccessibleName(tr("Proof"));
    proofTree_->setMinimumHeight(proofTree_->fontMetrics().height() * 6);
    whole->addWidget(proofTree_, 1);
    whole->addWidget(createButtons());
    connect(&making_, &QFutureWatcher<Puzzle>::finished, this, [this] { session_.puzzleMade(making_.result()); });
    session_.onChange([this] { refresh(); });
    refresh();
    if (opener != nullptr) {
        giveFocusBackOnClose(this, opener);
        openBeside(this, opener, openingSize.expandedTo(minimumSizeHint()), minimumOpeningSize);
    } else {
        // A window of its own from the first show: changed once shown, it would be unmapped and
        // mapped again, which a window manager under load can take for a window withdrawn.
        setWindowFlags(Qt::Window);
        connect(this, &QDialog::finished, this, &QObject::deleteLater);
        resize(openingSize.expandedTo(minimumOpeningSize.expandedTo(minimumSizeHint())));
        show();
    }
}

PuzzleWindow::~PuzzleWindow()
{
    // The making in hand holds nothing of the window: it ends on its own, unheard.
    making_.disconnect(this);
    qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
}

QWidget* PuzzleWindow::createChoices()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const PuzzleSessionTexts texts = textsInLanguage();
    kindChoice_ = new QComboBox(row);
    for (PuzzleKind kind : puzzleKinds)
        kindChoice_->addItem(shown(texts.kindName(kind)));
    kindChoice_->setAccessibleName(tr("Kind"));
    gradeChoice_ = new QComboBox(row);
    for (PuzzleGrade grade : puzzleGrades)
        gradeChoice_->addItem(shown(texts.gradeName(grade)));
    gradeChoice_->setAccessibleName(tr("Grade"));
    numberChoice_ = new QSpinBox(row);
    numberChoice_->setRange(0, int(puzzleNumberLimit) - 1);
    numberChoice_->setAccessibleName(tr("Number"));
    auto* kindLabel = new QLabel(tr("&Kind:"), row);
    kindLabel->setBuddy(kindChoice_);
    auto* gradeLabel = new QLabel(tr("G&rade:"), row);
    gradeLabel->setBuddy(gradeChoice_);
    auto* numberLabel = new QLabel(tr("N&umber:"), row);
    numberLabel->setBuddy(numberChoice_);
    const auto add = [&](const QString& caption, auto command) {
        auto* button = new QPushButton(caption, row);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, command] { choose(command); });
        return button;
    };
    const auto kind = [this] { return puzzleKinds[std::size_t(kindChoice_->currentIndex())]; };
    const auto grade = [this] { return puzzleGrades[std::size_t(gradeChoice_->currentIndex())]; };
    randomButton_ = add(tr("At random"), [this, kind, grade] { session_.randomPuzzle(kind(), grade()); });
    randomButton_->setToolTip(tr("A puzzle of the kind and grade chosen, at random"));
    numberButton_ = add(tr("By number"), [this, kind, grade] {
        session_.numberedPuzzle(kind(), grade(), std::uint32_t(numberChoice_->value()));
    });
    numberButton_->setToolTip(tr("The puzzle of the kind, grade and number chosen: the same on every machine"));
    todaysButton_ = add(tr("Today's puzzle"), [this] { session_.todaysPuzzle(); });
    todaysButton_->setToolTip(tr("The same puzzle for every player today"));
    for (QWidget* widget : std::initializer_list<QWidget*>{kindLabel, kindChoice_, gradeLabel, gradeChoice_,
                                                           randomButton_, numberLabel, numberChoice_, numberButton_})
        layout->addWidget(widget);
    layout->addStretch();
    layout->addWidget(todaysButton_);
    return row;
}

QWidget* PuzzleWindow::createAnswerRow()
{
    answerRow_ = new QWidget(this);
    auto* layout = new QHBoxLayout(answerRow_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Your &answer:"), answerRow_);
    answerField_ = new QLineEdit(answerRow_);
    answerField_->setObjectName(QStringLiteral("AnswerField"));
    answerField_->setAccessibleName(tr("Your answer"));
    answerField_->setMaxLength(16);
    answerField_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[ \\t]*[0-9]{0,4}[ \\t]*")), answerField_));
    label->setBuddy(answerField_);
    answerButton_ = new QPushButton(tr("Answer", "a button: judge the code typed"), answerRow_);
    answerButton_->setAutoDefault(false);
    connect(answerField_, &QLineEdit::returnPressed, this, [this] { answerTyped(); });
    connect(answerButton_, &QPushButton::clicked, this, [this] { answerTyped(); });
    layout->addWidget(label);
    layout->addWidget(answerField_);
    layout->addWidget(answerButton_);
    layout->addStretch();
    return answerRow_;
}

QWidget* PuzzleWindow::createResponseButtons()
{
    responseRow_ = new QWidget(this);
    auto* layout = new QGridLayout(responseRow_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("The line picked should have had:"), responseRow_);
    layout->addWidget(label, 0, 0, 1, 7);
    for (std::size_t index = 0; index < possibleAnswers.size(); ++index) {
        const Response response = possibleAnswers[index];
        auto* button = new QPushButton(shown(buttonCaption(response)), responseRow_);
        button->setAutoDefault(false);
        button->setAccessibleName(spoken::responseName(response));
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, response] { answerLine(response); });
        layout->addWidget(button, 1 + int(index) / 7, int(index) % 7);
        responseButtons_[index] = button;
    }
    return responseRow_;
}

QWidget* PuzzleWindow::createButtons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    showAnswerButton_ = new QPushButton(tr("Show the answer"), row);
    showAnswerButton_->setAutoDefault(false);
    connect(showAnswerButton_, &QPushButton::clicked, this, [this] {
        QMessageBox box(QMessageBox::Question, tr("Show the answer"),
                        tr("Show the answer and end this puzzle? It counts as not solved."), QMessageBox::NoButton,
                        this);
        QPushButton* show = box.addButton(tr("Show it"), QMessageBox::YesRole);
        QPushButton* keepPlaying = box.addButton(tr("Keep playing"), QMessageBox::NoRole);
        box.setDefaultButton(keepPlaying);
        box.setEscapeButton(keepPlaying);
        box.exec();
        if (box.clickedButton() == show)
            session_.showAnswer();
    });
    copyResultButton_ = new QPushButton(tr("Copy result"), row);
    copyResultButton_->setAutoDefault(false);
    copyResultButton_->setToolTip(tr("How it went, without the answer") + QStringLiteral(" (")
                                  + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText)
                                  + QLatin1Char(')'));
    connect(copyResultButton_, &QPushButton::clicked, this, [this] { copyResult(); });
    // The field keeps Ctrl+C for what is selected in it while the puzzle goes on.
    auto* copyKey = new QShortcut(QKeySequence::Copy, this);
    connect(copyKey, &QShortcut::activated, this, [this] { copyResult(); });
    copiedLabel_ = new QLabel(tr("Copied"), row);
    copiedLabel_->setObjectName(QStringLiteral("Copied"));
    copiedLabel_->hide();
    statisticsButton_ = new QPushButton(tr("Statistics…"), row);
    statisticsButton_->setAutoDefault(false);
    connect(statisticsButton_, &QPushButton::clicked, this, [this] {
        if (showStatistics_)
            showStatistics_();
    });
    layout->addWidget(showAnswerButton_);
    layout->addWidget(copyResultButton_);
    layout->addWidget(copiedLabel_);
    layout->addStretch();
    layout->addWidget(statisticsButton_);
    return row;
}

QPushButton* PuzzleWindow::responseButton(Response response) const
{
    const auto found = std::ranges::find(possibleAnswers, response);
    return found == possibleAnswers.end() ? nullptr : responseButtons_[std::size_t(found - possibleAnswers.begin())];
}

void PuzzleWindow::choose(const std::function<void()>& command)
{
    if (session_.leavingCountsAsNotSolved()) {
        QMessageBox box(QMessageBox::Question, tr("Another puzzle"),
                        tr("Leave this puzzle for another? It counts as not solved."), QMessageBox::NoButton, this);
        QPushButton* leave = box.addButton(tr("Leave it"), QMessageBox::YesRole);
        QPushButton* keepPlaying = box.addButton(tr("Keep playing"), QMessageBox::NoRole);
        box.setDefaultButton(keepPlaying);
        box.setEscapeButton(keepPlaying);
        box.exec();
        if (box.clickedButton() != leave)
            return;
    }
    command();
}

void PuzzleWindow::answerTyped()
{
    session_.tryCode(answerField_->text().trimmed().toStdString());
    if (!session_.verdict().empty() && session_.tries() > 0 && !session_.lastTryRight())
        answerField_->selectAll();
}

void PuzzleWindow::answerLine(Response response)
{
    answerKeys_.forget();
    session_.tryWrongAnswer(clueList_->currentRow() + 1, response);
}

// In Find the wrong answer the answer keys give the line picked its answer: two digits, the
// bulls then the cows.
bool PuzzleWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && session_.kind() == PuzzleKind::findTheWrongAnswer) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool digit = key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const AnswerKeys::Outcome outcome = answerKeys_.press(digit ? std::optional(key->key() - Qt::Key_0) : std::nullopt);
        if (outcome == AnswerKeys::Outcome::answered)
            session_.tryWrongAnswer(clueList_->currentRow() + 1, answerKeys_.answered());
        if (outcome != AnswerKeys::Outcome::passedOn)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PuzzleWindow::copyResult()
{
    const std::string result = session_.sharedResult();
    if (result.empty())
        return;
    QApplication::clipboard()->setText(shown(result));
    copiedLabel_->show();
}

void PuzzleWindow::recordPuzzlesIn(std::shared_ptr<PuzzleStatisticsRecorder> recorder)
{
    recorder_ = std::move(recorder);
    session_.recordPuzzlesIn(*recorder_);
    refresh();
}

void PuzzleWindow::keepPuzzlesIn(std::unique_ptr<PuzzleStore> keeper,
                                 const std::optional<std::variant<PuzzleRecord, std::string>>& kept)
{
    keeper_ = std::move(keeper);
    if (kept) {
        const auto* record = std::get_if<PuzzleRecord>(&*kept);
        if (record == nullptr) {
            session_.keptPuzzleLost(std::get<std::string>(*kept));
        } else if (!session_.resume(*record)) {
            // Kept aside, as a puzzle that cannot be read is, so that the next puzzle does not
            // write over it.
            keeper_->keepAside();
            session_.keptPuzzleLost(text(tr("it is not a puzzle of this program")));
        }
    }
    session_.keepPuzzlesIn(*keeper_);
}

void PuzzleWindow::actAsTheProgram(const ProgramDescription& program)
{
    const QString title = QString::fromUtf8(program.title);
    setWindowIcon(programIcon(program.iconColour));
    programMenu_.addHelp(title);
    quitAction_ = programMenu_.add("Quit", {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { close(); });
    programMenu_.addMenuKey();
    show();
}

void PuzzleWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (programMenu_.empty())
        return QDialog::contextMenuEvent(event);
    programMenu_.open(event->globalPos());
}

void PuzzleWindow::refresh()
{
    if (std::optional<PuzzleWork> work = session_.puzzleWork())
        making_.setFuture(QtConcurrent::run(std::move(*work)));
    const PuzzleSessionTexts texts = textsInLanguage();
    const bool codeAnswer = session_.kind() != PuzzleKind::findTheWrongAnswer;
    headingLabel_->setText(shown(session_.heading(texts)));
    taskLabel_->setText(session_.making() ? shown(texts.making) : shown(session_.task(texts)));
    answerRow_->setVisible(codeAnswer);
    responseRow_->setVisible(!codeAnswer);
    answerField_->setEnabled(session_.canTry());
    answerButton_->setEnabled(session_.canTry());
    for (QPushButton* button : responseButtons_)
        button->setEnabled(session_.canTry());
    showAnswerButton_->setEnabled(session_.canShowAnswer());
    copyResultButton_->setEnabled(session_.over());
    if (!session_.over())
        copiedLabel_->hide();
    const std::string verdict = session_.verdict(texts);
    verdictLabel_->setText(shown(verdict));
    if (verdict != shownVerdict_ && !verdict.empty())
        announce(verdictLabel_);
    shownVerdict_ = verdict;
    noteLabel_->setText(shown(session_.note(texts)));
    noteLabel_->setVisible(!noteLabel_->text().isEmpty());
    triesLabel_->setText(session_.solved() ? tr("Solved in %n try(ies).", nullptr, session_.tries())
                                           : tr("%n try(ies) so far.", nullptr, session_.tries()));
    showClues();
    showProof();
    board_->showSession();
    if (session_.over() && focusWidget() != copyResultButton_)
        copyResultButton_->setFocus(Qt::TabFocusReason);
    else if (!session_.over() && codeAnswer && session_.canTry() && !answerField_->hasFocus())
        answerField_->setFocus();
    else if (!session_.over() && !codeAnswer && session_.canTry() && focusWidget() == nullptr)
        clueList_->setFocus();
}

void PuzzleWindow::showClues()
{
    const std::vector<std::string> clues = session_.clueTexts(textsInLanguage());
    if (clues == listedClues_)
        return;
    clueList_->clear();
    // Numbered as the verdicts name them; a screen reader tells the place in the list itself.
    for (const std::string& clue : clues) {
        auto* item = new QListWidgetItem(tr("%1. %2", "a clue's number, the clue").arg(clueList_->count() + 1).arg(shown(clue)),
                                         clueList_);
        item->setData(Qt::AccessibleTextRole, shown(clue));
    }
    listedClues_ = clues;
    // The lines are what the player picks from in Find the wrong answer.
    if (!clues.empty() && session_.kind() == PuzzleKind::findTheWrongAnswer && session_.canTry())
        clueList_->setFocus();
    const PuzzleChoice& choice = session_.choice();
    kindChoice_->setCurrentIndex(int(choice.kind));
    gradeChoice_->setCurrentIndex(int(choice.grade));
    numberChoice_->setValue(int(choice.number));
}

void PuzzleWindow::showProof()
{
    const std::optional<ProofTree>& proof = session_.proofShown();
    proofTree_->setVisible(proof.has_value());
    // A proof shows from the answer that brought it until the next puzzle.
    auto key = std::tuple(session_.heading(), session_.tries(), session_.over(), proof.has_value());
    if (key == shownProof_)
        return;
    proofTree_->clear();
    shownProof_ = std::move(key);
    if (!proof)
        return;
    const PuzzleSessionTexts texts = textsInLanguage();
    auto* root = new QTreeWidgetItem(proofTree_, {tr("Guess %1").arg(shown(proof->guess.text().utf8()))});
    addBranches(root, *proof, texts);
    root->setExpanded(true);
}

// "After 1 bull, 2 cows: 3 codes (5071 5017 0157), then 5071", each with the branches of the guess
// that follows.
void PuzzleWindow::addBranches(QTreeWidgetItem* item, const ProofTree& tree, const PuzzleSessionTexts& texts)
{
    for (const ProofBranch& branch : tree.branches) {
        QStringList codes;
        for (Code code : branch.codesLeft)
            codes << shown(code.text().utf8());
        const QString line = tr("After %1: %2 (%3), then %4", "an answer, the codes left, those codes, the next guess")
                                 .arg(shown(texts.answerWords(branch.response)),
                                      shown(texts.codes(int(branch.codesLeft.size()))), codes.join(QLatin1Char(' ')),
                                      shown(branch.next.guess.text().utf8()));
        auto* child = new QTreeWidgetItem(item, {line});
        addBranches(child, branch.next, texts);
    }
}

PuzzleWindow* openPuzzles(QWidget* opener, const ProgramDescription& program, RandomSource& random)
{
    auto* window = new PuzzleWindow(opener, program, random);
    if (opener == nullptr)
        window->actAsTheProgram(program);
    const auto puzzles = std::make_shared<PuzzleStatisticsStore>(PuzzleStatisticsStore::forProgram(program).filePath());
    window->recordPuzzlesIn(puzzles);
    auto store = std::make_unique<PuzzleStore>(PuzzleStore::forProgram(program).filePath());
    const std::optional<KeptPuzzleLoading> kept = store->kept();
    window->keepPuzzlesIn(std::move(store), kept);
    const auto games = std::make_shared<PlayerStatisticsStore>(PlayerStatisticsStore::forProgram(program).filePath());
    window->onShowStatistics([window, games, puzzles, set = program.rules.codeSet, title = QString::fromUtf8(program.title)] {
        showPlayerStatistics(window, set, title, *games, localClock().today(), puzzles.get());
    });
    return window;
}

QDialog* showPuzzles(QWidget* opener, const ProgramDescription& program, RandomSource& random)
{
    if (PuzzleWindow* open = puzzleWindowOf(opener))
        return openBeside(open, opener, open->size(), open->minimumSize());
    return openPuzzles(opener, program, random);
}

PuzzleWindow* puzzleWindowOf(QWidget* opener)
{
    return existingDialog<PuzzleWindow>(opener, QLatin1StringView(PuzzleWindow::windowName));
}

} // namespace quaddig
