/*
 * Joins the saved-state records to the tables they depend on. Each method looks up what a record
 * needs (star thresholds, arena maps, rank count, current level or task lists) and passes it to
 * the record or to the task rules, which do the work. Level and task lists are read from the bound
 * saved game at each call, so later changes to it are seen without binding again.
 */
#include "progression/ProgressionSavedGameRules.h"

#include "data/assets/LevelInfoPVPModeData.h"
#include "data/config/Config.h"
#include "data/save/LocalData.h"

#include <span>

namespace game {

namespace {

constexpr int32_t StarTrackRow = 1;

// The span only views the row's stars, so it is valid no longer than the tables. Without the row
// it is empty, and the records are given a track with no tiers.
std::span<const int32_t> TrackStars(const Config& tables) {
    const StarRewardDefine* row = tables.GetStarRewardByID(StarTrackRow);
    return row != nullptr ? row->ItemStars : std::span<const int32_t>{};
}

} // namespace

ProgressionSavedGameRules::ProgressionSavedGameRules(const Config& tables, const LevelInfoPVPModeData& arenas,
                                                     int32_t newPlayerLevel)
    : tables(tables), arenas(arenas), tasks(tables, newPlayerLevel) {}

// Counts as level 1 while no saved game is bound.
int32_t ProgressionSavedGameRules::Level() const {
    return localData != nullptr ? localData->currLevel : 1;
}

const TaskState& ProgressionSavedGameRules::SavedTasks() const {
    // Static because the method returns a reference: the empty lists have to outlive the call.
    static const TaskState none;
    return localData != nullptr ? localData->taskState : none;
}

void ProgressionSavedGameRules::InitStarState(NewStarRewardState& state) const {
    state.InitStarState(TrackStars(tables));
}

void ProgressionSavedGameRules::UpdateStarRewardState(NewStarRewardState& state) const {
    state.UpdateStarRewardState(TrackStars(tables));
}

bool ProgressionSavedGameRules::IsUnlockNewReward(NewStarRewardState& state) const {
    return state.IsUnlockNewReward(TrackStars(tables));
}

void ProgressionSavedGameRules::InitTaskState(TaskState& state, bool daily, bool weekly,
                                              bool permanent) const {
    tasks.InitTaskState(state, Level(), daily, weekly, permanent);
}

void ProgressionSavedGameRules::CheckTaskUpdate(TaskState& state, bool daily, bool weekly) const {
    tasks.CheckTaskUpdate(state, Level(), daily, weekly);
}

void ProgressionSavedGameRules::InitPVPMapData(PVPMapUnlockState& state, LevelType mode) const {
    state.InitData(mode, arenas.GetMaps(mode), Level());
}

// Takes the mode from the record itself, unlike InitPVPMapData, which is given it; the record must
// therefore already carry its mode.
void ProgressionSavedGameRules::UpdatePVPMapData(PVPMapUnlockState& state) const {
    state.UpdateData(arenas.GetMaps(state.levelType), Level());
}

void ProgressionSavedGameRules::InitMilitaryRankState(MilitaryRankAwardState& state) const {
    state.InitState(static_cast<int32_t>(tables.MilitaryRank.size()));
}

void ProgressionSavedGameRules::CheckMilitaryRankUpdate(MilitaryRankAwardState& state) const {
    state.CheckDataUpdate(static_cast<int32_t>(tables.MilitaryRank.size()));
}

// The level comes from the caller here, not from the bound saved game; only the task lists do.
void ProgressionSavedGameRules::InitAchievementData(AchievementData& data, int32_t level) const {
    data.InitData(level, SavedTasks());
}

void ProgressionSavedGameRules::UpdateAchievementDate(AchievementData& data) const {
    data.UpdateDate(SavedTasks());
}

} // namespace game
