#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace quaddig {

// What turns a program and a date into the same number on every machine and with every compiler:
// the date's text and two hashes of plain 64-bit arithmetic, with nothing of the standard
// library's random engines or distributions. Today's code and today's puzzle are made with them.

// "2026-12-16".
std::string isoDate(std::chrono::year_month_day date);

// The 64-bit FNV-1a hash of `text`'s bytes.
std::uint64_t fnv1a64(std::string_view text);
// SplitMix64's finaliser, which spreads every bit of `value` over the whole result.
std::uint64_t splitMix64Finalised(std::uint64_t value);

} // namespace quaddig
