#include "todays_code.h"

namespace quaddig {

Code todaysCode(CodeSet set, std::chrono::year_month_day date)
{
    const std::string text = std::string(programTitle(set)) + " " + isoDate(date);
    const auto codes = codesOf(set);
    return codes[std::size_t(splitMix64Finalised(fnv1a64(text)) % codes.size())];
}

std::string scoreSymbols(Score score)
{
    std::string symbols;
    for (int bull = 0; bull < score.bulls; ++bull)
        symbols += "●";
    for (int cow = 0; cow < score.cows; ++cow)
        symbols += "○";
    for (int neither = score.bulls + score.cows; neither < 4; ++neither)
        symbols += "·";
    return symbols;
}

} // namespace quaddig
