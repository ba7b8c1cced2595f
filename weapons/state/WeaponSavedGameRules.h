#pragma once

#include <cstdint>

#include "data/enums/KillWeaponType.h"
#include "data/records/WeaponUpgradeState.h"

namespace game {

class Config;
class LocalData;
class WeaponInfo;

// What the saved game asks of the weapons while it starts, resets and settles: the upgrade
// records' set-up and kill credit, and the repair of equipped locked weapons. Refers to the
// tables and weapons asset it is given (they must outlive it).
class WeaponSavedGameRules {
public:
    WeaponSavedGameRules(const Config& tables, const WeaponInfo& weapons)
        : tables(tables), weapons(weapons) {}

    void InitWeaponUpgradeState(WeaponUpgradeState& state) const;
    void CheckWeaponUpgradeUpdate(WeaponUpgradeState& state) const;
    void AddWeaponUpgradeKillCount(WeaponUpgradeState& state, KillWeaponType type, int32_t killCount) const;
    // Every equipped locked weapon gives way to its slot's default; both weapon maps are written.
    void CheckWeaponState(LocalData& localData) const;

private:
    const Config& tables;
    const WeaponInfo& weapons;
};

} // namespace game
