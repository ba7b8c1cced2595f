#pragma once

#include <cstdint>

#include "data/config/WeaponUpgradeDefine.h"
#include "data/records/WeaponUpgradeState.h"

namespace game {

class Config;

// The level arithmetic of one weapon's upgrade record over its `WeaponUpgrade` row: entry i of
// the row's lists is the step from level i to i + 1. A weapon without a row has no levels.
class WeaponUpgradeSingleLevels {
public:
    // The last row of the record's type, or none.
    WeaponUpgradeSingleLevels(WeaponUpgradeSingleData& data, const Config& tables);

    int32_t GetMaxLevel() const;
    bool IsFullLevel() const;
    // The kills pass more thresholds, each spent in turn, than the levels bought.
    bool CanUpgrade() const;
    // Kills towards the next level; once fully upgraded, the stored value unchanged.
    int32_t GetCurrentExp() const;
    // Kills the next level needs (the last threshold at or past the end; 0 without a row).
    int32_t GetTotalExp() const;
    // Gold of the next level, 0 at or past the end.
    int32_t GetNextGoldCost() const;
    void Upgrade();
    void AddKillcount(int32_t added);

    // The last row of `type`, or null.
    static const WeaponUpgradeDefine* FindRow(const Config& tables, KillWeaponType type);

private:
    WeaponUpgradeSingleData& data;
    const WeaponUpgradeDefine* row;
};

// The saved game's upgrade rules: one zero record per `WeaponUpgrade` row, and kills credited
// to weapons that have a record.
class WeaponUpgradeRules {
public:
    explicit WeaponUpgradeRules(const Config& tables) : tables(tables) {}

    void InitState(WeaponUpgradeState& state) const;
    void CheckDataUpdate(WeaponUpgradeState& state) const;
    void AddKillCount(WeaponUpgradeState& state, KillWeaponType type, int32_t added) const;

private:
    const Config& tables;
};

} // namespace game
