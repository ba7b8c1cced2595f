#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "core/framework/utils/EnumNames.h"
#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The three task lists.
enum class TaskTimeEnum : int32_t {
    daily = 0,
    weekly = 1,
    permanent = 2,
};

template <> struct EnumTraits<TaskTimeEnum> {
    static constexpr std::array<EnumEntry<TaskTimeEnum>, 3> entries{{
        {TaskTimeEnum::daily, "daily"},
        {TaskTimeEnum::weekly, "weekly"},
        {TaskTimeEnum::permanent, "permanent"},
    }};
};

// The one period rule of a Task row's `Time`: 1 daily, 7 weekly, 0 permanent. Any other value
// is refused (the table tool rejects it and the game never draws such a row).
inline std::optional<TaskTimeEnum> TaskPeriodOfTime(int32_t time) {
    switch (time) {
    case 1:
        return TaskTimeEnum::daily;
    case 7:
        return TaskTimeEnum::weekly;
    case 0:
        return TaskTimeEnum::permanent;
    default:
        return std::nullopt;
    }
}

// One drawn task: a `Task` row and the player's progress on it. Moves one way: open ->
// complete (`taskCompleteState`) -> claimed (`awardState`).
struct TaskStateData {
    int32_t id = 0;
    int32_t currentProgress = 0;
    bool taskCompleteState = false;
    bool awardState = false;
    int32_t times = 0; // always 0; kept in the saved form

    TaskStateData() = default;
    explicit TaskStateData(int32_t id) : id(id) {}
    TaskStateData Copy() const { return *this; }
    bool CanClaim() const { return taskCompleteState && !awardState; }
    bool operator==(const TaskStateData&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&TaskStateData::id>("id"),
                          engine::Field<&TaskStateData::currentProgress>("currentProgress"),
                          engine::Field<&TaskStateData::taskCompleteState>("taskCompleteState"),
                          engine::Field<&TaskStateData::awardState>("awardState"),
                          engine::Field<&TaskStateData::times>("times")};
    }
};

// The player's daily, weekly and permanent tasks, saved whole under "ZQ_TaskData". The roll
// stamps are the Unix seconds at which the daily and weekly lists were last drawn (0 in a save
// made before they were kept): a list is drawn again only once its stamp lies in an earlier day
// or week, so a day's list is drawn once however often the refresh runs. Drawing needs the
// tables and lives with the task rules; nothing here saves.
struct TaskState {
    std::vector<TaskStateData> dailyTaskState;
    std::vector<TaskStateData> weeklyTaskState;
    std::vector<TaskStateData> permanentTaskState;
    bool redPointState = false;
    int64_t dailyRollTime = 0;
    int64_t weeklyRollTime = 0;

    // the list of a period (any value but weekly and permanent: the daily list)
    std::vector<TaskStateData>& GetTaskLocalData(TaskTimeEnum period);
    const std::vector<TaskStateData>& GetTaskLocalData(TaskTimeEnum period) const;
    // some record of any list is complete and not claimed
    bool CanReceiveAward() const;
    // Marks every record of the period with that id claimed (a complete one only) and
    // refreshes the red point; answers whether a record was marked.
    bool ReceiveRewards(TaskTimeEnum period, int32_t id);

    bool operator==(const TaskState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&TaskState::dailyTaskState>("dailyTaskState"),
                          engine::Field<&TaskState::weeklyTaskState>("weeklyTaskState"),
                          engine::Field<&TaskState::permanentTaskState>("permanentTaskState"),
                          engine::Field<&TaskState::redPointState>("redPointState"),
                          engine::Field<&TaskState::dailyRollTime>("dailyRollTime"),
                          engine::Field<&TaskState::weeklyRollTime>("weeklyRollTime")};
    }
};

} // namespace game
