#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/GoodsClassType.h"
#include "data/enums/KillWeaponType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 16, `KillWeaponTypeConfig`: maps a KillWeaponType to its goods kind, firearm, zombie arm and
// slot (first matching row). Fields are the columns in column order (the column index is the tag index).
struct KillWeaponTypeConfigDefine {
    int32_t ID = 0;
    KillWeaponType KillType{};
    GoodsClassType Type{};
    FPSShooterWeaponType WeaponType{};
    FPSMeleeWeaponType ZombieType{};
    FPSWeaponEquipState EquipType{};

    static constexpr std::string_view tableName = "KillWeaponTypeConfig";
    static constexpr int32_t tableIndex = 16;
    static const std::vector<ConfigColumn<KillWeaponTypeConfigDefine>>& Columns();
};

inline const std::vector<ConfigColumn<KillWeaponTypeConfigDefine>>& KillWeaponTypeConfigDefine::Columns() {
    static const std::vector<ConfigColumn<KillWeaponTypeConfigDefine>> columns{
        MakeConfigColumn<&KillWeaponTypeConfigDefine::ID>("ID"),
        MakeConfigEnumColumn<&KillWeaponTypeConfigDefine::KillType>("KillType", "KillWeaponType"),
        MakeConfigEnumColumn<&KillWeaponTypeConfigDefine::Type>("Type", "GoodsClassType"),
        MakeConfigEnumColumn<&KillWeaponTypeConfigDefine::WeaponType>("WeaponType", "FPSShooterWeaponType"),
        MakeConfigEnumColumn<&KillWeaponTypeConfigDefine::ZombieType>("ZombieType", "FPSMeleeWeaponType"),
        MakeConfigEnumColumn<&KillWeaponTypeConfigDefine::EquipType>("EquipType", "FPSWeaponEquipState"),
    };
    return columns;
}

} // namespace game
