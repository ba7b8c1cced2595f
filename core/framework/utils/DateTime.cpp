/*
 * Converts between calendar fields and ticks by way of a day count from 1970-01-01. The
 * constructor goes through DaysFromCivil; Year, Month and Day each rerun its inverse,
 * CivilFromDays, since only ticks and kind are stored.
 */
#include "core/framework/utils/DateTime.h"

namespace game {

namespace {

struct CivilDate {
    int32_t year;
    int32_t month;
    int32_t day;
};

// Days since 1970-01-01 of a proleptic Gregorian date (eras of 400 years).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    // January and February count as the end of the previous year, so the leap day comes last and
    // shifts no other month's offset.
    year -= month <= 2 ? 1 : 0;
    int64_t era = (year >= 0 ? year : year - 399) / 400;
    int64_t yearOfEra = year - era * 400;
    // March is month 0 here: 1 February is in month 11, giving (153 * 11 + 2) / 5 = 337 days after
    // 1 March.
    int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate CivilFromDays(int64_t days) {
    days += 719468;
    int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    int64_t dayOfEra = days - era * 146097;
    // Takes out leap days before dividing: day 1460, the leap day ending the fourth year, gives
    // 1459 / 365 = 3, not 4.
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    int64_t month = shiftedMonth + (shiftedMonth < 10 ? 3 : -9);
    int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int32_t>(year), static_cast<int32_t>(month), static_cast<int32_t>(day)};
}

} // namespace

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : ticks(UnixEpochTicks + DaysFromCivil(year, month, day) * TicksPerDay +
            (int64_t{hour} * 3600 + int64_t{minute} * 60 + second) * TicksPerSecond),
      kind(kind) {}

DateTime DateTime::FromUnixSeconds(int64_t unixSeconds) {
    return DateTime(UnixEpochTicks + unixSeconds * TicksPerSecond, DateTimeKind::Utc);
}

int32_t DateTime::Year() const {
    return CivilFromDays(UnixDays()).year;
}
int32_t DateTime::Month() const {
    return CivilFromDays(UnixDays()).month;
}
int32_t DateTime::Day() const {
    return CivilFromDays(UnixDays()).day;
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks / TicksPerDay + 1) % 7);
}

int64_t DateTime::ToUnixSeconds() const {
    int64_t sinceEpoch = ticks - UnixEpochTicks;
    int64_t seconds = sinceEpoch / TicksPerSecond;
    // Division truncates toward zero, so one tick before the epoch gives 0 with remainder -1 and
    // is lowered to -1.
    return sinceEpoch % TicksPerSecond < 0 ? seconds - 1 : seconds;
}

} // namespace game
