/*
 * Tests when the daily and weekly task lists are redrawn: at the turn of the calendar day or week
 * in UTC+8, not after a number of hours. Each test marks the saved records, moves the clock, and
 * calls SetTaskState() or Start() again. A mark that is gone shows that its list was redrawn.
 */
#include "tests/progression/ProgressionFixture.h"

namespace game::testing_progression {
namespace {

// Wednesday 2023-11-15 in UTC+8: its midnight ends the day, Sunday's starts the next week.
constexpr int64_t NextMidnight = 1'700'064'000; // Thursday 00:00 UTC+8
constexpr int64_t NextSunday = 1'700'323'200;   // Sunday 00:00 UTC+8

class TaskRollTest : public ProgressionTest {
protected:
    // A redraw may pick the same ids again, so the tests look for these marks, which a new record
    // does not carry. Saving puts them in the file for the tests that restart.
    static void MarkProgress(LocalData& saved) {
        saved.taskState.dailyTaskState[0].currentProgress = 1;
        saved.taskState.dailyTaskState[0].awardState = true;
        saved.taskState.weeklyTaskState[0].currentProgress = 1;
        saved.SaveTaskState();
    }
    static bool DailyKept(const LocalData& saved) { return saved.taskState.dailyTaskState[0].awardState; }
    static bool WeeklyKept(const LocalData& saved) {
        return saved.taskState.weeklyTaskState[0].currentProgress == 1;
    }
};

TEST_F(TaskRollTest, TheDailyListRollsOnceAfterMidnightHoweverOftenTheScreenOpens) {
    LocalData& saved = Start();
    MarkProgress(saved);
    // More than 17 hours have passed since the start, yet the day is the same and nothing rolls.
    // Two minutes later, past midnight, the list does.
    clock.SetUnixSeconds(NextMidnight - 60);
    saved.SetTaskState();
    EXPECT_TRUE(DailyKept(saved)) << "still the same day";

    clock.SetUnixSeconds(NextMidnight + 60);
    saved.SetTaskState();
    EXPECT_FALSE(DailyKept(saved)) << "a new day draws the daily list";
    EXPECT_TRUE(WeeklyKept(saved)) << "the week goes on";

    MarkProgress(saved);
    clock.SetUnixSeconds(NextMidnight + 3600);
    saved.SetTaskState();
    EXPECT_TRUE(DailyKept(saved)) << "a later opening that day draws nothing";

    // The last recorded start is still Wednesday's, so measuring from it would roll the list
    // again. The stamp left by Thursday's roll prevents that.
    LocalData& restarted = Start();
    EXPECT_TRUE(DailyKept(restarted)) << "nor a restart that day, though the last start was the day before";
}

TEST_F(TaskRollTest, TheWeeklyListRollsAtTheSundayTurnAndTheDailyWithIt) {
    LocalData& saved = Start();
    MarkProgress(saved);
    clock.SetUnixSeconds(NextSunday - 60);
    saved.SetTaskState();
    // The daily list has rolled by Saturday night and lost its mark. Without marking it again, the
    // last check would pass even if Sunday brought no daily roll.
    MarkProgress(saved);
    EXPECT_TRUE(WeeklyKept(saved));
    clock.SetUnixSeconds(NextSunday + 60);
    saved.SetTaskState();
    EXPECT_FALSE(WeeklyKept(saved));
    EXPECT_FALSE(DailyKept(saved));
}

TEST_F(TaskRollTest, ASaveWithoutRollStampsMeasuresFromTheLastStart) {
    LocalData& saved = Start();
    MarkProgress(saved);
    // With both stamps at 0, the next start measures from the previous one on Wednesday. By
    // Thursday 00:01 the day has changed but the week has not, and the roll leaves a daily stamp
    // again.
    saved.taskState.dailyRollTime = 0;
    saved.taskState.weeklyRollTime = 0;
    saved.SaveTaskState();
    clock.SetUnixSeconds(NextMidnight + 60);
    LocalData& restarted = Start();
    EXPECT_FALSE(DailyKept(restarted));
    EXPECT_TRUE(WeeklyKept(restarted));
    EXPECT_GT(restarted.taskState.dailyRollTime, 0);
}

} // namespace
} // namespace game::testing_progression
