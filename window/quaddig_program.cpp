#include "program.h"

#include "display/palette.h"
#include "solver/distinct_digit_game.h"

namespace quaddig {

const ProgramDescription& quaddigProgram()
{
    static const ProgramDescription program{"Quaddig", distinctDigitRules(), palette::aqua, "org.quaddig.Quaddig"};
    return program;
}

} // namespace quaddig
