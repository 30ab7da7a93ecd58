#include "notice.h"

#include "window/shared/dialog_placement.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>


namespace quaddig {
namespace {

constexpr int noticeWidth = 320;

// A tool window that a window manager keeps with the game's window. The offscreen platform, which
// the tests without a display use, activates every window that it shows but a tooltip, whatever
// Qt::WA_ShowWithoutActivating asks; there a tooltip's type keeps the focus where it is.
Qt::WindowFlags noticeFlags()
{
    const bool activatesEveryWindow = QGuiApplication::platformName() == QLatin1StringView("offscreen");
    return (activatesEveryWindow ? Qt::ToolTip : Qt::Tool) | Qt::FramelessWindowHint;
}

} // namespace

Notice::Notice(QWidget* gameWindow, const QString& name)
    : QFrame(gameWindow, noticeFlags()),
      gameWindow_(gameWindow),
      label_(new QLabel(this)),
      actions_(new QVBoxLayout),
      closeButton_(new QPushButton(tr("Close"), this))
{
    setObjectName(name);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setToolTip(tr("F6 from the game comes here; F6 or Escape goes back."));
    label_->setWordWrap(true);
    label_->setFixedWidth(noticeWidth);
    label_->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    // As large as the wrapped text and the buttons need, whatever they say.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(label_);
    layout->addLayout(actions_);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(closeButton_);
    layout->addLayout(closing);
    closeButton_->setFocusPolicy(Qt::TabFocus);
    connect(closeButton_, &QPushButton::clicked, this, [this] {
        giveFocusBack();
        hide();
    });
}

void Notice::setText(const QString& text)
{
    label_->setText(text);
    setAccessibleDescription(text);
}

QString Notice::text() const
{
    return label_->text();
}

void Notice::setActions(const std::vector<std::pair<QString, std::function<void()>>>& actions)
{
    while (QLayoutItem* item = actions_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (std::size_t index = 0; index < actions.size(); ++index) {
        auto* button = new QPushButton(actions[index].first, this);
        button->setObjectName(QStringLiteral("NoticeAction%1").arg(index + 1));
        button->setFocusPolicy(Qt::TabFocus);
        // The action may hide the notice; the keys go back to the game first, where they were.
        connect(button, &QPushButton::clicked, this, [this, action = actions[index].second] {
            giveFocusBack();
            action();
        });
        actions_->addWidget(button);
    }
}

QPushButton* Notice::actionButton(int index) const
{
    return findChild<QPushButton*>(QStringLiteral("NoticeAction%1").arg(index + 1));
}

void Notice::showBeside(QRect anchor)
{
    const bool appears = !isVisible();
    layout()->activate();
    QWidget* frame = gameWindow_->window();
    const QRect windowFrame = frame->frameGeometry();
    const QScreen* screen = frame->screen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : windowFrame;
    // The log as far as the frame shows it: a log scrolled out of view anchors nothing.
    const QRect shown(frame->mapToGlobal(QPoint(0, 0)), frame->size());
    const QRect anchorOnScreen = QRect(gameWindow_->mapToGlobal(anchor.topLeft()), anchor.size()) & shown;
    move(placeNotice(windowFrame, anchorOnScreen, size(), boardAndAnswersOnScreen(*gameWindow_), area).topLeft());
    show();
    raise();
    if (appears) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void Notice::takeFocus()
{
    if (!isVisible())
        return;
    keyboardAsked_ = true;
    raise();
    activateWindow();
    if (QPushButton* first = actionButton(0))
        first->setFocus(Qt::ShortcutFocusReason);
    else
        closeButton_->setFocus(Qt::ShortcutFocusReason);
}

void Notice::giveFocusBack()
{
    keyboardAsked_ = false;
    if (!isActiveWindow())
        return;
    QWidget* game = gameWindow_->window();
    QWidget* control = game->focusWidget();
    game->activateWindow();
    if (control != nullptr)
        control->setFocus(Qt::ShortcutFocusReason);
}

// A click activates the notice under most window managers: the keys stay with the game unless the
// player asked for them here.
bool Notice::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !keyboardAsked_) {
        const bool handled = QFrame::event(event);
        giveFocusBack();
        return handled;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F6 || key == Qt::Key_Escape) {
            giveFocusBack();
            return true;
        }
    }
    return QFrame::event(event);
}

} // namespace quaddig
