#include "iso_date.h"

#include "core/codes.h"

#include <algorithm>
#include <charconv>

namespace quaddig {

std::optional<std::chrono::year_month_day> readIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t length) -> std::optional<int> {
        const std::string_view digits = text.substr(from, length);
        int value = 0;
        if (!std::ranges::all_of(digits, isDigit))
            return std::nullopt;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    };
    const std::optional<int> year = number(0, 4);
    const std::optional<int> month = number(5, 2);
    const std::optional<int> day = number(8, 2);
    if (!year || !month || !day)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                                           std::chrono::day(unsigned(*day))};
    return date.ok() ? std::optional(date) : std::nullopt;
}

} // namespace quaddig
