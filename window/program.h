#pragma once

#include "core/game.h"
#include "display/canvas.h"

namespace quaddig {

// What sets one program apart from the other: its game, its title and the colour of its icon.
// The desktop-file id names its desktop entry, metainfo and icons once it is installed.
struct ProgramDescription {
    const char* title;
    const GameRules& rules;
    Colour iconColour;
    const char* desktopId = "";
};

const ProgramDescription& quaddigProgram();
const ProgramDescription& quaddig2Program();

// Starts the program's application and window and runs them until the window closes or Escape
// ends the program.
int runProgram(int argc, char** argv, const ProgramDescription& program);

} // namespace quaddig
