#include "strategy_choice.h"

#include "texts_in_language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QToolTip>

#include <chrono>

namespace quaddig {
namespace {

const QString strategyKey = QStringLiteral("guessing/strategy");

QString nameOf(StrategyKind kind)
{
    return QString::fromUtf8(namesOf(kind).name);
}

// How long after a choice the note waits: a tooltip goes as soon as a window gains or loses the
// focus, and on X11 the game's window gets it back from the closed menu only some milliseconds
// after the choice.
constexpr std::chrono::milliseconds focusBackFromMenu{250};

// Said where the choice was made, once the game's window has the focus back.
void sayChoiceWaitsForNextGame(QPoint place, StrategyKind kind)
{
    const QString note = QCoreApplication::translate("Strategies", "Guessing from the next game on: %1.")
                             .arg(strategyTitle(kind));
    QTimer::singleShot(focusBackFromMenu, QCoreApplication::instance(),
                       [place, note] { QToolTip::showText(place, note); });
}

} // namespace

// The titles of the strategies as a player reads them, in the player's language.
QString strategyTitle(StrategyKind kind)
{
    return QString::fromStdString(inPlayersLanguage("Strategies", std::string(namesOf(kind).title)));
}

std::vector<StrategyTitle> strategyTitlesInLanguage()
{
    std::vector<StrategyTitle> titles;
    for (const StrategyNames& names : strategyNames)
        titles.push_back({std::string(names.name), strategyTitle(names.kind).toStdString()});
    return titles;
}

QMenu* addGuessingMenu(QMenu& menu, StrategyKind chosen, const std::function<void(StrategyKind)>& choose)
{
    QMenu* guessing = menu.addMenu(QCoreApplication::translate("Strategies", "Guessing"));
    // The game in progress goes on with the strategy it began with, so that undo, redo and replays
    // stay exact: each choice says so while the pointer rests on it, and again once chosen.
    guessing->setToolTipsVisible(true);
    auto* choices = new QActionGroup(guessing);
    for (const StrategyNames& names : strategyNames) {
        QAction* choice = guessing->addAction(strategyTitle(names.kind));
        choice->setObjectName(nameOf(names.kind));
        choice->setToolTip(QCoreApplication::translate(
            "Strategies", "Takes effect from the next game: the game in progress goes on as it began."));
        choice->setCheckable(true);
        choice->setChecked(names.kind == chosen);
        choices->addAction(choice);
        QObject::connect(choice, &QAction::triggered, guessing, [=, kind = names.kind] {
            choose(kind);
            if (kind != chosen)
                sayChoiceWaitsForNextGame(guessing->mapToGlobal(guessing->actionGeometry(choice).bottomLeft()), kind);
        });
    }
    return guessing;
}

StrategyKind rememberedStrategy()
{
    const QString name = QSettings().value(strategyKey).toString();
    return strategyNamed(name.toStdString()).value_or(StrategyKind::random);
}

void rememberStrategy(StrategyKind kind)
{
    QSettings().setValue(strategyKey, nameOf(kind));
}

} // namespace quaddig
