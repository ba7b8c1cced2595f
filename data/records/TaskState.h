#pragma once

#include <cstdint>
#include <vector>

#include "data/records/RecordJson.h"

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
};

// The player's daily, weekly and permanent tasks, saved whole under "ZQ_TaskData".
// Drawing and refreshing the lists come with the task subsystem.
struct TaskState {
    std::vector<TaskStateData> dailyTaskState;
    std::vector<TaskStateData> weeklyTaskState;
    std::vector<TaskStateData> permanentTaskState;
    bool redPointState = false;
    bool operator==(const TaskState&) const = default;
};

inline void to_json(nlohmann::json& json, const TaskStateData& data) {
    json = {{"id", data.id},
            {"currentProgress", data.currentProgress},
            {"taskCompleteState", data.taskCompleteState},
            {"awardState", data.awardState},
            {"times", data.times}};
}
inline void from_json(const nlohmann::json& json, TaskStateData& data) {
    records::ExpectObject(json, "TaskStateData");
    records::ReadField(json, "id", data.id);
    records::ReadField(json, "currentProgress", data.currentProgress);
    records::ReadField(json, "taskCompleteState", data.taskCompleteState);
    records::ReadField(json, "awardState", data.awardState);
    records::ReadField(json, "times", data.times);
}
inline void to_json(nlohmann::json& json, const TaskState& state) {
    json = {{"dailyTaskState", records::ToJsonValue(state.dailyTaskState)},
            {"weeklyTaskState", records::ToJsonValue(state.weeklyTaskState)},
            {"permanentTaskState", records::ToJsonValue(state.permanentTaskState)},
            {"redPointState", state.redPointState}};
}
inline void from_json(const nlohmann::json& json, TaskState& state) {
    records::ExpectObject(json, "TaskState");
    records::ReadField(json, "dailyTaskState", state.dailyTaskState);
    records::ReadField(json, "weeklyTaskState", state.weeklyTaskState);
    records::ReadField(json, "permanentTaskState", state.permanentTaskState);
    records::ReadField(json, "redPointState", state.redPointState);
}

} // namespace game
