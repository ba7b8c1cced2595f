/*
 * Picks a task list by period and claims finished tasks in it, keeping the red point in step with
 * what is left to claim.
 */
#include "data/records/TaskState.h"

#include <algorithm>

namespace game {

std::vector<TaskStateData>& TaskState::GetTaskLocalData(TaskTimeEnum period) {
    switch (period) {
    case TaskTimeEnum::permanent:
        return permanentTaskState;
    case TaskTimeEnum::weekly:
        return weeklyTaskState;
    default:
        return dailyTaskState;
    }
}

const std::vector<TaskStateData>& TaskState::GetTaskLocalData(TaskTimeEnum period) const {
    // The cast is harmless because the other overload only selects a list and changes nothing.
    return const_cast<TaskState&>(*this).GetTaskLocalData(period);
}

bool TaskState::CanReceiveAward() const {
    for (const auto* list : {&dailyTaskState, &weeklyTaskState, &permanentTaskState}) {
        if (std::ranges::any_of(*list, &TaskStateData::CanClaim)) {
            return true;
        }
    }
    return false;
}

bool TaskState::ReceiveRewards(TaskTimeEnum period, int32_t id) {
    bool marked = false;
    for (TaskStateData& record : GetTaskLocalData(period)) {
        if (record.id == id && record.CanClaim()) {
            record.awardState = true;
            marked = true;
        }
    }
    // Recomputed over all three lists after the marking, since another period may still hold a
    // claimable task.
    redPointState = CanReceiveAward();
    return marked;
}

} // namespace game
