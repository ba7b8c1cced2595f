#pragma once

#include <cstdint>

#include "data/enums/LevelType.h"
#include "data/records/AchievementData.h"
#include "data/records/MilitaryRankAwardState.h"
#include "data/records/NewStarRewardState.h"
#include "data/records/PVPMapUnlockState.h"
#include "data/records/TaskState.h"
#include "progression/TaskStateRules.h"

namespace game {

class Config;
class LevelInfoPVPModeData;
class LocalData;

// The progression side of the saved game's start-up, reset and settlement rules: the task
// lists, the star track, the arena maps, the rank rewards and the achievement counters. Reads
// the campaign level and task lists of the saved game it is bound to (`UseSavedGame`, before
// that game starts) and refers to the tables and arena data it is given, which must outlive it.
class ProgressionSavedGameRules {
public:
    ProgressionSavedGameRules(const Config& tables, const LevelInfoPVPModeData& arenas,
                              int32_t newPlayerLevel);

    void UseSavedGame(const LocalData* saved) { localData = saved; }

    // star rewards (the track is StarReward row 1)
    void InitStarState(NewStarRewardState& state) const;
    void UpdateStarRewardState(NewStarRewardState& state) const;
    bool IsUnlockNewReward(NewStarRewardState& state) const;

    // tasks
    void InitTaskState(TaskState& state, bool daily, bool weekly, bool permanent) const;
    void CheckTaskUpdate(TaskState& state, bool daily, bool weekly) const;

    // arena maps
    void InitPVPMapData(PVPMapUnlockState& state, LevelType mode) const;
    void UpdatePVPMapData(PVPMapUnlockState& state) const;

    // military rank
    void InitMilitaryRankState(MilitaryRankAwardState& state) const;
    void CheckMilitaryRankUpdate(MilitaryRankAwardState& state) const;
    void OnKillCountAdd(MilitaryRankAwardState& state, int32_t rank) const { state.OnKillCountAdd(rank); }

    // achievements
    void InitAchievementData(AchievementData& data, int32_t level) const;
    void UpdateAchievementDate(AchievementData& data) const;

    const TaskStateRules& Tasks() const { return tasks; }

private:
    int32_t Level() const;
    const TaskState& SavedTasks() const;

    const Config& tables;
    const LevelInfoPVPModeData& arenas;
    TaskStateRules tasks;
    const LocalData* localData = nullptr;
};

} // namespace game
