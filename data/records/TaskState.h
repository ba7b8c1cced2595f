#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// One drawn task: a `Task` row and the player's progress on it.
struct TaskStateData {
    int32_t id = 0;
    int32_t currentProgress = 0;
    bool taskCompleteState = false;
    bool awardState = false;
    int32_t times = 0; // always 0; kept in the saved form

    TaskStateData() = default;
    explicit TaskStateData(int32_t id) : id(id) {}
    TaskStateData Copy() const { return *this; }
    bool operator==(const TaskStateData&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&TaskStateData::id>("id"),
                          engine::Field<&TaskStateData::currentProgress>("currentProgress"),
                          engine::Field<&TaskStateData::taskCompleteState>("taskCompleteState"),
                          engine::Field<&TaskStateData::awardState>("awardState"),
                          engine::Field<&TaskStateData::times>("times")};
    }
};

// The player's daily, weekly and permanent tasks, saved whole under "ZQ_TaskData".
// Drawing and refreshing the lists come with the task subsystem.
struct TaskState {
    std::vector<TaskStateData> dailyTaskState;
    std::vector<TaskStateData> weeklyTaskState;
    std::vector<TaskStateData> permanentTaskState;
    bool redPointState = false;
    bool operator==(const TaskState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&TaskState::dailyTaskState>("dailyTaskState"),
                          engine::Field<&TaskState::weeklyTaskState>("weeklyTaskState"),
                          engine::Field<&TaskState::permanentTaskState>("permanentTaskState"),
                          engine::Field<&TaskState::redPointState>("redPointState")};
    }
};

} // namespace game
