#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/GoodsType.h"
#include "data/enums/WeaponUnlockType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 7, `Weapons`: one row per firearm; found by Type (first row of a type).
// Fields are the columns in column order (the column index is the tag index).
struct WeaponsDefine {
    int32_t ID = 0;
    FPSShooterWeaponType Type{};
    WeaponUnlockType UnlockType{};
    int32_t UnlockSort = 0;
    int32_t UnlockGoldCost = 0;
    int32_t UnlockEnergyCost = 0;
    int32_t EnergyReward = 0;
    game::GoodsType GoodsType{};

    static constexpr std::string_view tableName = "Weapons";
    static constexpr int32_t tableIndex = 7;
    static const std::vector<ConfigColumn<WeaponsDefine>>& Columns();
};

inline const std::vector<ConfigColumn<WeaponsDefine>>& WeaponsDefine::Columns() {
    static const std::vector<ConfigColumn<WeaponsDefine>> columns{
        MakeConfigColumn<&WeaponsDefine::ID>("ID"),
        MakeConfigEnumColumn<&WeaponsDefine::Type>("Type", "FPSShooterWeaponType"),
        MakeConfigEnumColumn<&WeaponsDefine::UnlockType>("UnlockType", "WeaponUnlockType"),
        MakeConfigColumn<&WeaponsDefine::UnlockSort>("UnlockSort"),
        MakeConfigColumn<&WeaponsDefine::UnlockGoldCost>("UnlockGoldCost"),
        MakeConfigColumn<&WeaponsDefine::UnlockEnergyCost>("UnlockEnergyCost"),
        MakeConfigColumn<&WeaponsDefine::EnergyReward>("EnergyReward"),
        MakeConfigEnumColumn<&WeaponsDefine::GoodsType>("GoodsType", "GoodsType"),
    };
    return columns;
}

} // namespace game
