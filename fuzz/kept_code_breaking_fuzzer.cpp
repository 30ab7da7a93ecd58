// The reader of a kept game of Guess my code under libFuzzer: whatever it accepts writes back to a
// text that reads to the same game, and whatever it refuses names a line of the text.

#include "codebreaking/kept_code_breaking.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quaddig::KeptCodeBreakingReading reading = quaddig::readKeptCodeBreaking(text);
    if (const auto* refused = std::get_if<quaddig::KeptCodeBreakingError>(&reading)) {
        const long lines = long(std::count(text.begin(), text.end(), '\n')) + 1;
        if (refused->line < 1 || refused->line > lines || refused->what.empty())
            std::abort();
        return 0;
    }
    const auto& record = std::get<quaddig::CodeBreakingRecord>(reading);
    const std::string written = quaddig::writeKeptCodeBreaking(record);
    const quaddig::KeptCodeBreakingReading again = quaddig::readKeptCodeBreaking(written);
    const auto* reread = std::get_if<quaddig::CodeBreakingRecord>(&again);
    if (reread == nullptr || !(*reread == record))
        std::abort();
    return 0;
}
