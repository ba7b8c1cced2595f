/*
 * Each call builds a short-lived rules object over the references held here and forwards to it, so
 * results live only in the state or saved game passed in.
 */
#include "weapons/state/WeaponSavedGameRules.h"

#include "weapons/state/FPSWeaponStateRules.h"
#include "weapons/upgrade/WeaponUpgradeLevels.h"

namespace game {

void WeaponSavedGameRules::InitWeaponUpgradeState(WeaponUpgradeState& state) const {
    WeaponUpgradeRules(tables).InitState(state);
}

// Adds records for rows that have none yet; existing levels and kill counts stay.
void WeaponSavedGameRules::CheckWeaponUpgradeUpdate(WeaponUpgradeState& state) const {
    WeaponUpgradeRules(tables).CheckDataUpdate(state);
}

void WeaponSavedGameRules::AddWeaponUpgradeKillCount(WeaponUpgradeState& state, KillWeaponType type,
                                                     int32_t killCount) const {
    WeaponUpgradeRules(tables).AddKillCount(state, type, killCount);
}

void WeaponSavedGameRules::CheckWeaponState(LocalData& localData) const {
    FPSWeaponStateRules(localData, tables, weapons).CheckWeaponState();
}

} // namespace game
