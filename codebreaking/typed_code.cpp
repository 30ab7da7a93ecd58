// Apart from the game, so that the reader of a kept game stands without it.

#include "code_breaking_game.h"

#include <algorithm>

namespace quaddig {

std::optional<Code> typedCode(std::string_view typed)
{
    if (typed.size() != 4 || !std::ranges::all_of(typed, isDigit))
        return std::nullopt;
    int number = 0;
    for (char digit : typed)
        number = number * 10 + (digit - '0');
    return Code(number);
}

bool isCodeOf(CodeSet set, Code code)
{
    return code.number() <= 9999 && (set == CodeSet::anyDigits || hasDistinctDigits(code));
}

} // namespace quaddig
