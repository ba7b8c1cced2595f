/*
 * Fills and refreshes the daily, weekly and permanent lists of a TaskState from the Task table. A
 * refresh chooses for the daily and the weekly list between a full redraw and a top-up, then adds
 * the permanent rows that are not held yet. Redraw and top-up both end in one weighted draw
 * without replacement, which leaves the list sorted by id. The methods are const but advance one
 * shared member stream, so the order of calls affects which tasks are drawn.
 */
#include "progression/TaskStateRules.h"

#include "data/config/Config.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/Log.h"

#include <algorithm>
#include <set>
#include <string>

namespace game {

namespace {

void SortById(std::vector<TaskStateData>& list) {
    std::ranges::stable_sort(list, {}, &TaskStateData::id);
}

// A Mission row for the sniper slot passes, the same row for the zombie slot does not, and a
// PVPMelee row fails by its mode.
bool IsNewPlayerDaily(const TaskDefine& row) {
    return (row.Mode == LevelType::None || row.Mode == LevelType::Mission) &&
           row.KilledWeapon != FPSWeaponEquipState::Equip2ZombieSlot;
}

// A stream of its own beside the shared one, taken from the shared one's position without
// drawing from it: the run's seed decides the draws, and the battles' sequence stays as it was.
engine::RandomStream OwnStream(const engine::RandomStream::State& shared) {
    constexpr uint64_t OtherSequence = 0x7a5c'17e0'9b3d'4f21ull;
    engine::RandomStream stream;
    // The same state with another increment gives another sequence. The xor with an odd constant
    // turns an odd increment even, so the low bit is set again to keep it odd.
    stream.SetState({shared.state, (shared.increment ^ OtherSequence) | 1u});
    return stream;
}

} // namespace

TaskStateRules::TaskStateRules(const Config& tables, int32_t newPlayerLevel)
    : tables(tables), newPlayerLevel(newPlayerLevel), random(OwnStream(engine::Random::state())) {
    for (const TaskDefine& row : tables.Task) {
        // An unknown Time gives an empty optional. That never equals a period, so the comparisons
        // in RowsOf and InitTaskState pass over the row without a check of their own.
        if (!TaskPeriodOfTime(row.Time)) {
            engine::Log::Game(
                engine::LogLevel::Error,
                "Task row " + std::to_string(row.ID) + " has Time " + std::to_string(row.Time) +
                    ": a task is daily (1), weekly (7) or permanent (0); the row is never drawn");
        }
    }
}

// The pointers lead into `tables.Task` and hold only while that table is neither changed nor
// moved.
std::vector<const TaskDefine*> TaskStateRules::RowsOf(TaskTimeEnum period) const {
    std::vector<const TaskDefine*> rows;
    for (const TaskDefine& row : tables.Task) {
        if (TaskPeriodOfTime(row.Time) == period) {
            rows.push_back(&row);
        }
    }
    return rows;
}

// A period other than weekly gets the daily number. Without a GameConst row, or with a negative
// number in it, the target is 0 and nothing is drawn.
int32_t TaskStateRules::TargetCount(TaskTimeEnum period) const {
    if (tables.GameConst.empty()) {
        return 0;
    }
    const GameConstDefine& constants = tables.GameConst.front();
    return std::max(0, period == TaskTimeEnum::weekly ? constants.WeeklyTaskNum : constants.DailyTaskNum);
}

// Summed in 64 bits and capped one below INT32_MAX so that `total + 1` in Draw cannot overflow.
// Negative weights count as 0 here, in GerRandomID and in Draw's subtraction; the three must
// agree, or the draw value would no longer fit the running sum.
int32_t TaskStateRules::GetTotalWeight(const std::vector<const TaskDefine*>& candidates) {
    int64_t total = 0;
    for (const TaskDefine* row : candidates) {
        total += std::max(0, row->Weight);
    }
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX - 1));
}

// With weights {2, 3}, draw values 0 to 2 pick index 0 and 3 to 5 pick index 1. A value of 0 is
// met by the first candidate at once, even one of weight 0, so a set with only zero weights is
// taken from the front.
std::size_t TaskStateRules::GerRandomID(int32_t r, const std::vector<const TaskDefine*>& candidates) {
    int64_t sum = 0;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        sum += std::max(0, candidates[index]->Weight);
        if (sum >= r) {
            return index;
        }
    }
    return 0;
}

// `candidates` is a copy because each pick is erased from it, which keeps a row from being drawn
// twice in one call. New records join what the list already holds, and drawing stops early when
// the candidates run out.
void TaskStateRules::Draw(std::vector<TaskStateData>& list, std::vector<const TaskDefine*> candidates,
                          int32_t count) const {
    int32_t total = GetTotalWeight(candidates);
    for (int32_t drawn = 0; drawn < count && !candidates.empty(); ++drawn) {
        const int32_t r = random.Range(0, total + 1);
        const std::size_t picked = GerRandomID(r, candidates);
        list.emplace_back(candidates[picked]->ID);
        // Keeps the total in step with the rows left: weights {5, 3, 2} start at 10, and once the
        // 3 is picked the next value is drawn from 0 to 7.
        total -= std::max(0, candidates[picked]->Weight);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(picked));
    }
    SortById(list);
}

