#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/GoodsType.h"
#include "data/enums/WeaponUnlockType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 8, `MeleeWeapon`: one row per melee weapon, zombie arm and the bomb; found by Type (first row
// of a type). Fields are the columns in column order (the column index is the tag index).
struct MeleeWeaponDefine {
    int32_t ID = 0;
    FPSMeleeWeaponType Type{};
    WeaponUnlockType UnlockType{};
    int32_t UnlockCost = 0;
    int32_t UnlockGoldCost = 0;
    int32_t UnlockSort = 0;
    game::GoodsType GoodsType{};

    static constexpr std::string_view tableName = "MeleeWeapon";
    static constexpr int32_t tableIndex = 8;
    static const std::vector<ConfigColumn<MeleeWeaponDefine>>& Columns();
};

inline const std::vector<ConfigColumn<MeleeWeaponDefine>>& MeleeWeaponDefine::Columns() {
    static const std::vector<ConfigColumn<MeleeWeaponDefine>> columns{
        MakeConfigColumn<&MeleeWeaponDefine::ID>("ID"),
        MakeConfigEnumColumn<&MeleeWeaponDefine::Type>("Type", "FPSMeleeWeaponType"),
        MakeConfigEnumColumn<&MeleeWeaponDefine::UnlockType>("UnlockType", "WeaponUnlockType"),
        MakeConfigColumn<&MeleeWeaponDefine::UnlockCost>("UnlockCost"),
        MakeConfigColumn<&MeleeWeaponDefine::UnlockGoldCost>("UnlockGoldCost"),
        MakeConfigColumn<&MeleeWeaponDefine::UnlockSort>("UnlockSort"),
        MakeConfigEnumColumn<&MeleeWeaponDefine::GoodsType>("GoodsType", "GoodsType"),
    };
    return columns;
}

} // namespace game
