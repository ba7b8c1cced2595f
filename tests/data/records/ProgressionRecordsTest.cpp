/*
 * Checks the rules by which saved progress records change: achievement counters, rank awards, star
 * rewards, arena map unlocks and task claims. Tests build a record in memory, feed it progress or
 * table rows, and compare its public fields or answers. Several follow the same life cycle: a
 * record is initialised, progress is added, and a later update with a longer table must add
 * entries without losing what the player already has.
 */
#include "data/level/LevelPVPData.h"
#include "data/records/AchievementData.h"
#include "data/records/MilitaryRankAwardState.h"
#include "data/records/NewStarRewardState.h"
#include "data/records/PVPMapUnlockState.h"
#include "data/records/TaskState.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

// Builds a task record with just the permanent list filled from (task id, progress) pairs; the
// other lists stay empty.
TaskState PermanentTasks(std::vector<std::pair<int32_t, int32_t>> progress) {
    TaskState tasks;
    for (auto [id, count] : progress) {
        tasks.permanentTaskState.emplace_back(id).currentProgress = count;
    }
    return tasks;
}

// The loop covers the enumeration's numbers from 0 up to its last counter, so a counter left out
// of InitData shows up here. LevelModeCount is the exception to zero because it takes the level
// passed in, here 1.
TEST(AchievementDataTest, ANewRecordCountsEveryKillKindFromZero) {
    AchievementData data;
    data.InitData(1, TaskState{});
    for (int32_t value = 0; value <= static_cast<int32_t>(AchievementEnum::BlastingModeCount); ++value) {
        const auto counter = static_cast<AchievementEnum>(value);
        EXPECT_EQ(data.GetAchievementData(counter), counter == AchievementEnum::LevelModeCount ? 1 : 0)
            << value;
    }
    data.AddAchievementData(AchievementEnum::TotalKill, 16);
    data.AddAchievementData(AchievementEnum::HeadshotKill, 4);
    EXPECT_EQ(data.GetAchievementData(AchievementEnum::TotalKill), 16);
    EXPECT_EQ(data.GetAchievementData(AchievementEnum::HeadshotKill), 4);
}

// The ids pair tasks with counters: 30018 feeds TotalKill, 30055 HeadshotKill, 20084 TeamModeCount
// and 100005 SkyscraperModeCount. Task 201 must not leak its 77 into LevelModeCount, which keeps
// the level argument 3.
TEST(AchievementDataTest, CountersCopyThePermanentTasksThatCountThem) {
    AchievementData data;
    data.InitData(3, PermanentTasks({{30018, 40}, {30055, 9}, {20084, 2}, {100005, 5}, {201, 77}}));
    EXPECT_EQ(data.GetAchievementData(AchievementEnum::TotalKill), 40);
    EXPECT_EQ(data.GetAchievementData(AchievementEnum::HeadshotKill), 9);
    EXPECT_EQ(data.GetAchievementData(AchievementEnum::TeamModeCount), 2);
    EXPECT_EQ(data.GetAchievementData(AchievementEnum::SkyscraperModeCount), 5);
    EXPECT_EQ(data.GetAchievementData(AchievementEnum::LevelModeCount), 3) << "no task counts the level";
}

TEST(AchievementDataTest, ALoadedRecordKeepsItsCountersAndGainsTheMissingOnes) {
    AchievementData data;
    // One counter is present, so the update has eleven to add to reach the twelve checked below.
    data.achievementDatasDic = {{AchievementEnum::TotalKill, 120}};
    data.UpdateDate(PermanentTasks({{30055, 9}}));
    EXPECT_EQ(data.GetAchievementData(AchievementEnum::TotalKill), 120) << "absent task: kept";
    EXPECT_EQ(data.GetAchievementData(AchievementEnum::HeadshotKill), 9) << "missing counter: copied";
    EXPECT_EQ(data.achievementDatasDic.size(), 12u);

    // The record is complete now, so a second update has nothing to add and must leave 30 alone
    // although the task still says 9.
    data.achievementDatasDic[AchievementEnum::HeadshotKill] = 30;
    data.UpdateDate(PermanentTasks({{30055, 9}}));
    EXPECT_EQ(data.GetAchievementData(AchievementEnum::HeadshotKill), 30) << "nothing added: no copy";
}

