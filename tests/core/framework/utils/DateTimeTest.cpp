/*
 * Checks DateTime against known calendar points: Unix seconds to calendar parts and back, the tick
 * count from year one, and arithmetic that keeps the UTC kind.
 */
#include "core/framework/utils/DateTime.h"

#include <gtest/gtest.h>

using game::DateTime;
using game::DayOfWeek;

TEST(DateTime, UnixSecondsReadBackAsCalendarPartsAndDayOfWeek) {
    struct Row {
        const char* name;
        int64_t unixSeconds;
        int32_t year, month, day, hour, minute, second;
        DayOfWeek dayOfWeek;
    };
    // The leap-day row adds 3661 = 3600 + 60 + 1 to midnight, so hour, minute and second each read
    // 1. The negative row is exactly one day before the epoch.
    const Row rows[] = {
        {"the epoch", 0, 1970, 1, 1, 0, 0, 0, DayOfWeek::Thursday},
        {"a leap day", 951782400 + 3661, 2000, 2, 29, 1, 1, 1, DayOfWeek::Tuesday},
        {"the last second of a year", 1735689599, 2024, 12, 31, 23, 59, 59, DayOfWeek::Tuesday},
        {"a Sunday", 1717286400, 2024, 6, 2, 0, 0, 0, DayOfWeek::Sunday},
        {"before the epoch", -86400, 1969, 12, 31, 0, 0, 0, DayOfWeek::Wednesday},
    };
    for (const Row& row : rows) {
        DateTime t = DateTime::FromUnixSeconds(row.unixSeconds);
        EXPECT_EQ(t.Year(), row.year) << row.name;
        EXPECT_EQ(t.Month(), row.month) << row.name;
        EXPECT_EQ(t.Day(), row.day) << row.name;
        EXPECT_EQ(t.Hour(), row.hour) << row.name;
        EXPECT_EQ(t.Minute(), row.minute) << row.name;
        EXPECT_EQ(t.Second(), row.second) << row.name;
        EXPECT_EQ(t.GetDayOfWeek(), row.dayOfWeek) << row.name;
        EXPECT_EQ(t.ToUnixSeconds(), row.unixSeconds) << row.name;
        // Building a value from the expected parts must give the same moment, so reading and
        // constructing are checked as inverses.
        EXPECT_EQ(DateTime(row.year, row.month, row.day, row.hour, row.minute, row.second), t) << row.name;
    }
}

TEST(DateTime, TicksCountFromTheFirstDayOfYearOne) {
    DateTime first(1, 1, 1);
    EXPECT_EQ(first.Ticks(), 0);
    EXPECT_EQ(first.GetDayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
}

TEST(DateTime, DateAndArithmeticKeepTheKind) {
    // This is 2 June 2024, 05:00:07. Date() takes it back to midnight, two days less is 31 May,
    // and seven seconds less leaves the seconds at 0.
    DateTime t = DateTime::FromUnixSeconds(1717286400 + 5 * 3600 + 7);
    EXPECT_EQ(t.Kind(), game::DateTimeKind::Utc);
    EXPECT_EQ(t.Date(), DateTime::FromUnixSeconds(1717286400));
    EXPECT_EQ(t.Date().Kind(), game::DateTimeKind::Utc);
    EXPECT_EQ(t.AddDays(-2).Day(), 31); // back across a month end
    EXPECT_EQ(t.AddDays(-2).Month(), 5);
    EXPECT_EQ(t.AddSeconds(-7).Second(), 0);
    EXPECT_LT(t, t.AddSeconds(1));
}
