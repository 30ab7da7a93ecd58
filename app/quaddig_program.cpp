#include "program.h"

#include "display/palette.h"
#include "distinct_digits/distinct_digit_game.h"

namespace quaddig {

const ProgramDescription& quaddigProgram()
{
    static const ProgramDescription program{programTitle(CodeSet::distinctDigits).data(), distinctDigitRules(),
                                            palette::aqua, "org.quaddig.Quaddig"};
    return program;
}

} // namespace quaddig
