#pragma once

#include "strategy/strategies.h"

#include "core/game.h"

#include <QSize>

class QDialog;
class QString;
class QWidget;

namespace quaddig {

// "Statistics…": plays every secret of the game with strategy `kind`, answering honestly, on worker
// threads while a progress dialog beside the window counts the secrets and can cancel; the game
// goes on meanwhile. Then a dialog beside the window shows how many guesses the games took. Asking
// again while the secrets are being played brings the progress forward. `gameWindow` is the game's
// window, `title` the program's. Returns the progress dialog.
QDialog* showStatistics(QWidget* gameWindow, const GameRules& rules, StrategyKind kind, const QString& title);
inline constexpr QSize statisticsSize{720, 520};
inline constexpr QSize statisticsMinimumSize{360, 300};
inline constexpr QSize statisticsProgressSize{420, 120};

} // namespace quaddig
