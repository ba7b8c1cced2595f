/*
 * Tests how ended battles and spent gold move the task records, how a completed task is claimed,
 * and which task the tip shows. Each test starts a saved game through the base fixture, swaps the
 * drawn lists for known ids, and works on two shared globals: the battle summary in BattleData,
 * which SetTaskProgress uses up, and the saved records reached through GlobalData. A battle
 * therefore has to be put together before the progress pass runs. What must outlive the process is
 * checked through a second store on the same file or by calling Start() again.
 */
#include "progression/FPSTaskControl.h"

#include "tests/progression/ProgressionFixture.h"

namespace game::testing_progression {
namespace {

class FPSTaskControlTest : public ProgressionTest {
protected:
    void SetUp() override {
        // Start() comes first because it creates the save and sets GlobalData::localData, which
        // Record() reads. The lists are then overwritten so that each test knows its ids: a new
        // save holds just two of the four daily rows and one of the two weekly rows, picked by
        // weight.
        LocalData& saved = Start();
        saved.taskState.dailyTaskState = {TaskStateData(1), TaskStateData(2), TaskStateData(3),
                                          TaskStateData(4)};
        saved.taskState.weeklyTaskState = {TaskStateData(101), TaskStateData(102)};
        saved.taskState.permanentTaskState = {TaskStateData(201), TaskStateData(202), TaskStateData(203)};
        control = FPSTaskControl::Instance();
    }

    // An ended battle of the campaign: `kills` by the player, with the weapon and head shot.
    static void EndBattle(bool won, const std::vector<std::pair<KillWeaponType, bool>>& kills) {
        BattleEndTaskData& battle = BattleData::BattleEndTask;
        // BattleEndTask is one static object, so kills of an earlier EndBattle() would add to
        // these unless it is reset first. isEndGame marks the battle as ready to be counted, and
        // SetTaskProgress clears it again.
        battle.ResetData();
        battle.levelType = LevelType::Mission;
        for (auto [weapon, head] : kills) {
            battle.AddKillInfo(head, weapon);
        }
        battle.isEndGame = true;
        battle.isWin = won;
    }
    // Returns a reference into the live list, so a test can change the record through it. An
    // unknown id throws, which fails the test instead of comparing against a default record.
    static TaskStateData& Record(TaskTimeEnum period, int32_t id) {
        for (TaskStateData& record : GlobalData::localData->taskState.GetTaskLocalData(period)) {
            if (record.id == id) {
                return record;
            }
        }
        throw std::logic_error("no such record");
    }

