#include "strategy_choice.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>

namespace quaddig {
namespace {

const QString strategyKey = QStringLiteral("guessing/strategy");

QString nameOf(StrategyKind kind)
{
    return QString::fromUtf8(namesOf(kind).name);
}

} // namespace

// The titles of the strategies as a player reads them, in the player's language.
QString strategyTitle(StrategyKind kind)
{
    switch (kind) {
    case StrategyKind::random:
        return QCoreApplication::translate("Strategies", "As the original: a random code in play");
    case StrategyKind::mean: return QCoreApplication::translate("Strategies", "Fewest guesses on average");
    case StrategyKind::minimax: return QCoreApplication::translate("Strategies", "Fewest guesses at worst");
    }
    return QString::fromUtf8(namesOf(kind).title);
}

QMenu* addGuessingMenu(QMenu& menu, StrategyKind chosen, const std::function<void(StrategyKind)>& choose)
{
    QMenu* guessing = menu.addMenu(QCoreApplication::translate("Strategies", "Guessing"));
    auto* choices = new QActionGroup(guessing);
    for (const StrategyNames& names : strategyNames) {
        QAction* choice = guessing->addAction(strategyTitle(names.kind));
        choice->setObjectName(nameOf(names.kind));
        choice->setCheckable(true);
        choice->setChecked(names.kind == chosen);
        choices->addAction(choice);
        QObject::connect(choice, &QAction::triggered, guessing, [choose, kind = names.kind] { choose(kind); });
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
