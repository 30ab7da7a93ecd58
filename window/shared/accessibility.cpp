/*
 * Puts the game into words for assistive technology: texts for the controls, and an accessible
 * child of the window that stands for the board and the log. Constructing an AccessibleBoard
 * replaces the window's accessible interface with one that appends the board after Qt's own
 * children. A reader's query reaches the board's interface through it and ends in description()
 * and logText(), which read the session afresh at each call. Nothing here watches the session:
 * announceChange() has to be called after a change, and it compares both texts with those it last
 * announced to choose the events to send.
 */
#include "accessibility.h"

#include "game_texts.h"
#include "window_scale.h"

#include "core/game_state.h"
#include "display/game_log.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace quaddig {
namespace spoken {
namespace {

// The context of the spoken texts for the translators.
class Spoken {
    Q_DECLARE_TR_FUNCTIONS(Spoken)

public:
    // The count fills %n and also picks the plural form from the loaded translation; with none
    // loaded, the text keeps its "(s)".
    static QString bulls(int count) { return tr("%n bull(s)", nullptr, count); }
    static QString cows(int count) { return tr("%n cow(s)", nullptr, count); }
};

} // namespace

QString responseName(Response response)
{
    return Spoken::tr("%1, %2", "bulls, then cows").arg(Spoken::bulls(response.bulls), Spoken::cows(response.cows));
}

QString responseDescription(Response response)
{
    return Spoken::tr("Answers the guess: %1 in the right place, %2 in the wrong place")
        .arg(Spoken::tr("%n right digit(s)", nullptr, response.bulls),
             Spoken::tr("%n digit(s)", nullptr, response.cows));
}

QString responseToolTip(Response response)
{
    // The index is the number of bulls, so the order of the entries matters. Nothing checks the
    // range: bulls and cows must both lie between 0 and 4.
    const QString inPlace[] = {
        Spoken::tr("no digit in its place"),
        Spoken::tr("one digit in its place"),
        Spoken::tr("two digits in their places"),
        Spoken::tr("three digits in their places"),
        Spoken::tr("all four digits in their places"),
    };
    const QString elsewhere[] = {
        Spoken::tr("none elsewhere"),
        Spoken::tr("one elsewhere"),
        Spoken::tr("two elsewhere"),
        Spoken::tr("three elsewhere"),
        Spoken::tr("all four elsewhere"),
    };
    QString meaning;
    // The order of the tests matters: no bulls and no cows must be caught before the test for no
    // bulls alone, which would say "none in its place, none elsewhere". One bull and two cows fall
    // through to the last branch, which joins inPlace[1] and elsewhere[2].
    if (response.bulls == 4)
        meaning = Spoken::tr("the guess is the secret");
    else if (response.bulls == 0 && response.cows == 0)
        meaning = Spoken::tr("no digit of the guess is in the secret");
    else if (response.bulls == 0)
        meaning = Spoken::tr("none in its place, %1", "the digits elsewhere").arg(elsewhere[response.cows]);
    else
        meaning = Spoken::tr("%1, %2", "the digits in place, then those elsewhere")
                      .arg(inPlace[response.bulls], elsewhere[response.cows]);
    return Spoken::tr("%1: %2", "the answer, then what it means").arg(responseName(response), meaning);
}

QString victoryDescription()
{
    return Spoken::tr("Answers that the guess is the secret: the program writes Victory");
}

QString entryFieldName()
{
    return Spoken::tr("Secret");
}

QString entryFieldDescription()
{
    // The placeholder comes from the program's constant, so that translations need not repeat it.
    return Spoken::tr("Up to four characters that New game scores the guesses against; "
                      "%1 while only you know the secret")
        .arg(QString::fromStdU32String(std::u32string(placeholderSecret)));
}

QString customToggleDescription()
{
    return Spoken::tr("Custom on: the secret is only in your head and the log shows your answers. "
                      "Custom off: the log shows each guess's score against the secret");
}

QString newGameDescription()
{
    return Spoken::tr("Starts a new game with the secret in the entry field");
}

QString randomDescription()
{
    return Spoken::tr("Draws a secret at random into the entry field and switches custom mode off; "
                      "the game goes on");
}

} // namespace spoken

namespace {

// The board with the log beside it, in screen coordinates: the window from the board's top-left
// corner on, the controls included.
QRect boardAndLogArea(const QWidget& window)
{
    // Scaled to the window's pixels first, since mapToGlobal() only moves a point and does not
    // scale it.
    const QPoint boardCorner = WindowScale::of(window).toWindow(QPoint(10, 10));
    // A QRect made of two points includes both, so the last column of a window 300 pixels wide is
    // 299.
    const QPoint lastPixel(window.width() - 1, window.height() - 1);
    return QRect(window.mapToGlobal(boardCorner), window.mapToGlobal(lastPixel));
}

// The board's interface: read-only text, the log, with the state of the game as its description.
class BoardInterface final : public QAccessibleObject, public QAccessibleTextInterface {
public:
    BoardInterface(AccessibleBoard* board, QWidget* window) : QAccessibleObject(board), board_(board), window_(window)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The class has two bases, and the caller takes the untyped pointer for the text
        // interface: the cast gives the address of that base, which a plain "this" would not.
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }
    // Must agree with WindowInterface::child(), so that a reader can walk down to the board and
    // back up.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QRect rect() const override { return window_ ? boardAndLogArea(*window_) : QRect(); }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.multiLine = true;
        // The board has no widget of its own, so it counts as visible just when the window is.
        state.invisible = window_ == nullptr || !window_->isVisible();
        return state;
    }
    QString text(QAccessible::Text type) const override
    {
        if (board_ == nullptr)
            return {};
        switch (type) {
        case QAccessible::Name:
            return AccessibleBoard::name();
        case QAccessible::Description:
            return board_->description();
        case QAccessible::Value:
            return board_->logText();
        default:
            return {};
        }
    }

    // The text: the log, which the reader cannot select or edit.
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: 5 to 9 gives the four characters from 5 on. Offsets count
        // QString's UTF-16 units, as characterCount() does.
        return logText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(logText().size()); }
    // Both offsets are set even though nothing is selected, so that the caller gets defined
    // values.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString logText() const { return board_ ? board_->logText() : QString(); }

    // Both pointers turn null when their object is destroyed, so the methods that read through
    // them test them first.
    QPointer<AccessibleBoard> board_;
    QPointer<QWidget> window_;
};

