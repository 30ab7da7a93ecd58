#pragma once

#include "codebreaking/session_services.h"

#include <memory>

namespace quaddig {

class PlayerStatisticsStore;

// The coach's parts as the player left them, in the program's settings under
// "codeBreaking/coach/" and the part's name.
class SettingsCoachPreferences final : public CoachPreferences {
public:
    std::optional<bool> remembered(CoachPart part) const override;
    void remember(CoachPart part, bool on) override;
};

// The date of the player's own time zone.
class LocalClock final : public Clock {
public:
    std::chrono::year_month_day today() const override;
};

// The one clock of the player's time zone.
const Clock& localClock();

// The games that end, recorded in the player's statistics file of the program.
class StoredStatistics final : public CodeBreakingStatistics {
public:
    explicit StoredStatistics(std::shared_ptr<PlayerStatisticsStore> store) : store_(std::move(store)) {}

    std::optional<std::string> record(const EndedGame& ended) override;
    bool todaysCodeRecorded(std::chrono::year_month_day day) const override;

private:
    std::shared_ptr<PlayerStatisticsStore> store_;
};

} // namespace quaddig
