#pragma once

#include <cstdint>
#include <map>

#include "data/enums/KillWeaponType.h"
#include "data/records/RecordJson.h"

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
};

// Every weapon's upgrade record, saved whole under "ZQ_WeaponUpgradeData".
struct WeaponUpgradeState {
    std::map<KillWeaponType, WeaponUpgradeSingleData> weaponUpgradeDatas;
    bool operator==(const WeaponUpgradeState&) const = default;
};

inline void to_json(nlohmann::json& json, const WeaponUpgradeSingleData& data) {
    json = {{"totalKillCount", data.totalKillCount},
            {"currentLevel", data.currentLevel},
            {"currentExp", data.currentExp},
            {"type", records::ToJsonValue(data.type)}};
}
inline void from_json(const nlohmann::json& json, WeaponUpgradeSingleData& data) {
    records::ExpectObject(json, "WeaponUpgradeSingleData");
    records::ReadField(json, "totalKillCount", data.totalKillCount);
    records::ReadField(json, "currentLevel", data.currentLevel);
    records::ReadField(json, "currentExp", data.currentExp);
    records::ReadField(json, "type", data.type);
}
inline void to_json(nlohmann::json& json, const WeaponUpgradeState& state) {
    json = {{"weaponUpgradeDatas", records::ToJsonValue(state.weaponUpgradeDatas)}};
}
inline void from_json(const nlohmann::json& json, WeaponUpgradeState& state) {
    records::ExpectObject(json, "WeaponUpgradeState");
    records::ReadField(json, "weaponUpgradeDatas", state.weaponUpgradeDatas);
}

} // namespace game
