#pragma once

#include "codebreaking/code_breaking_game.h"
#include "codebreaking/session_services.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quaddig::testing {

// A calendar whose date the test sets.
class FixedClock final : public Clock {
public:
    std::chrono::year_month_day day{std::chrono::year(2026), std::chrono::December, std::chrono::day(16)};

    std::chrono::year_month_day today() const override { return day; }
};

// The coach's parts remembered for as long as the test runs.
class PreferencesInMemory final : public CoachPreferences {
public:
    std::map<CoachPart, bool> parts;

    std::optional<bool> remembered(CoachPart part) const override
    {
        const auto found = parts.find(part);
        return found == parts.end() ? std::nullopt : std::optional(found->second);
    }
    void remember(CoachPart part, bool on) override { parts[part] = on; }
};

// Each game handed over to be recorded, as the statistics heard it; `refusal`, when set, is why
// none can be.
class StatisticsHeard final : public CodeBreakingStatistics {
public:
    struct Heard {
        std::string outcome;
        std::chrono::year_month_day day;
        bool todaysCode = false;
        bool coachNamedCode = false;
    };
    std::vector<Heard> games;
    std::optional<std::string> refusal;

    std::optional<std::string> record(const EndedGame& ended) override
    {
        games.push_back({ended.game.outcome(), ended.day, ended.todaysCode, ended.coachNamedCode});
        return refusal;
    }
    bool todaysCodeRecorded(std::chrono::year_month_day day) const override
    {
        return !refusal && std::ranges::any_of(games, [&](const Heard& heard) {
            return heard.todaysCode && heard.day == day;
        });
    }
};

} // namespace quaddig::testing
