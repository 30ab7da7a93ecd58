// The reader of the player's puzzle statistics under libFuzzer: whatever it accepts writes back to a
// text that reads to the same statistics, and whatever it refuses names a line of the text.

#include "puzzles/puzzle_statistics.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quaddig::PuzzleStatisticsReading reading = quaddig::readPuzzleStatistics(text);
    if (const auto* refused = std::get_if<quaddig::TextError>(&reading)) {
        const long lines = long(std::count(text.begin(), text.end(), '\n')) + 1;
        if (refused->line < 1 || refused->line > lines || refused->what.empty())
            std::abort();
        return 0;
    }
    const auto& statistics = std::get<quaddig::PuzzleStatistics>(reading);
    if (quaddig::pastTheTextForm(statistics))
        std::abort();
    const std::string written = quaddig::writePuzzleStatistics(statistics);
    const quaddig::PuzzleStatisticsReading again = quaddig::readPuzzleStatistics(written);
    const auto* reread = std::get_if<quaddig::PuzzleStatistics>(&again);
    if (reread == nullptr || *reread != statistics)
        std::abort();
    return 0;
}
