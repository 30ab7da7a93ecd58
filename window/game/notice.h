#pragma once

#include <QCoreApplication>
#include <QFrame>
#include <QRect>
#include <QString>

#include <functional>

class QLabel;
class QVBoxLayout;
class QPushButton;

namespace quaddig {

// A small window beside the game's window that tells the player something at once, with a button
// or two to act on it. It belongs to the game's window: a tool window without a frame, transient
// for it, so that a window manager keeps it with that window, above it and below whatever other
// program stands over it. It appears without taking the focus from the game, so that the keys keep
// acting where they did; F6 takes the keyboard there and back again (Escape also goes back).
// Screen readers hear it as an alert when it appears.
class Notice final : public QFrame {
    Q_DECLARE_TR_FUNCTIONS(Notice)

public:
    Notice(QWidget* gameWindow, const QString& name);

    void setText(const QString& text);
    QString text() const;
    // Replaces the buttons above the close button, one a row; each calls its action when clicked.
    void setActions(const std::vector<std::pair<QString, std::function<void()>>>& actions);
    QPushButton* actionButton(int index) const;
    QPushButton* closeButton() const { return closeButton_; }
    // Shows the notice beside the game's window, level with `anchor` (a rectangle of the game's
    // window), on the screen and off the game's window where the screen has room.
    void showBeside(QRect anchor);
    // The keyboard to the notice, on its first button, and back to the game's window, on the control
    // that had the focus.
    void takeFocus();
    void giveFocusBack();

protected:
    bool event(QEvent* event) override;

private:
    QWidget* gameWindow_;
    QLabel* label_;
    QVBoxLayout* actions_;
    QPushButton* closeButton_;
    // The player asked for the keyboard here; the notice active otherwise hands it back.
    bool keyboardAsked_ = false;
};

} // namespace quaddig
