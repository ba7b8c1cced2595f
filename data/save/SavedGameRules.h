#pragma once

#include <cstdint>

#include "data/enums/KillWeaponType.h"
#include "data/enums/LevelType.h"
#include "data/records/AchievementData.h"
#include "data/records/CharacterState.h"
#include "data/records/MilitaryRankAwardState.h"
#include "data/records/NewStarRewardState.h"
#include "data/records/PVPMapUnlockState.h"
#include "data/records/TaskState.h"
#include "data/records/WeaponUpgradeState.h"

namespace game {

class LocalData;

// The operations of other subsystems that the saved game calls while it starts, resets and
// writes: each saved state's own set-up and upgrade rules (owned by the weapons, menu and
// progression subsystems). `LocalData` calls
// them exactly where its rules say; the game passes the owners' implementations, tests pass
// a double that records the calls. None of them saves anything by itself unless it says so.
class SavedGameRules {
public:
    virtual ~SavedGameRules() = default;

    // star rewards
    virtual void InitStarState(NewStarRewardState& state) = 0;
    virtual void UpdateStarRewardState(NewStarRewardState& state) = 0;
    // True when a further tier has just opened (the tier is marked opened).
    virtual bool IsUnlockNewReward(NewStarRewardState& state) = 0;

    // tasks
    virtual void InitTaskState(TaskState& state, bool resetDailyTask, bool resetWeeklyTask,
                               bool resetPermanentTask) = 0;
    virtual void CheckTaskUpdate(TaskState& state, bool updateDailyTask, bool updateWeeklyTask) = 0;

    // arena maps
    virtual void InitPVPMapData(PVPMapUnlockState& state, LevelType mode) = 0;
    virtual void UpdatePVPMapData(PVPMapUnlockState& state) = 0;

    // military rank
    virtual void InitMilitaryRankState(MilitaryRankAwardState& state) = 0;
    virtual void CheckMilitaryRankUpdate(MilitaryRankAwardState& state) = 0;
    // `rank` is `LocalData::GetMilitaryRank` of the saved kill count.
    virtual void OnKillCountAdd(MilitaryRankAwardState& state, int32_t rank) = 0;

    // weapon upgrades
    virtual void InitWeaponUpgradeState(WeaponUpgradeState& state) = 0;
    virtual void CheckWeaponUpgradeUpdate(WeaponUpgradeState& state) = 0;
    virtual void AddWeaponUpgradeKillCount(WeaponUpgradeState& state, KillWeaponType type,
                                           int32_t killCount) = 0;

    // characters
    virtual void InitCharacterState(CharacterState& state) = 0;
    virtual void CheckCharacterUpdate(CharacterState& state) = 0;

    // achievements (`level` is the saved current level)
    virtual void InitAchievementData(AchievementData& data, int32_t level) = 0;
    virtual void UpdateAchievementDate(AchievementData& data) = 0;

    // Returns every equipped weapon still locked to its slot's default and saves both weapon
    // dictionaries (`LocalData::SaveAllWeaponState`, `SaveAllMeleeState`).
    virtual void CheckWeaponState(LocalData& localData) = 0;
};

} // namespace game
