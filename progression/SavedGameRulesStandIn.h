#pragma once

#include "data/save/SavedGameRules.h"
#include "weapons/state/WeaponSavedGameRules.h"

namespace game {

// Stand-in for the menu and progression subsystems' saved-state rules until they land: every
// set-up and upgrade leaves the state as the saved game made it, except that a new arena map
// record takes its mode. No star tier ever opens. The weapon rules (upgrade records and the
// weapon-state repair) are the weapons' own, over the tables and weapons asset it is given.
class SavedGameRulesStandIn : public SavedGameRules {
public:
    SavedGameRulesStandIn(const Config& tables, const WeaponInfo& weapons) : weapons(tables, weapons) {}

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
    void InitWeaponUpgradeState(WeaponUpgradeState& state) override { weapons.InitWeaponUpgradeState(state); }
    void CheckWeaponUpgradeUpdate(WeaponUpgradeState& state) override {
        weapons.CheckWeaponUpgradeUpdate(state);
    }
    void AddWeaponUpgradeKillCount(WeaponUpgradeState& state, KillWeaponType type, int32_t kills) override {
        weapons.AddWeaponUpgradeKillCount(state, type, kills);
    }
    void InitCharacterState(CharacterState&) override {}
    void CheckCharacterUpdate(CharacterState&) override {}
    void InitAchievementData(AchievementData&, int32_t) override {}
    void UpdateAchievementDate(AchievementData&) override {}
    void CheckWeaponState(LocalData& localData) override { weapons.CheckWeaponState(localData); }

private:
    WeaponSavedGameRules weapons;
};

} // namespace game
