#pragma once

#include "program.h"

#include "strategy/strategies.h"
#include "window/game/start_request.h"

#include <QStringList>

#include <optional>

namespace quaddig {

// Each program takes --help, --version, --strategy, --resume, --guess, --puzzle, --duel and the
// name of a saved game on its command line, and nothing else besides the options that Qt itself
// takes. Both functions return the exit status when the command line ends the program before its
// window opens: 0 after the help or the version, 2 after an error.

// Answers a command line that asks for the help or the version, or that holds an option or an
// argument that neither the program nor Qt takes, before any application object exists, so that
// none of these needs a display.
std::optional<int> answerBeforeTheDisplay(int argc, char** argv, const ProgramDescription& program);

// Answers what is left on the command line once Qt has taken its own options.
std::optional<int> answerCommandLine(const QStringList& arguments, const ProgramDescription& program);

StartRequest startRequest(const QStringList& arguments, const ProgramDescription& program);

// Whether --guess asks for the code-breaking window alone, without the game's window.
bool guessMyCodeOnCommandLine(const QStringList& arguments, const ProgramDescription& program);

// Whether --puzzle asks for the puzzles' window alone, on today's puzzle, without the game's window.
bool puzzlesOnCommandLine(const QStringList& arguments, const ProgramDescription& program);
// Whether --duel asks for the duel's window alone, without the game's window.
bool duelOnCommandLine(const QStringList& arguments, const ProgramDescription& program);

// The strategy that --strategy chooses, if the command line gives one.
std::optional<StrategyKind> strategyOnCommandLine(const QStringList& arguments, const ProgramDescription& program);

// The value given to one of Qt's own options, such as "platform" or "display", if the command
// line gives one; the last one counts.
std::optional<QString> qtOptionValue(int argc, char** argv, QStringView option);

} // namespace quaddig
