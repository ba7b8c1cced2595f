#pragma once

#include <cstdint>
#include <vector>

#include "data/config/TaskDefine.h"
#include "data/records/TaskState.h"
#include "platform/engine/math/Random.h"

namespace game {

class Config;

// Draws and refreshes the task lists from the Task table: the weighted draw of the daily and
// weekly lists (`DailyTaskNum`, `WeeklyTaskNum` of the first GameConst row), their top-up, and
// the permanent list that holds every permanent row. A row whose `Time` is no period is
// refused: reported once when the rules are made and never drawn. Draws come from a stream of
// their own, taken from the shared stream's position when the rules are made (so the run's seed
// decides them), and drawing tasks never shifts the battles' shared random sequence. Refers to the tables it
// is given (they must outlive it); nothing here saves.
class TaskStateRules {
public:
    // `newPlayerLevel`: up to this campaign level the daily draw keeps to campaign and any-mode
    // rows that are not zombie-slot kills.
    TaskStateRules(const Config& tables, int32_t newPlayerLevel);

    // Clears the flagged lists and draws them afresh; `level` is the saved current level.
    void InitTaskState(TaskState& state, int32_t level, bool resetDailyTask, bool resetWeeklyTask,
                       bool resetPermanentTask) const;
    // The refresh by day and week: a flagged or empty list is drawn again, the others are
    // topped up; the permanent list gains rows it lacks.
    void CheckTaskUpdate(TaskState& state, int32_t level, bool updateDailyTask, bool updateWeeklyTask) const;
    void CheckPermanentTaskUpdate(TaskState& state) const;

    // the weighted draw over `candidates` (the picked row is removed from them)
    static int32_t GetTotalWeight(const std::vector<const TaskDefine*>& candidates);
    // The index picked by the draw value `r` in 0..total: the first whose running weight sum
    // reaches it (0 when the walk ends first).
    static std::size_t GerRandomID(int32_t r, const std::vector<const TaskDefine*>& candidates);

private:
    std::vector<const TaskDefine*> RowsOf(TaskTimeEnum period) const;
    void Draw(std::vector<TaskStateData>& list, std::vector<const TaskDefine*> candidates,
              int32_t count) const;
    void TopUp(std::vector<TaskStateData>& list, TaskTimeEnum period, int32_t targetCount) const;
    int32_t TargetCount(TaskTimeEnum period) const;

    const Config& tables;
    int32_t newPlayerLevel;
    mutable engine::RandomStream random;
};

} // namespace game
