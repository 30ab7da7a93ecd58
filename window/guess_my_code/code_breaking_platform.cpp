#include "code_breaking_platform.h"

#include "saved_games/player_statistics_store.h"

#include <QDate>
#include <QSettings>

namespace quaddig {
namespace {

QString settingsKey(CoachPart part)
{
    const std::string_view name = coachPartName(part);
    return QStringLiteral("codeBreaking/coach/") + QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

std::optional<bool> SettingsCoachPreferences::remembered(CoachPart part) const
{
    const QVariant value = QSettings().value(settingsKey(part));
    if (!value.isValid())
        return std::nullopt;
    return value.toBool();
}

void SettingsCoachPreferences::remember(CoachPart part, bool on)
{
    QSettings().setValue(settingsKey(part), on);
}

std::chrono::year_month_day LocalClock::today() const
{
    const QDate today = QDate::currentDate();
    return std::chrono::year_month_day{std::chrono::year(today.year()), std::chrono::month(unsigned(today.month())),
                                       std::chrono::day(unsigned(today.day()))};
}

const Clock& localClock()
{
    static const LocalClock clock;
    return clock;
}

std::optional<std::string> StoredStatistics::record(const EndedGame& ended)
{
    if (const std::optional<QString> problem = store_->record(ended))
        return problem->toStdString();
    return std::nullopt;
}

bool StoredStatistics::todaysCodeRecorded(std::chrono::year_month_day day) const
{
    const StatisticsLoading loading = store_->load();
    const auto* statistics = std::get_if<PlayerStatistics>(&loading);
    return statistics != nullptr && statistics->dailyResultOf(day).has_value();
}

} // namespace quaddig
