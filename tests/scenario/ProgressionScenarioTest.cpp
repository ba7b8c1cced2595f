// Progression played headless from a new save: a won campaign battle moves the daily tasks, the
// kill achievements and the rank by what the settlement says, a task claim outlives a restart,
// and a function opened by the win is announced once.

#include "tests/flow/boot/BootFixture.h"
#include "tests/support/PlayerShots.h"
#include "tests/support/ResultScreens.h"

#include "actors/SpawnedBody.h"
#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "data/global/GlobalData.h"
#include "data/records/FunctionState.h"
#include "data/save/LocalData.h"
#include "progression/FPSTaskControl.h"

#include <gtest/gtest.h>

#include <regex>

namespace game::testing_boot {
namespace {

// Both tests compare the live records in GlobalData with what was written to disk, since progress
// that only reaches memory would be lost at a restart.
class ProgressionScenarioTest : public BootTest {
protected:
    // Waits for an active battle, then shoots inside the polled condition, so enemies that appear
    // later are hit on a later poll. It returns once the battle is no longer active, which is
    // before the result screen is up; callers wait for that themselves.
    void WinTheBattle() {
        ASSERT_TRUE(RunUntil([] { return BattleRunning() && BattleData::Mode.BattleIsActive(); }, 10.0));
        ASSERT_TRUE(RunUntil(
            [] {
                testing_support::ShootEveryEnemy();
                return !BattleData::Mode.BattleIsActive();
            },
            60.0));
    }
    // The kills of the last "settlement:" line of the log.
    static int32_t SettledKills(const engine::LogCapture& log) {
        // Stays -1 when no settlement line was logged, which then fails the caller's lower bound.
        // Each match overwrites the one before, so the last line wins.
        int32_t kills = -1;
        const std::regex line("settlement: .* kills ([0-9]+)");
        for (const engine::LogCapture::Line& entry : log.Lines()) {
            std::smatch match;
            if (std::regex_search(entry.message, match, line)) {
                kills = std::stoi(match[1]);
            }
        }
        return kills;
    }
    // Looks a task up by id, not by position. The reference points into the live task list, so
    // fetch it again after a relaunch instead of keeping it.
    static const TaskStateData& Daily(int32_t id) {
        for (const TaskStateData& record : GlobalData::localData->taskState.dailyTaskState) {
            if (record.id == id) {
                return record;
            }
        }
        // A reference cannot say "not found", so a missing task throws, and the test framework
        // reports that as a failure.
        throw std::logic_error("task " + std::to_string(id) + " is not drawn");
    }
};

TEST_F(ProgressionScenarioTest, ANewSavesFirstWinMovesTasksAchievementsAndRankAndAClaimOutlivesARestart) {
    // Must exist before the battle is settled, because the kill count is read back from the
    // captured lines.
    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
    // The day's draw, fixed: a battle to play, 20 kills, 5 head shots.
    TaskState& tasks = GlobalData::localData->taskState;
    // The order matters: the checks on the saved list below use positions 0, 1 and 2 for the ids
    // 1, 3 and 4.
    tasks.dailyTaskState = {TaskStateData(1), TaskStateData(3), TaskStateData(4)};
    GlobalData::localData->SaveTaskState();
    WinTheBattle();
    ASSERT_TRUE(RunUntil([] { return testing_support::ResultScreens::FirstButton() != nullptr; }, 10.0))
        << "the result, which has settled the battle";

    const int32_t kills = SettledKills(log);
    // The head shot task needs 5, so a battle with fewer kills could not complete it and the
    // checks below would mean nothing.
    ASSERT_GE(kills, 5);
    const auto onDisk = OnDisk<TaskState>(LocalData::ZQ_TaskData, TaskState{});
    EXPECT_EQ(onDisk.dailyTaskState[0].currentProgress, 1) << "one battle played";
    EXPECT_EQ(onDisk.dailyTaskState[1].currentProgress, kills);
    EXPECT_TRUE(onDisk.dailyTaskState[2].taskCompleteState) << "5 head shots";
    const auto achievements = OnDisk<AchievementData>(LocalData::ZQ_AchievementData, AchievementData{});
    EXPECT_EQ(achievements.GetAchievementData(AchievementEnum::TotalKill), kills);
    // Equal to the total, because each kill made by ShootEveryEnemy is expected to count as a head
    // shot as well.
    EXPECT_EQ(achievements.GetAchievementData(AchievementEnum::HeadshotKill), kills);
    EXPECT_EQ(achievements.GetAchievementData(AchievementEnum::LevelModeCount), 2);
    // Compares two truth values, so the check holds for whatever number of kills the battle gives:
    // with 12 both sides are true, with 7 both are false.
    EXPECT_EQ(GlobalData::localData->militaryRankAwardState.GetState(1) == MilitaryRankAwardState::Claimable,
              kills >= 10)
        << "rank 2 starts at 10 kills";
    EXPECT_TRUE(FunctionState::IsNewlyOpened(FunctionType::WeaponFun)) << "level 2 opens the weapons";

    // Copied as a number before the claim, to be compared with the count loaded after the restart.
    const int32_t grenades = GlobalData::localData->propState[FPSPropType::Grenade].count;
    // A non-empty result means the claim paid out; the same call after the restart must come back
    // empty.
    EXPECT_FALSE(FPSTaskControl::Instance()->ClaimTask(TaskTimeEnum::daily, 4).empty());
    Relaunch();
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    EXPECT_TRUE(Daily(4).awardState);
    EXPECT_GT(GlobalData::localData->propState[FPSPropType::Grenade].count, grenades);
    EXPECT_TRUE(FPSTaskControl::Instance()->ClaimTask(TaskTimeEnum::daily, 4).empty()) << "claimed for good";
    EXPECT_FALSE(FunctionState::IsNewlyOpened(FunctionType::WeaponFun))
        << "a restart before the menu saw it counts it as shown";
}

TEST_F(ProgressionScenarioTest, TenKillsMakeTheSecondRanksRewardClaimable) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
    LocalData& saved = *GlobalData::localData;
    // Stops one short of the threshold of 10, so the next single kill is the one that must change
    // the state, in memory and on disk.
    saved.AddKillCount(9);
    EXPECT_FALSE(saved.militaryRankAwardState.CanReceiveAward());
    saved.AddKillCount(1);
    EXPECT_EQ(saved.militaryRankAwardState.GetState(1), MilitaryRankAwardState::Claimable);
    EXPECT_EQ(OnDisk<MilitaryRankAwardState>(LocalData::ZQ_MilitaryRankAwardData, MilitaryRankAwardState{})
                  .GetState(1),
              MilitaryRankAwardState::Claimable);
}

} // namespace
} // namespace game::testing_boot
