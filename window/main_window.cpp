#include "main_window.h"

#include "fonts.h"
#include "program_icon.h"

#include "display/palette.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QValidator>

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

constexpr int entryLength = 4;

int characterCount(const QString& text)
{
    return int(text.toStdU32String().size());
}

// Refuses any change that would leave more than four characters, as a maximum length does, but
// counts characters rather than UTF-16 units. A refused change leaves the text and its undo
// history as they were.
class FourCharacterValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        return characterCount(input) > entryLength ? Invalid : Acceptable;
    }
};

// The entry field: a paste inserts as many of the pasted characters as fit, where the validator
// alone would refuse the whole paste.
class EntryField final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event != QKeySequence::Paste)
            return QLineEdit::keyPressEvent(event);
        pasteWhatFits(QClipboard::Clipboard);
        event->accept();
    }

    // The middle button pastes the selection at the cursor, as in any QLineEdit.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection())
            return QLineEdit::mouseReleaseEvent(event);
        deselect();
        pasteWhatFits(QClipboard::Selection);
        event->accept();
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        QMenu* menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) != QLineEdit::tr("&Paste"))
                continue;
            action->disconnect();
            connect(action, &QAction::triggered, this, [this] { pasteWhatFits(QClipboard::Clipboard); });
        }
        menu->popup(event->globalPos());
    }

private:
    void pasteWhatFits(QClipboard::Mode mode)
    {
        if (isReadOnly())
            return;
        const int room = entryLength - characterCount(text()) + characterCount(selectedText());
        const std::u32string pasted = QApplication::clipboard()->text(mode).toStdU32String();
        closeUndoStep();
        insert(QString::fromStdU32String(pasted.substr(0, std::size_t(std::max(room, 0)))));
        closeUndoStep();
    }

    // A paste is an undo step of its own, as in any QLineEdit. The field closes the step at
    // hand whenever its cursor moves: it moves away and back.
    void closeUndoStep()
    {
        const int start = hasSelectedText() ? selectionStart() : cursorPosition();
        const int length = selectionLength();
        setCursorPosition(start == 0 ? int(text().size()) : 0);
        setSelection(start, length);
    }
};

} // namespace

MainWindow::MainWindow(const ProgramDescription& program, RandomSource& random, std::function<void()> quit)
    : quit_(std::move(quit)),
      game_(program.rules, random),
      canvas_(pictureSize, palette::silver),
      screen_(game_, canvas_)
{
    setWindowTitle(QString::fromUtf8(program.title));
    setWindowIcon(programIcon(program.iconColour));
    setFont(sansSerifFont(windowFontHeight, true));
    setAttribute(Qt::WA_OpaquePaintEvent);
    move(windowPosition);
    resize(windowSize);
    createControls();
    installEscapeFilter();
    newGameButton_->setEnabled(false);
}

QPushButton* MainWindow::addButton(const char* name, const QString& caption, int top, int captionHeight)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(QRect(QPoint(buttonLeft, top), buttonSize));
    button->setFont(sansSerifFont(captionHeight, true));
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
        if (number == victoryButton)
            connect(button, &QPushButton::clicked, this, [this] { screen_.victory(); showDrawing(); });
        else
            connect(button, &QPushButton::clicked, this, [this, response] { answer(response); });
        responseButtons_[std::size_t(number - 1)] = button;
    }

    newGameButton_ = addButton("Button15", QStringLiteral("New game"), 104, commandCaptionHeight);
    connect(newGameButton_, &QPushButton::clicked, this, &MainWindow::newGame);

    entryField_ = new EntryField(placeholderSecret, this);
    entryField_->setObjectName(QStringLiteral("Edit1"));
    entryField_->setGeometry(840, 67, 81, 28);
    entryField_->setValidator(new FourCharacterValidator(entryField_));

    randomButton_ = addButton("Button16", QStringLiteral("Random"), 584, commandCaptionHeight);
    connect(randomButton_, &QPushButton::clicked, this, &MainWindow::drawRandomSecret);

    customToggle_ = addButton("Button17", customOffCaption, 32, commandCaptionHeight);
    connect(customToggle_, &QPushButton::clicked, this, &MainWindow::toggleCustomMode);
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

void MainWindow::paintEvent(QPaintEvent* event)
{
    // The first paint starts the first game; every paint after it shows the picture as it is.
    if (!firstGameStarted_) {
        firstGameStarted_ = true;
        screen_.bk3();
        const QRegion drawn = canvas_.takeDrawnArea() & rect();
        if (!(drawn - event->region()).isEmpty())
            update(drawn);
    }
    QPainter painter(this);
    painter.drawImage(event->rect(), canvas_.image(), event->rect());
    // An enlarged window reaches past the picture: the rest is the window's silver background.
    for (const QRect& uncovered : event->region() - canvas_.image().rect())
        painter.fillRect(uncovered, QColor::fromRgb(palette::silver.pixel()));
}

void MainWindow::answer(Response response)
{
    screen_.answer(response);
    showDrawing();
}

void MainWindow::newGame()
{
    screen_.newGame(ShortText(entryField_->text().toStdU32String()));
    showDrawing();
}

void MainWindow::drawRandomSecret()
{
    const ShortText secret = screen_.drawRandomSecret();
    entryField_->setText(QString::fromStdU32String(secret.characters()));
    newGameButton_->setEnabled(true);
    entryField_->setEnabled(true);
    customToggle_->setText(customOffCaption);
}

void MainWindow::toggleCustomMode()
{
    game_.toggleCustomMode();
    const bool customMode = game_.state().customMode;
    if (customMode)
        entryField_->setText(placeholderSecret);
    newGameButton_->setEnabled(true);
    customToggle_->setText(customMode ? customOnCaption : customOffCaption);
    entryField_->setEnabled(!customMode);
}

void MainWindow::showDrawing()
{
    const QRegion drawn = canvas_.takeDrawnArea();
    if (!drawn.isEmpty())
        update(drawn);
}

} // namespace quaddig
