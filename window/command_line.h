#pragma once

#include "program.h"

#include <QStringList>

#include <optional>

namespace quaddig {

// Each program takes --help and --version on its command line, and nothing else besides the
// options that Qt itself takes. Both functions return the exit status when the command line ends
// the program before its window opens: 0 after the help or the version, 2 after an error.

// Answers a command line that asks only for the help or the version, before any application
// object exists, so that neither needs a display.
std::optional<int> answerHelpOrVersionEarly(int argc, char** argv, const ProgramDescription& program);

// Answers what is left on the command line once Qt has taken its own options.
std::optional<int> answerCommandLine(const QStringList& arguments, const ProgramDescription& program);

} // namespace quaddig
