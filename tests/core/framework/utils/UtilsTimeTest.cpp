/*
 * Checks the time helpers of Utils at chosen instants: time stamps, the turn of days and weeks,
 * and the countdown texts. Helpers that read the current time run under a ScopedClock whose time
 * or offset is moved row by row; the others get their instants as arguments. Expected instants are
 * mostly written as UTC+8 readings through Utc8, because the week and the two countdowns turn at
 * midnight there whatever the device offset.
 */
#include "core/framework/utils/Utils.h"

#include <gtest/gtest.h>

#include "platform/engine/system/Clock.h"

using game::DateTime;
using game::Utils;

namespace {

// Unix seconds of a wall-clock reading on the UTC+8 clock.
int64_t Utc8(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
    // DateTime counts the reading as if it were UTC, so the eight hours are taken off: noon at
    // UTC+8 is 04:00 UTC.
    return DateTime(year, month, day, hour, minute, second).ToUnixSeconds() - 8 * 3600;
}

// 2024-06-01 is a Saturday, 06-02 a Sunday, 06-03 a Monday.
const int64_t SaturdayNoon = Utc8(2024, 6, 1, 12, 0, 0);

} // namespace

TEST(UtilsTime, GetTimeStampRoundsMillisecondsToSecondsWithHalvesToEven) {
    struct Row {
        const char* name;
        int64_t milliseconds;
        int64_t seconds;
    };
    // Ties go to the even second: 1.5 rounds up to 2, and 2.5 rounds down to 2. Plain half-up
    // rounding would fail the third row.
    const Row rows[] = {
        {"below a half", 1'700'000'001'499, 1'700'000'001},
        {"half up to even", 1'700'000'001'500, 1'700'000'002},
        {"half down to even", 1'700'000'002'500, 1'700'000'002},
        {"above a half", 1'700'000'002'501, 1'700'000'003},
    };
    engine::ScopedClock clock(0, 0);
    for (const Row& row : rows) {
        clock.SetUnixMilliseconds(row.milliseconds);
        EXPECT_EQ(Utils::GetTimeStamp(true), row.seconds) << row.name;
        EXPECT_EQ(Utils::GetTimeStamp(false), row.milliseconds) << row.name;
    }
}

TEST(UtilsTime, GetTimeZoneDropsTheHalfHour) {
    struct Row {
        int32_t offsetSeconds;
        int32_t hours;
    };
    // Truncation goes toward zero: 19800 s is 5.5 hours and gives 5, and -34200 s is -9.5 hours
    // and gives -9, where rounding down would give -10.
    const Row rows[] = {{0, 0}, {8 * 3600, 8}, {19800, 5}, {-34200, -9}, {14 * 3600, 14}};
    engine::ScopedClock clock(0, 0);
    for (const Row& row : rows) {
        clock.SetUtcOffsetSeconds(row.offsetSeconds);
        EXPECT_EQ(Utils::GetTimeZone(), row.hours) << row.offsetSeconds;
    }
}

TEST(UtilsTime, GetDateTimeNowFormatStrIsTheUtcTickCountMarkedLocal) {
    engine::ScopedClock clock(1717286400, 9 * 3600); // 2024-06-02 00:00 UTC; the offset is not in the value
    // The same instant plus 250 ms, so that the fraction of a second is covered as well.
    clock.SetUnixMilliseconds(1717286400'250);
    std::string text = Utils::GetDateTimeNowFormatStr();
    // The local mark is the top bit of the 64-bit value, which makes the number negative when
    // printed as signed.
    ASSERT_EQ(text.front(), '-');
    // The cast to unsigned keeps the bit pattern, so the mark can be tested and then masked off
    // without shifting a negative number.
    auto value = static_cast<uint64_t>(std::stoll(text));
    EXPECT_EQ(value >> 63, 1u);
    DateTime decoded(static_cast<int64_t>(value & ~(uint64_t{1} << 63)));
    // A tick is 100 ns, so 250 ms are 2,500,000 ticks. The nine hours of offset would show here if
    // they were added.
    EXPECT_EQ(decoded.Ticks(), DateTime(2024, 6, 2).Ticks() + 2'500'000);
}

TEST(UtilsTime, IsNewDayComparesWithTheMidnightOfTheGivenOffset) {
    const int64_t beforeMidnightUtc8 = Utc8(2024, 6, 1, 23, 59, 59);
    struct Row {
        const char* name;
        int64_t last;
        int64_t current;
        int32_t zone;
        bool expected;
    };
    // The answer is true once the current time has reached a midnight later than the last time.
    // 23:59:59 at UTC+8 is 15:59:59 UTC, so the same pair of instants crosses no midnight at
    // offset 0. Going back a day is not a new day.
    const Row rows[] = {
        {"same time", SaturdayNoon, SaturdayNoon, 8, false},
        {"same time at zero", 0, 0, 0, false},
        {"one second onto midnight", beforeMidnightUtc8, beforeMidnightUtc8 + 1, 8, true},
        {"one second before midnight", beforeMidnightUtc8 - 1, beforeMidnightUtc8, 8, false},
        {"the same pair on another offset", beforeMidnightUtc8, beforeMidnightUtc8 + 1, 0, false},
        {"a whole day later", SaturdayNoon, SaturdayNoon + 86400, -5, true},
        {"backwards in time", SaturdayNoon, SaturdayNoon - 86400, 8, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Utils::IsNewDay(row.last, row.current, row.zone), row.expected) << row.name;
    }
}

TEST(UtilsTime, ClockZeroTimesAreTheMidnightsOfTheOffset) {
    EXPECT_EQ(Utils::GetClockZeroTime(SaturdayNoon, 8), Utc8(2024, 6, 1, 0, 0, 0));
    EXPECT_EQ(Utils::GetClockZeroTime(Utc8(2024, 6, 1, 0, 0, 0), 8), Utc8(2024, 6, 1, 0, 0, 0));
    // 01:00 UTC on 1 January 1970 is 20:00 of the day before at UTC-5, so the midnight is
    // negative: 18000 - 86400 = -68400. Whole days have to be rounded down here; division
    // truncating toward zero would land a day late.
    EXPECT_EQ(Utils::GetClockZeroTime(3600, -5), -5 * -3600 - 86400); // 1969-12-31 00:00 UTC-5
    // At midnight itself a full day remains; the distance is to the next midnight and not 0.
    EXPECT_EQ(Utils::GetNextClockZeroDisTime(Utc8(2024, 6, 1, 0, 0, 0), 8), 86400);
    EXPECT_EQ(Utils::GetNextClockZeroDisTime(Utc8(2024, 6, 1, 23, 59, 59), 8), 1);
    // The same instant is 00:59:59 of the following day at UTC+9, which leaves 23 hours and one
    // second.
    EXPECT_EQ(Utils::GetNextClockZeroDisTime(Utc8(2024, 6, 1, 23, 59, 59), 9), 23 * 3600 + 1);
}

TEST(UtilsTime, IsNewWeekTurnsOnSundayMidnightUtc8) {
    struct Row {
        const char* name;
        int64_t last;
        int64_t current;
        bool expected;
    };
    // The last row is exactly 52 weeks apart, so comparing weekdays alone would miss it.
    const Row rows[] = {
        {"Saturday 23:59 to Sunday 00:01", Utc8(2024, 6, 1, 23, 59, 0), Utc8(2024, 6, 2, 0, 1, 0), true},
        {"Sunday 23:59 to Monday 00:01", Utc8(2024, 6, 2, 23, 59, 0), Utc8(2024, 6, 3, 0, 1, 0), false},
        {"onto Sunday midnight exactly", Utc8(2024, 6, 1, 23, 59, 59), Utc8(2024, 6, 2, 0, 0, 0), true},
        {"Sunday to the next Saturday", Utc8(2024, 6, 2, 0, 0, 0), Utc8(2024, 6, 8, 23, 59, 59), false},
        {"same instant", SaturdayNoon, SaturdayNoon, false},
        {"a year apart on the same weekday", SaturdayNoon, SaturdayNoon + 364 * 86400, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Utils::IsNewWeek(row.last, row.current), row.expected) << row.name;
        // Unlike IsNewDay, the order of the two times does not matter.
        EXPECT_EQ(Utils::IsNewWeek(row.current, row.last), row.expected) << row.name << " (reversed)";
    }
}

TEST(UtilsTime, GetDayLeftTimeCountsToMidnightUtc8) {
    struct Row {
        const char* name;
        int64_t now;
        const char* expected;
    };
    // Parts are not padded: 22:57:55 leaves 1 h 2 min 5 s, written "1:2:5". When exactly one day
    // is left the text is empty, which is the case at midnight.
    const Row rows[] = {
        {"30 s before", Utc8(2024, 6, 1, 23, 59, 30), "0:30"},
        {"at midnight", Utc8(2024, 6, 2, 0, 0, 0), ""},
        {"one second after", Utc8(2024, 6, 2, 0, 0, 1), "23:59:59"},
        {"an hour, two minutes and five seconds before", Utc8(2024, 6, 1, 22, 57, 55), "1:2:5"},
    };
    for (int32_t offset : {0, 8 * 3600, -10 * 3600}) { // the device offset plays no part
        engine::ScopedClock clock(0, offset);
        for (const Row& row : rows) {
            clock.SetUnixSeconds(row.now);
            EXPECT_EQ(Utils::GetDayLeftTime(), row.expected) << row.name << " at offset " << offset;
        }
    }
}

TEST(UtilsTime, GetWeekLeftTimeCountsToTheWeekTurnOnEveryDeviceOffset) {
    struct Row {
        const char* name;
        int64_t now;
        const char* expected;
    };
    // With more than a day left the parts are days, hours and minutes; below a day they are hours,
    // minutes and seconds. Late Sunday has 6 days and 30 minutes to go, hence "6:0:30", while
    // "23:59:59" holds no days. Exactly one day gives the empty text, as in the day countdown.
    const Row rows[] = {
        {"late Sunday, where UTC+9 devices used to go negative", Utc8(2024, 6, 2, 23, 30, 0), "6:0:30"},
        {"Sunday midnight itself", Utc8(2024, 6, 2, 0, 0, 0), "7:0"},
        {"exactly one day left", Utc8(2024, 6, 8, 0, 0, 0), ""},
        {"just under a day left", Utc8(2024, 6, 8, 0, 0, 1), "23:59:59"},
        {"last seconds of the week", Utc8(2024, 6, 8, 23, 59, 50), "0:10"},
        {"midweek", Utc8(2024, 6, 5, 10, 15, 0), "3:13:45"},
    };
    // The offsets put the device on the day before or after the UTC+8 date, and 19800 adds a
    // half-hour zone; none may change a text.
    for (int32_t offset : {0, 8 * 3600, 9 * 3600, 14 * 3600, -10 * 3600, 19800}) {
        engine::ScopedClock clock(0, offset);
        for (const Row& row : rows) {
            clock.SetUnixSeconds(row.now);
            EXPECT_EQ(Utils::GetWeekLeftTime(), row.expected) << row.name << " at offset " << offset;
        }
    }
}

TEST(UtilsTime, TheWeekCountdownEndsExactlyWhereIsNewWeekTurns) {
    // The step of 3 h and 17 s drifts through the minutes and hours over fifteen days, so the
    // samples do not all fall on the same times of day.
    for (int64_t now = Utc8(2024, 6, 1, 0, 0, 0); now < Utc8(2024, 6, 16, 0, 0, 0); now += 3 * 3600 + 17) {
        int64_t left = Utils::GetWeekStartTime(now) + 7 * 86400 - now;
        // Zero or less would mean that the week start lies a week too far back, and the check one
        // second before the turn would then look into the past.
        ASSERT_GT(left, 0) << now;
        EXPECT_FALSE(Utils::IsNewWeek(now, now + left - 1)) << now;
        EXPECT_TRUE(Utils::IsNewWeek(now, now + left)) << now;
    }
}

TEST(UtilsTime, GetTimeStringDropsEmptyTrailingParts) {
    struct Row {
        int32_t seconds;
        const char* expected;
    };
    // From one day up the seconds are dropped, and zero minutes too: 86400 + 59 gives "1:0", but 3
    // days 2 h 10 min gives "3:2:10". From an hour up to a day all three parts stay, so 3600 gives
    // "1:0:0"; below an hour only minutes and seconds are written.
    const Row rows[] = {
        {86400 + 3600 + 61, "1:1:1"},
        {86400, "1:0"},
        {86400 + 59, "1:0"},
        {3 * 86400 + 7200 + 600, "3:2:10"},
        {3725, "1:2:5"},
        {3600, "1:0:0"},
        {75, "1:15"},
        {59, "0:59"},
        {0, "0:0"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Utils::GetTimeString(row.seconds), row.expected) << row.seconds;
    }
}

TEST(UtilsTime, GetCountDownFormatPadsEveryFieldToTwoDigits) {
    struct Row {
        int32_t seconds;
        bool hasHour;
        const char* expected;
    };
    // Without the hour field the minutes run past 59: 3725 = 62 * 60 + 5 gives "62:05". Two digits
    // are a minimum, so 100 hours keep all three. A negative rest is shown as zero.
    const Row rows[] = {
        {3725, true, "01:02:05"},  {3725, false, "62:05"},
        {59, false, "00:59"},      {0, true, "00:00:00"},
        {600, false, "10:00"},     {5, false, "00:05"},
        {36000, true, "10:00:00"}, {360000 + 61, true, "100:01:01"},
        {-5, true, "00:00:00"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Utils::GetCountDownFormat(row.seconds, row.hasHour), row.expected)
            << row.seconds << (row.hasHour ? " with hours" : "");
    }
}
