#include "day_hash.h"

#include <cstdio>

namespace quaddig {

std::string isoDate(std::chrono::year_month_day date)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()), unsigned(date.day()));
    return text;
}

std::uint64_t fnv1a64(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037u;
    for (char byte : text) {
        hash ^= std::uint8_t(byte);
        hash *= 1099511628211u;
    }
    return hash;
}

std::uint64_t splitMix64Finalised(std::uint64_t value)
{
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9u;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebu;
    return value ^ (value >> 31);
}

} // namespace quaddig