// The window's interface as Qt gives it, with the board as its last child.
class WindowInterface final : public QAccessibleWidget {
public:
    WindowInterface(QWidget* window, QAccessible::Role role, AccessibleBoard* board)
        : QAccessibleWidget(window, role), board_(board)
    {
    }

    // childCount(), child() and indexOfChild() must agree: with 20 children from Qt, the count is
    // 21 and the board has index 20.
    int childCount() const override { return QAccessibleWidget::childCount() + (board_ ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        // The base class's count is meant here: this class's own includes the board, and no valid
        // index would equal it.
        if (board_ && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(board_);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (board_ && child != nullptr && child->object() == board_)
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The controls are asked first because the board's rectangle covers them too; asked first,
        // the board would hide them from a reader that explores by position.
        if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y))
            return control;
        QAccessibleInterface* board = board_ ? QAccessible::queryAccessibleInterface(board_) : nullptr;
        return board != nullptr && board->rect().contains(x, y) ? board : nullptr;
    }

private:
    QPointer<AccessibleBoard> board_;
};

} // namespace

// The window owns the board as its QObject parent. The session is kept by reference and must
// outlive the board.
AccessibleBoard::AccessibleBoard(const GameSession& session, QWidget* window)
    : QObject(window), window_(window), session_(session)
{
    // Qt gives the window the interface of a plain widget, which knows only child widgets: ours
    // replaces it, keeping its role.
    QAccessibleInterface* standard = QAccessible::queryAccessibleInterface(window);
    // Read before the standard interface is deleted below.
    const QAccessible::Role role = standard != nullptr ? standard->role() : QAccessible::Client;
    if (standard != nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(standard));
    // Registering hands the interface over to Qt, which deletes it; nothing here keeps the
    // pointer.
    QAccessible::registerAccessibleInterface(new WindowInterface(window, role, this));
    QAccessible::registerAccessibleInterface(new BoardInterface(this, window));
}

QString AccessibleBoard::name()
{
    return tr("Board and log");
}

QString AccessibleBoard::description() const
{
    // No text on the picture means that no game has started, so the state is not read.
    const std::vector<PlacedText> texts = session_.screen().picture().texts();
    if (texts.empty())
        return tr("The first game starts when the window shows");
    const GameState& state = session_.game().state();
    QString description = tr("Guess %1: %2.", "the guess's number and its code")
                              .arg(state.turnIndex + 1)
                              .arg(QString::fromStdString(state.guess.text().utf8()));
    const QString inPlay = tr("%n code(s) in play", nullptr, state.survivorCount);
    // With no code left the count alone would not help, so the reason for the contradiction
    // follows it.
    if (state.survivorCount == 0) {
        const std::string contradiction = session_.contradiction(GameTexts::likelyFixes());
        description +=
            u' ' + tr("%1: %2", "no code in play, then why").arg(inPlay, QString::fromStdString(contradiction));
    } else {
        description += u' ' + inPlay;
    }
    // Looked up among the texts on the picture, so that Victory is spoken once it is written
    // there: "Guess 3: 1234. 1 code in play. Victory!"
    const bool victoryWritten =
        std::ranges::any_of(texts, [](const PlacedText& text) { return text.text == victoryText; });
    // After a sentence that ends in its own full stop, Victory follows without another.
    if (victoryWritten)
        description += description.endsWith(u'.') ? tr(" Victory!") : tr(". Victory!");
    return description;
}

QString AccessibleBoard::logText() const
{
    QStringList lines;
    for (const std::string& line : session_.screen().logLines())
        lines << QString::fromStdString(line);
    // No line break follows the last line, so a line added later arrives with its break in front.
    return lines.join(QLatin1Char('\n'));
}

void AccessibleBoard::announceChange()
{
    const QString description = this->description();
    if (description != announcedDescription_) {
        announcedDescription_ = description;
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    const QString log = logText();
    if (log != announcedLog_) {
        // A log that only grew is sent as an insertion, so that the reader can speak just the new
        // part: from "A" to "A\nB", "\nB" is inserted at offset 1. The first log extends the empty
        // text and goes out whole at offset 0.
        if (log.startsWith(announcedLog_)) {
            QAccessibleTextInsertEvent event(this, int(announcedLog_.size()), log.mid(announcedLog_.size()));
            QAccessible::updateAccessibility(&event);
        } else {
            // A log that was shortened or rewritten, as its old text no longer begins it, replaces
            // the old one from offset 0.
            QAccessibleTextUpdateEvent event(this, 0, announcedLog_, log);
            QAccessible::updateAccessibility(&event);
        }
        announcedLog_ = log;
    }
}

} // namespace quaddig
