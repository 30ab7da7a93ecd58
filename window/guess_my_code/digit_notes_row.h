#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <functional>

class QToolButton;

namespace quaddig {

class CodeBreakingSession;

// "Digits:" and a button for each digit, on which the player keeps a note of whether the digit is
// in the code; a click or Alt and the digit moves the note on (the guess field keeps the digits
// themselves). Each button shows the note and what the scores prove of the digit, in words too,
// for its tooltip and a screen reader.
class DigitNotesRow final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CodeBreakingWindow)

public:
    // `moveNoteOn` is called with the digit; Alt and the digit work anywhere in `window`.
    DigitNotesRow(QWidget* window, std::function<void(int)> moveNoteOn);

    QToolButton* button(int digit) const { return buttons_[std::size_t(digit)]; }

    // Shows the notes and proofs of `session`, or hides the row while its notes are off.
    void showNotesOf(const CodeBreakingSession& session);

private:
    std::array<QToolButton*, 10> buttons_{};
};

} // namespace quaddig
