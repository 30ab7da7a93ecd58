#include "program.h"

#include "display/palette.h"
#include "repeated_digits/repeated_digit_game.h"

namespace quaddig {

const ProgramDescription& quaddig2Program()
{
    static const ProgramDescription program{programTitle(CodeSet::anyDigits).data(), repeatedDigitRules(),
                                            palette::yellow, "org.quaddig.Quaddig2"};
    return program;
}

} // namespace quaddig
