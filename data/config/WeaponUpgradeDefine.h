#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/KillWeaponType.h"
#include "data/enums/WeaponAttributeType.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 19, `WeaponUpgrade`: one row per upgradable weapon: per upgrade level experience, attribute,
// amount and gold cost. Fields are the columns in column order (the column index is the tag index).
struct WeaponUpgradeDefine {
    int32_t ID = 0;
    KillWeaponType Type{};
    std::span<const int32_t> Experience;
    std::span<const float> AddtionalValue;
    std::span<const int32_t> GoldCost;
    std::span<const WeaponAttributeType> Attribute;

    static constexpr std::string_view tableName = "WeaponUpgrade";
    static constexpr int32_t tableIndex = 19;
    static const std::vector<ConfigColumn<WeaponUpgradeDefine>>& Columns();
};

inline const std::vector<ConfigColumn<WeaponUpgradeDefine>>& WeaponUpgradeDefine::Columns() {
    static const std::vector<ConfigColumn<WeaponUpgradeDefine>> columns{
        MakeConfigColumn<&WeaponUpgradeDefine::ID>("ID"),
        MakeConfigEnumColumn<&WeaponUpgradeDefine::Type>("Type", "KillWeaponType"),
        MakeConfigColumn<&WeaponUpgradeDefine::Experience>("Experience"),
        MakeConfigColumn<&WeaponUpgradeDefine::AddtionalValue>("AddtionalValue"),
        MakeConfigColumn<&WeaponUpgradeDefine::GoldCost>("GoldCost"),
        MakeConfigEnumColumn<&WeaponUpgradeDefine::Attribute>("Attribute", "WeaponAttributeType"),
    };
    return columns;
}

} // namespace game
