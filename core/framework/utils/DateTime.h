#pragma once

#include <compare>
#include <cstdint>

namespace game {

enum class DayOfWeek : int32_t {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

// Whether a date-time is a UTC instant, a device-local reading, or a plain wall-clock reading.
enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

// A proleptic Gregorian date and time of day as 100-nanosecond ticks since 0001-01-01 00:00:00.
// A plain value; arithmetic never changes the kind.
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
    // Ticks at 1970-01-01 00:00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks(ticks), kind(kind) {}
    // month 1-12, day 1-31, hour 0-23, minute and second 0-59 (not checked beyond the tick count).
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
             int32_t second = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    // The UTC instant of Unix seconds.
    static DateTime FromUnixSeconds(int64_t unixSeconds);

    // parts
    int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return static_cast<int32_t>(TimeOfDayTicks() / (TicksPerSecond * 3600)); }
    int32_t Minute() const { return static_cast<int32_t>(TimeOfDayTicks() / (TicksPerSecond * 60) % 60); }
    int32_t Second() const { return static_cast<int32_t>(TimeOfDayTicks() / TicksPerSecond % 60); }
    DayOfWeek GetDayOfWeek() const;
    // Midnight starting this date-time's day.
    DateTime Date() const { return DateTime(ticks - TimeOfDayTicks(), kind); }

    // arithmetic
    DateTime AddDays(int64_t days) const { return DateTime(ticks + days * TicksPerDay, kind); }
    DateTime AddSeconds(int64_t seconds) const { return DateTime(ticks + seconds * TicksPerSecond, kind); }
    // Whole seconds from 1970-01-01 00:00 of the same reading to this one (rounded down).
    int64_t ToUnixSeconds() const;

    bool operator==(const DateTime& o) const { return ticks == o.ticks; }
    auto operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }

private:
    int64_t TimeOfDayTicks() const { return ticks % TicksPerDay; }
    // Days since 1970-01-01 (negative before).
    int64_t UnixDays() const { return ticks / TicksPerDay - UnixEpochTicks / TicksPerDay; }

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

} // namespace game
