#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QWidget>

namespace quaddig {

// The program's own commands in a window that stands for the program alone (Guess my code, the
// puzzles or the duel started from the command line): actions of the window in the game's own
// words and keys, and the menu that the menu key, Shift+F10 and a right click open, with its last
// entry, Quit, set apart.
class ProgramMenu {
public:
    explicit ProgramMenu(QWidget& window) : window_(window) {}

    // An action of the window, named in the game's words; the menu lists them in the order added.
    template <typename Command>
    QAction* add(const char* text, const QList<QKeySequence>& keys, Command command)
    {
        QAction* action = actionOfTheGame(text, keys);
        QObject::connect(action, &QAction::triggered, &window_, command);
        entries_.push_back(action);
        return action;
    }
    // "How to play…" (F1) and "About `title`…", which every such menu starts with; the first.
    QAction* addHelp(const QString& title);
    // The action of the menu key and Shift+F10, which opens the menu at the focus.
    QAction* addMenuKey();

    bool empty() const { return entries_.isEmpty(); }
    void open(QPoint globalPoint);

private:
    QAction* actionOfTheGame(const char* text, const QList<QKeySequence>& keys);

    QWidget& window_;
    QList<QAction*> entries_;
};

} // namespace quaddig
