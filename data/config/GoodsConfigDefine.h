/*
 * Describes one row of the goods table: its class, the weapon, prop or melee type tied to it, and
 * a gold count. Columns() lists the members in field order, with enum members registered through a
 * separate helper that also takes the enum's name.
 */
#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSPropType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/GoodsClassType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 11, `GoodsConfig`: one row per goods, ID = the GoodsType value.
// Fields are the columns in column order (the column index is the tag index).
struct GoodsConfigDefine {
    int32_t ID = 0;
    // A view that owns no characters, so the text behind it must outlive the row and every copy of
    // it.
    std::string_view Name = "";
    GoodsClassType Type{};
    FPSShooterWeaponType WeaponType{};
    FPSPropType PropType{};
    FPSMeleeWeaponType ZombieType{};
    int32_t ExchangeGoldCount = 0;

    static constexpr std::string_view tableName = "GoodsConfig";
    static constexpr int32_t tableIndex = 11;
    static const std::vector<ConfigColumn<GoodsConfigDefine>>& Columns();
};

inline const std::vector<ConfigColumn<GoodsConfigDefine>>& GoodsConfigDefine::Columns() {
    // For enum columns the first string names the column and the second the enum type; they can
    // differ, as with ZombieType and FPSMeleeWeaponType.
    static const std::vector<ConfigColumn<GoodsConfigDefine>> columns{
        MakeConfigColumn<&GoodsConfigDefine::ID>("ID"),
        MakeConfigColumn<&GoodsConfigDefine::Name>("Name"),
        MakeConfigEnumColumn<&GoodsConfigDefine::Type>("Type", "GoodsClassType"),
        MakeConfigEnumColumn<&GoodsConfigDefine::WeaponType>("WeaponType", "FPSShooterWeaponType"),
        MakeConfigEnumColumn<&GoodsConfigDefine::PropType>("PropType", "FPSPropType"),
        MakeConfigEnumColumn<&GoodsConfigDefine::ZombieType>("ZombieType", "FPSMeleeWeaponType"),
        MakeConfigColumn<&GoodsConfigDefine::ExchangeGoldCount>("ExchangeGoldCount"),
    };
    return columns;
}

} // namespace game
