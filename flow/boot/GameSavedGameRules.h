/*
 * Joins three rule sets behind the one SavedGameRules interface, so the saved game can ask for any
 * rule without knowing which subsystem owns it. Each override passes its arguments on unchanged to
 * the weapon, progression or character rules and adds no logic of its own. A change to a rule
 * therefore belongs in the owning class, and a new rule in the interface needs a forwarding
 * override here.
 */
#pragma once

#include "data/save/SavedGameRules.h"
#include "progression/ProgressionSavedGameRules.h"
#include "ui/menu/character/CharacterStateRules.h"
#include "weapons/state/WeaponSavedGameRules.h"

namespace game {

// The game's saved-state rules: each state's set-up and upgrade from the subsystem that owns
// it (weapons, progression, characters). Made by the boot for the run over its tables and data
// assets (they must outlive it) and bound to the saved game before that game starts.
class GameSavedGameRules : public SavedGameRules {
public:
    // Inside the initializers, the name weapons in the brackets means the parameter, the
    // WeaponInfo, and not the member being built. The new-player level and the arenas go to the
    // progression rules alone.
    GameSavedGameRules(const Config& tables, const WeaponInfo& weapons, const LevelInfoPVPModeData& arenas,
                       int32_t newPlayerLevel)
        : weapons(tables, weapons), progression(tables, arenas, newPlayerLevel), characters(tables) {}

    // Only the progression rules are given the saved game as a whole to read from; the pointer is
    // const, so they cannot change the game through it.
    void UseSavedGame(const LocalData* saved) { progression.UseSavedGame(saved); }
    // The reference points into this object and must not be used after it is gone.
    const ProgressionSavedGameRules& Progression() const { return progression; }
    const CharacterStateRules& Characters() const { return characters; }

    void InitStarState(NewStarRewardState& state) override { progression.InitStarState(state); }
    void UpdateStarRewardState(NewStarRewardState& state) override {
        progression.UpdateStarRewardState(state);
    }
    // The state is passed by non-const reference, so callers should not count on this question
    // leaving it unchanged.
    bool IsUnlockNewReward(NewStarRewardState& state) override {
        return progression.IsUnlockNewReward(state);
    }
    // The flags are neighbouring bools, so swapping two of them would still compile; keep the
    // order daily, weekly, permanent.
    void InitTaskState(TaskState& state, bool daily, bool weekly, bool permanent) override {
        progression.InitTaskState(state, daily, weekly, permanent);
    }
    void CheckTaskUpdate(TaskState& state, bool daily, bool weekly) override {
        progression.CheckTaskUpdate(state, daily, weekly);
    }
    void InitPVPMapData(PVPMapUnlockState& state, LevelType mode) override {
        progression.InitPVPMapData(state, mode);
    }
    void UpdatePVPMapData(PVPMapUnlockState& state) override { progression.UpdatePVPMapData(state); }
    void InitMilitaryRankState(MilitaryRankAwardState& state) override {
        progression.InitMilitaryRankState(state);
    }
    void CheckMilitaryRankUpdate(MilitaryRankAwardState& state) override {
        progression.CheckMilitaryRankUpdate(state);
    }
    void OnKillCountAdd(MilitaryRankAwardState& state, int32_t rank) override {
        progression.OnKillCountAdd(state, rank);
    }
    void InitWeaponUpgradeState(WeaponUpgradeState& state) override { weapons.InitWeaponUpgradeState(state); }
    void CheckWeaponUpgradeUpdate(WeaponUpgradeState& state) override {
        weapons.CheckWeaponUpgradeUpdate(state);
    }
    void AddWeaponUpgradeKillCount(WeaponUpgradeState& state, KillWeaponType type, int32_t kills) override {
        weapons.AddWeaponUpgradeKillCount(state, type, kills);
    }
    void InitCharacterState(CharacterState& state) override { characters.InitState(state); }
    void CheckCharacterUpdate(CharacterState& state) override { characters.CheckDataUpdate(state); }
    void InitAchievementData(AchievementData& data, int32_t level) override {
        progression.InitAchievementData(data, level);
    }
    void UpdateAchievementDate(AchievementData& data) override { progression.UpdateAchievementDate(data); }
    // Unlike the other overrides, this one receives the entire saved game rather than a single
    // state.
    void CheckWeaponState(LocalData& localData) override { weapons.CheckWeaponState(localData); }

private:
    // The rule sets are held by value, so they live exactly as long as this object.
    WeaponSavedGameRules weapons;
    ProgressionSavedGameRules progression;
    CharacterStateRules characters;
};

} // namespace game
