/*
 * Tests how task lists are drawn, refreshed and topped up, and how a row is picked by weight. Most
 * tests build TaskStateRules straight over the fixture's tables and hand it a bare TaskState; only
 * the first goes through Start() and a save. The three flags of InitTaskState choose the daily,
 * weekly and permanent lists, and the two of CheckTaskUpdate tell of a new day and a new week. As
 * draws are random, the tests check counts, membership, or draws repeated from one seed.
 */
#include "progression/TaskStateRules.h"

#include "tests/progression/ProgressionFixture.h"

#include "platform/engine/math/Random.h"
#include "platform/engine/system/Log.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace game::testing_progression {
namespace {

using TaskStateRulesTest = ProgressionTest;

bool Holds(const std::vector<TaskStateData>& list, int32_t id) {
    return std::ranges::any_of(list, [id](const TaskStateData& record) { return record.id == id; });
}

TEST_F(TaskStateRulesTest, ANewSaveDrawsTheDailyAndWeeklyCountsAndHoldsEveryPermanentRow) {
    LocalData& saved = Start();
    EXPECT_EQ(saved.taskState.dailyTaskState.size(), 2u);
    EXPECT_EQ(saved.taskState.weeklyTaskState.size(), 1u);
    EXPECT_EQ(Ids(saved.taskState.permanentTaskState), (std::vector<int32_t>{201, 202, 203}));
    // The list is kept in id order, whatever order the draw picked the rows in.
    EXPECT_TRUE(std::ranges::is_sorted(Ids(saved.taskState.dailyTaskState)));
    EXPECT_EQ(saved.taskState.permanentTaskState[0].currentProgress, 0) << "level 1: no level passed";
}

TEST_F(TaskStateRulesTest, UpToTheNewPlayerLevelTheDailyDrawKeepsToCampaignRowsThatAreNotZombieKills) {
    for (TaskDefine& row : tables->Task) {
        if (row.Time == 1) {
            row.Mode = LevelType::PVPTeam;
        }
    }
    // Only row 1 is left for a new player: rows 3 and 4 stay in team mode, and row 2, though it
    // has no mode set, asks for zombie kills.
    tables->Task[0].Mode = LevelType::Mission;
    tables->Task[1].KilledWeapon = FPSWeaponEquipState::Equip2ZombieSlot;
    tables->Task[1].Mode = LevelType::None;
    // 10 is the last level with the narrowed draw. Level 10 gets one task instead of two, and
    // level 11 gets its full two.
    const TaskStateRules rules(*tables, 10);
    TaskState state;
    rules.InitTaskState(state, 10, true, false, false);
    EXPECT_EQ(Ids(state.dailyTaskState), (std::vector<int32_t>{1})) << "a short list at level 10";

    // With neither flag set nothing is redrawn, but a list below its count of 2 is still filled
    // up.
    rules.CheckTaskUpdate(state, 10, false, false);
    EXPECT_EQ(state.dailyTaskState.size(), 2u) << "the top-up draws from every daily row";

    TaskState veteran;
    rules.InitTaskState(veteran, 11, true, false, false);
    EXPECT_EQ(veteran.dailyTaskState.size(), 2u);
}

TEST_F(TaskStateRulesTest, TheRefreshRedrawsOnlyTheFlaggedListsAndKeepsTheOthersProgress) {
    const TaskStateRules rules(*tables, 10);
    TaskState state;
    rules.InitTaskState(state, 1, true, true, true);
    state.weeklyTaskState[0].currentProgress = 1;
    state.permanentTaskState[2].currentProgress = 50;
    state.dailyTaskState[0].currentProgress = 2;
    rules.CheckTaskUpdate(state, 1, true, false);
    EXPECT_EQ(state.weeklyTaskState[0].currentProgress, 1) << "a new day in the same week";
    EXPECT_EQ(state.permanentTaskState[2].currentProgress, 50);
    // The new draw may hold the same rows as before, so the test checks that progress is back at 0
    // and not that the ids differ.
    for (const TaskStateData& record : state.dailyTaskState) {
        EXPECT_EQ(record.currentProgress, 0) << record.id;
    }
    rules.CheckTaskUpdate(state, 1, false, true);
    EXPECT_EQ(state.weeklyTaskState[0].currentProgress, 0);
}

TEST_F(TaskStateRulesTest, PermanentRowsAddedLaterAreAppendedAndNoneIsLost) {
    const TaskStateRules rules(*tables, 10);
    TaskState state;
    // 999 has no row in the tables, yet its record is kept. The result is in id order, so 202 and
    // 203 come before 999 although they are added later.
    state.permanentTaskState = {TaskStateData(201), TaskStateData(999)};
    state.permanentTaskState[0].currentProgress = 2;
    rules.CheckPermanentTaskUpdate(state);
    EXPECT_EQ(Ids(state.permanentTaskState), (std::vector<int32_t>{201, 202, 203, 999}));
    EXPECT_EQ(state.permanentTaskState[0].currentProgress, 2);
}

TEST_F(TaskStateRulesTest, ARowWhosePeriodIsNoPeriodIsReportedAndNeverDrawn) {
    for (int32_t time : {3, 30, -1}) {
        SCOPED_TRACE(time);
        tables->Task[0].Time = time;
        // The capture has to exist before the rules are built, since the report is logged during
        // their construction. A new one for each period keeps the expected count at one line.
        engine::LogCapture capture;
        const TaskStateRules rules(*tables, 10);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains("Task row 1 has Time " + std::to_string(time)));
        // A single draw could leave row 1 out by chance, as three other daily rows compete for two
        // places. Level 20 is above the new-player level of 10, so the narrowed draw cannot be the
        // reason either.
        for (int draw = 0; draw < 20; ++draw) {
            TaskState state;
            rules.InitTaskState(state, 20, true, true, true);
            rules.CheckTaskUpdate(state, 20, false, false);
            EXPECT_FALSE(Holds(state.dailyTaskState, 1));
            EXPECT_FALSE(Holds(state.weeklyTaskState, 1));
            EXPECT_FALSE(Holds(state.permanentTaskState, 1)) << "not permanent by default";
        }
    }
}

