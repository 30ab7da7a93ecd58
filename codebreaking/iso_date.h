#pragma once

#include "core/day_hash.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace quaddig {

// The day that `text` writes as isoDate() writes it ("2026-12-16"), and that the calendar has;
// none otherwise.
std::optional<std::chrono::year_month_day> readIsoDate(std::string_view text);

} // namespace quaddig