TEST(AchievementDataTest, ABattleSetsTheCampaignAndTowerCountersAndAddsOneForAnArenaMode) {
    struct Row {
        LevelType mode;
        AchievementEnum counter;
        int32_t expected;
    };
    const std::vector<Row> rows = {
        {LevelType::Mission, AchievementEnum::LevelModeCount, 7},
        {LevelType::Skyscraper, AchievementEnum::SkyscraperModeCount, 4},
        {LevelType::PVPTeam, AchievementEnum::TeamModeCount, 1},
        {LevelType::PVPMelee, AchievementEnum::MeleeModeCount, 1},
        {LevelType::PVPSniper, AchievementEnum::SniperModeCount, 1},
        {LevelType::PVPElimination, AchievementEnum::EliminationModeCount, 1},
        {LevelType::PVPZombie, AchievementEnum::ZombieModeCount, 1},
        {LevelType::PVPPersonal, AchievementEnum::PersonalModeCount, 1},
        {LevelType::PVPBlasting, AchievementEnum::BlastingModeCount, 1},
    };
    for (const Row& row : rows) {
        AchievementData data;
        data.InitData(1, TaskState{});
        // 7 is the campaign level and 4 the tower level. LevelModeCount starts at 1, so a result
        // of 7 proves it is set, since adding would give 8; the arena counters go from 0 to 1 and
        // take neither number.
        data.SetSuccessMode(row.mode, 7, 4);
        EXPECT_EQ(data.GetAchievementData(row.counter), row.expected) << static_cast<int32_t>(row.mode);
    }
    AchievementData absent;
    absent.SetSuccessMode(LevelType::PVPTeam, 7, 4);
    EXPECT_TRUE(absent.achievementDatasDic.empty()) << "a counter the record lacks is not made";
}

// Award keys are one below the rank: going from rank 1 to rank 3 passes ranks 2 and 3 and opens
// keys 1 and 2. State 0 is locked and 1 is waiting to be claimed. Key 0 belongs to the starting
// rank and stays 0, and previousLevel moves up to 3 so the next call starts from there.
TEST(MilitaryRankAwardStateTest, RanksPassedInOneBattleOpenTogetherAndTheFirstRowNever) {
    MilitaryRankAwardState state;
    state.InitState(4);
    state.OnKillCountAdd(1);
    EXPECT_FALSE(state.CanReceiveAward()) << "the starting rank has no claim";
    state.OnKillCountAdd(3);
    EXPECT_EQ(state.awardState, (std::map<int32_t, int32_t>{{0, 0}, {1, 1}, {2, 1}, {3, 0}}));
    EXPECT_EQ(state.previousLevel, 3);

    EXPECT_TRUE(state.ReveiveAward(1));
    EXPECT_FALSE(state.ReveiveAward(1)) << "claimed once";
    EXPECT_FALSE(state.ReveiveAward(3)) << "locked";
    EXPECT_FALSE(state.ReveiveAward(9)) << "no such row";
    // Winding previousLevel back makes the next call pass ranks 2 and 3 again, so key 1 is visited
    // after its claim and must stay claimed.
    state.previousLevel = 1;
    state.OnKillCountAdd(3);
    EXPECT_EQ(state.GetState(1), MilitaryRankAwardState::Claimed) << "a claim never reopens";
}

// Growing from two rows to three adds key 2 with state 0 and leaves the stored states, including
// -1, as they were.
TEST(MilitaryRankAwardStateTest, RowsAddedToTheTableAreAddedLocked) {
    MilitaryRankAwardState state;
    state.awardState = {{0, 0}, {1, -1}};
    state.CheckDataUpdate(3);
    EXPECT_EQ(state.awardState, (std::map<int32_t, int32_t>{{0, 0}, {1, -1}, {2, 0}}));
}

// Stars needed for each slot on top of the slot before, so the slots open at totals of 3, 8 and
// 13.
constexpr std::array<int32_t, 3> Stars{3, 5, 5};

// A total equal to the threshold is enough: 7 opens one slot, 8 opens the second and 13 the third.
// Opening a slot does not claim it, so the free claims stay false.
TEST(NewStarRewardStateTest, SlotsOpenByTheRunningStarTotal) {
    struct Row {
        int32_t stars;
        std::vector<bool> opened;
    };
    for (const Row& row : std::vector<Row>{{0, {false, false, false}},
                                           {7, {true, false, false}},
                                           {8, {true, true, false}},
                                           {13, {true, true, true}}}) {
        NewStarRewardState state(row.stars);
        state.InitStarState(Stars);
        EXPECT_EQ(state.currentUnLock, row.opened) << row.stars;
        EXPECT_EQ(state.freeAwardState, std::vector<bool>(3, false));
    }
}

