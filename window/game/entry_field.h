#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace quaddig {

// The entry field for a secret: at most four characters, counted as characters rather than UTF-16
// units. A fifth typed character is refused, as a maximum length refuses it, and the text keeps
// its undo history; a paste drops control characters, such as a line break, and inserts as many
// of the other pasted characters as fit, where a maximum length alone would refuse the whole paste.
class EntryField final : public QLineEdit {
public:
    EntryField(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The middle button pastes the selection at the cursor, as in any QLineEdit.
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void pasteWhatFits(QClipboard::Mode mode);
    // A paste is an undo step of its own, as in any QLineEdit.
    void closeUndoStep();
};

} // namespace quaddig
