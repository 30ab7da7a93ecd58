/*
 * Actions belong to the window, so their keys work while the menu is closed. Those made through
 * add() also join entries_, which open() shows in order with the last below a separator, so the
 * entry to be set apart must be added last.
 */
#include "program_menu.h"

#include "window/dialogs/help.h"

#include <QCoreApplication>
#include <QMenu>

namespace quaddig {

QAction* ProgramMenu::actionOfTheGame(const char* text, const QList<QKeySequence>& keys)
{
    auto* action = new QAction(QCoreApplication::translate("MainWindow", text), &window_);
    action->setShortcuts(keys);
    window_.addAction(action);
    return action;
}

QAction* ProgramMenu::addHelp(const QString& title)
{
    QWidget* window = &window_;
    QAction* howToPlay = add("How to play…", QKeySequence::keyBindings(QKeySequence::HelpContents),
                             [window] { showHowToPlay(window); });
    QAction* about = add("About %1…", {}, [window, title] { showAbout(window, title); });
    // The title goes in after translation, because the lookup needs the text with its %1.
    about->setText(about->text().arg(title));
    return howToPlay;
}

QAction* ProgramMenu::addMenuKey()
{
    // Made without add(), so the menu does not list the action that opens it.
    QAction* action = actionOfTheGame("Menu", {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    QObject::connect(action, &QAction::triggered, &window_, [this] {
        QWidget* focused = window_.focusWidget() != nullptr ? window_.focusWidget() : &window_;
        open(focused->mapToGlobal(focused->rect().center()));
    });
    return action;
}

void ProgramMenu::open(QPoint globalPoint)
{
    if (entries_.isEmpty())
        return;
    QMenu menu(&window_);
    menu.addActions(entries_.mid(0, entries_.size() - 1));
    menu.addSeparator();
    menu.addAction(entries_.last());
    menu.exec(globalPoint);
}

} // namespace quaddig