TEST(TaskWeightedDrawTest, TheDrawValuePicksTheFirstRowWhoseRunningWeightReachesIt) {
    TaskDefine a, b, c;
    a.Weight = 0;
    b.Weight = 5;
    c.Weight = 5;
    const std::vector<const TaskDefine*> rows = {&a, &b, &c};
    EXPECT_EQ(TaskStateRules::GetTotalWeight(rows), 10);
    struct Row {
        int32_t r;
        std::size_t picked;
    };
    // The running weights are 0, 5 and 10. A value of 5 stops at the second row and 6 goes on to
    // the third; 0 is already met by the first row despite its weight of 0, and 11, above the
    // total, falls back to index 0. The result is a position in rows, not a task id.
    for (const Row& row : std::vector<Row>{{0, 0}, {1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 0}}) {
        EXPECT_EQ(TaskStateRules::GerRandomID(row.r, rows), row.picked) << row.r;
    }
}

// Eight fresh daily draws of rules made right after the run's seed, on the given date.
std::vector<std::vector<int32_t>> DrawsAfterSeed(const Config& tables, engine::ScopedClock& clock,
                                                 int64_t unixMilliseconds) {
    clock.SetUnixMilliseconds(unixMilliseconds);
    // Seeding has to come before the rules are built, because they take their own random sequence
    // from the run's seed at that point.
    engine::Random::InitState(7);
    const TaskStateRules rules(tables, 0);
    std::vector<std::vector<int32_t>> draws;
    // One rules object makes all eight draws, each into an empty state, so its sequence moves on
    // from draw to draw and the lists can differ.
    for (int i = 0; i < 8; ++i) {
        TaskState state;
        rules.InitTaskState(state, 20, true, false, false);
        std::vector<int32_t>& ids = draws.emplace_back();
        for (const TaskStateData& record : state.dailyTaskState) {
            ids.push_back(record.id);
        }
    }
    return draws;
}

TEST_F(TaskStateRulesTest, TheRunsSeedDecidesTheDrawsWhateverTheDateAndTheSharedSequenceStays) {
    const auto first = DrawsAfterSeed(*tables, clock, 1'700'000'000'123);
    EXPECT_EQ(DrawsAfterSeed(*tables, clock, 1'700'000'004'567), first);
    // With not_equal_to, adjacent_find looks for the first two neighbours that differ; reaching
    // the end would mean eight equal draws.
    EXPECT_NE(std::ranges::adjacent_find(first, std::not_equal_to{}), first.end()) << "the draws vary";

    engine::Random::InitState(7);
    // The state is taken after seeding but before the rules are built, so the comparison covers
    // their construction as well as a draw.
    const engine::RandomStream::State shared = engine::Random::state();
    const TaskStateRules rules(*tables, 0);
    TaskState state;
    rules.InitTaskState(state, 20, true, false, false);
    EXPECT_EQ(engine::Random::state(), shared) << "the battles' sequence is not drawn from";
}

} // namespace
} // namespace game::testing_progression
