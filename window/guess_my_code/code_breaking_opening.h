#pragma once

class QDialog;
class QWidget;

namespace quaddig {

class CodeBreakingWindow;
class RandomSource;
struct ProgramDescription;

// The code-breaking window of `program` beside `gameWindow`, or alone without one, each game that
// ends counted in the player's statistics of the program.
CodeBreakingWindow* openCodeBreaking(QWidget* gameWindow, const ProgramDescription& program, RandomSource& random);

// "Guess my code…" from the game's window: its code-breaking window brought to the front beside
// it, or opened there the first time.
QDialog* showCodeBreaking(QWidget* gameWindow, const ProgramDescription& program, RandomSource& random);

} // namespace quaddig