void TaskStateRules::InitTaskState(TaskState& state, int32_t level, bool resetDailyTask, bool resetWeeklyTask,
                                   bool resetPermanentTask) const {
    if (resetDailyTask) {
        state.dailyTaskState.clear();
    }
    if (resetWeeklyTask) {
        state.weeklyTaskState.clear();
    }
    if (resetPermanentTask) {
        state.permanentTaskState.clear();
    }
    std::vector<const TaskDefine*> daily;
    std::vector<const TaskDefine*> weekly;
    for (const TaskDefine& row : tables.Task) {
        const std::optional<TaskTimeEnum> period = TaskPeriodOfTime(row.Time);
        if (period == TaskTimeEnum::weekly) {
            weekly.push_back(&row);
        } else if (period == TaskTimeEnum::daily) {
            // The limit itself still counts as new: with newPlayerLevel 5, level 5 draws from the
            // filtered rows and level 6 from every daily row.
            if (level > newPlayerLevel || IsNewPlayerDaily(row)) {
                daily.push_back(&row);
            }
        } else if (period == TaskTimeEnum::permanent && resetPermanentTask) {
            TaskStateData& record = state.permanentTaskState.emplace_back(row.ID);
            if (row.Type == TaskType::MainTaskRechLevel) {
                // Credits the levels before the current one, so a saved level of 8 starts the task
                // at 7.
                record.currentProgress = level - 1;
            }
        }
    }
    if (resetDailyTask) {
        // Taken in a statement of its own because the call moves `daily`; within the argument list
        // the size might be read after the move.
        const auto count = std::min(static_cast<int32_t>(daily.size()), TargetCount(TaskTimeEnum::daily));
        Draw(state.dailyTaskState, std::move(daily), count);
    }
    if (resetWeeklyTask) {
        const auto count = std::min(static_cast<int32_t>(weekly.size()), TargetCount(TaskTimeEnum::weekly));
        Draw(state.weeklyTaskState, std::move(weekly), count);
    }
}

// Only ever adds. A list holding ids 2, 4 and 9 with a target of 5 gets two more, drawn from the
// period's other rows, and the held records keep their progress.
void TaskStateRules::TopUp(std::vector<TaskStateData>& list, TaskTimeEnum period, int32_t targetCount) const {
    const int32_t held = static_cast<int32_t>(list.size());
    if (held >= targetCount) {
        return;
    }
    // By membership rather than a cursor over sorted ids: rows in any order are found.
    std::set<int32_t> present;
    for (const TaskStateData& record : list) {
        present.insert(record.id);
    }
    std::vector<const TaskDefine*> candidates;
    for (const TaskDefine* row : RowsOf(period)) {
        if (!present.contains(row->ID)) {
            candidates.push_back(row);
        }
    }
    Draw(list, std::move(candidates), targetCount - held);
}

void TaskStateRules::CheckTaskUpdate(TaskState& state, int32_t level, bool updateDailyTask,
                                     bool updateWeeklyTask) const {
    // An empty list counts as flagged, so a new save gets its first tasks without the caller
    // asking for a redraw.
    updateWeeklyTask |= state.weeklyTaskState.empty();
    updateDailyTask |= state.dailyTaskState.empty();
    if (updateDailyTask || updateWeeklyTask) {
        // The last argument is false because clearing the permanent list would lose its progress.
        InitTaskState(state, level, updateDailyTask, updateWeeklyTask, false);
    }
    // Tests the flag as widened above, so a list that was just redrawn is not topped up as well.
    if (!updateDailyTask) {
        TopUp(state.dailyTaskState, TaskTimeEnum::daily, TargetCount(TaskTimeEnum::daily));
    }
    if (!updateWeeklyTask) {
        TopUp(state.weeklyTaskState, TaskTimeEnum::weekly, TargetCount(TaskTimeEnum::weekly));
    }
    CheckPermanentTaskUpdate(state);
}

// Works by id, so a second run adds nothing. Held records are left as they are, including those
// whose row is no longer in the table.
void TaskStateRules::CheckPermanentTaskUpdate(TaskState& state) const {
    std::set<int32_t> present;
    for (const TaskStateData& record : state.permanentTaskState) {
        present.insert(record.id);
    }
    bool added = false;
    for (const TaskDefine* row : RowsOf(TaskTimeEnum::permanent)) {
        if (!present.contains(row->ID)) {
            state.permanentTaskState.emplace_back(row->ID);
            added = true;
        }
    }
    if (added) {
        SortById(state.permanentTaskState);
    }
}

} // namespace game
