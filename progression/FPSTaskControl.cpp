/*
 * Advances the saved task records, keeps one on-screen tip about an unfinished task and pays out
 * claims. SetTaskProgress applies the result of a finished battle to all unfinished records, then
 * clears the battle's end flag so that it counts once. Gold and talent tasks advance through
 * AdvanceList at the moment of spending or upgrading, and are saved straight after. Both paths
 * share the small helpers that change a record's progress and completion together. ClaimTask pays
 * a completed record's reward and marks it as received.
 */
#include "progression/FPSTaskControl.h"

#include "battle/BattleData.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/save/SaveStore.h"
#include "progression/TaskTexts.h"
#include "services/analytics/GAM.h"

#include <algorithm>

namespace game {

namespace {

// The order matters for the tip: SetTaskProgress shows the first unfinished task it meets, so
// daily tasks come before weekly and permanent ones.
constexpr TaskTimeEnum Periods[] = {TaskTimeEnum::daily, TaskTimeEnum::weekly, TaskTimeEnum::permanent};

// The row of a record, or null for a row the table lacks or refuses.
const TaskDefine* RowOf(const TaskStateData& record) {
    const TaskDefine* row = GlobalData::tableData ? GlobalData::tableData->GetTaskByID(record.id) : nullptr;
    return row != nullptr && TaskPeriodOfTime(row->Time) ? row : nullptr;
}

// Steps to: one more; complete when the progress reaches the goal.
bool StepTo(TaskStateData& record, const TaskDefine& row) {
    record.currentProgress += 1;
    record.taskCompleteState = record.currentProgress >= row.RequiredNumber;
    return record.taskCompleteState;
}

// Capped: the progress never shows more than the goal.
bool AddCapped(TaskStateData& record, const TaskDefine& row, int64_t amount) {
    // Added in 64 bits so that a large amount cannot overflow. From 8 of 10, adding 5 gives 13:
    // the record stores 10 and is complete.
    const int64_t progress = int64_t{record.currentProgress} + amount;
    record.currentProgress = static_cast<int32_t>(std::min<int64_t>(progress, row.RequiredNumber));
    record.taskCompleteState = progress >= row.RequiredNumber;
    return record.taskCompleteState;
}

// Replaces the progress instead of adding to it, for goals measured by a current value such as
// rank or level. The value is not capped.
bool ReachedAt(TaskStateData& record, const TaskDefine& row, int32_t value) {
    record.currentProgress = value;
    record.taskCompleteState = value >= row.RequiredNumber;
    return record.taskCompleteState;
}

bool InMode(const TaskDefine& row, const BattleEndTaskData& battle) {
    return row.Mode == LevelType::None || row.Mode == battle.levelType;
}

// The row names a goods item, and the battle counts uses by prop type, so the goods table links
// the two. An unknown item or an unused prop gives 0. `tableData` must be set.
int32_t PropUses(const TaskDefine& row, const BattleEndTaskData& battle) {
    const GoodsConfigDefine* goods =
        GlobalData::tableData->GetGoodsConfigByID(static_cast<int32_t>(row.AdditionalGoodsType));
    if (goods == nullptr) {
        return 0;
    }
    auto found = battle.propUsedData.find(goods->PropType);
    return found != battle.propUsedData.end() ? found->second : 0;
}

bool CountKills(TaskStateData& record, const TaskDefine& row, const BattleEndTaskData& battle) {
    if (!InMode(row, battle)) {
        return false;
    }
    // Every counted kill steps on, also past the goal (a kill task may show 12 of 10).
    for (const KillEnemyData& kill : battle.killEnemyDatas) {
        // A row asks for head shots only when HeadDamage is 1, and UnEquip as the weapon accepts a
        // kill with any weapon.
        const bool headOk = row.HeadDamage != 1 || kill.isHeadShot;
        const bool slotOk = row.KilledWeapon == FPSWeaponEquipState::UnEquip ||
                            row.KilledWeapon == kill.EquipState(*GlobalData::tableData);
        if (headOk && slotOk) {
            StepTo(record, row);
        }
    }
    return record.taskCompleteState;
}

} // namespace

void FPSTaskControl::InitTaskUITipsData() {
    if (taskUItipsData) {
        // Filled before the progress pass, so the tip exists even when no unfinished task is found
        // and later calls return early.
        return;
    }
    taskUItipsData.emplace();
    SetTaskProgress();
}

// Returns true only when the record is complete after the call; false covers both no change and
// progress short of the goal. SetTaskProgress relies on this to pick an unfinished task for the
// tip.
bool FPSTaskControl::ApplyBattleRule(TaskStateData& record, const TaskDefine& row, bool battleEnded) const {
    const LocalData& saved = *GlobalData::localData;
    // Rank comes from the saved kill count, not from the battle, so it is updated even when no
    // battle has just ended.
    if (row.Type == TaskType::MilitaryRank) {
        return ReachedAt(record, row, saved.GetMilitaryRank(saved.killCount));
    }
    const BattleEndTaskData& battle = BattleData::BattleEndTask;
    if (!battleEnded) {
        return false;
    }
    switch (row.Type) {
    case TaskType::PlayMode:
        return InMode(row, battle) && StepTo(record, row);
    case TaskType::WinMode:
        return InMode(row, battle) && battle.isWin && StepTo(record, row);
    case TaskType::KillEnemy:
        return CountKills(record, row, battle);
    case TaskType::UseProp:
        return AddCapped(record, row, PropUses(row, battle));
    case TaskType::GetStar:
        return battle.starCount > 0 && AddCapped(record, row, battle.starCount);
    case TaskType::GetCrown:
        return battle.getCrown && AddCapped(record, row, 1);
    // With currLevel at 8 after the win, the progress is 7, which completes a goal of 7.
    case TaskType::MainTaskRechLevel:
        // The settlement has already raised the level: progress is the levels passed.
        return battle.isWin && battle.levelType == LevelType::Mission &&
               ReachedAt(record, row, saved.currLevel - 1);
    case TaskType::TowerModeRechLevel:
        return battle.isWin && battle.levelType == LevelType::Skyscraper && StepTo(record, row);
    // Gold and talent rows land here; AdvanceList moves them instead.
    default:
        return false;
    }
}

void FPSTaskControl::FillTip(const TaskStateData& record, const TaskDefine& row, TaskTimeEnum period) {
    if (!taskUItipsData) {
        taskUItipsData.emplace();
    }
    TaskUItipsData& tip = *taskUItipsData;
    tip.timeEnum = period;
    tip.taskType = row.Type;
    tip.title = TaskTexts::GetTaskTypeDes(period);
    tip.progress = std::to_string(record.currentProgress) + "/" + std::to_string(row.RequiredNumber);
    // A goal of zero shows a full bar and avoids the division. 6 of 10 gives 0.6; 12 of 10 is
    // clamped to 1 while the text still reads "12/10".
    tip.sliderValue =
        row.RequiredNumber > 0
            ? std::clamp(static_cast<float>(record.currentProgress) / row.RequiredNumber, 0.0f, 1.0f)
            : 1.0f;
    tip.des = TaskTexts::GetTaskDes(row);
}

void FPSTaskControl::SetTaskProgress() {
    LocalData* saved = GlobalData::localData;
    if (saved == nullptr || !GlobalData::tableData) {
        return;
    }
    // Serves in this pass as "the tip has been chosen".
    isInitData = false;
    BattleEndTaskData& battle = BattleData::BattleEndTask;
    for (TaskTimeEnum period : Periods) {
        for (TaskStateData& record : saved->taskState.GetTaskLocalData(period)) {
            const TaskDefine* row = RowOf(record);
            if (row == nullptr || record.taskCompleteState) {
                continue;
            }
            // The rule stands first in the condition so that it runs for every unfinished record;
            // behind the `isInitData` test it would stop after the first tip. The tip is filled
            // afterwards and so shows the new progress.
            if (!ApplyBattleRule(record, *row, battle.isEndGame) && !isInitData) {
                FillTip(record, *row, period);
                isInitData = true;
            }
        }
    }
    saved->taskState.redPointState = saved->taskState.CanReceiveAward();
    // Without this, the next call would count the same battle again.
    battle.isEndGame = false;
}

template <typename Advance>
void FPSTaskControl::AdvanceList(TaskTimeEnum period, TaskType type, const Advance& advance) {
    TaskState& state = GlobalData::localData->taskState;
    for (TaskStateData& record : state.GetTaskLocalData(period)) {
        const TaskDefine* row = RowOf(record);
        // `advance` comes last, so it runs only on unfinished records of the right type. Returning
        // false means the record was not touched.
        if (row == nullptr || row->Type != type || record.taskCompleteState || !advance(record, *row)) {
            continue;
        }
        const bool completed = record.taskCompleteState;
        state.redPointState |= completed;
        if (taskUItipsData && taskUItipsData->timeEnum == period && taskUItipsData->taskType == type) {
            if (completed) {
                // The task shown is done, so a full pass picks another unfinished one.
                SetTaskProgress();
            } else {
                FillTip(record, *row, period);
            }
        }
    }
}

void FPSTaskControl::SetUseGoldProgress(int32_t num) {
    if (GlobalData::localData == nullptr || !GlobalData::tableData) {
        return;
    }
    for (TaskTimeEnum period : Periods) {
        // One spend counts towards the gold tasks of all three periods.
        AdvanceList(period, TaskType::UseGold, [num](TaskStateData& record, const TaskDefine& row) {
            AddCapped(record, row, num);
            return true;
        });
    }
    GlobalData::localData->SaveTaskState();
}

void FPSTaskControl::SetTalentRechLevelProgress(PlayerAttributeType type) {
    if (GlobalData::localData == nullptr || !GlobalData::tableData) {
        return;
    }
    AdvanceList(TaskTimeEnum::permanent, TaskType::TalentRechLevel,
                [type](TaskStateData& record, const TaskDefine& row) {
                    // Talent rows are tied to one attribute. Each matching call counts as one
                    // step, whatever level was reached.
                    if (row.AttributeType != type) {
                        return false;
                    }
                    StepTo(record, row);
                    return true;
                });
    GlobalData::localData->SaveTaskState();
}

std::vector<GrantedGoods> FPSTaskControl::ClaimTask(TaskTimeEnum period, int32_t id) {
    LocalData* saved = GlobalData::localData;
    if (saved == nullptr || !GlobalData::tableData) {
        return {};
    }
    std::vector<TaskStateData>& list = saved->taskState.GetTaskLocalData(period);
    auto record = std::ranges::find(list, id, &TaskStateData::id);
    // The row stays null when no record has this id, and the test below checks it before touching
    // `record`. An empty result means that nothing was paid.
    const TaskDefine* row = record != list.end() ? RowOf(*record) : nullptr;
    // The claim's period is the row's own, so a claim is recorded where the row is listed.
    if (row == nullptr || !record->CanClaim() || TaskPeriodOfTime(row->Time) != period) {
        return {};
    }
    std::vector<GrantedGoods> granted;
    // Payout and received mark belong in the same batch: saved apart, an interruption between them
    // could leave the goods paid and the claim still open.
    saved->SaveInOneBatch([&] {
        granted = ProgressionRewards::Grant(row->AwardType, row->AwardCount, OwnedGunPayout::UnlockGoldCost);
        GAM::LogTaskComplete(EnumName(period), id);
        saved->taskState.ReceiveRewards(period, id);
        saved->SaveTaskState();
    });
    return granted;
}

} // namespace game