    engine::Ref<FPSTaskControl> control;
};

TEST_F(FPSTaskControlTest, AnEndedBattleAdvancesEachKindByItsRule) {
    LocalData& saved = *GlobalData::localData;
    // Levels passed are one less than currLevel, so 4 gives 3 for task 201. The 35 kills reach the
    // third rank of the fixture (0, 10, 30), which gives 3 for task 202. Neither number comes from
    // the battle below.
    saved.currLevel = 4; // raised by the settlement before the pass
    saved.killCount = 35;
    // Three kills, two of them head shots and one with the AWP: task 2 gets 3, task 3 gets 2 and
    // so reaches its goal, and task 102 gets 1 because the fixture maps only the AWP to the sniper
    // slot.
    EndBattle(true, {{KillWeaponType::AWP, true}, {KillWeaponType::MP5, false}, {KillWeaponType::MP5, true}});
    control->SetTaskProgress();
    struct Row {
        TaskTimeEnum period;
        int32_t id;
        int32_t progress;
        bool complete;
    };
    const std::vector<Row> rows = {
        {TaskTimeEnum::daily, 1, 1, false},      // a battle played
        {TaskTimeEnum::daily, 2, 3, false},      // every kill
        {TaskTimeEnum::daily, 3, 2, true},       // head shots only
        {TaskTimeEnum::daily, 4, 0, false},      // gold spent: no battle rule
        {TaskTimeEnum::weekly, 101, 1, false},   // a win
        {TaskTimeEnum::weekly, 102, 1, false},   // sniper-slot kills only
        {TaskTimeEnum::permanent, 201, 3, true}, // campaign levels passed
        {TaskTimeEnum::permanent, 202, 3, true}, // the rank of 35 kills
    };
    for (const Row& row : rows) {
        const TaskStateData& record = Record(row.period, row.id);
        EXPECT_EQ(record.currentProgress, row.progress) << row.id;
        EXPECT_EQ(record.taskCompleteState, row.complete) << row.id;
    }
    EXPECT_TRUE(saved.taskState.redPointState);
    EXPECT_FALSE(BattleData::BattleEndTask.isEndGame) << "the pass uses the battle up";

    control->SetTaskProgress();
    EXPECT_EQ(Record(TaskTimeEnum::daily, 1).currentProgress, 1) << "a later pass counts no battle twice";
    EXPECT_EQ(Record(TaskTimeEnum::daily, 2).currentProgress, 3);
}

TEST_F(FPSTaskControlTest, KillTasksCountPastTheirGoalWithinABattleCappedKindsNever) {
    tables->Task[1].RequiredNumber = 10;
    // Twelve head shots in one lost battle go past both goals, 10 for task 2 and 2 for task 3, and
    // neither record is cut back to its goal.
    EndBattle(false, std::vector<std::pair<KillWeaponType, bool>>(12, {KillWeaponType::MP5, true}));
    control->SetTaskProgress();
    EXPECT_EQ(Record(TaskTimeEnum::daily, 2).currentProgress, 12);
    EXPECT_EQ(Record(TaskTimeEnum::daily, 3).currentProgress, 12) << "counting goes on after completing";

    // One payment of 1000 counts in full for both gold tasks, and each stops at its own goal of
    // 500 or 300; the amount is not shared out between them.
    control->SetUseGoldProgress(1000);
    EXPECT_EQ(Record(TaskTimeEnum::daily, 4).currentProgress, 500) << "gold is capped";
    EXPECT_EQ(Record(TaskTimeEnum::permanent, 203).currentProgress, 300);
}

TEST_F(FPSTaskControlTest, GoldSpentMovesTheGoldTasksAndIsSavedAtOnce) {
    control->SetUseGoldProgress(200);
    EXPECT_EQ(Record(TaskTimeEnum::daily, 4).currentProgress, 200);
    EXPECT_FALSE(Record(TaskTimeEnum::permanent, 203).taskCompleteState);
    // 200 + 100 meets the goal of task 203 exactly, while task 4 stands at 300 of 500.
    control->SetUseGoldProgress(100);
    EXPECT_TRUE(Record(TaskTimeEnum::permanent, 203).taskCompleteState);
    EXPECT_TRUE(GlobalData::localData->taskState.redPointState);
    // Reads through a new store, so the values come from the file and not from the LocalData in
    // memory. Indexes 3 and 2 below are tasks 4 and 203, by the order given in SetUp().
    const TaskState onDisk = Disk().Load<TaskState>(LocalData::ZQ_TaskData);
    EXPECT_EQ(onDisk.dailyTaskState[3].currentProgress, 300);
    EXPECT_TRUE(onDisk.permanentTaskState[2].taskCompleteState);
}

TEST_F(FPSTaskControlTest, AClaimPaysOnceAndStaysClaimedAcrossARestart) {
    control->SetUseGoldProgress(300); // completes 203 (two grenades... of 100)
    const int32_t grenades = GlobalData::localData->propState[FPSPropType::Grenade].count;
    EXPECT_TRUE(control->ClaimTask(TaskTimeEnum::daily, 203).empty()) << "another period's list";
    // The 100 is the AwardCount that AddTask gives each row; task 203 pays it in grenades instead
    // of gold.
    const std::vector<GrantedGoods> granted = control->ClaimTask(TaskTimeEnum::permanent, 203);
    EXPECT_EQ(granted, (std::vector<GrantedGoods>{
                           {GoodsClassType::Prop, static_cast<int32_t>(FPSPropType::Grenade), 100}}));
    EXPECT_TRUE(control->ClaimTask(TaskTimeEnum::permanent, 203).empty()) << "never twice";
    EXPECT_TRUE(control->ClaimTask(TaskTimeEnum::daily, 1).empty()) << "not complete";
    EXPECT_EQ(GlobalData::localData->propState[FPSPropType::Grenade].count, grenades + 100);

    // Start() destroys the earlier LocalData, so references taken from it before this line must
    // not be used afterwards. Record() still works because it goes through GlobalData::localData,
    // which now points to the new object.
    LocalData& restarted = Start();
    EXPECT_EQ(restarted.propState[FPSPropType::Grenade].count, grenades + 100)
        << "the grant is saved at once";
    EXPECT_TRUE(Record(TaskTimeEnum::permanent, 203).awardState);
    EXPECT_TRUE(FPSTaskControl::Instance()->ClaimTask(TaskTimeEnum::permanent, 203).empty());
    EXPECT_EQ(restarted.propState[FPSPropType::Grenade].count, grenades + 100);
}

TEST_F(FPSTaskControlTest, TheTipShowsTheFirstUnfinishedTaskAndKeepsTheLastWhenAllAreDone) {
    // Daily task 1 is the first in the lists and asks for 3 battles, hence the 0/3 below.
    control->InitTaskUITipsData();
    ASSERT_TRUE(control->TipsData());
    EXPECT_EQ(control->TipsData()->taskType, TaskType::PlayMode);
    EXPECT_EQ(control->TipsData()->progress, "0/3");
    for (TaskTimeEnum period : {TaskTimeEnum::daily, TaskTimeEnum::weekly, TaskTimeEnum::permanent}) {
        for (TaskStateData& record : GlobalData::localData->taskState.GetTaskLocalData(period)) {
            // Only the flag is set and the progress stays at 0. No battle has ended either, so the
            // pass below finds no open task to show and the tip keeps its old text.
            record.taskCompleteState = true;
        }
    }
    control->SetTaskProgress();
    EXPECT_EQ(control->TipsData()->taskType, TaskType::PlayMode) << "kept";
    EXPECT_EQ(control->TipsData()->progress, "0/3");
}

} // namespace
} // namespace game::testing_progression
