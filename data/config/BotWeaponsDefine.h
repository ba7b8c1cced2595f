/*
 * Describes one row of bot weapon tuning and the mapping from its columns to the fields. The
 * struct only carries values; Columns() supplies the ordered list of names and member bindings, in
 * which position serves as the column index. Adding, removing or moving a field therefore means
 * making the same change in that list and in the table.
 */
#pragma once

#include "data/config/ConfigColumn.h"
#include "data/enums/AIWeaponType.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSShooterWeaponType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Row of table 4, `BotWeapons`: weapon tuning of computer-controlled soldiers by AIWeaponType (first matching
// row). Fields are the columns in column order (the column index is the tag index).
struct BotWeaponsDefine {
    int32_t ID = 0;
    // Not necessarily unique: where two rows share a type, the earlier one counts, so row order in
    // the table matters.
    AIWeaponType Type{};
    int32_t Damage = 0;
    int32_t PVPDamage = 0;
    int32_t HeadshotRate = 0;
    int32_t Proficiency = 0;
    int32_t PVPProficiency = 0;
    // Three Min/Max pairs start here, at column indices 7 to 12. Each bound is a column of its own
    // and nothing in this struct orders the two.
    float ShotWaitFirstMin = 0.0f;
    float ShotWaitFirstMax = 0.0f;
    float ShotWaitMin = 0.0f;
    float ShotWaitMax = 0.0f;
    float ShotTimeMin = 0.0f;
    float ShotTimeMax = 0.0f;
    int32_t ClipSize = 0;
    int32_t DecalFrequency = 0;
    // Both mappings are present on every row, and both start at enum value zero.
    FPSShooterWeaponType PlayerWeaponMap{};
    FPSMeleeWeaponType PlayerMeleeMap{};

    static constexpr std::string_view tableName = "BotWeapons";
    static constexpr int32_t tableIndex = 4;
    static const std::vector<ConfigColumn<BotWeaponsDefine>>& Columns();
};

inline const std::vector<ConfigColumn<BotWeaponsDefine>>& BotWeaponsDefine::Columns() {
    // Created once, on the first call, and the returned reference stays valid until program exit.
    // For an enum column the second string repeats the field's type name, so retyping such a field
    // means editing both places.
    static const std::vector<ConfigColumn<BotWeaponsDefine>> columns{
        MakeConfigColumn<&BotWeaponsDefine::ID>("ID"),
        MakeConfigEnumColumn<&BotWeaponsDefine::Type>("Type", "AIWeaponType"),
        MakeConfigColumn<&BotWeaponsDefine::Damage>("Damage"),
        MakeConfigColumn<&BotWeaponsDefine::PVPDamage>("PVPDamage"),
        MakeConfigColumn<&BotWeaponsDefine::HeadshotRate>("HeadshotRate"),
        MakeConfigColumn<&BotWeaponsDefine::Proficiency>("Proficiency"),
        MakeConfigColumn<&BotWeaponsDefine::PVPProficiency>("PVPProficiency"),
        MakeConfigColumn<&BotWeaponsDefine::ShotWaitFirstMin>("ShotWaitFirstMin"),
        MakeConfigColumn<&BotWeaponsDefine::ShotWaitFirstMax>("ShotWaitFirstMax"),
        MakeConfigColumn<&BotWeaponsDefine::ShotWaitMin>("ShotWaitMin"),
        MakeConfigColumn<&BotWeaponsDefine::ShotWaitMax>("ShotWaitMax"),
        MakeConfigColumn<&BotWeaponsDefine::ShotTimeMin>("ShotTimeMin"),
        MakeConfigColumn<&BotWeaponsDefine::ShotTimeMax>("ShotTimeMax"),
        MakeConfigColumn<&BotWeaponsDefine::ClipSize>("ClipSize"),
        MakeConfigColumn<&BotWeaponsDefine::DecalFrequency>("DecalFrequency"),
        MakeConfigEnumColumn<&BotWeaponsDefine::PlayerWeaponMap>("PlayerWeaponMap", "FPSShooterWeaponType"),
        MakeConfigEnumColumn<&BotWeaponsDefine::PlayerMeleeMap>("PlayerMeleeMap", "FPSMeleeWeaponType"),
    };
    return columns;
}

} // namespace game
