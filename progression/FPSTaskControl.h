#pragma once

#include "core/framework/singletons/PersistentSingleton.h"
#include "data/config/TaskDefine.h"
#include "data/enums/PlayerAttributeType.h"
#include "data/records/TaskState.h"
#include "progression/ProgressionRewards.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LocalData;

// The home screen's task tip: one unfinished task with its progress.
struct TaskUItipsData {
    std::string title;    // the period word
    std::string des;      // the task description
    std::string progress; // "{0}/{1}"
    float sliderValue = 0.0f;
    TaskType taskType = TaskType::None;
    TaskTimeEnum timeEnum = TaskTimeEnum::daily;
};

// The task controller: advances the saved task lists after a battle (the end record), after
// gold is spent and after a talent upgrade, claims a task's reward, and keeps the home tip.
// Lives for the whole run; reads the run's tables and saved game (GlobalData). Every change a
// player can see is saved at once under "ZQ_TaskData" (the settlement saves its pass itself).
class FPSTaskControl : public PersistentSingleton<FPSTaskControl> {
public:
    static constexpr std::string_view typeName = "FPSTaskControl";

    // The first entry into the main scene: makes the tip and runs the pass, once per run.
    void InitTaskUITipsData();
    // The evaluation pass over the three lists. The battle rules apply only while the end
    // record is marked ended, and the pass clears the mark, so a battle counts once.
    void SetTaskProgress();
    // gold spent (from the wallet); saves
    void SetUseGoldProgress(int32_t num);
    // a talent level bought; saves
    void SetTalentRechLevelProgress(PlayerAttributeType type);

    // Claims a complete task of the period: grants its reward, marks it claimed and saves both
    // in one transaction. Answers what was granted for the items-received pop-up; nothing for a
    // task that is not complete, already claimed or not held.
    std::vector<GrantedGoods> ClaimTask(TaskTimeEnum period, int32_t id);

    const std::optional<TaskUItipsData>& TipsData() const { return taskUItipsData; }

private:
    // whether the record is complete after the battle's rule of its row
    bool ApplyBattleRule(TaskStateData& record, const TaskDefine& row, bool battleEnded) const;
    void FillTip(const TaskStateData& record, const TaskDefine& row, TaskTimeEnum period);
    // The gold and talent passes: advance the matching records of one list; a tip on one of
    // them is redrawn (a pass picks the next tip when it has just completed).
    template <typename Advance> void AdvanceList(TaskTimeEnum period, TaskType type, const Advance& advance);

    std::optional<TaskUItipsData> taskUItipsData;
    bool isInitData = false;
};

} // namespace game
