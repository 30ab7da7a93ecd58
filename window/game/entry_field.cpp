#include "entry_field.h"

#include "core/short_text.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QValidator>

#include <algorithm>
#include <string>

namespace quaddig {
namespace {

// Qt's own text of the paste command in the field's menu, which Qt's translations give in the
// player's language; not a text of this program's translations.
constexpr char qtPasteText[] = "&Paste";

int characterCount(const QString& text)
{
    return int(text.toStdU32String().size());
}

// The C0 and C1 control characters and DEL: a line break or a tab copied along with a code has
// no place in a one-line secret.
bool isControlCharacter(char32_t character)
{
    return character < U' ' || (character >= U'\x7f' && character < U'\xa0');
}

std::u32string withoutControlCharacters(std::u32string text)
{
    std::erase_if(text, isControlCharacter);
    return text;
}

// Refuses any change that would leave more than four characters, or a control character, as a
// text dropped on the field could. A refused change leaves the text and its undo history as they
// were.
class FourCharacterValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        const std::u32string characters = input.toStdU32String();
        const bool fits = characters.size() <= std::size_t(ShortText::maxLength);
        return fits && std::ranges::none_of(characters, isControlCharacter) ? Acceptable : Invalid;
    }
};

} // namespace

EntryField::EntryField(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    setValidator(new FourCharacterValidator(this));
}

void EntryField::keyPressEvent(QKeyEvent* event)
{
    if (event != QKeySequence::Paste)
        return QLineEdit::keyPressEvent(event);
    pasteWhatFits(QClipboard::Clipboard);
    event->accept();
}

void EntryField::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection())
        return QLineEdit::mouseReleaseEvent(event);
    deselect();
    pasteWhatFits(QClipboard::Selection);
    event->accept();
}

void EntryField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) != QLineEdit::tr(qtPasteText))
            continue;
        action->disconnect();
        connect(action, &QAction::triggered, this, [this] { pasteWhatFits(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void EntryField::pasteWhatFits(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const int room = ShortText::maxLength - characterCount(text()) + characterCount(selectedText());
    const std::u32string pasted = withoutControlCharacters(QApplication::clipboard()->text(mode).toStdU32String());
    closeUndoStep();
    insert(QString::fromStdU32String(pasted.substr(0, std::size_t(std::max(room, 0)))));
    closeUndoStep();
}

// The field closes the undo step at hand whenever its cursor moves: it moves away and back.
void EntryField::closeUndoStep()
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = selectionLength();
    setCursorPosition(start == 0 ? int(text().size()) : 0);
    setSelection(start, length);
}

} // namespace quaddig
