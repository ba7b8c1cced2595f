#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "data/enums/LevelType.h"
#include "data/records/RecordJson.h"
#include "data/records/TaskState.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The counted achievements; the keys of the saved achievement record.
enum class AchievementEnum : int32_t {
    None = 0,
    TotalKill = 1,
    HeadshotKill = 2,
    LevelModeCount = 3,
    SniperModeCount = 4,
    TeamModeCount = 5,
    ZombieModeCount = 6,
    MeleeModeCount = 7,
    SkyscraperModeCount = 8,
    EliminationModeCount = 9,
    PersonalModeCount = 10,
    BlastingModeCount = 11,
};

// The achievement counters, saved whole under "ZQ_AchievementData" by its own writer only.
// A new record holds every counter at 0 (the campaign level at the saved level), so each kill
// kind counts from the first battle. Nothing here saves.
struct AchievementData {
    std::map<AchievementEnum, int32_t> achievementDatasDic;

    // a new saved game: every counter 0, `LevelModeCount` = level, then the task copies
    void InitData(int32_t level, const TaskState& tasks);
    // a loaded record: missing counters added at 0; when any was added, the task copies
    void UpdateDate(const TaskState& tasks);
    // The counters the permanent task records already count (kills, head shots, mode plays).
    void ReadData(const TaskState& tasks);

    // After a won or lost battle of `mode`: the campaign and tower counters take the saved
    // level and floor, each arena mode adds one.
    void SetSuccessMode(LevelType mode, int32_t level, int32_t floor);

    // Set or add to a counter the record holds; an absent counter stays absent.
    void SetAchievementData(AchievementEnum type, int32_t count);
    void AddAchievementData(AchievementEnum type, int32_t count);
    // 0 when absent.
    int32_t GetAchievementData(AchievementEnum type) const;

    bool operator==(const AchievementData&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&AchievementData::achievementDatasDic>("achievementDatasDic")};
    }
};

} // namespace game
