/*
 * Works out levels, progress and costs from a record's lifetime kill total and its bought level.
 * Kills are not deducted on an upgrade: the methods subtract the thresholds of earlier levels
 * whenever they need the remainder. WeaponUpgradeSingleLevels writes through to the record it
 * refers to, and WeaponUpgradeRules uses it to credit kills.
 */
#include "weapons/upgrade/WeaponUpgradeLevels.h"

#include <algorithm>

#include "data/config/Config.h"

namespace game {

WeaponUpgradeSingleLevels::WeaponUpgradeSingleLevels(WeaponUpgradeSingleData& data, const Config& tables)
    : data(data), row(FindRow(tables, data.type)) {}

const WeaponUpgradeDefine* WeaponUpgradeSingleLevels::FindRow(const Config& tables, KillWeaponType type) {
    const WeaponUpgradeDefine* found = nullptr;
    for (const WeaponUpgradeDefine& candidate : tables.WeaponUpgrade) {
        // Scanning goes on after a match, so a later row of the same type replaces an earlier one.
        if (candidate.Type == type) {
            found = &candidate;
        }
    }
    return found;
}

int32_t WeaponUpgradeSingleLevels::GetMaxLevel() const {
    return row ? static_cast<int32_t>(row->Experience.size()) : 0;
}

bool WeaponUpgradeSingleLevels::IsFullLevel() const {
    // Without a row the maximum is 0, so a record at level 0 counts as full.
    return data.currentLevel == GetMaxLevel();
}

bool WeaponUpgradeSingleLevels::CanUpgrade() const {
    if (!row) {
        return false;
    }
    int32_t remaining = data.totalKillCount;
    int32_t covered = 0;
    // With thresholds 10, 20, 30 and 35 kills, 10 and 20 are spent and the 5 left miss 30, so two
    // levels are covered: level 1 can upgrade, level 2 cannot.
    for (int32_t threshold : row->Experience) {
        if (remaining < threshold) {
            break;
        }
        remaining -= threshold;
        ++covered;
    }
    return data.currentLevel < covered;
}

int32_t WeaponUpgradeSingleLevels::GetCurrentExp() const {
    int32_t levels = GetMaxLevel();
    if (levels == 0 || data.currentLevel >= levels) {
        return data.currentExp;
    }
    int32_t spent = 0;
    for (int32_t i = 0; i < data.currentLevel; ++i) {
        spent += row->Experience[static_cast<std::size_t>(i)];
    }
    return data.totalKillCount - spent;
}

int32_t WeaponUpgradeSingleLevels::GetTotalExp() const {
    int32_t levels = GetMaxLevel();
    if (levels == 0) {
        return 0;
    }
    // The zero test above keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow.
    return row->Experience[static_cast<std::size_t>(std::clamp(data.currentLevel, 0, levels - 1))];
}

int32_t WeaponUpgradeSingleLevels::GetNextGoldCost() const {
    if (!row || data.currentLevel < 0 || data.currentLevel >= static_cast<int32_t>(row->GoldCost.size())) {
        return 0;
    }
    return row->GoldCost[static_cast<std::size_t>(data.currentLevel)];
}

void WeaponUpgradeSingleLevels::Upgrade() {
    // Checks neither kills nor gold itself. The level rises first because GetCurrentExp reads it;
    // on reaching the last level the stored progress therefore stays as it was.
    data.currentLevel += 1;
    data.currentExp = GetCurrentExp();
}

void WeaponUpgradeSingleLevels::AddKillcount(int32_t added) {
    // At full level the total keeps growing while currentExp stays put.
    data.totalKillCount += added;
    data.currentExp = GetCurrentExp();
}

void WeaponUpgradeRules::InitState(WeaponUpgradeState& state) const {
    state.weaponUpgradeDatas.clear();
    CheckDataUpdate(state);
}

void WeaponUpgradeRules::CheckDataUpdate(WeaponUpgradeState& state) const {
    for (const WeaponUpgradeDefine& row : tables.WeaponUpgrade) {
        // try_emplace leaves an existing record untouched, so repeated calls keep progress and
        // rows sharing a type share one record.
        state.weaponUpgradeDatas.try_emplace(row.Type, row.Type);
    }
}

void WeaponUpgradeRules::AddKillCount(WeaponUpgradeState& state, KillWeaponType type, int32_t added) const {
    auto found = state.weaponUpgradeDatas.find(type);
    if (found != state.weaponUpgradeDatas.end()) {
        WeaponUpgradeSingleLevels(found->second, tables).AddKillcount(added);
    }
}

} // namespace game
