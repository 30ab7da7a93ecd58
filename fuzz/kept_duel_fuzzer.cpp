// The reader of a kept duel under libFuzzer: whatever it accepts is a duel that can be played,
// and writes back to a text that reads to the same duel; whatever it refuses names a line of the
// text, or the line after its last.

#include "duel/kept_duel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quaddig::KeptDuelReading reading = quaddig::readKeptDuel(text);
    if (const auto* refused = std::get_if<quaddig::KeptDuelError>(&reading)) {
        // What the text lacks at its end is refused on the line after its last.
        const long lines = long(std::count(text.begin(), text.end(), '\n')) + 2;
        const bool wholeText = refused->line == 0 && (text.empty() || text.size() > quaddig::maxTextBytes);
        if ((!wholeText && (refused->line < 1 || refused->line > lines)) || refused->what.empty())
            std::abort();
        return 0;
    }
    const auto& record = std::get<quaddig::DuelRecord>(reading);
    if (quaddig::duelRecordFault(record))
        std::abort();
    const std::string written = quaddig::writeKeptDuel(record);
    const quaddig::KeptDuelReading again = quaddig::readKeptDuel(written);
    const auto* reread = std::get_if<quaddig::DuelRecord>(&again);
    if (reread == nullptr || !(*reread == record) || quaddig::writeKeptDuel(*reread) != written)
        std::abort();
    return 0;
}
