// The reader of the duel statistics under libFuzzer: whatever it accepts writes back to a text that
// reads to the same statistics, with runs that its wins allow, and whatever it refuses names a line
// of the text.

#include "duel/duel_statistics.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quaddig::DuelStatisticsReading reading = quaddig::readDuelStatistics(text);
    if (const auto* refused = std::get_if<quaddig::DuelStatisticsError>(&reading)) {
        const long lines = long(std::count(text.begin(), text.end(), '\n')) + 1;
        if (refused->line < 0 || refused->line > lines || refused->what.empty())
            std::abort();
        return 0;
    }
    const auto& statistics = std::get<quaddig::DuelStatistics>(reading);
    if (statistics.currentRun() > statistics.longestRun() || statistics.longestRun() > statistics.wins())
        std::abort();
    const std::string written = quaddig::writeDuelStatistics(statistics);
    const quaddig::DuelStatisticsReading again = quaddig::readDuelStatistics(written);
    const auto* reread = std::get_if<quaddig::DuelStatistics>(&again);
    if (reread == nullptr || !(*reread == statistics))
        std::abort();
    return 0;
}