// Going from 2 to 9 stars passes the totals 3 and 8, yet a call opens one slot and returns true. A
// caller that wants them all has to repeat the call until it returns false.
TEST(NewStarRewardStateTest, ABattlePassingTwoThresholdsOpensOneSlotPerCall) {
    NewStarRewardState state(2);
    state.InitStarState(Stars);
    state.SetCurentStar(9);
    EXPECT_TRUE(state.IsUnlockNewReward(Stars));
    EXPECT_EQ(state.currentUnLock, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(state.IsUnlockNewReward(Stars));
    EXPECT_FALSE(state.IsUnlockNewReward(Stars)) << "13 not reached";
}

// The record starts with one slot, and the saved total of 8 is then measured against the longer
// list: slot two opens at exactly 8, slot three needs 13. The claim made on slot one has to
// survive the append.
TEST(NewStarRewardStateTest, SlotsAddedLaterAreAppendedOpenedByTheSavedTotal) {
    NewStarRewardState state(8);
    state.InitStarState(std::span(Stars).first(1));
    state.freeAwardState[0] = true;
    state.UpdateStarRewardState(Stars);
    EXPECT_EQ(state.currentUnLock, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(state.freeAwardState, (std::vector<bool>{true, false, false})) << "saved claims kept";
}

// A slot carries two separate claims, free and ad, and both are set here before HasReward turns
// false. With no slots there is nothing left to claim, so an empty track counts as finished.
TEST(NewStarRewardStateTest, HasRewardUntilEveryOpenedSlotIsClaimedThenAllIsGot) {
    NewStarRewardState state(13);
    state.InitStarState(Stars);
    EXPECT_TRUE(state.HasReward());
    for (int32_t slot = 0; slot < 3; ++slot) {
        state.SetFreeAwardState(slot, true);
        state.SetADAwardState(slot, true);
    }
    state.SetADAwardState(7, true); // beyond the lists: ignored
    EXPECT_FALSE(state.HasReward());
    EXPECT_TRUE(state.HasGotAllReward());
    EXPECT_TRUE(NewStarRewardState{}.HasGotAllReward()) << "an empty track";
}

LevelPVPData Map(SceneType scene, int32_t gold, int32_t level) {
    LevelPVPData map;
    map.sceneType = scene;
    map.UnlcokGoldCount = gold;
    map.UnlcokMainTaskLevel = level;
    return map;
}

// Blood costs nothing and opens at once, while Dust2 needs level 5 or a purchase and stays shut at
// level 2. The second Blood entry, priced 900, must not overwrite the free one.
TEST(PVPMapUnlockStateTest, FreeMapsOpenAtOncePricedOnesByLevelOrPurchase) {
    std::vector<LevelPVPData> maps = {Map(SceneType::Blood, 0, 0), Map(SceneType::Dust2, 500, 5),
                                      Map(SceneType::Blood, 900, 9)};
    PVPMapUnlockState state;
    state.InitData(LevelType::PVPTeam, maps, 2);
    EXPECT_EQ(state.sceneTypeUnlockState,
              (std::map<SceneType, bool>{{SceneType::Blood, true}, {SceneType::Dust2, false}}))
        << "a map listed twice keeps its first entry";
    EXPECT_FALSE(state.GetUnlockState(SceneType::Dust2, maps, 4));
    EXPECT_TRUE(state.GetUnlockState(SceneType::Dust2, maps, 5)) << "usable before the next load stores it";

    state.SetMapTypeUnlcok(SceneType::Dust2);
    // Level 1 is below the 5 that Dust2 asks for, so the map stays open because of the stored
    // purchase alone.
    state.UpdateData(maps, 1);
    EXPECT_TRUE(state.GetUnlockState(SceneType::Dust2, maps, 1)) << "bought for good";

    maps.push_back(Map(SceneType::Arena1, 300, 3));
    state.UpdateData(maps, 3);
    EXPECT_TRUE(state.sceneTypeUnlockState.at(SceneType::Arena1)) << "a map added later, by the rule";
}

// Both daily tasks are complete. Claiming task 1 leaves the red point on for task 2, and claiming
// task 2 clears it. The weekly list is empty, so the same id is refused there.
TEST(TaskStateTest, AClaimMarksOnlyACompleteTaskOnceAndTheRedPointFollows) {
    TaskState state;
    state.dailyTaskState = {TaskStateData(1), TaskStateData(2)};
    state.dailyTaskState[0].taskCompleteState = true;
    state.dailyTaskState[1].taskCompleteState = true;
    EXPECT_FALSE(state.ReceiveRewards(TaskTimeEnum::weekly, 1)) << "another period's list";
    EXPECT_TRUE(state.ReceiveRewards(TaskTimeEnum::daily, 1));
    EXPECT_TRUE(state.redPointState) << "task 2 still waits";
    EXPECT_FALSE(state.ReceiveRewards(TaskTimeEnum::daily, 1)) << "never twice";
    EXPECT_TRUE(state.ReceiveRewards(TaskTimeEnum::daily, 2));
    EXPECT_FALSE(state.redPointState);
}

// Code 0 is a real period, permanent, so a refused code must give an empty result and not zero.
TEST(TaskStateTest, OnlyTheThreePeriodCodesArePeriods) {
    EXPECT_EQ(TaskPeriodOfTime(1), TaskTimeEnum::daily);
    EXPECT_EQ(TaskPeriodOfTime(7), TaskTimeEnum::weekly);
    EXPECT_EQ(TaskPeriodOfTime(0), TaskTimeEnum::permanent);
    for (int32_t refused : {-1, 2, 3, 6, 8, 30}) {
        EXPECT_FALSE(TaskPeriodOfTime(refused)) << refused;
    }
}

} // namespace
} // namespace game
