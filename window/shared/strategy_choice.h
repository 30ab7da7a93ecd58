#pragma once

#include "record/log_text.h"
#include "strategy/strategies.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QMenu;

namespace quaddig {

// The strategy's name for the player.
QString strategyTitle(StrategyKind kind);
// Every strategy by its name for the player, as Copy game gives it and a pasted log may.
std::vector<StrategyTitle> strategyTitlesInLanguage();

// Adds the "Guessing" submenu to `menu`: one checkable choice per strategy, `chosen` checked.
// Choosing one calls `choose` with it. A choice takes effect from the next game, which its tooltip
// says, and a tooltip where it was chosen says again once another strategy is chosen.
QMenu* addGuessingMenu(QMenu& menu, StrategyKind chosen, const std::function<void(StrategyKind)>& choose);

// The strategy chosen in an earlier session, from the program's settings; random when none was
// chosen or the settings name none that exists.
StrategyKind rememberedStrategy();
void rememberStrategy(StrategyKind kind);

} // namespace quaddig
