#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "data/enums/KillWeaponType.h"
#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// One weapon's kills and bought upgrade levels. The level arithmetic over the weapon's
// `WeaponUpgrade` row comes with the weapon-upgrade subsystem.
struct WeaponUpgradeSingleData {
    int32_t totalKillCount = 0;
    int32_t currentLevel = 0;
    int32_t currentExp = 0;
    KillWeaponType type = KillWeaponType::None;

    WeaponUpgradeSingleData() = default;
    explicit WeaponUpgradeSingleData(KillWeaponType type) : type(type) {}
    bool operator==(const WeaponUpgradeSingleData&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&WeaponUpgradeSingleData::totalKillCount>("totalKillCount"),
                          engine::Field<&WeaponUpgradeSingleData::currentLevel>("currentLevel"),
                          engine::Field<&WeaponUpgradeSingleData::currentExp>("currentExp"),
                          engine::Field<&WeaponUpgradeSingleData::type>("type")};
    }
};

// Every weapon's upgrade record, saved whole under "ZQ_WeaponUpgradeData".
struct WeaponUpgradeState {
    std::map<KillWeaponType, WeaponUpgradeSingleData> weaponUpgradeDatas;
    bool operator==(const WeaponUpgradeState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&WeaponUpgradeState::weaponUpgradeDatas>("weaponUpgradeDatas")};
    }
};

} // namespace game
