#pragma once

#include "data/save/SavedGameRules.h"

namespace game {

// Stand-in for the weapons, menu and progression subsystems' saved-state rules until they
// land: every set-up and upgrade leaves the state as the saved game made it, except that a
// new arena map record takes its mode and `CheckWeaponState` saves both weapon dictionaries,
// as the real rule does after its repairs. No star tier ever opens.
class SavedGameRulesStandIn : public SavedGameRules {
public:
    void InitStarState(NewStarRewardState&) override {}
    void UpdateStarRewardState(NewStarRewardState&) override {}
    bool IsUnlockNewReward(NewStarRewardState&) override { return false; }
    void InitTaskState(TaskState&, bool, bool, bool) override {}
    void CheckTaskUpdate(TaskState&, bool, bool) override {}
    void InitPVPMapData(PVPMapUnlockState& state, LevelType mode) override { state.levelType = mode; }
    void UpdatePVPMapData(PVPMapUnlockState&) override {}
    void InitMilitaryRankState(MilitaryRankAwardState&) override {}
    void CheckMilitaryRankUpdate(MilitaryRankAwardState&) override {}
    void OnKillCountAdd(MilitaryRankAwardState&, int32_t) override {}
    void InitWeaponUpgradeState(WeaponUpgradeState&) override {}
    void CheckWeaponUpgradeUpdate(WeaponUpgradeState&) override {}
    void AddWeaponUpgradeKillCount(WeaponUpgradeState&, KillWeaponType, int32_t) override {}
    void InitCharacterState(CharacterState&) override {}
    void CheckCharacterUpdate(CharacterState&) override {}
    void InitAchievementData(AchievementData&, int32_t) override {}
    void UpdateAchievementDate(AchievementData&) override {}
    void CheckWeaponState(LocalData& localData) override;
};

} // namespace game
