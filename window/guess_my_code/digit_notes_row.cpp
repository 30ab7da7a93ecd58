/*
 * Ten digit buttons and ten Alt shortcuts are made once, and a button and its shortcut call the
 * same callback with their digit. The row keeps no notes of its own: a click leaves the marks as
 * they are until showNotesOf reads the session again, so that call must follow a change of note.
 * It then works out text, font, colours and spoken name afresh for each digit.
 */
#include "digit_notes_row.h"

#include "codebreaking/code_breaking_session.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>

namespace quaddig {
namespace {

QString markOf(DigitNote note)
{
    return note == DigitNote::inCode  ? QStringLiteral("\u2713")
        : note == DigitNote::notInCode ? QStringLiteral("\u2717")
                                       : QString();
}

} // namespace

DigitNotesRow::DigitNotesRow(QWidget* window, std::function<void(int)> moveNoteOn) : QWidget(window)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Digits:"), this));
    for (int digit = 0; digit <= 9; ++digit) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Digit%1").arg(digit));
        button->setMinimumWidth(34);
        connect(button, &QToolButton::clicked, this, [moveNoteOn, digit] { moveNoteOn(digit); });
        // The key values from Key_0 to Key_9 are consecutive, so digit 7 gives Alt+7. The window
        // owns the shortcut, not the row, so hiding the row does not switch it off.
        auto* key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + digit)), window);
        // With the row as context, this connection ends with the row, even if the window and its
        // shortcut live on.
        connect(key, &QShortcut::activated, this, [moveNoteOn, digit] { moveNoteOn(digit); });
        buttons_[std::size_t(digit)] = button;
        layout->addWidget(button);
    }
    layout->addStretch();
}

// A digit proved in the code stands out in green; one proved absent fades, so that it never reads
// as emphasis; a note that the proof contradicts is flagged in red.
void DigitNotesRow::showNotesOf(const CodeBreakingSession& session)
{
    setVisible(session.digitNotesShown());
    if (!session.digitNotesShown())
        return;
    const std::array<DigitProof, 10> proved = session.digitProofsShown();
    for (int digit = 0; digit <= 9; ++digit) {
        QToolButton* button = buttons_[std::size_t(digit)];
        const DigitNote note = session.digitNotes().of(digit);
        const DigitProof proof = proved[std::size_t(digit)];
        const bool contradicted = session.noteContradictsProof(digit);
        // A 7 noted as absent against the proof reads as 7, a cross and an exclamation mark.
        button->setText(QString::number(digit) + markOf(note) + (contradicted ? QStringLiteral("!") : QString()));
        QFont font = button->font();
        font.setStrikeOut(note == DigitNote::notInCode);
        font.setBold(proof == DigitProof::inCode);
        button->setFont(font);
        // Background and text colour are set together, so the digit stays readable whatever text
        // colour the theme has. An unproved digit gets an empty style, which clears the colours
        // left by an earlier call.
        QString style = proof == DigitProof::inCode  ? QStringLiteral("background-color: #b8e6b8; color: #000000;")
            : proof == DigitProof::notInCode         ? QStringLiteral("background-color: #f4f4f4; color: #9a9a9a;")
                                                     : QString();
        if (contradicted)
            style += QStringLiteral(" border: 2px solid #c00000;");
        button->setStyleSheet(style);
        const QString noted = note == DigitNote::inCode ? tr("your note: in the code")
            : note == DigitNote::notInCode              ? tr("your note: not in the code")
                                                        : tr("no note");
        QString provedText = proof == DigitProof::inCode ? tr("; the scores prove it is in the code")
            : proof == DigitProof::notInCode             ? tr("; the scores prove it is not in the code")
                                                         : QString();
        if (contradicted)
            provedText += tr(", against your note");
        // The two texts go in through one call of arg, so a percent sign and number inside the
        // first could not be taken for the place of the second.
        button->setToolTip(
            tr("%1: %2%3", "a digit, the player's note, what the scores prove").arg(digit).arg(noted, provedText));
        button->setAccessibleName(button->toolTip());
    }
}

} // namespace quaddig
